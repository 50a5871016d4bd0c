/*
 * Supplies the frame that the PC documents share, and the helpers that turn weights, units and
 * stored fields into element texts. Construction loads the settings of the application type, Init
 * adds the queue entry and the series reader, and createCommonNodes then writes the root, the
 * header with the balance data, and the task. Derived builders override single steps of that
 * chain. Steps report failure by returning false after logging, which stops the build at the first
 * element that fails. Settings stay as they were at construction, while user, clock and adjustment
 * state are read during the build.
 */
#include "balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network_Base.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "balance/applications/ADP_StoredResults.h"
#include "balance/applications/applicationbase/APP_ApplicationTypes.h"
#include "balance/importexport/EXP_ImportExportCommonHandlers.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "balance/publish/formatter/qtv/PUB_QtvSeriesReader.h"
#include "balance/system/core/SYS_System.h"
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"
#include "balance/system/reminders/SYS_InternalAdjustmentTrigger.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balance/utils/UTL_HistoryRecords.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "common/UTL_Format.h"
#include "common/UTL_Text.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {
namespace {

using Utilities::UTL_Attribute_ST;
using Utilities::UTL_XmlDoc_C;
using Utilities::UTL_XmlNode_C;

constexpr const char* kSrc = "source/lib-business/src/balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network_Base";
constexpr uint32_t kPiecesUnit = 26;
constexpr uint32_t kPercentUnit = 27;
constexpr uint16_t kInternalAdjustmentSettings = 61116;
constexpr size_t kFullyAutomaticAdjustment = 189;
constexpr uint16_t kPublishSettings = 60240;
constexpr size_t kAutomaticTransfer = 2;
// Offsets in an application's contextual settings.
constexpr size_t kProfileIndex = 0;
// These are byte positions in the raw settings buffer, so they have to follow any change in the
// layout of the stored item.
constexpr size_t kDisplayUnit = 96;
constexpr size_t kCaptureMode = 112;
constexpr size_t kTargetTolerances = 152;
// The identification settings are an identification block: entry 3 is the sample's.
constexpr size_t kSampleIdentificationOn = 3 * sizeof(PUB_Identification_ST) + 902;

// Copies the bytes instead of casting the pointer, so the offset needs no alignment. T has to be
// trivially copyable, and the caller has to keep at + sizeof(T) inside the buffer, as nothing is
// checked here.
template <typename T>
T ReadAt(const uint8_t* bytes, size_t at) {
  T value{};
  std::memcpy(&value, bytes + at, sizeof value);
  return value;
}

// Gives date and time with a T between them and no time zone. A zero clock, as left by a failed
// read, becomes 0000-00-00T00:00:00.
std::string ClockText(const Utilities::SYS_Clock_ST& clock) {
  char text[32] = {};
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", clock.date.year, clock.date.month, clock.date.day,
                clock.time.hour, clock.time.minute, clock.time.second);
  return text;
}

// The string from UTL_FORMAT_Double, empty when it fails.
std::string Fixed(double value, int32_t decimals, unsigned size) {
  char text[64] = {};
  // The formatter is told how much it may write, so a larger request is cut to the local buffer.
  if (size > sizeof text) size = sizeof text;
  if (Utilities::UTL_FORMAT_Double(text, decimals, size, value) == 0) return std::string();
  return text;
}

// The date of the newest successful adjustment; empty when there is none.
std::string LastGoodAdjustment() {
  UTL_HistoryMngr_C* history = UTL_HistoryMngr_C::Instance();
  CFG_HistoryNumberData_ST info{};
  // A history that cannot be queried counts as one without a good adjustment.
  if (history->GetHistoryInfo(CFG_HISTORY_ADJUSTMENT, info) != 1) return std::string();
  // One record at a time, newest first: the newest good one is usually the first, and
  // each record is 15 kB.
  auto record = std::make_unique<CFG_HistoryUnions_U>();
  // Records are numbered from 1, the newest. The search ends at the first good record, and also at
  // the first one that cannot be read.
  for (uint32_t n = 1; n <= info.count; ++n) {
    if (history->GetOneHistoryForSampleResult(*record, CFG_HISTORY_ADJUSTMENT, static_cast<uint16_t>(n)) != 1) break;
    const auto result = ReadAt<uint32_t>(record->bytes, kAdjustmentHistoryResult);
    // Results 0 and 1 both count as successful. The clock of the record is stored at byte 4.
    if (result == 0 || result == 1) return ClockText(ReadAt<Utilities::SYS_Clock_ST>(record->bytes, 4));
  }
  return std::string();
}

}  // namespace

// ---- value texts

std::string PUB_XmlFormatter_QTV_Network_Base_C::XmlText(const std::string& text) {
  // The conversion runs first because the loop below matches UTF-8 byte sequences. Only characters
  // that XML forbids are dropped in the loop; markup characters such as & and < pass through it
  // unchanged.
  const std::string valid = PUB_XmlFormat_C::Utf8(text);
  std::string out;
  out.reserve(valid.size());
  for (size_t i = 0; i < valid.size(); ++i) {
    const auto c = static_cast<unsigned char>(valid[i]);
    // XML 1.0 allows no control characters below 0x20 but tab, line feed and carriage return. The
    // bytes 41 07 42 therefore become 41 42.
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') continue;
    // U+FFFE and U+FFFF (EF BF BE, EF BF BF) are no XML characters.
    if (c == 0xEF && i + 2 < valid.size() && static_cast<unsigned char>(valid[i + 1]) == 0xBF &&
        (static_cast<unsigned char>(valid[i + 2]) & 0xFE) == 0xBE) {
      // Together with the ++i of the loop this passes all three bytes. The mask 0xFE above clears
      // the lowest bit, so that BE and BF both match.
      i += 2;
      continue;
    }
    out.push_back(valid[i]);
  }
  return out;
}

