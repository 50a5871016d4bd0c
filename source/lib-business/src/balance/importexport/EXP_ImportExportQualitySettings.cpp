// The quality settings group: levelling warning and reminders, weighing profiles, the
// test-weight list, the adjustment strategy and the report layout the adjustments and
// routine tests share.

#include "balance/importexport/EXP_ImportExportQualitySettings.h"

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "balance/applications/ADP_TestPointRecords.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/importexport/EXP_ApplicationSettingsForms.h"
#include "balance/importexport/EXP_ImportExportCommonHandlers.h"
#include "balance/importexport/EXP_ImportStage.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_System.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/importexport/EXP_ImportExportQualitySettings";

using C = EXP_ImportExportQualitySettings_C;
using Utilities::UTL_XmlNode_C;
using namespace ApplicationForms;
using Profile = EXP_ImportStage_C::Profile;
using P = CFG_Tolerance_Profile_ST;

constexpr uint16_t kLevelingWarning = 60123;
constexpr uint16_t kCalibrationReminder = 60122;
constexpr uint16_t kCalibrationExpired = 60124;
constexpr uint16_t kServiceReminder = 60120;
constexpr uint16_t kAdjustmentStrategy = 61156;
constexpr uint16_t kProfileFlags = 40063;
constexpr uint16_t kGeneralSettings = 60027;
constexpr size_t kUserManagementOn = 13;
constexpr uint8_t kInternalAdjustment = 1;
constexpr Utilities::WP_UNIT_tUnit kGram = 0;
constexpr Utilities::WP_UNIT_tUnit kKilogram = 1;
constexpr Utilities::WP_UNIT_tUnit kMilligram = 3;
constexpr Utilities::WP_UNIT_tUnit kMicrogram = 4;

// What the file carries of each text at most, in bytes of UTF-8.
constexpr size_t kNameBytes = 88;
constexpr size_t kCertificateIdBytes = 128;
constexpr size_t kIndicatorTextBytes = 12;
constexpr size_t kSmallestNetWeightBytes = 19;
constexpr size_t kNominalBytes = 14;
constexpr size_t kActualBytes = 15;
constexpr size_t kCombinedNominalBytes = 15;

constexpr const char* kLevelingComment = "LevelingWarning 0:Optional leveling; 1:Forced leveling";
constexpr const char* kStrategyComment =
    "AdjustmentStrategy, 0:None; 1:Internal adjustment; 2:External adjustment (This data is not applicable on the "
    "approval balance, please ignore it.)";
constexpr const char* kColorComment = "IndicatorColor 0:White; 1:Yellow; 2:Red; 3:Green; 4:Blue; 5:Black";
constexpr const char* kEnvironmentComment =
    "0:Very stable;1:Stable; 2:Standard; 3:Unstable; 4:Very unstable; 5:Automatic / Adaptive";
constexpr const char* kModeComment = "0:Universal;1:Dosing;2:Sensor mode";
constexpr const char* kReleaseComment = "0:very fast;1:Fast;2:Fast and reliable;3:Reliable;4:very reliable";
constexpr const char* kReadabilityComment = "Readability 1d/2d/5d/10d/100d";
constexpr const char* kSimpleComment = "IsSimpleWeight, 1:SimpleWeight; 0:CombineWeight";
constexpr const char* kCombinedComment = "IsCombineWeight, 1:SimpleWeight; 0:CombineWeight";
constexpr const char* kSequnoComment = "TestWeightSequno [0,9], 10: no suitable test weight";
constexpr const char* kNameComment = "TestWeightName can not be empty";
constexpr const char* kIdComment = "TestWeightID can be empty,the default value is empty";
constexpr const char* kClassComment =
    "TestWeightClass 1-18 E1/E2/F1/F2/M1/M2/M3/ASTM0000/ASTM00/ASTM0/ASTM1/...ASTM7/Own ";
constexpr const char* kMinClassComment =
    "MinWeightClass 1-18 E1/E2/F1/F2/M1/M2/M3/ASTM0000/ASTM00/ASTM0/ASTM1/...ASTM7/Own ";
constexpr const char* kActualComment = "ActualWeight: 1:Actual weight value can be empty";
constexpr const char* kDateComment = "NextCalibrationDate: DateTime";
constexpr const char* kSelectionComment = "SelectedSimpleWeightIndex: the simple weight sequno";

