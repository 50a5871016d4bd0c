/*
 * Runs the build of a report and supplies the blocks, sections and text formats that the
 * application builders share. GeneratePdfFile loads the settings and the report flags into
 * members, sets the header and footer, lets the subclass draw its content and saves the document.
 * Each block takes the y where the previous one ended and returns the new one, or the same y when
 * it draws nothing; 0 means that the page is still empty. Sections add rows to lists according to
 * the report flags, and subclasses override single sections to change what a row shows.
 */
#include "balance/publish/formatter/pdf/base/PDF_ApplicationBuilder.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

#include "balance/applications/ADP_StoredResults.h"
#include "balance/applications/applicationbase/APP_SeriesSkeleton.h"
#include "balance/applications/backweighing/APP_BackWeighingResults.h"
#include "balance/applications/differentialweighing/APP_DifferentialWeighingRecords.h"
#include "balance/applications/formulation/APP_FormulationAppl.h"
#include "balance/applications/totaling/APP_TotalingAppl.h"
#include "balance/publish/formatter/PUB_ResultSeries.h"
#include "balance/publish/formatter/pdf/PUB_PdfFormatApplication.h"
#include "balance/publish/formatter/pdf/applications/PDF_BuilderShared.h"
#include "balance/publish/formatter/pdf/utilities/PDF_Element.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_System.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balance/utils/UTL_HistoryRecords.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "common/UTL_Format.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {

using namespace PdfShared;

namespace {

constexpr const char* kSrc = "source/lib-business/src/balance/publish/formatter/pdf/base/PDF_ApplicationBuilder";
constexpr uint16_t kPublishSettings = 60240;
// Byte position of the bracket switch inside the publish settings.
constexpr size_t kApprovalBrackets = 16;
constexpr uint16_t kGeneralSettings = 60027;
constexpr size_t kUserManagement = 13;
constexpr uint16_t kProfiles = 60032;
// Position and length in bytes of the name inside a weighing profile.
constexpr size_t kProfileName = 28;
constexpr size_t kProfileNameLength = 89;
constexpr int32_t kProfileCount = 3;
// The tareMode that earns a value the "* " mark in GetSectionValue.
constexpr uint32_t kPretared = 2;
constexpr uint16_t kMaxStatisticsCount = 999;

using Texts = PUB_PdfFormatApplication_C;
using Rounded = Utilities::WP_WEIGHT_tRoundedWeight;

// Passes exactly one string to the format, so a format given here must hold one %s and no other
// placeholder. Messages with other arguments call SYS_DEBUG_Message directly.
void Log(int line, Utilities::SYS_DEBUG_Level_E level, const char* format, const char* function) {
  Utilities::SYS_DEBUG_Message(kSrc, line, level, format, function);
}

// A text field of a record up to its terminator or its end: stored and published
// records are outside input.
using PdfShared::Field;
// Declaring this overload would hide the shared Field from the other helpers in this namespace;
// the using-declaration above keeps both callable. A field of 89 bytes without a terminator gives
// 89 characters and no read beyond them.
std::string Field(const uint8_t* bytes, size_t size) {
  const char* text = reinterpret_cast<const char*>(bytes);
  return std::string(text, ::strnlen(text, size));
}

// Puts the missing mark in place of an empty text, so that a requested row never appears without a
// value.
std::string OrMissing(std::string text) { return text.empty() ? kMissing : text; }

// The platform's unit of a business unit; false for one without.
bool PlatformUnit(uint32_t unit, uint32_t& platform) { return ADP_WeighingParameter_I::ToPlatformUnit(unit, platform); }

// A weight in grams in a business unit with the unit's decimals, and the unit's text.
std::string WeightWithUnit(double grams, uint32_t unit) {
  // A unit without a platform counterpart leaves both number and text empty, so the result is a
  // single blank. The target weight and the absolute tolerances pass through here.
  uint32_t platform = 0;
  std::string number;
  std::string text;
  if (PlatformUnit(unit, platform)) {
    // One byte longer than the length passed on, and zeroed, so that Field finds an end.
    char buffer[26] = {};
    (void)PlatformCore::WP_WeightMngr_C::ConvertWeightToString(grams, buffer, platform, 25, true);
    number = Field(buffer);
    const char* name = PlatformCore::WP_WeighingUnit_I::GetUnitText(platform);
    if (name != nullptr) text = name;
  }
  return number + " " + text;
}

std::string PercentText(double value) {
  char buffer[26] = {};
  (void)Utilities::UTL_FORMAT_Double(buffer, 1, 25, value);
  return Field(buffer) + " %";
}

// The flag decides what the number means. A stored 5 is printed as a percentage when the flag is
// set, and as 5 grams converted into the unit when it is not.
std::string ToleranceText(double value, bool inPercent, uint32_t unit) {
  return inPercent ? PercentText(value) : WeightWithUnit(value, unit);
}

// The stored switches are bytes of any value (a settings file is outside input): each
// becomes false or true before it is read as a bool.
APP_TargetTolerancesData_ST TargetTolerancesOf(const uint8_t* bytes) {
  // Works on a copy, so the stored bytes stay as they are. A stored 7 becomes 1 here; reading it
  // directly as a bool would be undefined behaviour. A switch added to the struct has to be added
  // to the offset list as well.
  uint8_t raw[sizeof(APP_TargetTolerancesData_ST)];
  std::memcpy(raw, bytes, sizeof raw);
  for (const size_t at : {offsetof(APP_TargetTolerancesData_ST, targetWeightOn),
                          offsetof(APP_TargetTolerancesData_ST, toleranceSymmetric),
                          offsetof(APP_TargetTolerancesData_ST, toleranceInPercent),
                          offsetof(APP_TargetTolerancesData_ST, toleranceUpperOn),
                          offsetof(APP_TargetTolerancesData_ST, toleranceUpperInPercent),
                          offsetof(APP_TargetTolerancesData_ST, toleranceLowOn),
                          offsetof(APP_TargetTolerancesData_ST, toleranceLowInPercent)})
    raw[at] = raw[at] != 0 ? 1 : 0;
  APP_TargetTolerancesData_ST t;
  std::memcpy(static_cast<void*>(&t), raw, sizeof t);
  return t;
}

// Copies the value out, because a position inside a byte record need not be aligned for T. T must
// be trivially copyable, and the caller must make sure that sizeof(T) bytes are there.
template <typename T>
T Read(const uint8_t* bytes) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

// The newest adjustment that was carried out, newest first one record at a time: the
// whole history is hundreds of records of 15 kB.
std::string LastAdjustment() {
  UTL_HistoryMngr_C* history = UTL_HistoryMngr_C::Instance();
  CFG_HistoryNumberData_ST info{};
  // Without readable history information the row shows the missing mark, as it does when the count
  // is 0 or no record qualifies.
  if (history->GetHistoryInfo(CFG_HISTORY_ADJUSTMENT, info) != 1) return kMissing;
  // One record on the heap is reused for the whole search.
  auto record = std::make_unique<CFG_HistoryUnions_U>();
  // Positions of the result code and the clock within the raw record: the start of the result
  // block plus the offset of the member.
  constexpr size_t kResult = kAdjustmentHistoryResult + offsetof(ADP_InternalAdjustmentResult_ST, result);
  constexpr size_t kClock = kAdjustmentHistoryResult + offsetof(ADP_InternalAdjustmentResult_ST, dateTime);
  for (uint32_t n = 1; n <= info.count; ++n) {
    // Cleared before each read, so that a record that fills fewer bytes leaves nothing of the
    // previous one behind.
    std::memset(record->bytes, 0, sizeof record->bytes);
    // Records are numbered from 1. A failed read ends the search instead of skipping to an older
    // record.
    if (history->GetOneHistoryForSampleResult(*record, CFG_HISTORY_ADJUSTMENT, static_cast<uint16_t>(n)) != 1) break;
    const auto result = Read<int32_t>(record->bytes + kResult);
    // Codes 0 and 1 count as carried out. With the codes 5, 1, 0 from newest to oldest, the second
    // record supplies the date.
    if (result == 0 || result == 1)
      return PUB_PrinterFormatter_C::AdapterClockStr(Read<Utilities::SYS_Clock_ST>(record->bytes + kClock));
  }
  return kMissing;
}

}  // namespace