// A stored field may fill its array without a terminator, so the search for the end is limited to
// size. A field of 4 bytes holding ABCD gives all four characters; one holding AB and a zero gives
// AB.
std::string PUB_XmlFormatter_QTV_Network_Base_C::FieldText(const char* field, size_t size) {
  const void* end = std::memchr(field, 0, size);
  const size_t n = end != nullptr ? static_cast<size_t>(static_cast<const char*>(end) - field) : size;
  return XmlText(std::string(field, n));
}

std::string PUB_XmlFormatter_QTV_Network_Base_C::Trimmed(std::string text) {
  trimLeft(text);
  trimRight(text);
  return text;
}

// Pieces and percent get fixed texts before the translation to a platform unit is tried. A unit
// that does not translate, or has no text, gives an empty string, and callers then write an empty
// unit attribute.
std::string PUB_XmlFormatter_QTV_Network_Base_C::UnitText(uint32_t unit) {
  if (unit == kPiecesUnit) return "pcs";
  if (unit == kPercentUnit) return "%";
  uint32_t platform = 0;
  if (!ADP_WeighingParameter_I::ToPlatformUnit(unit, platform)) return std::string();
  const char* text = PlatformCore::WP_WeighingUnit_I::GetUnitText(platform);
  return text != nullptr ? XmlText(text) : std::string();
}

std::string PUB_XmlFormatter_QTV_Network_Base_C::FixedText(double value, int32_t decimals) {
  return Fixed(value, decimals, 32);
}

// Accepts exactly two pieces, such as 12.34 and g. One piece, or three, gives a pair that is not
// present, and Differences then leaves the element out.
PUB_XmlFormatter_QTV_Network_Base_C::ValueAndUnit PUB_XmlFormatter_QTV_Network_Base_C::PairOf(const std::string& text) {
  const std::vector<std::string> pieces = EXP_ImportExportCommonHandlers_C::splitstr(text, ' ');
  if (pieces.size() != 2) return ValueAndUnit{};
  return ValueAndUnit{true, pieces[0], pieces[1]};
}

// Takes the last two pieces and ignores what stands before them: N, 12.34 and g give 12.34 with
// the unit g. Fewer than two pieces give a pair that is not present.
PUB_XmlFormatter_QTV_Network_Base_C::ValueAndUnit PUB_XmlFormatter_QTV_Network_Base_C::LastValueAndUnit(
    const std::string& text) {
  const std::vector<std::string> pieces = EXP_ImportExportCommonHandlers_C::splitstr(text, ' ');
  if (pieces.size() < 2) return ValueAndUnit{};
  return ValueAndUnit{true, pieces[pieces.size() - 2], pieces.back()};
}

// Returns the piece before the last one, taken to be the unit, or the only piece when there is no
// unit. Both 12.34 with g and 12.34 alone give 12.34.
std::string PUB_XmlFormatter_QTV_Network_Base_C::ValuePiece(const std::string& text) {
  const std::vector<std::string> pieces = EXP_ImportExportCommonHandlers_C::splitstr(text, ' ');
  if (pieces.empty()) return std::string();
  return pieces.size() == 1 ? pieces[0] : pieces[pieces.size() - 2];
}

// Six significant digits without trailing zeros: 2.50 becomes 2.5, and 1234567 becomes
// 1.23457e+06. The conversion does not depend on the locale and writes no terminator, so the
// string is made from the returned end pointer.
std::string PUB_XmlFormatter_QTV_Network_Base_C::ShortestText(double value) {
  char text[64];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
  return error == std::errc() ? std::string(text, end) : std::string();
}

std::string PUB_XmlFormatter_QTV_Network_Base_C::ScaleIntervalText(uint16_t step, double resolution, double factor,
                                                                   int32_t decimals) {
  // A step of 0 counts as 1, since the logarithm of 0 is not finite.
  const uint16_t s = step == 0 ? 1 : step;
  // Each power of ten in the step saves one decimal. With step 10, resolution 0.0001, factor 1 and
  // 4 decimals the interval is 0.001 and is written with 3 places; step 5 keeps all 4.
  int32_t places = decimals - static_cast<int32_t>(std::floor(std::log10(static_cast<double>(s))));
  // Step 100 with 1 decimal would give -1 places.
  if (places < 0) places = 0;
  return Fixed(s * resolution * factor, places, 32);
}

// The automatic switch decides first: when it is off, an adjustment that is due is not reported.
std::string PUB_XmlFormatter_QTV_Network_Base_C::KorbStatusText(bool automatic, bool due) {
  if (!automatic) return "Excluded";
  return due ? "NotOK" : "OK";
}

