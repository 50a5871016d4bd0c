/*
 * Turns the records that report builders hand over into text lines, and fills the stores those
 * builders read. Each block override formats its record into the shared BlockLog, then passes the
 * same record and position to the base document and returns what that returns, so logging leaves
 * the drawing as it was. The shape of the lines is a contract: a head starts in the first column
 * and its details start with two blanks, which is how Block and Heads tell them apart. The
 * ReportData setters reach singletons and static storage calls rather than members, so what they
 * store is shared and has to be set before a builder reads it.
 */
#include "ReportRecords.h"

#include <filesystem>

#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryRecords.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

namespace PdfTest {
using namespace BalanceBusiness;

namespace {

Utilities::SYS_Clock_ST ClockAt(uint16_t year, uint8_t month, uint8_t day, uint8_t hour, uint8_t minute) {
  Utilities::SYS_Clock_ST clock{};
  // The date takes day, month, year, the reverse of the parameter order. What is not set here
  // stays zero from the braces above.
  clock.date = {day, month, year};
  clock.time.hour = hour;
  clock.time.minute = minute;
  return clock;
}

std::string Pair(const LabelValueLine_ST& line) { return line.label + ": " + line.value; }

void Lines(std::vector<std::string>& out, const char* kind, const std::list<LabelValueLine_ST>& lines) {
  for (const auto& line : lines) out.push_back(std::string("  ") + kind + " " + Pair(line));
}

// The colour index shows only when it is not 0: index 2 gives "  quality Label: value [2]", index
// 0 ends after the value.
void Lines(std::vector<std::string>& out, const std::list<LabelValueRichLine_ST>& lines) {
  for (const auto& line : lines)
    out.push_back("  quality " + line.label + ": " + line.value +
                  (line.fontColorIndex != 0 ? " [" + std::to_string(line.fontColorIndex) + "]" : ""));
}

void WeightLine(std::vector<std::string>& out, const WeightInfo_ST& line) {
  out.push_back("  line " + line.name + " | " + line.dateTime + " | " + line.value);
}

// The position is part of the head, so a block that moves on the page changes its head line even
// when its content stays the same.
std::vector<std::string> Simple(const char* kind, const GeneralBlockInfo_ST& block, float y) {
  std::vector<std::string> out{std::string(kind) + " @" + Mm(y) + " " + block.title};
  for (const auto& line : block.lstLinesInfo) out.push_back("  " + Pair(line));
  return out;
}

std::vector<std::string> Result(const ApplicationResultInfo_ST& block, float y, bool item) {
  std::vector<std::string> out;
  if (item) {
    out.push_back("item " + std::to_string(block.itemNumber) + (block.isLastItem ? " last" : "") + " @" + Mm(y) + " " +
                  block.title);
  } else {
    out.push_back("result @" + Mm(y) + " " + block.title);
  }
  if (!block.excludedText.empty()) out.push_back("  excluded " + block.excludedText);
  Lines(out, "id", block.sampleIds);
  // The weighing line is written even when its texts are empty, unlike in Step, which drops an
  // unfilled one.
  WeightLine(out, block.result);
  Lines(out, block.qualityInfo);
  Lines(out, "detail", block.resultDetails);
  return out;
}

// Writes to the end of a block already begun by Result, so the caller must add both to the log
// together or the line would lose its head.
void Tolerance(std::vector<std::string>& out, const CheckWeighingToleranceInfo_ST& tolerance) {
  out.push_back("  tolerance " + tolerance.text + (tolerance.isBold ? " [bold]" : "") +
                (tolerance.fontColorIndex != 0 ? " [" + std::to_string(tolerance.fontColorIndex) + "]" : ""));
}

// The head of a multi-step block: kind, the item number for an item, the closing flag,
// the position and the title.
template <typename Block>
std::vector<std::string> StepHead(const Block& block, float y, const std::string& kind) {
  // The kind text decides whether a number is shown: "density item" contains "item" and gets one,
  // "density result" does not. A new kind for a single result must therefore not have "item"
  // anywhere in its name.
  const bool item = kind.find("item") != std::string::npos;
  std::vector<std::string> out{kind + (item ? " " + std::to_string(block.itemNumber) : "") +
                               (block.isLastItem ? " last" : "") + " @" + Mm(y) + " " + block.title};
  if (!block.excludedText.empty()) out.push_back("  excluded " + block.excludedText);
  Lines(out, "id", block.sampleIds);
  return out;
}

// A weighing line with its quality and details, left out when it was not filled.
void Step(std::vector<std::string>& out, const WeightInfo_ST& line, const std::list<LabelValueRichLine_ST>& quality,
          const std::list<LabelValueLine_ST>& details) {
  // The date and time are not part of this test, so a line that carries nothing else counts as
  // unfilled and is dropped.
  if (line.name.empty() && line.value.empty() && quality.empty() && details.empty()) return;
  WeightLine(out, line);
  Lines(out, quality);
  Lines(out, "detail", details);
}

// Up to three weighings follow the head in a fixed order. Step leaves no gap for an unfilled one,
// so the second line in the log can be the third weighing; its name tells which it is.
std::vector<std::string> Steps(const DensityResultInfo_ST& block, float y, const std::string& kind) {
  auto out = StepHead(block, y, kind);
  Step(out, block.result, block.qualityInfo, {});
  Step(out, block.result2, block.qualityInfo2, block.resultDetails2);
  Step(out, block.result3, block.qualityInfo3, block.resultDetails3);
  return out;
}

std::vector<std::string> Steps(const BackWeighingResultInfo_ST& block, float y, const std::string& kind) {
  auto out = StepHead(block, y, kind);
  // The differences come ahead of the weighings they belong to, so expected lines have to list
  // them first.
  Lines(out, "difference", block.differenceLines);
  Step(out, block.initialWeight, block.qualityInfo1, block.resultDetails1);
  Step(out, block.finalWeight, block.qualityInfo2, block.resultDetails2);
  return out;
}

std::vector<std::string> Steps(const DifferentialWeighingResultInfo_ST& block, float y, const std::string& kind) {
  auto out = StepHead(block, y, kind);
  for (const auto& line : block.differenceLines)
    out.push_back("  difference " + line.label + ": " + line.value1 + " | " + line.value2 + " | " + line.value3);
  Step(out, block.weight1, block.qualityInfo1, block.resultDetails1);
  Step(out, block.weight2, block.qualityInfo2, block.resultDetails2);
  Step(out, block.weight3, block.qualityInfo3, block.resultDetails3);
  Step(out, block.weight4, block.qualityInfo4, block.resultDetails4);
  return out;
}

// Copies at most N - 1 bytes into a field cleared beforehand, so the last byte stays zero and a
// long text is cut: with N = 8, a text of ten characters keeps its first seven.
template <size_t N>
void Put(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// Puts raw bytes into the data owner's cache under an item id. The size has to fit both the source
// and the bytes of BALTypes; what lies behind it in the buffer is zero.
void Cache(uint16_t id, const void* bytes, size_t size) {
  auto value = std::make_unique<BALTypes>();
  std::memset(value->bytes, 0, sizeof value->bytes);
  std::memcpy(value->bytes, bytes, size);
  UTL_DataOwner_C::Instance()->CacheUserData(id, value.get(), static_cast<uint32_t>(size));
}

// Changes bytes of an item as the store holds it.
void Edit(uint16_t id, size_t size, const std::function<void(uint8_t*)>& edit) {
  // Reads the item, lets the callback change single bytes and caches the whole again, so the
  // neighbouring settings in the same item survive.
  auto value = std::make_unique<BALTypes>();
  uint32_t length = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(id, *value, length);
  edit(value->bytes);
  // The size is a lower bound. With 14 asked for and 20 read, 20 bytes go back and the tail is
  // kept; with a length of 0, 14 still go back, enough to include the edited byte.
  UTL_DataOwner_C::Instance()->CacheUserData(id, value.get(), static_cast<uint32_t>(std::max<size_t>(size, length)));
}

}  // namespace

// ---- BlockLog ----

void BlockLog::Add(const std::vector<std::string>& lines) {
  // One lock covers the whole block, so blocks added from two threads cannot mix their lines. A
  // caller must pass a head and its details in one call to profit from this.
  std::lock_guard<std::mutex> lock(m_mutex);
  m_lines.insert(m_lines.end(), lines.begin(), lines.end());
}

// Returns a copy made under the lock, so a test can walk through it while a report is still adding
// lines.
std::vector<std::string> BlockLog::Lines() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_lines;
}

// The head is matched as a prefix: "item 1" also finds "item 10 @..." if that comes first, while
// "item 1 " with a blank does not. The result is empty both when no head matches and when the
// matching block has no details, so a test that needs the difference should look at Heads.
std::vector<std::string> BlockLog::Block(const std::string& head) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::vector<std::string> out;
  bool in = false;
  for (const auto& line : m_lines) {
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // starts-with test; any line without the two blanks is a head.
    const bool isHead = line.rfind("  ", 0) != 0;
    if (isHead) {
      // The next head ends the block. Without this stop, the details of a later block with the
      // same head would be joined to the first.
      if (in) break;
      in = line.rfind(head, 0) == 0;
      continue;
    }
    if (in) out.push_back(line.substr(2));
  }
  return out;
}