PDF_ApplicationBuilder_C::PDF_ApplicationBuilder_C(PaperSize_E paperSize, APP_ApplicationType_E type)
    : PDF_BuilderBase_C(paperSize), m_appType(type) {}

PDF_ApplicationBuilder_C::~PDF_ApplicationBuilder_C() = default;

// Maps an application to the stored items it needs: settings, series, samples, and the position of
// the weighing profile in the series record. Formulation, differential weighing, totaling and back
// weighing keep the profile at a place of their own; the others share kProfile. An unknown type
// gives zeros, and GetContextualData takes a settings item of 0 as unknown.
PDF_ApplicationBuilder_C::Items_ST PDF_ApplicationBuilder_C::ItemsOf(APP_ApplicationType_E type) {
  constexpr auto kSeries = static_cast<uint16_t>(APP_SeriesRecord_ST::kProfile);
  switch (type) {
    case APP_TYPE_WEIGHING:
      return {61102, 51400, 51500, kSeries};
    case APP_TYPE_PIECE_COUNTING:
      return {61104, 51402, 51502, kSeries};
    case APP_TYPE_FORMULATION:
      return {61108, 51404, 51504, static_cast<uint16_t>(offsetof(ADP_FormulationRecord_ST, profile))};
    case APP_TYPE_DYNAMIC_WEIGHING:
      return {61107, 51405, 51505, kSeries};
    case APP_TYPE_DENSITY:
      return {61109, 51403, 51503, kSeries};
    case APP_TYPE_DIFFERENTIAL_WEIGHING:
      return {61112, 51408, 51508, static_cast<uint16_t>(offsetof(APP_DifferentialBackupRecord_ST, profile))};
    case APP_TYPE_CHECK_WEIGHING:
      return {61100, 51401, 51501, kSeries};
    case APP_TYPE_TOTALING:
      return {61103, 51407, 51507, static_cast<uint16_t>(APP_TotalingAppl_C::kSeriesStore.profileAt)};
    case APP_TYPE_BACK_WEIGHING:
      return {61111, 51406, 51506, static_cast<uint16_t>(offsetof(APP_BackWeighingProcessRecord_ST, profile))};
    default:
      return {};
  }
}

// ---- The build sequence ----

bool PDF_ApplicationBuilder_C::GeneratePdfFile(const std::string& path) {
  if (m_pdfDoc == nullptr) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "nullptr == m_pdfDoc: func: %s", "GeneratePdfFile");
    return false;
  }
  // Comes first because the header, the footer and every block read the members it fills.
  initializeData();
  // Copies title, dates and user name into the document, so the members must be final by now.
  initPdfHeaderFooterValue();
  (void)AddPdfContent();
  // The result of the save is the result of the whole build; a block that was left out does not
  // make it fail.
  if (m_pdfDoc->SaveToFile(path)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "SaveToFile success, file: %s", path);
    return true;
  }
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "SaveToFile failed, file: %s", path);
  return false;
}

void PDF_ApplicationBuilder_C::initializeData() {
  m_settingAccess = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
  if (m_settingAccess == nullptr) {
    Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "m_settingAccess is null, function: %s", "initializeData");
    return;
  }
  // Loads the settings, the profile and the series switch of the application. It uses no report
  // flag, so it can run before the flags are fetched.
  GetContextualData(m_appSettingData);
  UTL_DataOwner_C* store = UTL_DataOwner_C::Instance();
  // ReportFlag reads this record, so it has to be in place before the init calls at the end.
  m_contextualData = store->GetCurrentPrintParam();
  auto publishing = std::make_unique<BALTypes>();
  std::memset(publishing->bytes, 0, sizeof publishing->bytes);
  uint32_t length = 0;
  // A failed read may leave part of the buffer written, so it is cleared again and the brackets
  // are off.
  if (!store->GetUserDataOrDefault(kPublishSettings, *publishing, length))
    std::memset(publishing->bytes, 0, sizeof publishing->bytes);
  m_bShowApprovedBrackets = publishing->bytes[kApprovalBrackets] != 0;
  m_bApproved = ADP_SystemParameter_I::IsApproved();
  initApplicationName();
  initUserName();
  // Runs before the footer so that one clock reading serves both: the first FormatTimestamp fills
  // m_dateTime and later calls keep it.
  initTitleDateTime();
  initFooterData();
}

