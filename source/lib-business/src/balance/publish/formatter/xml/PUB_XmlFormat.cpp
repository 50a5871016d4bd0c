/*
 * Builds the frame of an XML protocol document and saves it. createCommonNodes refreshes the
 * calling thread's context through SetContext, then either reopens the file at its Results node or
 * builds a new root, Header and Task with an empty Results. The writer appends its result nodes
 * there and hands the document to SaveDocument, which puts it in place of the old file by a
 * rename. The header and task builders take the report flags and settings from the context, so
 * they need a context that is already set.
 */
#include "balance/publish/formatter/xml/PUB_XmlFormat.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "balance/applications/ADP_StoredResults.h"
#include "balance/publish/formatter/csv/PUB_CsvFormatter.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "balance/system/core/SYS_System.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balance/utils/UTL_HistoryRecords.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {

using Utilities::UTL_XmlDoc_C;
using Utilities::UTL_XmlNode_C;

constexpr const char* kSrc = "source/lib-business/src/balance/publish/formatter/xml/PUB_XmlFormat";
// Must equal the state item of the differential weighing row in kKinds: createTaskNode compares
// m_appStateID with it to decide on NumberOfSamples.
constexpr uint16_t kDifferentialState = 51408;
constexpr int32_t kProfileCount = 3;
// Byte offset of the name inside one stored profile entry; with the length below it must follow
// the layout of that record, since createTaskNode reads the raw bytes.
constexpr size_t kProfileName = 28;
constexpr size_t kProfileNameLength = 88;

// Ties a protocol kind to its root element and its three store items. A state of 0 marks a kind
// without a stored series, for which SeriesCount can only succeed with a published list.
struct Kind {
  PUB_XmlType_E kind;
  const char* root;
  uint16_t settings;
  uint16_t state;
  uint16_t samples;
};
// Searched by kind, never indexed by it: the enum has gaps at 7 and 10, so PUB_XML_CHECK_WEIGHING
// has the value 8 but stands at index 7.
constexpr Kind kKinds[] = {
    {PUB_XML_WEIGHING, "WeighingProtocol", 61102, 51400, 51500},
    {PUB_XML_COUNTING, "CountingProtocol", 61104, 51402, 51502},
    {PUB_XML_PERCENT_WEIGHING, "PercentWeighingProtocol", 61105, 0, 0},
    {PUB_XML_FORMULATION, "FormulationProtocol", 61108, 51404, 51504},
    {PUB_XML_DYNAMIC_WEIGHING, "DynamicWeighingProtocol", 61107, 51405, 51505},
    {PUB_XML_DENSITY, "DensityProtocol", 61109, 51403, 51503},
    {PUB_XML_DIFFERENTIAL_WEIGHING, "DifferentialWeighingProtocol", 61112, 51408, 51508},
    {PUB_XML_CHECK_WEIGHING, "CheckWeighingProtocol", 61100, 51401, 51501},
    {PUB_XML_FACTOR_WEIGHING, "FactorWeighingProtocol", 61106, 0, 0},
    {PUB_XML_TOTALING, "TotalingProtocol", 61103, 51407, 51507},
    {PUB_XML_BACK_WEIGHING, "BackWeighingProtocol", 61111, 51406, 51506},
    {PUB_XML_USER_EXT_CAL, "UserExtCalProtocol", 61117, 0, 0},
    {PUB_XML_USER_INT_CAL, "UserIntCalProtocol", 61116, 0, 0},
    {PUB_XML_SENSITIVITY_TEST, "SensitivityTestProtocol", 61113, 0, 0},
    {PUB_XML_REPEATABILITY_TEST, "RepeatabilityTestProtocol", 61115, 0, 0},
    {PUB_XML_ECCENTRICITY_TEST, "EccentricityTestProtocol", 61114, 0, 0},
};