// The selection chooses the part of the weight: StepWeighing passes 1 for net, 0 for tare and 2
// for gross. A weight that cannot be converted to the unit gives an empty text, not a failure.
std::string PUB_XmlFormatter_QTV_Network_Base_C::WeightText(const Utilities::WP_WEIGHT_tWeight& weight, uint32_t unit,
                                                            uint32_t selection, unsigned width) {
  Utilities::WP_WEIGHT_tRoundedWeight rounded{};
  if (!ADP_WeighingParameter_I::ConvertWeightToUnit(weight, rounded, unit, selection)) return std::string();
  char text[32] = {};
  // The width is capped to the local buffer, which starts zeroed, and FieldText below stops at the
  // buffer's end at the latest.
  if (width > sizeof text) width = sizeof text;
  (void)PlatformCore::WP_WeightMngr_C::WeightToString(&rounded, text, width, false, true);
  return FieldText(text, sizeof text);
}

// ---- failures and elements

bool PUB_XmlFormatter_QTV_Network_Base_C::Failed(const char* file, const char* message, const char* function,
                                                 int line) {
  // The file, function and line are those handed in, so the log names the place that failed and
  // not this helper. The constant false lets callers log and return in one statement.
  Utilities::SYS_DEBUG_Message(file, line, Utilities::SYS_DEBUG_FAIL, "%s. file: %s, function: %s, line: %d", message,
                               file, function, line);
  return false;
}

bool PUB_XmlFormatter_QTV_Network_Base_C::CreateFailed(const char* file, const std::string& element,
                                                       const char* function, int line) {
  // For the element Header the message reads: Create <Header> node failed. The temporary string
  // lives until Failed has returned, so passing its c_str is valid.
  return Failed(file, ("Create <" + element + "> node failed.").c_str(), function, line);
}

bool PUB_XmlFormatter_QTV_Network_Base_C::Element(UTL_XmlNode_C& parent, UTL_XmlNode_C& child, const char* name) {
  return parent.BuildEmptyNode(child, name);
}

bool PUB_XmlFormatter_QTV_Network_Base_C::Text(UTL_XmlNode_C& parent, const char* name, const std::string& text) {
  return parent.BuildStringNode(name, XmlText(text));
}

bool PUB_XmlFormatter_QTV_Network_Base_C::TextWithAttribute(UTL_XmlNode_C& parent, const char* name,
                                                            const std::string& text, const char* attribute,
                                                            const std::string& value) {
  return parent.BuildStringNodeWithSimpleAttribute(name, XmlText(text), attribute, XmlText(value));
}

// The attributes are taken by value because their values are filtered in place; the caller's list
// stays as it was.
bool PUB_XmlFormatter_QTV_Network_Base_C::TextWithAttributes(UTL_XmlNode_C& parent, const char* name,
                                                             const std::string& text,
                                                             std::vector<UTL_Attribute_ST> attributes) {
  for (UTL_Attribute_ST& a : attributes) a.value = XmlText(a.value);
  return parent.BuildStringNodeWithMulAttribute(name, XmlText(text), attributes);
}

bool PUB_XmlFormatter_QTV_Network_Base_C::TaskElement(UTL_XmlNode_C& root, UTL_XmlNode_C& task,
                                                      const std::string& name) {
  if (root.BuildEmptyNodeWithSimpleAttribute(task, "Task", "ApplicationName", XmlText(name))) return true;
  return CreateFailed(kSrc, "Task", __func__, __LINE__);
}

// An identifier that is not present is still written, with empty text and an empty description.
// The reader thus finds the same number of elements whatever is switched on.
bool PUB_XmlFormatter_QTV_Network_Base_C::TaskIdentifier(UTL_XmlNode_C& identifiers, bool present,
                                                         const std::string& text, const std::string& description) {
  if (TextWithAttribute(identifiers, "TaskIdentifier", present ? text : std::string(), "description",
                        present ? description : std::string()))
    return true;
  return CreateFailed(kSrc, "TaskIdentifier", __func__, __LINE__);
}

bool PUB_XmlFormatter_QTV_Network_Base_C::BlockTaskIdentifiers(UTL_XmlNode_C& task,
                                                               const PUB_IdentificationBlock_ST& block) {
  UTL_XmlNode_C identifiers;
  if (!Element(task, identifiers, "TaskIdentifiers")) return CreateFailed(kSrc, "TaskIdentifiers", __func__, __LINE__);
  // Entry 3 of the block is left out because it identifies the sample and not the task.
  for (int i = 0; i < 3; ++i) {
    const PUB_Identification_ST& id = block.entries[i];
    // In use and belonging to the sample (switched off for a series identifier).
    const bool present = id.enabled != 0 && id.type != 0;
    if (!TaskIdentifier(identifiers, present, Trimmed(FieldText(id.value, sizeof id.value)),
                        FieldText(id.description, sizeof id.description)))
      return false;
  }
  return true;
}

bool PUB_XmlFormatter_QTV_Network_Base_C::LiveLevelStatus(UTL_XmlNode_C& task, const char* file) {
  const bool level = SYS_ELevelingMngr_C::Instance()->GetLevelingStatus() != 0;
  if (Text(task, "LevelStatus", LevelText(level))) return true;
  return CreateFailed(file, "LevelStatus", __func__, __LINE__);
}