void PDF_ApplicationBuilder_C::GetContextualData(BALTypes& settings) {
  std::memset(settings.bytes, 0, sizeof settings.bytes);
  // Both pointers are reset before anything can fail. Null tells the blocks that there are no
  // settings, and they then leave out the target tolerances, the statistics, the info weight or
  // the plain sample items.
  m_targetTolerancesData = nullptr;
  m_generalSetting = nullptr;
  if (m_settingAccess == nullptr) {
    Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "m_settingAccess is null, function: %s", "GetContextualData");
    return;
  }
  std::memset(m_weighingProfile.bytes, 0, sizeof m_weighingProfile.bytes);
  const Items_ST items = ItemsOf(m_appType);
  if (items.settings == 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "unknow app type: %d",
                                 static_cast<int>(m_appType));
    return;
  }
  // A refused read leaves the settings zero: every switch off.
  if (m_settingAccess->GetUserSettingData(items.settings, settings) != 1)
    std::memset(settings.bytes, 0, sizeof settings.bytes);
  // The general settings lie at the start of the settings item of every application, which is why
  // one copy serves all types.
  std::memcpy(&m_general, settings.bytes, sizeof m_general);
  m_generalSetting = &m_general;
  if (m_appType == APP_TYPE_WEIGHING || m_appType == APP_TYPE_PIECE_COUNTING || m_appType == APP_TYPE_CHECK_WEIGHING) {
    // For these three types the target and tolerance data follow directly after the general
    // settings. For the others the pointer stays null, and a settings block that needs targets is
    // not drawn.
    m_targetTolerances = TargetTolerancesOf(settings.bytes + sizeof(APP_GeneralSetting_ST));
    m_targetTolerancesData = &m_targetTolerances;
  }
  // Formulation and totaling report nothing but series, and formulation has no series
  // switch at all. Differential weighing is reported as a series whatever its switch
  // says, but the switch still keeps its identifications and statistics out.
  m_bSeriesOn =
      m_general.measurementSeriesOn != 0 || m_appType == APP_TYPE_FORMULATION || m_appType == APP_TYPE_TOTALING;
  if (m_bSeriesOn) {
    // A series report names the profile in force when the series was recorded.
    auto series = std::make_unique<BALTypes>();
    // The series record is read into a buffer of its own, so the application settings loaded above
    // stay intact.
    std::memset(series->bytes, 0, sizeof series->bytes);
    uint32_t length = 0;
    // The size check keeps the copy within the record. If the read or the check fails the profile
    // stays zero, and the balance block prints the missing mark for its name.
    if (UTL_DataOwner_C::Instance()->GetUserDataOrDefault(items.series, *series, length) &&
        items.profileAt + sizeof m_weighingProfile.bytes <= sizeof series->bytes)
      std::memcpy(m_weighingProfile.bytes, series->bytes + items.profileAt, sizeof m_weighingProfile.bytes);
    // Ends here even without a profile: a series report does not fall back to the profile that is
    // selected now.
    return;
  }
  // The index is stored as the import gives it: only one of the three profiles is read.
  // A storage that has none yet hands out the defaults; one in power save reads
  // nothing and leaves the zeros.
  const int32_t index = m_general.weighingProfileIndex;
  // An index of 3 or -1 reads nothing and leaves the profile zero.
  if (index >= 0 && index < kProfileCount)
    (void)SYS_MemStorageMngr_C::Instance()->ReadNVUserData(kProfiles, m_weighingProfile.bytes,
                                                           static_cast<uint16_t>(index), 1);
}

void PDF_ApplicationBuilder_C::initApplicationName() {
  // The title is a field of fixed length and may fill it completely, so it is read with its
  // length. With the flag off the title is empty.
  m_title = ReportFlag(PUB_REPORT_HEADER_TITLE_ON)
                ? Field(m_contextualData.bytes + PUB_REPORT_HEADER_TITLE, PUB_REPORT_HEADER_TITLE_LENGTH)
                : std::string();
}

void PDF_ApplicationBuilder_C::initUserName() {
  if (m_settingAccess == nullptr) {
    Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "m_settingAccess is null, function: %s", "initUserName");
    return;
  }
  auto general = std::make_unique<BALTypes>();
  std::memset(general->bytes, 0, sizeof general->bytes);
  if (m_settingAccess->GetUserSettingData(kGeneralSettings, *general) != 1)
    std::memset(general->bytes, 0, sizeof general->bytes);
  // The name needs both the report flag and user management to be on. An unknown user then shows
  // as the missing mark, while an empty name makes the header leave the line out.
  if (ReportFlag(PUB_REPORT_HEADER_USER_ON) && general->bytes[kUserManagement] != 0) {
    m_userName = OrMissing(SYS_System_C::GetCurrentUserName());
  } else {
    m_userName.clear();
  }
}

void PDF_ApplicationBuilder_C::initTitleDateTime() {
  // An empty m_dateTime stands for two things: initPdfHeader prints no date, and FormatTimestamp
  // still has to read the clock.
  if (!ReportFlag(PUB_REPORT_HEADER_DATE_TIME_ON)) {
    m_dateTime.clear();
    return;
  }
  FormatTimestamp(m_dateTime);
}

void PDF_ApplicationBuilder_C::initFooterData() {
  m_bSignature = ReportFlag(PUB_REPORT_FOOTER_SIGNATURE_ON);
  if (!ReportFlag(PUB_REPORT_FOOTER_DATE_TIME_ON)) return;
  FormatTimestamp(m_dateTime);
  setFootDateTime(m_dateTime);
}

// Puts the label in front of the date; initPdfFooter later takes the finished text as it is.
void PDF_ApplicationBuilder_C::setFootDateTime(const std::string& dateTime) {
  m_footDateTime = Texts::getText(12071) + ": " + dateTime;
}

void PDF_ApplicationBuilder_C::initPdfHeaderFooterValue() {
  Pdf_Header_Footer_Info_ST info;
  // The header goes first. initPdfFooter may fill an m_dateTime that is still empty, and the
  // header would then show a date that nobody asked for.
  initPdfHeader(info);
  initPdfFooter(info);
  m_pdfDoc->initHeaderAndFooter(info);
}

void PDF_ApplicationBuilder_C::initPdfHeader(Pdf_Header_Footer_Info_ST& info) {
  const std::string name = Texts::getText(12036);
  info.title = m_title;
  // With the title switched on the bar shows both texts, for example "Lab 1 | " followed by the
  // report name; otherwise it shows the report name alone.
  info.appBarText = ReportFlag(PUB_REPORT_HEADER_TITLE_ON) ? m_title + " | " + name : name;
  info.headerLine2 = m_dateTime.empty() ? name : name + " " + m_dateTime;
  info.headerLine3 = m_userName.empty() ? std::string() : Texts::getText(12072) + ": " + m_userName;
}