template <typename T>
T Get(const uint8_t* at) {
  T value{};
  std::memcpy(&value, at, sizeof value);
  return value;
}
template <typename T>
void Put(uint8_t* at, T value) {
  std::memcpy(at, &value, sizeof value);
}

// A decimal 32-bit integer; any other text leaves the value and says so with the
// element's name (never the text: a file may hold anything).
bool ReadGroupIntText(const std::string& text, const char* name, int32_t& value) {
  if (Handlers::stringValueToInt(text, value)) return true;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s: %s refused, the stored value is kept",
                               C::kGroupName, name);
  return false;
}
bool ReadGroupInt(const UTL_XmlNode_C& node, const char* name, int32_t& value) {
  std::string text;
  return node.GetValueByName(name, text) && ReadGroupIntText(text, name, value);
}

// An integer element, cut to the field's width; a missing or refused one leaves it.
template <typename T>
void ReadNumber(const UTL_XmlNode_C& node, const char* name, T& field) {
  int32_t value = 0;
  if (ReadGroupInt(node, name, value)) field = static_cast<T>(value);
}
template <typename T>
void ReadNumberAt(const UTL_XmlNode_C& node, const char* name, uint8_t* at) {
  T value = Get<T>(at);
  ReadNumber(node, name, value);
  Put(at, value);
}
// A text element; present but empty clears the field.
void ReadText(const UTL_XmlNode_C& node, const char* name, char* field, size_t size, size_t maxBytes) {
  std::string text;
  if (node.GetValueByName(name, text)) PutText(field, size, maxBytes, text);
}
template <size_t N>
void ReadText(const UTL_XmlNode_C& node, const char* name, char (&field)[N], size_t maxBytes) {
  ReadText(node, name, field, N, maxBytes);
}
template <typename Unit>
void ReadUnit(const UTL_XmlNode_C& node, const char* name, Unit& unit) {
  std::string text;
  if (node.GetValueByName(name, text)) unit = static_cast<Unit>(Handlers::stringUnitToEnum(text.c_str()));
}

std::string ProfileText(const Profile& p, size_t at, size_t size) { return Handlers::fieldText(p.data() + at, size); }

// The switch of the user management as the import will leave it: the user management
// read before this group, else the stored one.
bool UserManagementOn(const EXP_ImportStage_C& stage) {
  auto value = std::make_unique<BALTypes>();
  return stage.GetUserData(kGeneralSettings, *value) && value->bytes[kUserManagementOn] != 0;
}

// The host flags of the three profiles (bytes 1, 3, 5); all clear when unreadable.
std::array<uint8_t, 6> HostFlags() {
  std::array<uint8_t, 6> flags{};
  (void)SYS_MemStorageMngr_C::Instance()->ReadItemAs(kProfileFlags, flags);
  return flags;
}
bool Flagged(const std::array<uint8_t, 6>& flags, size_t profile) { return flags[2 * profile + 1] != 0; }

// A one-byte switch item: its element from the store, and the element into the stage.
void WriteBoolItem(UTL_XmlNode_C& node, const char* name, uint16_t id) {
  std::array<uint8_t, 1> item{};
  (void)Current(id, item);
  (void)node.BuildBoolNode(name, item[0] != 0);
}
void ReadBoolItem(const UTL_XmlNode_C& node, const char* name, uint16_t id, EXP_ImportStage_C& stage) {
  auto value = std::make_unique<BALTypes>();
  (void)stage.GetUserData(id, *value);
  ReadBool(node, name, value->bytes[0]);
  (void)stage.SetUserData(id, *value);
}
}  // namespace

int C::exportSettings(UTL_XmlNode_C& root) {
  UTL_XmlNode_C group;
  if (!root.BuildEmptyNode(group, kGroupName)) return 1;
  createQualityStructure(group);
  createWeghingProfilesStructure(group);
  createTestWeightStructure(group);
  UTL_XmlNode_C adjustment;
  if (group.BuildEmptyNode(adjustment, "AdjustmentSetting")) createAdjustmentStrategyStructure(adjustment);
  return 0;
}