// The file argument names the calling builder for the log. With weighed false only the Weighing
// element with its process step is written, which marks a step that has not been done yet, and
// that counts as success.
bool PUB_XmlFormatter_QTV_Network_Base_C::StepWeighing(UTL_XmlNode_C& item, const char* step,
                                                       const Utilities::WP_WEIGHT_tWeight& weight, uint32_t unit,
                                                       const char* file, bool weighed) {
  UTL_XmlNode_C weighing;
  if (!item.BuildEmptyNodeWithSimpleAttribute(weighing, "Weighing", "processStep", step))
    return CreateFailed(file, "Weighing", __func__, __LINE__);
  if (!weighed) return true;
  const std::string unitText = UnitText(unit);
  const struct {
    const char* name;
    uint32_t selection;
  } values[] = {{"NetWeight", 1}, {"TareWeight", 0}, {"GrossWeight", 2}};
  for (const auto& v : values)
    if (!TextWithAttribute(weighing, v.name, WeightText(weight, unit, v.selection, 25), "unit", unitText))
      return CreateFailed(file, v.name, __func__, __LINE__);
  if (!Text(weighing, "Stable", TrueFalse(ADP_WeighingParameter_I::IsWeightStable(weight))))
    return CreateFailed(file, "Stable", __func__, __LINE__);
  // Tare mode 2 is the one reported as a preset tare.
  if (!Text(weighing, "Pretared", TrueFalse(weight.tareMode == 2)))
    return CreateFailed(file, "Pretared", __func__, __LINE__);
  return true;
}

// The Differences element is created even if nothing goes into it. A form is written when its
// switch is on and its text splits into value and unit; a text that does not split is left out
// without failing the build. Switches of 0x0A, for example, allow Percentage and AtroAM beside
// Difference.
bool PUB_XmlFormatter_QTV_Network_Base_C::Differences(UTL_XmlNode_C& item, const DifferenceTexts& texts,
                                                      uint8_t switches, const char* file) {
  UTL_XmlNode_C differences;
  if (!Element(item, differences, "Differences")) return CreateFailed(file, "Differences", __func__, __LINE__);
  const struct {
    const char* name;
    uint8_t bit;  // 0: always
    const std::string* text;
  } forms[] = {{"Difference", 0, &texts.difference},
               {"Percentage", 0x02, &texts.percentage},
               {"AbsPercentage", 0x04, &texts.absolutePercentage},
               {"AtroAM", 0x08, &texts.atroAM},
               {"AtroAD", 0x10, &texts.atroAD}};
  for (const auto& f : forms) {
    if (f.bit != 0 && (switches & f.bit) == 0) continue;
    const ValueAndUnit pair = PairOf(*f.text);
    if (pair.present && !TextWithAttribute(differences, f.name, pair.value, "unit", pair.unit))
      return CreateFailed(file, f.name, __func__, __LINE__);
  }
  return true;
}

// ---- construction

PUB_XmlFormatter_QTV_Network_Base_C::PUB_XmlFormatter_QTV_Network_Base_C(uint32_t applicationType)
    : m_applicationType(applicationType) {
  // The application type is already set by the initialiser list, which loading needs in order to
  // choose the settings items.
  InitializeData();
}

PUB_XmlFormatter_QTV_Network_Base_C::~PUB_XmlFormatter_QTV_Network_Base_C() = default;

// A constructor has no result, so failures are logged and leave members at their initial state.
// The build steps that depend on the contextual settings test m_pContextualData later and fail
// there.
void PUB_XmlFormatter_QTV_Network_Base_C::InitializeData() {
  m_settingAccess = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
  if (m_settingAccess == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_settingAccess is null, function: %s",
                                 __func__);
    return;
  }
  initContextualSettingData();
  initIDsSettingData();
  // Profile index and display unit are both read from the contextual settings, so without them
  // there is nothing further to load, and the report settings are not fetched either.
  if (m_pContextualData == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_pContextualData is null.");
    return;
  }
  // Only the three profiles name an entry; any other index leaves the minimum weight off.
  const uint16_t profile = ReadAt<uint16_t>(m_pContextualData, kProfileIndex);
  // The index comes from stored data and is checked before it selects an entry. If the entry
  // cannot be read, m_brevolt keeps its initial content.
  if (profile < UTL_DataOwner_C::kProfileSlots) {
    auto entry = std::make_unique<BALArrayTypes>();
    uint32_t len = 0;
    if (UTL_DataOwner_C::Instance()->GetUserDataByOffset(UTL_DataOwner_C::kProfiles, entry.get(), len, profile, 1) == 1)
      std::memcpy(m_brevolt, entry->bytes, sizeof m_brevolt);
  }
  m_unit = ReadAt<uint32_t>(m_pContextualData, kDisplayUnit);
  m_report = UTL_DataOwner_C::Instance()->GetCurrentPrintParam();
}