void PDF_ApplicationBuilder_C::initPdfFooter(Pdf_Header_Footer_Info_ST& info) {
  info.showSignature = m_bSignature;
  info.footerRightText = m_footDateTime;
  // Taken once: the note names the same moment as the header and the footer.
  FormatTimestamp(m_dateTime);
  info.creationDateTime = m_dateTime;
}

std::string PDF_ApplicationBuilder_C::AdapterClockStr(const Utilities::SYS_Clock_ST& clock) {
  return PUB_PrinterFormatter_C::AdapterClockStr(clock);
}

void PDF_ApplicationBuilder_C::FormatTimestamp(std::string& dateTime) {
  // A text that is already there is kept, so the clock is read once for the header, the footer and
  // the creation note even if the build takes a while.
  if (!dateTime.empty()) return;
  Utilities::SYS_Clock_ST clock{};
  (void)SYS_ClockSource_C::GetActualClock(clock);  // an unreadable clock stays zero
  dateTime = AdapterClockStr(clock);
}

bool PDF_ApplicationBuilder_C::ReportFlag(size_t field) const {
  // Any byte other than 0 means on. A position beyond the record counts as off and is not read.
  return field < sizeof m_contextualData.bytes && m_contextualData.bytes[field] != 0;
}

// ---- Application settings ----

void PDF_ApplicationBuilder_C::GetBlockGeneralApplicationSettings(GeneralBlockInfo_ST& block) {
  // Dereferences the target data without a test, so a caller has to pass needsTargets as true to
  // AddApplicationSettingsBlock, which checks the pointer first.
  const APP_TargetTolerancesData_ST& t = *m_targetTolerancesData;
  const uint32_t unit = m_general.mainUnit;
  const std::string inactive = Texts::getText(13050);
  const std::string tolerances = Texts::getText(12087);
  // The number of rows follows the switches: one row when the target is off, two with a symmetric
  // tolerance, and three with separate upper and lower tolerances, where a side that is off reads
  // inactive.
  if (!t.targetWeightOn) {
    block.lstLinesInfo.push_back({Texts::getText(12050), inactive});
    return;
  }
  block.lstLinesInfo.push_back({Texts::getText(12050), WeightWithUnit(t.targetWeight, unit)});
  if (t.toleranceSymmetric) {
    block.lstLinesInfo.push_back({"+/-" + tolerances, ToleranceText(t.tolerance, t.toleranceInPercent, unit)});
    return;
  }
  block.lstLinesInfo.push_back({"+" + tolerances, t.toleranceUpperOn
                                                      ? ToleranceText(t.toleranceUpper, t.toleranceUpperInPercent, unit)
                                                      : inactive});
  block.lstLinesInfo.push_back(
      {"-" + tolerances, t.toleranceLowOn ? ToleranceText(t.toleranceLow, t.toleranceLowInPercent, unit) : inactive});
}

// Common frame for the settings block of the applications: it checks the flag and the data, lets
// fill add the rows, then sets the title and draws. In each case where nothing is drawn y comes
// back unchanged, so the next block closes the gap.
float PDF_ApplicationBuilder_C::AddApplicationSettingsBlock(float y, bool needsTargets,
                                                            const std::function<void(GeneralBlockInfo_ST&)>& fill) {
  if (!ReportFlag(PUB_REPORT_APP_SETTINGS_ON)) return y;
  if (needsTargets && m_targetTolerancesData == nullptr) {
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "nullptr == m_targetTolerancesData, fun: %s",
        "AddBlockApplicationSettings");
    return y;
  }
  GeneralBlockInfo_ST block;
  fill(block);
  // Tested after fill has run, because the filler alone decides which rows exist; a title without
  // rows is not drawn.
  if (block.lstLinesInfo.empty()) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "stuBlockInfo.lstLinesInfo.size() == 0, function: %s",
        "AddBlockApplicationSettings");
    return y;
  }
  block.title = Texts::getText(12086);
  return m_pdfDoc->addAppSettingsBlock(block, y != 0 ? y - kSmallGap : kFirstBlock);
}

float PDF_ApplicationBuilder_C::AddResultBlocks(float y, bool series, const PUB_ApplicationResultData_ST* results,
                                                bool hasSingle, const std::function<float(float)>& single) {
  // The series switch wins: when it is on, a single sample is ignored even if one was set.
  if (series) return AddSeriesBlocks(y, results);
  // The callback may dereference the sample, so it must not run when there is none.
  if (!hasSingle) {
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "m_pSingleSample == nullptr, function: %s", "AddPdfContent");
    return y;
  }
  return single(y);
}

// Draws identifications, statistics and samples in this order. Each of the three decides for
// itself whether it has something to show, so a series with statistics off goes straight from the
// identifications to the samples.
float PDF_ApplicationBuilder_C::AddSeriesBlocks(float y, const PUB_ApplicationResultData_ST* results) {
  if (results == nullptr) {
    Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "m_pResultsSamples == nullptr, function: %s", "AddPdfContent");
    return y;
  }
  y = AddBlockSeriesIdentifications(y, &results->series);
  y = AddBlockResultsStatistics(y, PUB_SeriesStatistics(results->sampleCount, results->statistics));
  return AddBlockResultsSamples(y);
}

float PDF_ApplicationBuilder_C::AddPlainResultsSamples(float y, const PUB_ApplicationResultData_ST* results) {
  // A null pointer here means that the settings were never loaded, in which case no samples are
  // drawn.
  if (m_generalSetting == nullptr) {
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "nullptr == m_generalSetting, fun: %s", "AddBlockResultsSamples");
    return y;
  }
  // The gap is applied once, above the first item; the items themselves continue from the y that
  // the previous one returned.
  y = y != 0 ? y - kSmallGap : kFirstBlock;
  return AddSampleItems<ApplicationResultInfo_ST>(
      y, results,
      [this](ApplicationResultInfo_ST& item, const ADP_ApplicationSamples_ST& sample, uint16_t index) {
        FillSampleItem(item, sample, index);
      },
      [this](const ApplicationResultInfo_ST& item, float at) { return m_pdfDoc->addResultsSamplesBlock(item, at); });
}