// Returns null for a value without a row, such as 7; SetContext and BuildGeneralRoot turn that
// into a failure. The pointer leads into a constant table and stays valid.
const Kind* KindOf(PUB_XmlType_E kind) {
  for (const Kind& k : kKinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

// The preset tare item of an application; 0 for one without.
uint16_t PresetTareItem(uint16_t app) {
  // The pairs follow no fixed offset (61100 gives 61201, but 61102 gives 61200), so a new
  // application needs its own case here.
  switch (app) {
    case 61100:
      return 61201;
    case 61102:
      return 61200;
    case 61103:
      return 61206;
    case 61104:
      return 61202;
    case 61107:
      return 61204;
    case 61111:
      return 61205;
    case 61112:
      return 61207;
    default:
      return 0;
  }
}

// Tells for which applications createTaskNode may take the first four settings bytes as a profile
// index. For 61105, for instance, it is false and no WeighingProfileName is written, whatever
// those bytes hold.
bool HasProfiles(uint16_t app) {
  switch (app) {
    case 61100:
    case 61102:
    case 61103:
    case 61104:
    case 61107:
    case 61108:
    case 61109:
    case 61111:
    case 61112:
      return true;
    default:
      return false;
  }
}

// Copies instead of casting the pointer, because the offsets into the raw records need not be
// aligned for T. The caller must make sure that sizeof(T) bytes are present, and T must be
// trivially copyable.
template <typename T>
T Read(const uint8_t* bytes) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

std::string Stamp(const Utilities::SYS_Clock_ST& clock) {
  return PUB_XmlFormat_C::Utf8(PUB_CsvFormatter_C::FormatTimeAndDateStamp(clock));
}

// Callers may pass text that has already been through Utf8 or Field: valid sequences and "?" come
// out of a second pass unchanged.
bool Text(UTL_XmlNode_C& node, const char* name, const std::string& text) {
  return node.BuildStringNode(name, PUB_XmlFormat_C::Utf8(text));
}

// A balance text fetched into a zero-filled buffer of this size.
std::string BalanceText(bool (*get)(std::string&), size_t buffer) {
  // A refused read gives an empty text, so the node is still written, only without content. One
  // byte of the buffer counts for the terminator: a size of 24 keeps at most 23 bytes, and a
  // multi-byte character cut there ends as "?". The size must be at least 1, or the subtraction
  // wraps.
  std::string text;
  if (!get(text)) return std::string();
  return PUB_XmlFormat_C::Field(text.data(), std::min(text.size(), buffer - 1));
}

const char* TestResultWord(uint32_t result) {
  // An unknown code gives an empty word, so the TestResult node appears without text instead of
  // claiming an outcome.
  switch (result) {
    case 0:
    case 1:
      return "Passed";
    case 2:
    case 4:  // code 4 is a failed test, as the printouts and CSV files say
      return "Failed";
    case 3:
      return "Cancelled";
    default:
      return "";
  }
}

// Leaves LastAdjustment empty when no history can be read or no record passed, and still returns
// true. False is kept for a timestamp node that could not be built, which makes createTaskNode
// give up.
bool AppendLastAdjustment(UTL_XmlNode_C& quality) {
  UTL_XmlNode_C last;
  (void)quality.BuildEmptyNode(last, "LastAdjustment");
  // Newest first, one record at a time: the newest passed one is usually the first,
  // and the whole history is hundreds of large records.
  UTL_HistoryMngr_C* history = UTL_HistoryMngr_C::Instance();
  CFG_HistoryNumberData_ST info{};
  if (history->GetHistoryInfo(CFG_HISTORY_ADJUSTMENT, info) != 1) return true;
  auto record = std::make_unique<CFG_HistoryUnions_U>();
  // Both offsets are the start of the internal adjustment result within the record plus the
  // field's place inside that result.
  constexpr size_t kResult = kAdjustmentHistoryResult + offsetof(ADP_InternalAdjustmentResult_ST, result);
  constexpr size_t kClock = kAdjustmentHistoryResult + offsetof(ADP_InternalAdjustmentResult_ST, dateTime);
  // Record numbers start at 1, not 0. A failed read ends the search, and the document goes on
  // without a timestamp.
  for (uint32_t n = 1; n <= info.count; ++n) {
    if (history->GetOneHistoryForSampleResult(*record, CFG_HISTORY_ADJUSTMENT, static_cast<uint16_t>(n)) != 1) break;
    const auto result = Read<uint32_t>(record->bytes + kResult);
    if (result == 0 || result == 1) {
      if (!Text(last, "LastAdjustmentTimestamp", Stamp(Read<Utilities::SYS_Clock_ST>(record->bytes + kClock)))) {
        PUB_XmlFormat_C::Fail("Create <LastAdjustmentTimestamp> node failed.", __func__, __LINE__);
        return false;
      }
      break;
    }
  }
  return true;
}

// Works on the newest record only, whatever its outcome, unlike the adjustment, where failed ones
// are skipped. An unreadable or empty history leaves an empty LastRoutineTest and counts as
// success.
bool AppendLastRoutineTest(UTL_XmlNode_C& quality) {
  UTL_XmlNode_C last;
  (void)quality.BuildEmptyNode(last, "LastRoutineTest");
  std::vector<CFG_HistoryUnions_U> list;
  if (UTL_HistoryMngr_C::Instance()->GetLatestHistory(list, CFG_HISTORY_ROUTINE_TEST) != 1 || list.empty()) return true;
  const CFG_HistoryUnions_U& record = list.front();
  static const char* const kNames[] = {"SE", "EC", "RP"};
  // The first four bytes select the name: 0 is SE, 1 is EC, 2 is RP. The bound must match the
  // length of kNames. A larger value gives an empty name and "Failed" without looking at the
  // result field, so an unknown kind is not reported as passed.
  const auto kind = Read<uint32_t>(record.bytes);
  const std::string name = kind < 3 ? kNames[kind] : "";
  const std::string result =
      kind < 3 ? TestResultWord(Read<uint32_t>(record.bytes + kRoutineTestHistoryResult)) : "Failed";
  const auto clock = Read<Utilities::SYS_Clock_ST>(record.bytes + offsetof(CFG_RoutineTestHistory_ST, clock));
  if (!Text(last, "TestName", name) || !Text(last, "TestResult", result) || !Text(last, "RunTimestamp", Stamp(clock))) {
    PUB_XmlFormat_C::Fail("Create <TestName>/<TestResult>/<RunTimestamp> node failed.", __func__, __LINE__);
    return false;
  }
  return true;
}

// Lets createCommonNodes leave out the whole Header when nothing in it is wanted. The list must
// hold each flag that createHeaderNode tests; an item missing here would be lost whenever it is
// the only one switched on.
bool AnyHeaderItem() {
  for (size_t item : {PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_HEADER_DATE_TIME_ON, PUB_REPORT_HEADER_USER_ON,
                      PUB_REPORT_FOOTER_DATE_TIME_ON, PUB_REPORT_BALANCE_TYPE_ON, PUB_REPORT_BALANCE_ID_ON,
                      PUB_REPORT_BALANCE_SNR_ON, PUB_REPORT_SOFTWARE_VERSION_ON})
    if (PUB_XmlFormat_C::ReportFlag(item)) return true;
  return false;
}

}  // namespace

// Repeated calls in one thread return the same object, so a reference taken earlier also shows
// values set later. Handing the reference to another thread would break the separation between the
// building threads.
PUB_XmlContext_ST& PUB_XmlFormat_C::Context() {
  // Allocated on a thread's first document only: the copies are 18 kB.
  thread_local std::unique_ptr<PUB_XmlContext_ST> context;
  if (!context) context = std::make_unique<PUB_XmlContext_ST>();
  return *context;
}

// The kind is checked before the first write. The listed samples and m_isAddResultNode are not
// touched, so a list given to SetListedSamples beforehand survives the refresh done by
// createCommonNodes.
bool PUB_XmlFormat_C::SetContext(PUB_XmlType_E kind) {
  const Kind* k = KindOf(kind);
  if (k == nullptr) return false;
  PUB_XmlContext_ST& c = Context();
  c.m_appID = k->settings;
  c.m_appStateID = k->state;
  c.m_appSampleDataID = k->samples;
  UTL_DataOwner_C* store = UTL_DataOwner_C::Instance();
  c.m_reportData = store->GetCurrentPrintParam();
  uint32_t len = 0;
  // The store clears the buffer first: a refused read leaves zeros, never the
  // previous application's settings.
  if (!store->GetUserDataOrDefault(c.m_appID, c.m_appSettingData, len))
    std::memset(c.m_appSettingData.bytes, 0, sizeof c.m_appSettingData.bytes);
  // Cleared before the lookup because a kind without a preset tare item skips the read below;
  // density after check weighing would otherwise still show the check weighing tare.
  std::memset(c.m_presetTareData.bytes, 0, sizeof c.m_presetTareData.bytes);
  if (const uint16_t preset = PresetTareItem(c.m_appID); preset != 0) {
    if (!store->GetUserDataOrDefault(preset, c.m_presetTareData, len))
      std::memset(c.m_presetTareData.bytes, 0, sizeof c.m_presetTareData.bytes);
  }
  return true;
}

// Keeps the pointer, not a copy: the samples must live until the series nodes are built. The
// setting stays until the next call, so a call with null is needed to return to the stored series.
// A list with a count of 0 does not fall back to the store; it means no series.
void PUB_XmlFormat_C::SetListedSamples(const void* samples, uint16_t count) {
  Context().m_listed = samples;
  Context().m_listedCount = samples != nullptr ? count : 0;
}

// The field is a byte offset into the report layout. One beyond the record reads as switched off
// instead of reaching past the buffer.
bool PUB_XmlFormat_C::ReportFlag(size_t field) {
  return field < sizeof(APP_ReportsContextualData_ST) && Context().m_reportData.bytes[field] != 0;
}

// Function and line come from the caller, since __func__ and __LINE__ used in here would name this
// method.
void PUB_XmlFormat_C::Fail(const char* message, const char* function, int line) {
  Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_FAIL, "%s. file: %s, function: %s, line: %d", message,
                               kSrc, function, line);
}