std::vector<std::string> BlockLog::Heads() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::vector<std::string> out;
  for (const auto& line : m_lines)
    if (line.rfind("  ", 0) != 0) out.push_back(line);
  return out;
}

void BlockLog::Clear() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_lines.clear();
}

// ---- RecordingDocument ----

void RecordingDocument::initHeaderAndFooter(const Pdf_Header_Footer_Info_ST& info) {
  m_log.Add({"header", "  title: " + info.title, "  line2: " + info.headerLine2, "  bar: " + info.appBarText,
             "  line3: " + info.headerLine3, std::string("  signature: ") + (info.showSignature ? "1" : "0"),
             "  right: " + info.footerRightText, "  created: " + info.creationDateTime});
  TestDocument::initHeaderAndFooter(info);
}

// The save runs before the log entry because the line states its outcome. A failed save is noted
// too, and the caller gets the result unchanged.
bool RecordingDocument::SaveToFile(const std::string& path) {
  const bool saved = TestDocument::SaveToFile(path);
  m_log.Add({saved ? "save ok" : "save failed"});
  return saved;
}

float RecordingDocument::addBalanceInfoBlock(const BalanceInfo_ST& block, float y) {
  // The position noted here is the one handed in, not the value the base document returns.
  std::vector<std::string> out{"balance @" + Mm(y) + " " + block.title};
  Lines(out, "id", block.identificationLines);
  // These are plain label lines, so they take the overload with a kind word and never show a
  // colour index, although they start with "quality" like the coloured ones.
  Lines(out, "quality", block.qualityLines);
  m_log.Add(out);
  return TestDocument::addBalanceInfoBlock(block, y);
}