void PDF_ApplicationBuilder_C::AddBackWeighingStep(WeightInfo_ST& line, std::list<LabelValueRichLine_ST>& quality,
                                                   std::list<LabelValueLine_ST>& details,
                                                   const ADP_BackWeighingStep_ST& step) {
  // A step that has not been weighed keeps its place in the report with missing marks, so the rows
  // of open and finished steps line up.
  if (step.done == 0) {
    AddMissingStepWeight(line, step.weight);
    AddMissingStepQuality(quality);
    AddMissingStepDetails(details, step.weight);
    return;
  }
  AddSectionNetWeightGrossWeight(line, step.weight, step.clock);
  // Starts zeroed; toleranceState is not taken from the step and stays 0.
  PUB_QualityInfo_ST info{};
  info.resultState = step.resultState;
  info.levelState = step.levelState;
  info.brevoltState = step.brevoltState;
  AddSectionQualityInfo(quality, info);
  AddSectionResultDetailsInfo(details, step.weight);
}

void PDF_ApplicationBuilder_C::AddMissingStepWeight(WeightInfo_ST& line, const Utilities::WP_WEIGHT_tWeight& weight) {
  // The label still comes from the weight, because its tare already decides between net and gross.
  line.name = GetSectionNameNetWeightGrossWeight(weight);
  line.dateTime = kMissing;
  line.value = kMissing;
}

void PDF_ApplicationBuilder_C::AddMissingStepQuality(std::list<LabelValueRichLine_ST>& lines) {
  // Uses the same flags, labels and order as the rows of a finished step. The 0 at the end is the
  // mark AddResultState uses for a good result, so a missing value is not highlighted as bad.
  if (ReportFlag(PUB_REPORT_RESULT_STATE_ON)) lines.push_back({Texts::getText(12092), kMissing, 0});
  if (ReportFlag(PUB_REPORT_BREVOLT_STATE_ON)) lines.push_back({Texts::getText(12093), kMissing, 0});
  if (ReportFlag(PUB_REPORT_LEVEL_STATE_ON)) lines.push_back({Texts::getText(12057), kMissing, 0});
}

void PDF_ApplicationBuilder_C::AddMissingStepDetails(std::list<LabelValueLine_ST>& lines,
                                                     const Utilities::WP_WEIGHT_tWeight& weight) {
  // The tare of an open step is printed as a real value, while the gross shows the missing mark
  // because the net is still to come. Both rows depend on the same flag and on HasTare.
  AddTareWeight(lines, weight, 1, 0);
  if (ReportFlag(PUB_REPORT_TARE_GROSS_WEIGHT_ON) && HasTare(weight))
    lines.push_back({Texts::getText(12048), kMissing});
}

// ---- Blocks ----

float PDF_ApplicationBuilder_C::AddBlockBalance(float y, const APP_ReportsContextualData_ST& settings) {
  auto on = [&settings](size_t field) { return settings.bytes[field] != 0; };
  BalanceInfo_ST block;
  block.title = Texts::getText(12081);
  std::string text;
  if (on(PUB_REPORT_BALANCE_TYPE_ON)) {
    // The string is shared by all the identification rows. It is emptied before each call so that
    // a call that writes nothing leads to the missing mark and not to the value of the row before.
    text.clear();
    (void)ADP_BalanceInfo_I::GetBalanceType(text);
    block.identificationLines.push_back({Texts::getText(12058), OrMissing(text)});
  }
  if (on(PUB_REPORT_BALANCE_ID_ON)) {
    text.clear();
    // Here a failed call also discards whatever it may have written.
    if (!ADP_BalanceInfo_I::GetBalanceId(text)) text.clear();
    block.identificationLines.push_back({Texts::getText(12059), OrMissing(text)});
  }
  if (on(PUB_REPORT_BALANCE_SNR_ON)) {
    text.clear();
    (void)ADP_BalanceInfo_I::GetSerialNumber(text);
    block.identificationLines.push_back({Texts::getText(12061), OrMissing(text)});
  }
  if (on(PUB_REPORT_SOFTWARE_VERSION_ON)) {
    text.clear();
    (void)ADP_BalanceInfo_I::GetSwVersion(text);
    block.identificationLines.push_back({Texts::getText(12060), OrMissing(text)});
  }
  if (on(PUB_REPORT_WEIGHING_PROFILE_ON))
    block.qualityLines.push_back(
        {Texts::getText(12082), OrMissing(Field(m_weighingProfile.bytes + kProfileName, kProfileNameLength))});
  if (on(PUB_REPORT_ADJUST_DATE_TIME_ON)) block.qualityLines.push_back({Texts::getText(12083), LastAdjustment()});
  if (on(PUB_REPORT_ROUTINE_TEST_INFO_ON)) {
    std::string date;
    std::string name;
    std::string result;
    std::vector<CFG_HistoryUnions_U> list;
    // When the history cannot be read or is empty, the three texts stay empty and all three rows
    // show the missing mark.
    if (UTL_HistoryMngr_C::Instance()->GetLatestHistory(list, CFG_HISTORY_ROUTINE_TEST) == 1 && !list.empty()) {
      const CFG_RoutineTestHistory_ST& test = list.front().routineTest;
      date = AdapterClockStr(test.clock);
      static const char* const kNames[] = {"SE", "EC", "RP"};
      // Guards the index into the table of names. A type of 3 or more has no name and is reported
      // as failed.
      if (test.testType < 3) {
        name = kNames[test.testType];
        // The outcome is the first four bytes of the test data. Codes 0 and 1 both pass; an
        // unknown code such as 9 leaves the result empty, which prints as the missing mark.
        switch (Read<uint32_t>(test.test)) {
          case 0:
          case 1:
            result = "Passed";
            break;
          case 2:
          case 4:  // a repeatability test measured out of level: failed, as every other report says
            result = "Failed";
            break;
          case 3:
            result = "Cancelled";
            break;
          default:
            break;
        }
      } else {
        result = "Failed";
      }
    }
    block.qualityLines.push_back({Texts::getText(12084), OrMissing(date)});
    block.qualityLines.push_back({Texts::getText(12085), OrMissing(name)});
    block.qualityLines.push_back({Texts::getText(12080), OrMissing(result)});
  }
  // Returns the y it was given, normally 0, so that the next block becomes the first on the page.
  if (block.identificationLines.empty() && block.qualityLines.empty()) return y;
  // The balance block always opens the report.
  return m_pdfDoc->addBalanceInfoBlock(block, kFirstBlock);
}