// Takes one sequence at a time: the lead byte gives the length, the first payload bits and the
// smallest code point allowed for that length. A bad byte becomes exactly one "?", so the result
// has as many bytes as the input and the reserve is enough.
std::string PUB_XmlFormat_C::Utf8(const std::string& text) {
  const auto* b = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  std::string out;
  out.reserve(n);
  size_t i = 0;
  while (i < n) {
    const unsigned lead = b[i];
    if (lead < 0x80) {
      // A zero byte is valid UTF-8 but not a character XML allows, so it is replaced too.
      out.push_back(lead == 0 ? '?' : static_cast<char>(lead));
      ++i;
      continue;
    }
    size_t length = 0;
    uint32_t code = 0;
    uint32_t least = 0;
    // Continuation bytes, 0xC0, 0xC1 and anything above 0xF4 match no branch and keep length 0,
    // which the check below rejects. 0xC0 and 0xC1 could only start overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, code = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, code = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, code = lead & 0x07, least = 0x10000;
    }
    size_t k = 1;
    // Adds six bits per continuation byte and stops at the first other byte or at the end of the
    // text. E2 82 AC starts with 2, becomes 130 and then 8364, which is U+20AC. A k below length
    // afterwards means the sequence was cut short.
    while (length != 0 && k < length && i + k < n && (b[i + k] & 0xC0) == 0x80) {
      code = (code << 6) | (b[i + k] & 0x3F);
      ++k;
    }
    // Also turns down complete sequences with a forbidden value: E0 80 AF decodes to 0x2F, below
    // the least 0x800, and ED A0 80 to the surrogate 0xD800. Only the lead byte is consumed; the
    // bytes after it are then judged on their own.
    if (length == 0 || k < length || code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      out.push_back('?');  // one per bad byte: the next byte may start a good sequence
      ++i;
      continue;
    }
    out.append(text, i, length);
    i += length;
  }
  return out;
}