int C::importSettings(const UTL_XmlNode_C& root, EXP_ImportStage_C& stage) {
  UTL_XmlNode_C group;
  if (!root.GetNodeByName(group, kGroupName)) return 1;
  readQualityStructure(group, stage);
  readWeghingProfilesStructure(group, stage);
  readTestWeightStructure(group, stage);
  // Without the element every lookup in it fails: the strategy is staged unchanged.
  UTL_XmlNode_C adjustment;
  (void)group.GetNodeByName(adjustment, "AdjustmentSetting");
  readAdjustmentStrategyStructure(adjustment, stage);
  return 0;
}

// ---- levelling warning and reminders ----

void C::createQualityStructure(UTL_XmlNode_C& group) {
  UTL_XmlNode_C quality;
  if (!group.BuildEmptyNode(quality, "Quality")) return;
  std::array<uint8_t, 2> leveling{};
  (void)Current(kLevelingWarning, leveling);
  (void)quality.BuildComment(kLevelingComment);
  (void)quality.BuildStringNodeWithSimpleAttribute("LevelingWarning", Flag(leveling[1]), "IsEnabled",
                                                   Flag(leveling[0]));
  WriteBoolItem(quality, "CalibrationReminder", kCalibrationReminder);
  WriteBoolItem(quality, "CalibrationExpired", kCalibrationExpired);
  WriteBoolItem(quality, "ServiceReminder", kServiceReminder);
}

void C::readQualityStructure(const UTL_XmlNode_C& group, EXP_ImportStage_C& stage) {
  UTL_XmlNode_C quality;
  if (!group.GetNodeByName(quality, "Quality")) return;
  auto value = std::make_unique<BALTypes>();
  (void)stage.GetUserData(kLevelingWarning, *value);
  std::string text;
  Attributes attributes;
  // An approved balance keeps its levelling warning whatever a file says.
  if (quality.GetValueWithAttributeByName("LevelingWarning", text, attributes) &&
      !ADP_SystemParameter_I::IsApproved()) {
    ReadFlag(attributes, 0, value->bytes[0]);
    if (!text.empty()) value->bytes[1] = Handlers::stringValueToBool(text) ? 1 : 0;
  }
  (void)stage.SetUserData(kLevelingWarning, *value);
  ReadBoolItem(quality, "CalibrationReminder", kCalibrationReminder, stage);
  ReadBoolItem(quality, "CalibrationExpired", kCalibrationExpired, stage);
  ReadBoolItem(quality, "ServiceReminder", kServiceReminder, stage);
}

// ---- adjustment strategy ----

void C::createAdjustmentStrategyStructure(UTL_XmlNode_C& adjustmentSetting) {
  std::array<uint8_t, 1> strategy{};
  (void)Current(kAdjustmentStrategy, strategy);
  (void)adjustmentSetting.BuildComment(kStrategyComment);
  (void)adjustmentSetting.BuildIntNode("AdjustmentStrategy", strategy[0]);
}

void C::readAdjustmentStrategyStructure(const UTL_XmlNode_C& adjustmentSetting, EXP_ImportStage_C& stage) {
  auto value = std::make_unique<BALTypes>();
  (void)stage.GetUserData(kAdjustmentStrategy, *value);
  std::string text;
  if (adjustmentSetting.GetValueByName("AdjustmentStrategy", text)) {
    int32_t strategy = 0;
    // An approved balance adjusts internally whatever a file says. A value beyond the
    // three is stored as it is: its readers take it as no strategy.
    if (ADP_SystemParameter_I::IsApproved()) {
      value->bytes[0] = kInternalAdjustment;
    } else if (ReadGroupIntText(text, "AdjustmentStrategy", strategy)) {
      value->bytes[0] = static_cast<uint8_t>(strategy);
    }
  }
  // Written back in every case, also without the element.
  (void)stage.SetUserData(kAdjustmentStrategy, *value);
}

// ---- report layout of the adjustments and routine tests ----