// A result of 0 means that the type has no such item, which applies to both adjustment types. A
// builder for such a type would keep m_pContextualData null.
uint16_t PUB_XmlFormatter_QTV_Network_Base_C::ContextualSettingsId(uint32_t applicationType) {
  switch (applicationType) {
    case APP_TYPE_WEIGHING:
      return 61102;
    case APP_TYPE_PIECE_COUNTING:
      return 61104;
    case APP_TYPE_FORMULATION:
      return 61108;
    case APP_TYPE_DYNAMIC_WEIGHING:
      return 61107;
    case APP_TYPE_DENSITY:
      return 61109;
    case APP_TYPE_DIFFERENTIAL_WEIGHING:
      return 61112;
    case APP_TYPE_CHECK_WEIGHING:
      return 61100;
    case APP_TYPE_TOTALING:
      return 61103;
    case APP_TYPE_BACK_WEIGHING:
      return 61111;
    default:
      return 0;
  }
}

// Formulation and differential weighing have contextual settings but no item here. For them
// initIDsSettingData logs a warning and reads nothing.
uint16_t PUB_XmlFormatter_QTV_Network_Base_C::IdentificationSettingsId(uint32_t applicationType) {
  switch (applicationType) {
    case APP_TYPE_WEIGHING:
      return 61300;
    case APP_TYPE_PIECE_COUNTING:
      return 61302;
    case APP_TYPE_DYNAMIC_WEIGHING:
      return 61305;
    case APP_TYPE_DENSITY:
      return 61303;
    case APP_TYPE_CHECK_WEIGHING:
      return 61301;
    case APP_TYPE_TOTALING:
      return 61307;
    case APP_TYPE_BACK_WEIGHING:
      return 61306;
    default:
      return 0;
  }
}

void PUB_XmlFormatter_QTV_Network_Base_C::initContextualSettingData() {
  const uint16_t id = ContextualSettingsId(m_applicationType);
  if (id == 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "unknow app type: %d, fun: %s",
                                 static_cast<int>(m_applicationType), "initContextualSettingData");
    return;
  }
  // The store clears the buffer first: a refused read leaves zeros.
  if (m_settingAccess->GetUserSettingData(id, m_contextualSettings) != 1) {
    // Clearing matters because the Settings accessors read this buffer without looking at
    // m_pContextualData; after a refused read they return zeros.
    std::memset(m_contextualSettings.bytes, 0, sizeof m_contextualSettings.bytes);
    return;
  }
  // Set only after a successful read, so a null pointer tells the later steps that the settings
  // are missing.
  m_pContextualData = m_contextualSettings.bytes;
  // Only these three applications store target and tolerances at this offset. The pointer leads
  // into the builder's own buffer, so it is valid only as long as this object stays where it is.
  if (m_applicationType == APP_TYPE_WEIGHING || m_applicationType == APP_TYPE_PIECE_COUNTING ||
      m_applicationType == APP_TYPE_CHECK_WEIGHING)
    m_targetTolerances =
        reinterpret_cast<const APP_TargetTolerancesData_ST*>(m_contextualSettings.bytes + kTargetTolerances);
}

void PUB_XmlFormatter_QTV_Network_Base_C::initIDsSettingData() {
  const uint16_t id = IdentificationSettingsId(m_applicationType);
  if (id == 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "unknow app type: %d, fun: %s",
                                 static_cast<int>(m_applicationType), "initIDsSettingData");
    return;
  }
  // A refused read is no obstacle here: the zeroed block means that sample identification is off,
  // and the build goes on.
  if (m_settingAccess->GetUserSettingData(id, m_identificationSettings) != 1)
    std::memset(m_identificationSettings.bytes, 0, sizeof m_identificationSettings.bytes);
}

// Keeps the pointers and copies nothing, so both objects have to live until the build is done.
void PUB_XmlFormatter_QTV_Network_Base_C::Init(const PUB_PUBLISHQUEUE_ST* entry, const PUB_QtvSeriesReader_I* reader) {
  m_entry = entry;
  m_reader = reader;
}

// Gives series builders one way to read, whether a snapshot was handed over or the store is to be
// asked directly.
const PUB_QtvSeriesReader_I& PUB_XmlFormatter_QTV_Network_Base_C::Reader() const {
  return m_reader != nullptr ? *m_reader : PUB_QtvStoreReader_C::Instance();
}

// The three accessors trust the offset: it has to leave room for the whole value inside the
// settings item.
uint32_t PUB_XmlFormatter_QTV_Network_Base_C::SettingsWord(size_t at) const {
  return ReadAt<uint32_t>(m_contextualSettings.bytes, at);
}
uint16_t PUB_XmlFormatter_QTV_Network_Base_C::SettingsHalf(size_t at) const {
  return ReadAt<uint16_t>(m_contextualSettings.bytes, at);
}
double PUB_XmlFormatter_QTV_Network_Base_C::SettingsDouble(size_t at) const {
  return ReadAt<double>(m_contextualSettings.bytes, at);
}
// This switch decides whether builders write the identifier of the sample.
bool PUB_XmlFormatter_QTV_Network_Base_C::SampleIdentificationOn() const {
  return m_identificationSettings.bytes[kSampleIdentificationOn] != 0;
}
bool PUB_XmlFormatter_QTV_Network_Base_C::ReportToleranceState() const {
  return m_report.bytes[PUB_REPORT_TOLERANCE_STATE_ON] != 0;
}

// ---- tables