std::string PUB_XmlFormat_C::Field(const char* field, size_t size) {
  // The search is bounded by size, so a field filled to its last byte, without a terminator, is
  // taken whole and not read beyond its end.
  const void* end = std::memchr(field, 0, size);
  const size_t n = end != nullptr ? static_cast<size_t>(static_cast<const char*>(end) - field) : size;
  return Utf8(std::string(field, n));
}

// Returns true only with a count from 1 to kMaxSamples; each failure leaves count at 0.
bool PUB_XmlFormat_C::SeriesCount(uint16_t& count) {
  const PUB_XmlContext_ST& c = Context();
  count = 0;
  // A published list has precedence, and the store is then not asked, even if the list is empty.
  if (c.m_listed != nullptr) {
    count = std::min(c.m_listedCount, kMaxSamples);
    return count != 0;
  }
  if (c.m_appStateID == 0) return false;
  auto state = std::make_unique<BALTypes>();
  uint32_t len = 0;
  // Byte 0 of the state is zero while no series is open; the number of samples follows as 16 bits
  // at offset 2. A stored 1200 is reported as 999.
  if (!UTL_DataOwner_C::Instance()->GetUserDataOrDefault(c.m_appStateID, *state, len) || state->bytes[0] == 0)
    return false;
  count = std::min(Read<uint16_t>(state->bytes + 2), kMaxSamples);
  return count != 0;
}