void C::createReportsConfigurationStructure(UTL_XmlNode_C& element, uint16_t reportItem, bool externalComment) {
  APP_ReportsContextualData_ST record{};
  (void)Current(reportItem, record);
  const uint8_t* b = record.bytes;
  UTL_XmlNode_C reports;
  UTL_XmlNode_C headerAndFooter;
  UTL_XmlNode_C part;
  if (!element.BuildEmptyNode(reports, "ReportsConfiguration")) return;
  (void)reports.BuildEmptyNode(headerAndFooter, "HeaderAndFooter");
  (void)headerAndFooter.BuildEmptyNode(part, "Header");
  (void)part.BuildBoolNode("Title", b[PUB_REPORT_HEADER_TITLE_ON] != 0);
  (void)part.BuildBoolNode("DateTime", b[PUB_REPORT_HEADER_DATE_TIME_ON] != 0);
  if (SYS_System_C::isUserManagementActived()) (void)part.BuildBoolNode("User", b[PUB_REPORT_HEADER_USER_ON] != 0);
  (void)headerAndFooter.BuildEmptyNode(part, "Footer");
  (void)part.BuildBoolNode("DateTime", b[PUB_REPORT_FOOTER_DATE_TIME_ON] != 0);
  (void)part.BuildBoolNode("Signature", b[PUB_REPORT_FOOTER_SIGNATURE_ON] != 0);
  (void)part.BuildComment(externalComment ? "Empty lines: [1,99]" : "Empty lines: 1...99");
  (void)part.BuildStringNodeWithSimpleAttribute("EmptyLines",
                                                std::to_string(Get<uint16_t>(b + PUB_REPORT_FOOTER_EMPTY_LINE_NUMBER)),
                                                "IsEnabled", Digit(b[PUB_REPORT_FOOTER_EMPTY_LINE_ON]));
  (void)reports.BuildEmptyNode(part, "BalanceInformation");
  (void)part.BuildBoolNode("BalanceType", b[PUB_REPORT_BALANCE_TYPE_ON] != 0);
  (void)part.BuildBoolNode("BalanceID", b[PUB_REPORT_BALANCE_ID_ON] != 0);
  (void)part.BuildBoolNode("SerialNumber", b[PUB_REPORT_BALANCE_SNR_ON] != 0);
  (void)part.BuildBoolNode("SoftwareVersion", b[PUB_REPORT_SOFTWARE_VERSION_ON] != 0);
  (void)reports.BuildEmptyNode(part, "QualityInformation");
  (void)part.BuildBoolNode("LevelingState", b[PUB_REPORT_LEVEL_STATE_ON] != 0);
}

void C::readReportsConfigurationStructure(const UTL_XmlNode_C& element, uint16_t reportItem, EXP_ImportStage_C& stage) {
  UTL_XmlNode_C reports;
  if (!element.GetNodeByName(reports, "ReportsConfiguration")) return;
  APP_ReportsContextualData_ST record{};
  if (!stage.GetUserDataAs(reportItem, record)) return;
  uint8_t* b = record.bytes;
  UTL_XmlNode_C headerAndFooter;
  UTL_XmlNode_C part;
  if (reports.GetNodeByName(headerAndFooter, "HeaderAndFooter")) {
    if (headerAndFooter.GetNodeByName(part, "Header")) {
      ReadBool(part, "Title", b[PUB_REPORT_HEADER_TITLE_ON]);
      ReadBool(part, "DateTime", b[PUB_REPORT_HEADER_DATE_TIME_ON]);
      if (UserManagementOn(stage)) ReadBool(part, "User", b[PUB_REPORT_HEADER_USER_ON]);
    }
    if (headerAndFooter.GetNodeByName(part, "Footer")) {
      ReadBool(part, "DateTime", b[PUB_REPORT_FOOTER_DATE_TIME_ON]);
      ReadBool(part, "Signature", b[PUB_REPORT_FOOTER_SIGNATURE_ON]);
      std::string text;
      Attributes attributes;
      if (part.GetValueWithAttributeByName("EmptyLines", text, attributes)) {
        ReadFlag(attributes, 0, b[PUB_REPORT_FOOTER_EMPTY_LINE_ON]);
        int32_t lines = 0;
        // The comment's 1 to 99 is not enforced: the printouts take up to 16 bits.
        if (!text.empty() && ReadGroupIntText(text, "EmptyLines", lines))
          Put(b + PUB_REPORT_FOOTER_EMPTY_LINE_NUMBER, static_cast<uint16_t>(lines));
      }
    }
  }
  if (reports.GetNodeByName(part, "BalanceInformation")) {
    ReadBool(part, "BalanceType", b[PUB_REPORT_BALANCE_TYPE_ON]);
    ReadBool(part, "BalanceID", b[PUB_REPORT_BALANCE_ID_ON]);
    ReadBool(part, "SerialNumber", b[PUB_REPORT_BALANCE_SNR_ON]);
    ReadBool(part, "SoftwareVersion", b[PUB_REPORT_SOFTWARE_VERSION_ON]);
  }
  if (reports.GetNodeByName(part, "QualityInformation")) ReadBool(part, "LevelingState", b[PUB_REPORT_LEVEL_STATE_ON]);
  (void)stage.SetUserDataAs(reportItem, record);
}