std::string PUB_XmlFormatter_QTV_Network_Base_C::GetAppliactionName(uint32_t applicationType) {
  // The name becomes the ApplicationName attribute of the task. Back weighing is not listed
  // because its builder passes its own name. The two adjustment kinds share one name here, whereas
  // GetXmlType keeps them apart. An unlisted type gives an empty name and a warning, not a
  // failure.
  switch (applicationType) {
    case APP_TYPE_WEIGHING:
      return "Weighing";
    case APP_TYPE_PIECE_COUNTING:
      return "Counting";
    case APP_TYPE_FORMULATION:
      return "Formulation";
    case APP_TYPE_DYNAMIC_WEIGHING:
      return "Dynamic weighing";
    case APP_TYPE_DENSITY:
      return "Density solid";
    case APP_TYPE_CHECK_WEIGHING:
      return "Check weighing";
    case APP_TYPE_TOTALING:
      return "Totaling";
    case APP_TYPE_EXTERNAL_ADJUSTMENT:
    case APP_TYPE_INTERNAL_ADJUSTMENT:
      return "Adjustment";
    default:
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "unknow app type: %d, fun: %s",
                                   static_cast<int>(applicationType), "GetAppliactionName");
      return std::string();
  }
}

// The result selects the root element. An unknown type is only logged here; the returned
// kNoXmlType goes on to BuildGeneralRoot, whose result createCommonNodes checks.
PUB_XmlType_E PUB_XmlFormatter_QTV_Network_Base_C::GetXmlType(uint32_t applicationType) {
  switch (applicationType) {
    case APP_TYPE_WEIGHING:
      return PUB_XML_WEIGHING;
    case APP_TYPE_PIECE_COUNTING:
      return PUB_XML_COUNTING;
    case APP_TYPE_FORMULATION:
      return PUB_XML_FORMULATION;
    case APP_TYPE_DYNAMIC_WEIGHING:
      return PUB_XML_DYNAMIC_WEIGHING;
    case APP_TYPE_DENSITY:
      return PUB_XML_DENSITY;
    case APP_TYPE_DIFFERENTIAL_WEIGHING:
      return PUB_XML_DIFFERENTIAL_WEIGHING;
    case APP_TYPE_CHECK_WEIGHING:
      return PUB_XML_CHECK_WEIGHING;
    case APP_TYPE_TOTALING:
      return PUB_XML_TOTALING;
    case APP_TYPE_BACK_WEIGHING:
      return PUB_XML_BACK_WEIGHING;
    case APP_TYPE_EXTERNAL_ADJUSTMENT:
      return PUB_XML_USER_EXT_CAL;
    case APP_TYPE_INTERNAL_ADJUSTMENT:
      return PUB_XML_USER_INT_CAL;
    default:
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "unknow app type: %d, fun: %s",
                                   static_cast<int>(applicationType), "GetXmlType");
      return kNoXmlType;
  }
}

// ---- the document

void PUB_XmlFormatter_QTV_Network_Base_C::DeleteStaleFile(const std::string& fileName) {
  if (fileName.empty()) return;
  // Any file of that name goes, also one that is no document: the name is ours alone.
  std::error_code error;
  // symlink_status looks at a link itself and not at its target, so a dangling link is found and
  // removed as well. The overloads with an error code are used so that a file system problem does
  // not throw out of the build.
  const auto status = std::filesystem::symlink_status(fileName, error);
  if (error || !std::filesystem::exists(status)) return;
  // A failed removal is only logged, because the document is built in memory and does not need the
  // file.
  if (!std::filesystem::remove(fileName, error) || error) {
    Utilities::outputConsole(Utilities::SYS_DEBUG_INFO, "Failed to remove file: " + fileName);
  }
}

bool PUB_XmlFormatter_QTV_Network_Base_C::createCommonNodes(const std::string& fileName, UTL_XmlDoc_C& doc,
                                                            const PUB_SingleSample_ST& sample) {
  DeleteStaleFile(fileName);
  // The sample has to be copied before the task is built, since the task identifiers are read from
  // m_sample.
  CopySample(sample);
  UTL_XmlNode_C root;
  if (!PUB_XmlFormat_C::BuildGeneralRoot(doc, root, GetXmlType(m_applicationType), "1.0")) return false;
  if (!createHeaderNode(root)) return false;
  UTL_XmlNode_C task;
  return createTaskNode(root, task);
}

// The timestamp is the moment of building, not the moment the sample was taken.
bool PUB_XmlFormatter_QTV_Network_Base_C::createHeaderNode(UTL_XmlNode_C& root) {
  UTL_XmlNode_C header;
  if (!Element(root, header, "Header")) return CreateFailed(kSrc, "Header", __func__, __LINE__);
  if (!Text(header, "User", SYS_System_C::GetCurrentUserName())) return CreateFailed(kSrc, "User", __func__, __LINE__);
  Utilities::SYS_Clock_ST now{};
  (void)SYS_ClockSource_C::GetActualClock(now);  // a failed read leaves the zero clock
  if (!Text(header, "Timestamp", ClockText(now))) return CreateFailed(kSrc, "Timestamp", __func__, __LINE__);
  UTL_XmlNode_C balance;
  return createBalanceNode(header, balance);
}