// Sets the context itself, so that a caller using only this method gets it as well. The result can
// be ignored there: an unknown kind is SetContext's only failure, and it was ruled out just
// before.
bool PUB_XmlFormat_C::BuildGeneralRoot(UTL_XmlDoc_C& doc, UTL_XmlNode_C& root, PUB_XmlType_E kind,
                                       const std::string& version) {
  const Kind* k = KindOf(kind);
  if (k == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "no root for protocol kind %d",
                                 static_cast<int>(kind));
    return false;
  }
  (void)SetContext(kind);
  return doc.setRootNode(k->root, Utf8(version), root);
}

// Stricter than a file test: a file that is present but does not load, or has no root, counts as
// not existing.
bool PUB_XmlFormat_C::isFileExist(const std::string& path) {
  UTL_XmlDoc_C scratch;
  UTL_XmlNode_C root;
  return scratch.loadFile(path, false) && scratch.GetRootNode(root);
}

bool PUB_XmlFormat_C::ReadResultsNode(const std::string& path, UTL_XmlDoc_C& doc, UTL_XmlNode_C& results) {
  UTL_XmlNode_C root;
  UTL_XmlNode_C task;
  return doc.loadFile(path, false) && doc.GetRootNode(root) && root.GetNodeByName(task, "Task") &&
         task.GetNodeByName(results, "Results");
}

// On success results is the node to append to, and m_isAddResultNode tells whether it came from an
// existing file. Such a file keeps its old header and task, even if the report layout has changed
// since. A file that cannot be followed down to Results is treated as absent, and saving the new
// document replaces it.
bool PUB_XmlFormat_C::createCommonNodes(const std::string& path, UTL_XmlDoc_C& doc, UTL_XmlNode_C& results,
                                        PUB_XmlType_E kind) {
  PUB_XmlContext_ST& c = Context();
  // Reset first, so that a failure further down does not leave the answer of an earlier
  // publication.
  c.m_isAddResultNode = false;
  // The context always follows this writer's kind and the layout in force, also for a
  // file that is only extended: another application may have built a root meanwhile.
  if (!SetContext(kind)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "no root for protocol kind %d",
                                 static_cast<int>(kind));
    return false;
  }
  // One load decides: a file with root / Task / Results is extended as it stands.
  if (ReadResultsNode(path, doc, results)) {
    c.m_isAddResultNode = true;
    return true;
  }
  UTL_XmlNode_C root;
  if (!BuildGeneralRoot(doc, root, kind, "1.0")) return false;
  if (AnyHeaderItem() && !createHeaderNode(root)) return false;
  return createTaskNode(root, results);
}