bool C::isNominaWeightUnit(const std::string& name) {
  BalanceInterface::UI_SettingAccess_I* access =
      BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
  if (access == nullptr) return false;
  std::vector<BalanceInterface::WeightUnits_ST> units;
  (void)access->GetSelectableWeightUnits(units, 2);
  for (const BalanceInterface::WeightUnits_ST& unit : units) {
    const bool nominal =
        unit.unit == kGram || unit.unit == kKilogram || unit.unit == kMilligram || unit.unit == kMicrogram;
    if (nominal && unit.text == name) return true;
  }
  return false;
}

// ---- weighing profiles ----

void C::createWeghingProfilesStructure(UTL_XmlNode_C& group) {
  UTL_XmlNode_C profiles;
  if (!group.BuildEmptyNode(profiles, "WeighingProfiles")) return;
  auto entries = std::make_unique<BALArrayTypes[]>(EXP_ImportStage_C::kProfileCount);
  uint32_t length = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserDataByOffset(EXP_ImportStage_C::kProfiles, entries.get(), length, 0,
                                                         EXP_ImportStage_C::kProfileCount);
  const std::array<uint8_t, 6> flags = HostFlags();
  for (size_t n = 0; n < EXP_ImportStage_C::kProfileCount; ++n) {
    Profile p{};
    std::memcpy(p.data(), entries[n].bytes, p.size());
    const bool flagged = Flagged(flags, n);
    UTL_XmlNode_C profile;
    UTL_XmlNode_C node;
    UTL_XmlNode_C date;
    (void)profiles.BuildEmptyNodeWithSimpleAttribute(profile, "WeighingProfile" + std::to_string(n + 1), "IsEnabled",
                                                     Digit(p[P::kActive]));
    if (!flagged) {
      (void)profile.BuildStringNode("Name", ProfileText(p, P::kName, P::kNameField));
      (void)profile.BuildEmptyNodeWithSimpleAttribute(node, "Indicator", "IsEnabled", Digit(p[P::kTagOn]));
      (void)node.BuildComment(kColorComment);
      (void)node.BuildIntNode("IndicatorColor", Get<int32_t>(p.data() + P::kTagColor));
      (void)node.BuildStringNode("IndicatorText", ProfileText(p, P::kTagName, P::kTagNameField));
      (void)profile.BuildEmptyNodeWithSimpleAttribute(node, "CalibrationCertificate", "IsEnabled",
                                                      Digit(p[P::kCalibrationOn]));
      (void)node.BuildStringNode("ID", ProfileText(p, P::kCalibrationId, P::kCalibrationIdField));
      (void)node.BuildEmptyNode(date, "Date");
      (void)date.BuildIntNode("DateYear", Get<int16_t>(p.data() + P::kCalibrationDate + 2));
      (void)date.BuildIntNode("DateMonth", p[P::kCalibrationDate + 1]);
      (void)date.BuildIntNode("DateDay", p[P::kCalibrationDate]);
      (void)node.BuildEmptyNode(date, "NextDate");
      (void)date.BuildIntNode("NextDateYear", Get<int16_t>(p.data() + P::kNextCalibrationDate + 2));
      (void)date.BuildIntNode("NextDateMonth", p[P::kNextCalibrationDate + 1]);
      (void)date.BuildIntNode("NextDateDay", p[P::kNextCalibrationDate]);
    }
    (void)profile.BuildComment(kEnvironmentComment);
    (void)profile.BuildIntNode("Environment", p[P::kEnvironmentMode]);
    (void)profile.BuildComment(kModeComment);
    (void)profile.BuildIntNode("WeighingMode", p[P::kWeighingMode]);
    (void)profile.BuildComment(kReleaseComment);
    (void)profile.BuildIntNode("ValueRelease", p[P::kValueReleaseMode]);
    (void)profile.BuildComment(kReadabilityComment);
    (void)profile.BuildIntNode("DisplayReadability", Get<uint16_t>(p.data() + P::kReadability));
    (void)profile.BuildIntNode("ZeroDriftCompensation", p[P::kZeroDriftOn]);
    if (flagged) continue;
    (void)profile.BuildEmptyNodeWithSimpleAttribute(node, "SmallestNetWeight", "IsEnabled",
                                                    Digit(p[P::kSmallestNetWeightOn]));
    (void)node.BuildStringNode("SmallestNetWeightValue",
                               ProfileText(p, P::kSmallestNetWeight, P::kSmallestNetWeightField));
    std::string unit;
    if (UnitName(Get<uint32_t>(p.data() + P::kSmallestNetWeightUnit), "createWeghingProfilesStructure", unit))
      (void)node.BuildStringNode("SmallestNetWeightUnit", unit);
  }
}