bool PUB_XmlFormatter_QTV_Network_Base_C::createBalanceNode(UTL_XmlNode_C& header, UTL_XmlNode_C& balance) {
  if (!Element(header, balance, "Balance")) return CreateFailed(kSrc, "Balance", __func__, __LINE__);
  struct Item {
    const char* name;
    bool (*get)(std::string&);
  };
  static const Item kItems[] = {
      {"BalanceType", ADP_BalanceInfo_I::GetBalanceType},
      {"BalanceId", ADP_BalanceInfo_I::GetBalanceId},
      {"SerialNumber", ADP_BalanceInfo_I::GetSerialNumber},
      {"SoftwareVersion", ADP_BalanceInfo_I::GetSwVersion},
  };
  for (const Item& item : kItems) {
    std::string value;
    // A getter that fails may have written part of its text. Clearing it gives an empty element,
    // and the header is still completed.
    if (!item.get(value)) value.clear();
    if (!Text(balance, item.name, FieldText(value.data(), value.size())))
      return CreateFailed(kSrc, item.name, __func__, __LINE__);
  }

  auto internal = std::make_unique<BALTypes>();
  uint32_t len = 0;
  // Without these settings the adjustment status cannot be told, so the build fails. The publish
  // settings further down are treated differently: if they cannot be read, the transfer counts as
  // manual.
  if (!UTL_DataOwner_C::Instance()->GetUserDataOrDefault(kInternalAdjustmentSettings, *internal, len)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                                 "GetUserData, USER_PARAM_ADJUSTMENT_INTERNAL_DATA failed.");
    return false;
  }
  // No trigger object yet: nothing can be due.
  SYS_InternalAdjustmentTrigger_C* trigger = SYS_InternalAdjustmentTrigger_C::Existing();
  // A due adjustment shows only if the fully automatic adjustment is on. With that byte at 0 the
  // status is Excluded, whatever the trigger says.
  const bool due = trigger != nullptr && trigger->checkIsInTrigger();
  if (!Text(balance, "KORBStatus", KorbStatusText(internal->bytes[kFullyAutomaticAdjustment] != 0, due)))
    return CreateFailed(kSrc, "KORBStatus", __func__, __LINE__);

  const std::string last = LastGoodAdjustment();
  // The element is written in any case, empty when no good adjustment was found, and the build
  // goes on.
  if (last.empty())
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "%s",
                                 "The balance has no successful adjustment history.  QTV will not receive the sample "
                                 "record.  Details in QTV log.");
  if (!Text(balance, "LastAdjustment", last)) return CreateFailed(kSrc, "LastAdjustment", __func__, __LINE__);

  using Units = PlatformCore::WP_WeighingUnit_I;
  const Utilities::WP_UNIT_tTDParams params = Units::GetUnitTDParams();
  // The step of the scale interval is the sixth 16-bit word of the parameters. They are copied
  // into an array to read it without an aliasing cast, and index 5 needs the structure to have at
  // least 12 bytes.
  uint16_t words[sizeof params / sizeof(uint16_t)] = {};
  std::memcpy(words, &params, sizeof words);
  // Factor and decimals are those of unit 0, in line with the fixed unit g written below, so the
  // interval does not follow the display unit.
  const std::string interval =
      ScaleIntervalText(words[5], Units::GetBaseResolution(), Units::GetUnitFactor(0), Units::GetUnitDP(0));
  if (!TextWithAttribute(balance, "ScaleInterval", interval, "unit", "g"))
    return CreateFailed(kSrc, "ScaleInterval", __func__, __LINE__);
  // A user step factor of 10 is written as 10d.
  if (!Text(balance, "Readability", std::to_string(Units::GetUserStepFactor()) + "d"))
    return CreateFailed(kSrc, "Readability", __func__, __LINE__);

  bool automatic = false;
  // Where the transfer mode is stored depends on the publish type. The listed types use one switch
  // common to all of them; the others have a capture mode in their own contextual settings.
  switch (PublishType()) {
    case PUB_TYPE_DENSITY_SAMPLE:
    case PUB_TYPE_DYNAMIC_TRANSFER_SAMPLE:
    case PUB_TYPE_DYNAMIC_SAMPLE:
    case PUB_TYPE_BACK_WEIGHING_SAMPLE:
    case PUB_TYPE_FORMULATION_RESULT:
    case PUB_TYPE_TOTALING_RESULT:
    case PUB_TYPE_DIFFERENTIAL_RESULT: {
      auto publishing = std::make_unique<BALTypes>();
      automatic = UTL_DataOwner_C::Instance()->GetUserDataOrDefault(kPublishSettings, *publishing, len) &&
                  publishing->bytes[kAutomaticTransfer] != 0;
      break;
    }
    default: {
      if (m_pContextualData == nullptr) return Failed(kSrc, "m_pContextualData is null.", __func__, __LINE__);
      // Modes 2 and 3 are reported as Auto, any other value as Manual.
      const uint32_t mode = SettingsWord(kCaptureMode);
      automatic = mode == 2 || mode == 3;
      break;
    }
  }
  if (!Text(balance, "TransferType", automatic ? "Auto" : "Manual"))
    return CreateFailed(kSrc, "TransferType", __func__, __LINE__);
  return true;
}