float PDF_ApplicationBuilder_C::AddBlockSeriesIdentifications(float y, const PUB_SeriesIdentifications_ST* ids) {
  // Identifications belong to a series; for a single result the call logs a line and changes
  // nothing.
  if (!m_bSeriesOn) {
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "m_bSeriesOn == false, function: %s", "AddBlockSeriesIdentifications");
    return y;
  }
  GeneralBlockInfo_ST block;
  block.title = Texts::getText(12090);
  AddSectionIDLabelTypeSeries(block.lstLinesInfo, ids);
  // A series without any identification present gets no heading.
  if (block.lstLinesInfo.empty()) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "stuResult.lstLinesInfo.size() == 0, function: %s",
        "AddBlockSeriesIdentifications");
    return y;
  }
  return m_pdfDoc->addSeriesIdentificationsBlock(block, y != 0 ? y - kSmallGap : kFirstBlock);
}

float PDF_ApplicationBuilder_C::AddBlockResult(float y, const APP_AppIdentificationsData_ST& ids,
                                               const Utilities::WP_WEIGHT_tWeight& weight,
                                               const Utilities::SYS_Clock_ST& clock,
                                               const PUB_QualityInfo_ST& quality) {
  // The counterpart of the series blocks: it refuses to draw while a series is on, so a report
  // never holds both forms.
  if (m_bSeriesOn) {
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "m_bSeriesOn == true, function: %s", "AddBlockResult");
    return y;
  }
  ApplicationResultInfo_ST block;
  block.title = Texts::getText(12080);
  // With all set to false, an identification of type 0 is left out.
  AddSectionIDLabelTypeSample(block.sampleIds, ids, false);
  AddSectionNetWeightGrossWeight(block.result, weight, clock);
  AddSectionQualityInfo(block.qualityInfo, quality);
  AddSectionResultDetailsInfo(block.resultDetails, weight);
  return m_pdfDoc->addResultBlock(block, y != 0 ? y - kLargeGap : kFirstBlock);
}

// The usual form with the sum row. Builders whose samples should not be summed can call
// AddStatisticsBlock with false.
float PDF_ApplicationBuilder_C::AddBlockResultsStatistics(float y, const PUB_StatisticsResultData_ST& statistics) {
  return AddStatisticsBlock(y, statistics, true);
}

float PDF_ApplicationBuilder_C::AddStatisticsBlock(float y, const PUB_StatisticsResultData_ST& statistics,
                                                   bool withSum) {
  constexpr const char* kFunction = "AddBlockResultsStatistics";
  if (!m_bSeriesOn) {
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "m_bSeriesOn == false, fun: %s", kFunction);
    return y;
  }
  // Tests the pointer first, because statisticsOn lies in the settings it points to.
  if (m_generalSetting == nullptr || m_generalSetting->statisticsOn == 0) {
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "m_generalSetting->isStatisticsOn == false, fun: %s", kFunction);
    return y;
  }
  // Accepts 1 to 999 samples. A count of 0 or 1000 draws no block, since the count comes with the
  // record and is not taken on trust.
  if (statistics.count < 1 || statistics.count > kMaxStatisticsCount) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "statisticsValue.sampleCounter, fun: %s, sampleCounter: %d", kFunction,
                                 static_cast<int>(statistics.count));
    return y;
  }
  GeneralBlockInfo_ST block;
  block.title = Texts::getText(12089);
  block.lstLinesInfo.push_back({Texts::getText(13000), std::to_string(statistics.count)});
  // The sum goes in before the other values are appended, which keeps it directly below the count.
  // The values are finished texts, so no unit or rounding is applied here.
  if (withSum) block.lstLinesInfo.push_back({Texts::getText(12078), Field(statistics.sum)});
  block.lstLinesInfo.insert(block.lstLinesInfo.end(),
                            {
                                {Texts::getText(13001), Field(statistics.minimum)},
                                {Texts::getText(13002), Field(statistics.maximum)},
                                {Texts::getText(13003), Field(statistics.range)},
                                {Texts::getText(13004), Field(statistics.average)},
                                {Texts::getText(12003), Field(statistics.standardDeviation)},
                                {Texts::getText(12004), Field(statistics.relativeStandardDeviation)},
                            });
  return m_pdfDoc->addResultsStatisticsBlock(block, y != 0 ? y - kLargeGap : kFirstBlock);
}

// ---- Sections ----

void PDF_ApplicationBuilder_C::AddSectionIDLabelTypeSample(std::list<LabelValueLine_ST>& lines,
                                                           const APP_AppIdentificationsData_ST& ids, bool all) {
  // Entry 3 is the sample's own identification and is listed first, under a fixed label. Entries 0
  // to 2 carry their own labels and follow in order.
  const APP_AppIdentification_ST& sample = ids.entries[3];
  if (sample.active != 0) lines.push_back({Texts::getText(13052), Field(sample.value)});
  for (int i = 0; i < 3; ++i) {
    const APP_AppIdentification_ST& task = ids.entries[i];
    // An active entry of type 0 appears only when all is true. With the types 0, 2, 0, all active,
    // and all false, just the second one is listed.
    if (task.active != 0 && (all || task.type != 0)) lines.push_back({Field(task.label), Field(task.value)});
  }
}

void PDF_ApplicationBuilder_C::AddSectionIDLabelTypeSeries(std::list<LabelValueLine_ST>& lines,
                                                           const PUB_SeriesIdentifications_ST* ids) {
  // No identifications is a valid case: the list stays empty and the caller then draws no block.
  if (ids == nullptr) return;
  for (const PUB_SeriesIdentification_ST& id : ids->entries)
    if (id.present != 0) lines.push_back({Field(id.description), Field(id.value)});
}

void PDF_ApplicationBuilder_C::AddSectionNetWeightGrossWeight(WeightInfo_ST& line,
                                                              const Utilities::WP_WEIGHT_tWeight& weight,
                                                              const Utilities::SYS_Clock_ST& clock) {
  line.name = GetSectionNameNetWeightGrossWeight(weight);
  line.dateTime = GetSectionDateTime(clock);
  // Selects the main unit and the net value. Without a tare the net equals the gross, so the same
  // value fits the gross label that the name method picks.
  line.value = GetSectionValue(weight, 1, 1);
}