void C::readWeghingProfilesStructure(const UTL_XmlNode_C& group, EXP_ImportStage_C& stage) {
  UTL_XmlNode_C profiles;
  if (!group.GetNodeByName(profiles, "WeighingProfiles")) return;
  const std::array<uint8_t, 6> flags = HostFlags();
  const bool approved = ADP_SystemParameter_I::IsApproved();
  for (uint16_t i = 0; i < EXP_ImportStage_C::kProfileCount; ++i) {
    // What the host defined stays as the host defined it.
    if (Flagged(flags, i)) continue;
    Profile p{};
    if (!stage.GetProfile(i, p)) continue;
    uint8_t* b = p.data();
    Attributes attributes;
    UTL_XmlNode_C profile;
    if (profiles.GetNodeWithAttributeByName(profile, "WeighingProfile" + std::to_string(i + 1), attributes))
      ReadFlag(attributes, 0, b[P::kActive]);

    std::string text;
    if (profile.GetValueByName("Name", text) && !text.empty())
      PutText(reinterpret_cast<char*>(b + P::kName), P::kNameField, kNameBytes, text);

    UTL_XmlNode_C node;
    UTL_XmlNode_C date;
    if (profile.GetNodeWithAttributeByName(node, "Indicator", attributes)) {
      ReadFlag(attributes, 0, b[P::kTagOn]);
      // No range check: the readers of the colour bound it.
      ReadNumberAt<int32_t>(node, "IndicatorColor", b + P::kTagColor);
      ReadText(node, "IndicatorText", reinterpret_cast<char*>(b + P::kTagName), P::kTagNameField, kIndicatorTextBytes);
    }
    if (profile.GetNodeWithAttributeByName(node, "CalibrationCertificate", attributes)) {
      ReadFlag(attributes, 0, b[P::kCalibrationOn]);
      ReadText(node, "ID", reinterpret_cast<char*>(b + P::kCalibrationId), P::kCalibrationIdField, kCertificateIdBytes);
      if (node.GetNodeByName(date, "Date")) {
        ReadNumberAt<int16_t>(date, "DateYear", b + P::kCalibrationDate + 2);
        ReadNumberAt<uint8_t>(date, "DateMonth", b + P::kCalibrationDate + 1);
        ReadNumberAt<uint8_t>(date, "DateDay", b + P::kCalibrationDate);
      }
      if (node.GetNodeByName(date, "NextDate")) {
        ReadNumberAt<int16_t>(date, "NextDateYear", b + P::kNextCalibrationDate + 2);
        ReadNumberAt<uint8_t>(date, "NextDateMonth", b + P::kNextCalibrationDate + 1);
        ReadNumberAt<uint8_t>(date, "NextDateDay", b + P::kNextCalibrationDate);
      }
    }
    ReadNumberAt<uint8_t>(profile, "Environment", b + P::kEnvironmentMode);
    ReadNumberAt<uint8_t>(profile, "WeighingMode", b + P::kWeighingMode);
    ReadNumberAt<uint8_t>(profile, "ValueRelease", b + P::kValueReleaseMode);
    ReadNumberAt<uint16_t>(profile, "DisplayReadability", b + P::kReadability);
    // An approved balance keeps its zero drift compensation.
    if (!approved) ReadNumberAt<uint8_t>(profile, "ZeroDriftCompensation", b + P::kZeroDriftOn);

    // The smallest net weight: switch, unit and value together, and only when the value
    // fits the weighing range in its unit (grams without one).
    const bool smallest = profile.GetNodeWithAttributeByName(node, "SmallestNetWeight", attributes);
    std::string value;
    if (smallest && node.GetValueByName("SmallestNetWeightValue", value)) {
      uint8_t on = 0;
      ReadFlag(attributes, 0, on);
      Utilities::WP_UNIT_tUnit unit = kGram;
      ReadUnit(node, "SmallestNetWeightUnit", unit);
      if (Handlers::ComparativeWeightEffectiveness(value, unit)) {
        if (!value.empty() && Handlers::DecimalPlacesNeedRound())
          value = Handlers::RoundStringWeightToString(value, kGram);
        b[P::kSmallestNetWeightOn] = on;
        Put<uint32_t>(b + P::kSmallestNetWeightUnit, unit);
        PutText(reinterpret_cast<char*>(b + P::kSmallestNetWeight), P::kSmallestNetWeightField, kSmallestNetWeightBytes,
                value);
      }
    }
    // A profile the store would refuse is left out here, logged, not at the commit.
    (void)stage.StageProfile(i, p);
  }
}