// The order of the calls is the order of the elements in the document. A derived builder that
// needs other elements, as back weighing does, replaces this method as a whole.
bool PUB_XmlFormatter_QTV_Network_Base_C::createTaskNode(UTL_XmlNode_C& root, UTL_XmlNode_C& task) {
  if (!TaskElement(root, task, GetAppliactionName(m_applicationType))) return false;
  if (!createTaskIdentifiersNode(task)) return false;
  if (!createTargetAndTolerancesNode(task)) return false;
  return createResultsNode(task);
}

bool PUB_XmlFormatter_QTV_Network_Base_C::createTaskIdentifiersNode(UTL_XmlNode_C& task) {
  return BlockTaskIdentifiers(task, m_sample.identifications);
}

bool PUB_XmlFormatter_QTV_Network_Base_C::createTargetAndTolerancesNode(UTL_XmlNode_C& task) {
  UTL_XmlNode_C block;
  // The element is written even when no target is set; it is then empty.
  if (!Element(task, block, "TargetAndTolerances"))
    return CreateFailed(kSrc, "TargetAndTolerances", __func__, __LINE__);
  // Null for applications without a target, and also when the contextual settings could not be
  // read.
  if (m_targetTolerances == nullptr) return true;
  // Byte by byte: a switch of a stored (or imported) record may hold any byte, which a
  // bool member must not.
  const auto* bytes = reinterpret_cast<const uint8_t*>(m_targetTolerances);
  auto on = [&](size_t member) { return bytes[member] != 0; };
  auto real = [&](size_t member) { return ReadAt<double>(bytes, member); };
  using T = APP_TargetTolerancesData_ST;
  struct {
    bool targetWeightOn, toleranceSymmetric, toleranceInPercent, toleranceUpperOn, toleranceUpperInPercent,
        toleranceLowOn, toleranceLowInPercent;
    double targetWeight, tolerance, toleranceUpper, toleranceLow;
  } const target{on(offsetof(T, targetWeightOn)),
                 on(offsetof(T, toleranceSymmetric)),
                 on(offsetof(T, toleranceInPercent)),
                 on(offsetof(T, toleranceUpperOn)),
                 on(offsetof(T, toleranceUpperInPercent)),
                 on(offsetof(T, toleranceLowOn)),
                 on(offsetof(T, toleranceLowInPercent)),
                 real(offsetof(T, targetWeight)),
                 real(offsetof(T, tolerance)),
                 real(offsetof(T, toleranceUpper)),
                 real(offsetof(T, toleranceLow))};
  // With the target off, the tolerances are left out too, even if their own switches are on.
  if (!target.targetWeightOn) return true;
  const std::string unit = UnitText(m_unit);
  // Amounts of a piece counting sample are counts, so they are written in short form: 100 stays
  // 100, without the decimals of a weight.
  const bool pieces = PublishType() == PUB_TYPE_PIECE_SAMPLE;
  auto value = [&](double amount) {
    if (pieces) return ShortestText(amount);
    uint32_t platform = 0;
    if (!ADP_WeighingParameter_I::ToPlatformUnit(m_unit, platform)) return std::string();
    // One byte larger than the width passed below, and zeroed, so the text is terminated within
    // that width.
    char text[26] = {};
    (void)PlatformCore::WP_WeightMngr_C::ConvertWeightToString(amount, text, platform, 25, true);
    return FieldText(text, sizeof text);
  };
  if (!TextWithAttribute(block, "Target", value(target.targetWeight), "unit", unit))
    return CreateFailed(kSrc, "Target", __func__, __LINE__);
  // A tolerance in percent has one decimal and the unit %, so 2.5 is written as 2.5 and 5 as 5.0.
  // Otherwise it is formatted like the target and has the target's unit.
  auto tolerance = [&](const char* name, double amount, bool inPercent) {
    if (inPercent) return TextWithAttribute(block, name, Fixed(amount, 1, 25), "unit", "%");
    return TextWithAttribute(block, name, value(amount), "unit", unit);
  };
  // A symmetric tolerance is one amount written twice. The separate upper and lower amounts and
  // their switches are not looked at in that case.
  if (target.toleranceSymmetric) {
    if (!tolerance("UpperTolerance", target.tolerance, target.toleranceInPercent) ||
        !tolerance("LowerTolerance", target.tolerance, target.toleranceInPercent))
      return Failed(kSrc, "Create <UpperTolerance> or <LowerTolerance> node failed.", __func__, __LINE__);
    return true;
  }
  // Each side stands alone: a side that is switched off gets no element, and the other is still
  // written.
  if (target.toleranceUpperOn && !tolerance("UpperTolerance", target.toleranceUpper, target.toleranceUpperInPercent))
    return CreateFailed(kSrc, "UpperTolerance", __func__, __LINE__);
  if (target.toleranceLowOn && !tolerance("LowerTolerance", target.toleranceLow, target.toleranceLowInPercent))
    return CreateFailed(kSrc, "LowerTolerance", __func__, __LINE__);
  return true;
}

// The base has no results of its own. Returning true lets the task of a builder without results
// still count as complete.
bool PUB_XmlFormatter_QTV_Network_Base_C::createResultsNode(UTL_XmlNode_C&) { return true; }

}  // namespace BalanceBusiness