float RecordingDocument::addAppSettingsBlock(const GeneralBlockInfo_ST& block, float y) {
  m_log.Add(Simple("settings", block, y));
  return TestDocument::addAppSettingsBlock(block, y);
}

float RecordingDocument::addResultsStatisticsBlock(const GeneralBlockInfo_ST& block, float y) {
  m_log.Add(Simple("statistics", block, y));
  return TestDocument::addResultsStatisticsBlock(block, y);
}

float RecordingDocument::addResultsSummaryBlock(const GeneralBlockInfo_ST& block, float y) {
  m_log.Add(Simple("summary", block, y));
  return TestDocument::addResultsSummaryBlock(block, y);
}

float RecordingDocument::addSeriesIdentificationsBlock(const GeneralBlockInfo_ST& block, float y) {
  m_log.Add(Simple("series", block, y));
  return TestDocument::addSeriesIdentificationsBlock(block, y);
}

float RecordingDocument::addResultBlock(const ApplicationResultInfo_ST& block, float y) {
  m_log.Add(Result(block, y, false));
  return TestDocument::addResultBlock(block, y);
}

float RecordingDocument::addResultBlock(const CheckWeighingResultInfo_ST& block, float y) {
  // Result reads only what this record shares with the general one. The tolerance is appended
  // afterwards, and a single Add keeps it under the same head.
  auto out = Result(block, y, false);
  Tolerance(out, block.tolerance);
  m_log.Add(out);
  return TestDocument::addResultBlock(block, y);
}

float RecordingDocument::addResultBlock(const DensityResultInfo_ST& block, float y) {
  m_log.Add(Steps(block, y, "density result"));
  return TestDocument::addResultBlock(block, y);
}