// ---- test weights ----

void C::createTestWeightStructure(UTL_XmlNode_C& group) {
  constexpr uint16_t kCount = EXP_ImportStage_C::kTestWeightCount;
  auto entries = std::make_unique<BALArrayTypes[]>(kCount);
  uint32_t length = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserDataByOffset(EXP_ImportStage_C::kTestWeights, entries.get(), length, 0,
                                                         kCount);
  UTL_XmlNode_C list;
  if (!group.BuildEmptyNode(list, "TestWeightList")) return;
  constexpr const char* kFunction = "createTestWeightStructure";
  for (uint16_t i = 0; i < kCount; ++i) {
    auto w = std::make_unique<CFG_Test_Weight_ST>();
    std::memcpy(w.get(), entries[i].bytes, sizeof *w);
    if (w->isUsed == 0) continue;
    const bool single = w->isSingle != 0;
    (void)list.BuildComment(single ? kSimpleComment : kCombinedComment);
    UTL_XmlNode_C weight;
    UTL_XmlNode_C node;
    (void)list.BuildEmptyNodeWithSimpleAttribute(weight, "TestWeight" + std::to_string(i + 1), "IsSimpleWeight",
                                                 Digit(w->isSingle));
    (void)weight.BuildComment(kSequnoComment);
    (void)weight.BuildIntNode("TestWeightSequno", w->index);
    (void)weight.BuildComment(kNameComment);
    std::string unit;
    if (!single) {
      (void)weight.BuildStringNode("TestWeightName", Text(w->combinedName));
      (void)weight.BuildStringNode("NominalWeight", Text(w->combinedNominal));
      if (!UnitName(w->combinedNominalUnit, kFunction, unit)) continue;
      (void)weight.BuildStringNode("NominalUnit", unit);
      (void)weight.BuildComment(kMinClassComment);
      (void)weight.BuildIntNode("MinWeightClass", w->combinedWeightClass);
      (void)weight.BuildComment(kSelectionComment);
      (void)weight.BuildIntNode("TestWeightSelectionList", w->memberMask);
      (void)weight.BuildStringNode("ActualWeightValue", Text(w->combinedActual));
      continue;
    }
    (void)weight.BuildStringNode("TestWeightName", Text(w->weightName));
    (void)weight.BuildComment(kIdComment);
    (void)weight.BuildStringNode("TestWeightID", Text(w->weightId));
    (void)weight.BuildEmptyNode(node, "NominalWeightValue");
    if (!UnitName(w->nominalUnit, kFunction, unit)) continue;
    (void)node.BuildStringNode("Unit", unit);
    (void)node.BuildStringNode("Value", Text(w->nominal));
    (void)weight.BuildComment(kClassComment);
    (void)weight.BuildIntNode("TestWeightClass", w->weightClass);
    (void)weight.BuildComment(kActualComment);
    (void)weight.BuildEmptyNode(node, "ActualWeightValue");
    if (!UnitName(w->actualUnit, kFunction, unit)) continue;
    (void)node.BuildStringNode("Unit", unit);
    (void)node.BuildStringNode("Value", Text(w->actual));
    (void)weight.BuildComment(kDateComment);
    (void)weight.BuildEmptyNodeWithSimpleAttribute(node, "NextCalibrationDate", "IsEnabled",
                                                   Digit(w->calibrationDateOn));
    (void)node.BuildIntNode("Year", w->calibrationDate.year);
    (void)node.BuildIntNode("Month", w->calibrationDate.month);
    (void)node.BuildIntNode("Day", w->calibrationDate.day);
    (void)weight.BuildStringNode("WeightSetID", Text(w->setNumber));
  }
}