// Writes the items whose flags are set and stops at the first node that cannot be built. The nodes
// made until then stay in the document, so after false it should not be saved.
bool PUB_XmlFormat_C::createHeaderNode(UTL_XmlNode_C& root) {
  UTL_XmlNode_C header;
  if (!root.BuildEmptyNode(header, "Header")) {
    Fail("Create <Header> node failed.", __func__, __LINE__);
    return false;
  }
  const PUB_XmlContext_ST& c = Context();
  if (ReportFlag(PUB_REPORT_HEADER_TITLE_ON) &&
      !Text(header, "Title",
            Field(reinterpret_cast<const char*>(c.m_reportData.bytes + PUB_REPORT_HEADER_TITLE),
                  PUB_REPORT_HEADER_TITLE_LENGTH))) {
    Fail("Create <Title> node failed.", __func__, __LINE__);
    return false;
  }
  if (ReportFlag(PUB_REPORT_HEADER_USER_ON) && !Text(header, "User", SYS_System_C::GetCurrentUserName())) {
    Fail("Create <User> node failed.", __func__, __LINE__);
    return false;
  }
  // The header and footer dates share one element: with both flags on, the timestamp still appears
  // once.
  if ((ReportFlag(PUB_REPORT_HEADER_DATE_TIME_ON) || ReportFlag(PUB_REPORT_FOOTER_DATE_TIME_ON)) &&
      !Text(header, "TimestampOfExport", PUB_CsvFormatter_C::FormatTimeAndDateStamp())) {
    Fail("Create <TimestampOfExport> node failed.", __func__, __LINE__);
    return false;
  }
  UTL_XmlNode_C balance;
  // Built without looking at the four flags below, so a header that shows only a title still
  // carries an empty Balance.
  if (!header.BuildEmptyNode(balance, "Balance")) {
    Fail("Create <Balance> node failed.", __func__, __LINE__);
    return false;
  }
  // Joins a report flag to its element, the getter of its text, the buffer size with the
  // terminator included, and the message for a failure. A further balance item needs a row here
  // and its flag in AnyHeaderItem.
  struct Item {
    size_t flag;
    const char* name;
    bool (*get)(std::string&);
    size_t buffer;
    const char* failure;
  };
  static const Item kItems[] = {
      {PUB_REPORT_BALANCE_TYPE_ON, "BalanceType", ADP_BalanceInfo_I::GetBalanceType, 24,
       "Create <BalanceType> node failed."},
      {PUB_REPORT_BALANCE_ID_ON, "BalanceIdentification", ADP_BalanceInfo_I::GetBalanceId, 24,
       "Create <BalanceIdentification> node failed."},
      {PUB_REPORT_BALANCE_SNR_ON, "SerialNumber", ADP_BalanceInfo_I::GetSerialNumber, 20,
       "Create <SerialNumber> node failed."},
      {PUB_REPORT_SOFTWARE_VERSION_ON, "SoftwareVersion", ADP_BalanceInfo_I::GetSwVersion, 20,
       "Create <SoftwareVersion> node failed."},
  };
  for (const Item& item : kItems) {
    if (ReportFlag(item.flag) && !Text(balance, item.name, BalanceText(item.get, item.buffer))) {
      Fail(item.failure, __func__, __LINE__);
      return false;
    }
  }
  return true;
}