float RecordingDocument::addResultBlock(const BackWeighingResultInfo_ST& block, float y) {
  m_log.Add(Steps(block, y, "back weighing result"));
  return TestDocument::addResultBlock(block, y);
}

float RecordingDocument::addResultsSamplesBlock(const ApplicationResultInfo_ST& block, float y) {
  m_log.Add(Result(block, y, true));
  return TestDocument::addResultsSamplesBlock(block, y);
}

float RecordingDocument::addResultsSamplesBlock(const CheckWeighingResultInfo_ST& block, float y) {
  auto out = Result(block, y, true);
  Tolerance(out, block.tolerance);
  m_log.Add(out);
  return TestDocument::addResultsSamplesBlock(block, y);
}

float RecordingDocument::addResultsSamplesBlock(const FormulationResultInfo_ST& block, float y) {
  // The title is written only when the record asks for it, so the head can end after the position,
  // as in "formulation item 2 @80.00". Expected heads for such items must leave the title out.
  std::vector<std::string> out{"formulation item " + std::to_string(block.itemNumber) +
                               (block.isLastItem ? " last" : "") + " @" + Mm(y) +
                               (block.showTitle ? " " + block.title : "")};
  Lines(out, "id", block.sampleIds);
  WeightLine(out, block.result);
  Lines(out, block.qualityInfo);
  Lines(out, "detail", block.resultDetails);
  m_log.Add(out);
  return TestDocument::addResultsSamplesBlock(block, y);
}

float RecordingDocument::addResultsSamplesBlock(const DensityResultInfo_ST& block, float y) {
  m_log.Add(Steps(block, y, "density item"));
  return TestDocument::addResultsSamplesBlock(block, y);
}

float RecordingDocument::addResultsSamplesBlock(const BackWeighingResultInfo_ST& block, float y) {
  m_log.Add(Steps(block, y, "back weighing item"));
  return TestDocument::addResultsSamplesBlock(block, y);
}

float RecordingDocument::addResultsSamplesBlock(const DifferentialWeighingResultInfo_ST& block, float y) {
  m_log.Add(Steps(block, y, "differential item"));
  return TestDocument::addResultsSamplesBlock(block, y);
}

// ---- ReportData ----

void ReportData::SetReport(const std::vector<size_t>& items, const std::string& title) {
  // The record starts zeroed, so any item not named is off and an empty list switches them all
  // off.
  APP_ReportsContextualData_ST report{};
  // Each entry is a byte offset into the record and has to lie inside it.
  for (const size_t at : items) report.bytes[at] = 1;
  // The title sits at the start of the record and is cut at 96 bytes. It is copied after the
  // flags, so it would overwrite a flag whose offset is below its length.
  std::memcpy(report.bytes, title.data(), std::min<size_t>(title.size(), 96));
  UTL_DataOwner_C::Instance()->UpdatePrintParam(61600, report);
}

std::vector<size_t> ReportData::AllItems() {
  return {PUB_REPORT_HEADER_TITLE_ON,     PUB_REPORT_HEADER_DATE_TIME_ON, PUB_REPORT_HEADER_USER_ON,
          PUB_REPORT_FOOTER_DATE_TIME_ON, PUB_REPORT_FOOTER_SIGNATURE_ON, PUB_REPORT_BALANCE_TYPE_ON,
          PUB_REPORT_BALANCE_ID_ON,       PUB_REPORT_BALANCE_SNR_ON,      PUB_REPORT_SOFTWARE_VERSION_ON,
          PUB_REPORT_WEIGHING_PROFILE_ON, PUB_REPORT_ADJUST_DATE_TIME_ON, PUB_REPORT_ROUTINE_TEST_INFO_ON,
          PUB_REPORT_RESULT_STATE_ON,     PUB_REPORT_LEVEL_STATE_ON,      PUB_REPORT_BREVOLT_STATE_ON,
          PUB_REPORT_TOLERANCE_STATE_ON,  PUB_REPORT_APP_SETTINGS_ON,     PUB_REPORT_TARE_GROSS_WEIGHT_ON,
          PUB_REPORT_INFO_WEIGHT_ON,      PUB_REPORT_RESULT_DATE_TIME_ON};
}