void C::readTestWeightStructure(const UTL_XmlNode_C& group, EXP_ImportStage_C& stage) {
  constexpr uint16_t kCount = EXP_ImportStage_C::kTestWeightCount;
  UTL_XmlNode_C list;
  if (!group.GetNodeByName(list, "TestWeightList")) return;
  auto stored = std::make_unique<EXP_ImportStage_C::TestWeights>();
  if (!stage.GetTestWeights(*stored)) return;
  // The check takes the records, and rounds their texts in place.
  struct Records {
    CFG_Test_Weight_ST list[kCount];
  };
  static_assert(sizeof(CFG_Test_Weight_ST) == EXP_ImportStage_C::kTestWeightSize);
  auto records = std::make_unique<Records>();
  CFG_Test_Weight_ST* weights = records->list;
  for (uint16_t i = 0; i < kCount; ++i) std::memcpy(&weights[i], (*stored)[i].data(), sizeof(CFG_Test_Weight_ST));

  for (uint16_t i = 0; i < kCount; ++i) {
    CFG_Test_Weight_ST& w = weights[i];
    Attributes attributes;
    UTL_XmlNode_C weight;
    // Test weights 1 to 10 only; an element beyond is no entry of the list.
    const bool found = list.GetNodeWithAttributeByName(weight, "TestWeight" + std::to_string(i + 1), attributes);
    w.isUsed = found ? 1 : 0;
    if (!found) continue;
    ReadFlag(attributes, 0, w.isSingle);
    ReadNumber(weight, "TestWeightSequno", w.index);
    UTL_XmlNode_C node;
    if (attributes.empty() || w.isSingle == 0) {
      ReadText(weight, "TestWeightName", w.combinedName, kNameBytes);
      ReadText(weight, "NominalWeight", w.combinedNominal, kCombinedNominalBytes);
      ReadUnit(weight, "NominalUnit", w.combinedNominalUnit);
      ReadNumber(weight, "MinWeightClass", w.combinedWeightClass);
      ReadNumber(weight, "TestWeightSelectionList", w.memberMask);
      ReadText(weight, "ActualWeightValue", w.combinedActual, kActualBytes);
      continue;
    }
    ReadText(weight, "TestWeightName", w.weightName, kNameBytes);
    ReadText(weight, "TestWeightID", w.weightId, kNameBytes);
    ReadText(weight, "WeightSetID", w.setNumber, kNameBytes);
    if (weight.GetNodeByName(node, "NominalWeightValue")) {
      ReadUnit(node, "Unit", w.nominalUnit);
      ReadText(node, "Value", w.nominal, kNominalBytes);
    }
    ReadNumber(weight, "TestWeightClass", w.weightClass);
    if (weight.GetNodeByName(node, "ActualWeightValue")) {
      ReadUnit(node, "Unit", w.actualUnit);
      ReadText(node, "Value", w.actual, kActualBytes);
    }
    if (weight.GetNodeWithAttributeByName(node, "NextCalibrationDate", attributes)) {
      ReadFlag(attributes, 0, w.calibrationDateOn);
      ReadNumber(node, "Year", w.calibrationDate.year);
      ReadNumber(node, "Month", w.calibrationDate.month);
      ReadNumber(node, "Day", w.calibrationDate.day);
    }
  }

  // The whole list is checked before any of it is staged.
  const bool passed = Handlers::ComparativeTestWeightEffectiveness(records->list);
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "result = %d", passed ? 1 : 0);
  if (!passed) return;
  for (uint16_t i = 0; i < kCount; ++i) std::memcpy((*stored)[i].data(), &weights[i], sizeof(CFG_Test_Weight_ST));
  stage.StageTestWeights(*stored);
}

}  // namespace BalanceBusiness