bool PUB_XmlFormat_C::createTaskNode(UTL_XmlNode_C& root, UTL_XmlNode_C& results) {
  const PUB_XmlContext_ST& c = Context();
  // Zero is the context's initial value, and no row of kKinds has it as settings item: the thread
  // has not yet had a successful SetContext.
  if (c.m_appID == 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_appID = 0.");
    return false;
  }
  const BALTypes& settings = c.m_appSettingData;
  UTL_XmlNode_C task;
  if (!root.BuildEmptyNode(task, "Task")) {
    Fail("Create <Task> node failed.", __func__, __LINE__);
    return false;
  }
  if (ReportFlag(PUB_REPORT_WEIGHING_PROFILE_ON) || ReportFlag(PUB_REPORT_ADJUST_DATE_TIME_ON) ||
      ReportFlag(PUB_REPORT_ROUTINE_TEST_INFO_ON)) {
    UTL_XmlNode_C quality;
    if (!task.BuildEmptyNode(quality, "QualityInfo")) {
      Fail("Create <QualityInfo> node failed.", __func__, __LINE__);
      return false;
    }
    // Only an index of one of the three profiles names one; -1 and anything else none.
    const auto index = Read<int32_t>(settings.bytes);
    // Outside these conditions the element is missing altogether. Within them it is written even
    // if the profile cannot be read, then with an empty name.
    if (ReportFlag(PUB_REPORT_WEIGHING_PROFILE_ON) && HasProfiles(c.m_appID) && index >= 0 && index < kProfileCount) {
      auto entry = std::make_unique<BALArrayTypes>();
      uint32_t len = 0;
      std::string name;
      // Fetches a single entry, the one at index, instead of the whole profile list; the range
      // check above also makes the narrowing to 16 bits lossless.
      if (UTL_DataOwner_C::Instance()->GetUserDataByOffset(UTL_DataOwner_C::kProfiles, entry.get(), len,
                                                           static_cast<uint16_t>(index), 1) == 1)
        name = Field(reinterpret_cast<const char*>(entry->bytes + kProfileName), kProfileNameLength);
      if (!Text(quality, "WeighingProfileName", name)) {
        Fail("Create <WeighingProfileName> node failed.", __func__, __LINE__);
        return false;
      }
    }
    if (ReportFlag(PUB_REPORT_ADJUST_DATE_TIME_ON) && !AppendLastAdjustment(quality)) return false;
    if (ReportFlag(PUB_REPORT_ROUTINE_TEST_INFO_ON) && !AppendLastRoutineTest(quality)) return false;
  }
  if (ReportFlag(PUB_REPORT_APP_SETTINGS_ON)) {
    UTL_XmlNode_C info;
    if (!task.BuildEmptyNode(info, "ApplicationInfo")) {
      Fail("Create <ApplicationInfo> node failed.", __func__, __LINE__);
      return false;
    }
    if (!CreateAppInfoNode(settings, info)) return false;
  }
  UTL_XmlNode_C identifiers;
  if (!task.BuildEmptyNode(identifiers, "TaskIdentifiers")) {
    Fail("Create <TaskIdentifiers> node failed.", __func__, __LINE__);
    return false;
  }
  // Only differential weighing states its number of samples in the task. No open series is not an
  // error: SeriesCount is then false and the element is left out.
  if (c.m_appStateID == kDifferentialState) {
    uint16_t count = 0;
    if (SeriesCount(count) && !task.BuildStringNode("NumberOfSamples", std::to_string(count))) {
      Fail("Get <NumberOfSamples> node failed.", __func__, __LINE__);
      return false;
    }
  }
  if (!task.BuildEmptyNode(results, "Results")) {
    Fail("Create <Results> node failed.", __func__, __LINE__);
    return false;
  }
  return true;
}

// The order matters: write, sync, rename, sync the folder. A rename before the sync could, after a
// power cut, leave the final name on incomplete data. Each failure up to the rename removes the
// temporary file and leaves path untouched.
int PUB_XmlFormat_C::SaveDocument(UTL_XmlDoc_C& doc, const std::string& path) {
  // Beside the file, on the same medium, so that the rename replaces it in one step.
  const std::string fresh = path + ".tmp";
  if (!doc.saveFile(fresh, false)) {
    (void)::unlink(fresh.c_str());
    return 0;
  }
  // The wrapper's sync covers the whole system; the file's own makes sure of it.
  const int fd = ::open(fresh.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) {
    if (fd >= 0) ::close(fd);
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "can not sync xml file: %s", fresh);
    (void)::unlink(fresh.c_str());
    return 0;
  }
  ::close(fd);
  // Replaces an existing file atomically, which rename can do only within one file system; a
  // reader finds either the old document or the new one.
  if (::rename(fresh.c_str(), path.c_str()) != 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "can not replace xml file: %s, %s", path,
                                 std::strerror(errno));
    (void)::unlink(fresh.c_str());
    return 0;
  }
  // The new name reaches the medium with the folder.
  const size_t slash = path.rfind('/');
  // "a.xml" gives ".", "/a.xml" gives "/" and "/data/a.xml" gives "/data". The root needs its own
  // case because the part before its slash is empty.
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that cannot be opened or synced does not change the result: the new file is already
  // in place, and returning 0 would tell the caller that path is as it was.
  if (dir >= 0) {
    (void)::fsync(dir);
    ::close(dir);
  }
  return 1;
}

}  // namespace BalanceBusiness