ReportData::Settings ReportData::DefaultSettings() {
  // The target, the check threshold and the extra part keep the defaults of the struct, so a test
  // changes only the members it is about.
  Settings s;
  std::memset(&s.general, 0, sizeof s.general);
  s.general.mainUnit = 0;  // g
  s.general.secondaryUnit = 0;
  s.general.weighingProfileIndex = 0;
  return s;
}

// Builds the record in layers: the general part, the target directly behind it, the check weighing
// fields at their own offsets, and the extra part last, so that it can overwrite anything before
// it.
void ReportData::StoreSettings(APP_ApplicationType_E type, const Settings& s) {
  // Cache reads as many bytes from here as the store gives for the item's size, so this buffer
  // must be at least as long as the largest settings item.
  uint8_t bytes[400] = {};
  std::memcpy(bytes, &s.general, sizeof s.general);
  std::memcpy(bytes + sizeof s.general, &s.target, sizeof s.target);
  if (type == APP_TYPE_CHECK_WEIGHING) {
    bytes[offsetof(APP_CheckWeighingData_ST, thresholdOn)] = s.thresholdOn ? 1 : 0;
    std::memcpy(bytes + offsetof(APP_CheckWeighingData_ST, threshold), &s.threshold, sizeof s.threshold);
  }
  if (s.extra) s.extra(bytes);
  const uint16_t id = PDF_ApplicationBuilder_C::ItemsOf(type).settings;
  // An id of 0 stops the test step here, with the type in the message. The assertion only leaves
  // this function, so the calling test runs on unless it checks for a fatal failure.
  ASSERT_NE(id, 0) << type;
  Cache(id, bytes, SYS_MemStorageMngr_C::GetNVUserDataSize(id));
}

void ReportData::SetUserManagement(bool on) {
  // Byte 13 is the last of the 14 bytes asked for; the size must stay above the index, or the
  // change could be left out of what is cached.
  Edit(60027, 14, [on](uint8_t* b) { b[13] = on ? 1 : 0; });
}

void ReportData::SetApprovalBrackets(bool on) {
  Edit(60240, 24, [on](uint8_t* b) { b[16] = on ? 1 : 0; });
}

void ReportData::SetLftMode(int32_t mode) {
  // The high byte is always 1 and the low byte carries the mode: mode 2 gives 0x0102. The mask
  // keeps a negative mode out of the high byte, so -1 gives 0x01FF.
  PlatformCore::WP_BalanceMngr_C::Instance()->BalanceStateHandler(static_cast<uint16_t>((1 << 8) | (mode & 0xFF)));
}

void ReportData::SetBalanceIdentity(const std::string& type, const std::string& serial) {
  // Both buffers are one byte longer than the longest text copied into them and start zeroed, so a
  // text cut at 18 or 12 bytes still ends in a zero.
  char typeText[19] = {};
  char serialText[13] = {};
  std::memcpy(typeText, type.data(), std::min<size_t>(type.size(), 18));
  std::memcpy(serialText, serial.data(), std::min<size_t>(serial.size(), 12));
  // Success is 0 here, whereas the user data writes below are expected to return 1. If the type
  // fails to write, the serial number is not tried.
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(301, typeText, 0, "s18"), 0);
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(304, serialText, 0, "s12"), 0);
}

void ReportData::StoreProfile(uint16_t index, const std::string& name) {
  uint8_t entry[288] = {};
  entry[1] = 1;
  // The name goes to byte 28 and is cut at 88 bytes. StoreSeriesRecord uses the same offset and
  // limit for the profile inside a series record, so the two have to change together.
  std::memcpy(entry + 28, name.data(), std::min<size_t>(name.size(), 88));
  ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(60032, entry, index, 1, sizeof entry, false), 1);
}