std::string PDF_ApplicationBuilder_C::GetSectionNameNetWeightGrossWeight(const Utilities::WP_WEIGHT_tWeight& weight) {
  return Texts::getText(HasTare(weight) ? 12088 : 12048);
}

std::string PDF_ApplicationBuilder_C::GetSectionDateTime(const Utilities::SYS_Clock_ST& clock) {
  // An empty text stands for a date that was not asked for; unlike the missing mark it does not
  // claim that a value is absent.
  return ReportFlag(PUB_REPORT_RESULT_DATE_TIME_ON) ? PUB_PrinterFormatter_C::AdapterClockStr(clock) : std::string();
}

std::string PDF_ApplicationBuilder_C::UnitText(Utilities::WP_UNIT_tUnitSelection selection) {
  const char* text = PlatformCore::WP_WeighingUnit_I::GetActiveUnitText(selection);
  // The blank is there even when the platform has no text. Callers may therefore cut off the first
  // character without testing the length.
  return " " + std::string(text != nullptr ? text : "");
}

// Formats a converted weight with its unit and, on an approved balance with the bracket setting
// on, sets the approval brackets. It adds no stability mark, so callers put their own prefix in
// front.
std::string PDF_ApplicationBuilder_C::NumberText(const Rounded& rounded, Utilities::WP_UNIT_tUnitSelection unit) {
  char buffer[25] = {};
  (void)PlatformCore::WP_WeightMngr_C::GetWeightStr(&rounded, buffer, 15, true);
  const std::string number = Field(buffer);
  const std::string unitText = UnitText(unit);
  if (m_bApproved && m_bShowApprovedBrackets) {
    // The number of bracketed digits depends on the mode of this very weight, so it is looked up
    // for each value. A result of 0 means no brackets, and the plain text below is used.
    m_approvedDigit = ADP_SystemParameter_I::GetApprovedDigit(static_cast<int32_t>(rounded.lftMode));
    if (m_approvedDigit != 0) return PUB_PrinterFormatter_C::AddApprovedBrackets("", number, unitText, m_approvedDigit);
  }
  return number + unitText;
}

std::string PDF_ApplicationBuilder_C::GetSectionValue(const Utilities::WP_WEIGHT_tWeight& weight,
                                                      Utilities::WP_UNIT_tUnitSelection unitSelection,
                                                      Utilities::WP_WEIGHT_tValSelection valueSelection) {
  std::string prefix;
  // The marks add up: an unstable weight with a preset tare reads "D * 12.3 g", a stable one "*
  // 12.3 g".
  if (!ADP_WeighingParameter_I::IsWeightStable(weight)) prefix = "D ";
  // The mode alone is not enough: without an actual tare there is no mark.
  if (HasTare(weight) && weight.tareMode == kPretared) prefix += "* ";
  Rounded rounded{};
  (void)ADP_WeighingParameter_I::ConvertWeightToActualUnit(weight, rounded, unitSelection, valueSelection);
  return prefix + NumberText(rounded, unitSelection);
}

void PDF_ApplicationBuilder_C::AddSectionQualityInfo(std::list<LabelValueRichLine_ST>& lines,
                                                     const PUB_QualityInfo_ST& quality) {
  // The order of these calls is the order of the rows. Each call checks its own report flag.
  AddResultState(lines, quality);
  AddSmallestNetWeightState(lines, quality);
  AddToleranceState(lines, quality);
  AddLevelState(lines, quality);
}

void PDF_ApplicationBuilder_C::AddResultState(std::list<LabelValueRichLine_ST>& lines,
                                              const PUB_QualityInfo_ST& quality) {
  if (!ReportFlag(PUB_REPORT_RESULT_STATE_ON)) return;
  // Every state other than 0 counts as bad and sets the last field to 1, which distinguishes the
  // row from a good one.
  const bool bad = quality.resultState != 0;
  lines.push_back({Texts::getText(12092), Texts::getText(bad ? 12097 : 12096), bad ? 1 : 0});
}

void PDF_ApplicationBuilder_C::AddSmallestNetWeightState(std::list<LabelValueRichLine_ST>& lines,
                                                         const PUB_QualityInfo_ST& quality) {
  if (!ReportFlag(PUB_REPORT_BREVOLT_STATE_ON)) return;
  LabelValueRichLine_ST line;
  line.label = Texts::getText(12093);
  // The converter receives the line as well as the state, so the line is added to the list only
  // after the call, along with anything set in it.
  line.value = Texts::convertSmallestNetWeightStateToString(
      static_cast<APP_SmallestResultState_E>(static_cast<uint32_t>(quality.brevoltState)), line);
  lines.push_back(line);
}

void PDF_ApplicationBuilder_C::AddToleranceState(std::list<LabelValueRichLine_ST>& lines,
                                                 const PUB_QualityInfo_ST& quality) {
  if (!ReportFlag(PUB_REPORT_TOLERANCE_STATE_ON)) return;
  LabelValueRichLine_ST line;
  line.label = Texts::getText(12094);
  line.value = Texts::convertToleranceStateToString(
      static_cast<APP_ToleranceResultState_E>(static_cast<uint32_t>(quality.toleranceState)), line);
  lines.push_back(line);
}

void PDF_ApplicationBuilder_C::AddLevelState(std::list<LabelValueRichLine_ST>& lines,
                                             const PUB_QualityInfo_ST& quality) {
  if (!ReportFlag(PUB_REPORT_LEVEL_STATE_ON)) return;
  LabelValueRichLine_ST line;
  line.label = Texts::getText(12057);
  line.value = Texts::convertLevelStateToString(
      static_cast<APP_LevelingStatus_E>(static_cast<uint32_t>(quality.levelState)), line);
  lines.push_back(line);
}

void PDF_ApplicationBuilder_C::AddSectionResultDetailsInfo(std::list<LabelValueLine_ST>& lines,
                                                           const Utilities::WP_WEIGHT_tWeight& weight) {
  // The second number selects the unit and the third the value: 0 is the tare, 1 the net and 2 the
  // gross. The info weight is the net again, in unit selection 3. Builders that override one of
  // the three methods are reached through these calls.
  AddTareWeight(lines, weight, 1, 0);
  AddGrossWeight(lines, weight, 1, 2);
  AddInfoWeight(lines, weight, 3, 1);
}

void PDF_ApplicationBuilder_C::AddTareWeight(std::list<LabelValueLine_ST>& lines,
                                             const Utilities::WP_WEIGHT_tWeight& weight,
                                             Utilities::WP_UNIT_tUnitSelection unitSelection,
                                             Utilities::WP_WEIGHT_tValSelection valueSelection) {
  if (!ReportFlag(PUB_REPORT_TARE_GROSS_WEIGHT_ON) || !HasTare(weight)) return;
  Rounded rounded{};
  (void)ADP_WeighingParameter_I::ConvertWeightToActualUnit(weight, rounded, unitSelection, valueSelection);
  // Uses NumberText directly, so a tare never carries the "D " or "* " mark of the weight it
  // belongs to.
  lines.push_back({Texts::getText(12049), NumberText(rounded, unitSelection)});
}

void PDF_ApplicationBuilder_C::AddGrossWeight(std::list<LabelValueLine_ST>& lines,
                                              const Utilities::WP_WEIGHT_tWeight& weight,
                                              Utilities::WP_UNIT_tUnitSelection unitSelection,
                                              Utilities::WP_WEIGHT_tValSelection /*valueSelection*/) {
  // Without a tare the result line already shows the gross, so no second row is needed.
  if (!ReportFlag(PUB_REPORT_TARE_GROSS_WEIGHT_ON) || !HasTare(weight)) return;
  Rounded gross{};
  if (m_appType == APP_TYPE_PIECE_COUNTING) {
    // Pieces do not add up: net and tare are summed in grams and converted once.
    auto* weights = PlatformCore::WP_WeightMngr_C::Instance();
    Rounded net{};
    Rounded tare{};
    // Unit selection 0 gives grams. If a piece weighs 10 g, a net of 14 g and a tare of 14 g are 1
    // piece each when rounded, yet together 28 g make 3 pieces and not 2.
    weights->ConvertToUnit(&weight, &net, 0, 1);
    weights->ConvertToUnit(&weight, &tare, 0, 0);
    // The weight is const and belongs to the record, so the sum goes into a copy, and value
    // selection 2 then reads it from grossWeight.
    Utilities::WP_WEIGHT_tWeight copy = weight;
    copy.grossWeight = net.value + tare.value;
    (void)ADP_WeighingParameter_I::ConvertWeightToActualUnit(copy, gross, unitSelection, 2);
  } else {
    // The sum of the tare and the net as they are shown.
    Rounded tare{};
    (void)ADP_WeighingParameter_I::ConvertWeightToActualUnit(weight, tare, unitSelection, 0);
    (void)ADP_WeighingParameter_I::ConvertWeightToActualUnit(weight, gross, unitSelection, 1);
    // Adding to the converted net keeps its unit, decimals and mode. A net shown as 10.00 and a
    // tare shown as 5.00 give 15.00, even if the unrounded sum would round to 15.01, so the reader
    // can check the addition.
    gross.value += tare.value;
  }
  // The gross row repeats the mark for an unstable weight but not the one for a preset tare.
  const std::string prefix = ADP_WeighingParameter_I::IsWeightStable(weight) ? "" : "D ";
  lines.push_back({Texts::getText(12048), prefix + NumberText(gross, unitSelection)});
}

void PDF_ApplicationBuilder_C::AddInfoWeight(std::list<LabelValueLine_ST>& lines,
                                             const Utilities::WP_WEIGHT_tWeight& weight,
                                             Utilities::WP_UNIT_tUnitSelection unitSelection,
                                             Utilities::WP_WEIGHT_tValSelection valueSelection) {
  // Needs the report flag and an active secondary unit. The pointer is tested before the setting
  // is read.
  if (!ReportFlag(PUB_REPORT_INFO_WEIGHT_ON) || m_generalSetting == nullptr || m_generalSetting->secondaryUnitOn == 0)
    return;
  // Goes through GetSectionValue, so the info weight carries the same marks as the result line.
  lines.push_back({Texts::getText(13049), GetSectionValue(weight, unitSelection, valueSelection)});
}

// ---- Series samples ----

uint16_t PDF_ApplicationBuilder_C::ForEachSeriesSample(const PUB_ApplicationResultData_ST* result,
                                                       const EachSample& each) {
  // A null result is passed on as an empty list, which makes the walk below turn to the stored
  // series.
  const void* list = result != nullptr ? result->samples : nullptr;
  const uint16_t listed = result != nullptr ? PUB_ListedCount(*result) : 0;
  return ForEachSeriesSample(list, listed, each);
}

uint16_t PDF_ApplicationBuilder_C::ForEachSeriesSample(const void* list, uint16_t listed, const EachSample& each) {
  // The stored items are looked up by application type, so each builder falls back to its own
  // series. The visitor can end the walk early by returning false; the return value is the number
  // of samples visited.
  const Items_ST items = ItemsOf(m_appType);
  return PUB_ForEachSeriesSample<ADP_ApplicationSamples_ST>(list, listed, {items.series, items.samples}, each);
}

void PDF_ApplicationBuilder_C::FillSampleItem(ApplicationResultInfo_ST& item, const ADP_ApplicationSamples_ST& sample,
                                              uint16_t index) {
  item.title = Texts::getText(12091);
  // Samples are counted from 0 and numbered from 1, so index 0 prints as item 1.
  item.itemNumber = static_cast<uint32_t>(index) + 1;
  // The filler cannot know whether more samples follow, so the flag starts as false.
  item.isLastItem = false;
  // Exclusion concerns the statistics, so the note appears only when statistics are on. Otherwise
  // an excluded sample looks like any other.
  if (m_generalSetting != nullptr && m_generalSetting->statisticsOn != 0 && sample.excluded != 0)
    item.excludedText = Texts::getText(12101);
  AddSectionIDLabelTypeSample(item.sampleIds, sample.ids, false);
  AddSectionNetWeightGrossWeight(item.result, sample.weight, sample.clock);
  // The members are given by position: result, level, smallest weight and tolerance state.
  // Reordering them in the struct would swap the states without an error from the compiler.
  const PUB_QualityInfo_ST quality{sample.resultState, sample.levelState, sample.brevoltState, sample.toleranceState};
  AddSectionQualityInfo(item.qualityInfo, quality);
  AddSectionResultDetailsInfo(item.resultDetails, sample.weight);
}

}  // namespace BalanceBusiness