// Only the series record is written. The count is not compared with the samples in the store, so a
// test that wants both to agree calls StoreSample for each index itself.
void ReportData::StoreSeriesRecord(APP_ApplicationType_E type, bool open, uint16_t count, const std::string& profile) {
  const auto items = PDF_ApplicationBuilder_C::ItemsOf(type);
  auto record = std::make_unique<BALTypes>();
  std::memset(record->bytes, 0, sizeof record->bytes);
  record->bytes[0] = open ? 1 : 0;
  // The count takes bytes 2 and 3; byte 1 stays zero from the clearing above.
  std::memcpy(record->bytes + 2, &count, sizeof count);
  // The place of the profile depends on the application, so the offset 28 within the profile is
  // added to where that application's profile begins.
  std::memcpy(record->bytes + items.profileAt + 28, profile.data(), std::min<size_t>(profile.size(), 88));
  UTL_DataOwner_C::Instance()->CacheUserData(items.series, record.get(),
                                             SYS_MemStorageMngr_C::GetNVUserDataSize(items.series));
}

void ReportData::StoreSample(APP_ApplicationType_E type, uint16_t index, const ADP_ApplicationSamples_ST& sample) {
  const auto items = PDF_ApplicationBuilder_C::ItemsOf(type);
  // The entry takes the larger of the sample and the stored item size, so the copy below fits and
  // the write has a full item to read. With a sample of 200 bytes and an item of 240, the last 40
  // are zero.
  std::vector<uint8_t> entry(std::max<size_t>(sizeof sample, SYS_MemStorageMngr_C::GetNVUserDataSize(items.samples)));
  std::memcpy(entry.data(), &sample, sizeof sample);
  ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(items.samples, entry.data(), index, 1,
                                                              static_cast<uint16_t>(entry.size()), false),
            1);
}

// The gross weight is derived, never passed in: net 10 and tare 2.5 give 12.5, so the three values
// agree by construction.
Utilities::WP_WEIGHT_tWeight ReportData::Weight(double net, double tare, uint32_t tareKind, bool stable) {
  Utilities::WP_WEIGHT_tWeight weight{};
  weight.netWeight = net;
  weight.tareWeight = tare;
  weight.grossWeight = net + tare;
  weight.tareMode = tareKind;
  weight.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(5);
  weight.stable = stable ? 1 : 0;
  Utilities::WP_WEIGHT_Seal(weight);  // as the platform hands it on
  return weight;
}

ADP_ApplicationSamples_ST ReportData::Sample(double net, uint32_t excluded) {
  ADP_ApplicationSamples_ST sample;
  std::memset(static_cast<void*>(&sample), 0, sizeof sample);
  sample.weight = Weight(net);
  // The flag is narrowed to one byte, so 1 stays 1 but 256 would be stored as 0.
  sample.excluded = static_cast<uint8_t>(excluded);
  sample.levelState = 2;
  sample.brevoltState = 1;
  // A fixed time keeps the expected lines the same on every run. Published uses 11:59 instead of
  // 11:30, so the time in a report shows which of the two records it came from.
  sample.clock = ClockAt(2026, 12, 17, 11, 30);
  return sample;
}

PUB_SingleSample_ST ReportData::Published(double net) {
  PUB_SingleSample_ST sample;
  std::memset(static_cast<void*>(&sample), 0, sizeof sample);
  sample.weight = Weight(net);
  sample.levelState = 2;
  sample.minimumWeightState = 1;
  sample.timeStamp = ClockAt(2026, 12, 17, 11, 59);
  return sample;
}

void ReportData::SetId(APP_AppIdentification_ST& id, const std::string& label, const std::string& value, uint8_t type) {
  // Clearing the whole record first means that an identification used before leaves nothing behind
  // when it gets a shorter text.
  std::memset(&id, 0, sizeof id);
  Put(id.label, label);
  Put(id.value, value);
  id.active = 1;
  id.type = type;
}

// The published identification holds the same four things under other member names: the label goes
// into the description and the active flag is called enabled.
void ReportData::SetId(PUB_Identification_ST& id, const std::string& label, const std::string& value, uint8_t type) {
  std::memset(&id, 0, sizeof id);
  Put(id.description, label);
  Put(id.value, value);
  id.enabled = 1;
  id.type = type;
}

void ReportData::SetSeriesId(PUB_SeriesIdentification_ST& id, const std::string& label, const std::string& value) {
  std::memset(&id, 0, sizeof id);
  Put(id.description, label);
  Put(id.value, value);
  // Without this flag the texts would be stored in a record still marked as not present, since the
  // clearing above sets it to 0.
  id.present = 1;
}

}  // namespace PdfTest
