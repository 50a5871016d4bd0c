// The quality settings group: levelling warning and reminders, weighing profiles, the
// test-weight list, the adjustment strategy, the adjustments, the routine tests and the
// report layout the adjustments and routine tests share.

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
#include "weighing/WP_WeighingUnit_I.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/importexport/EXP_ImportExportQualitySettings";

using C = EXP_ImportExportQualitySettings_C;
using Utilities::UTL_XmlNode_C;
using namespace ApplicationForms;
using Profile = EXP_ImportStage_C::Profile;
using P = CFG_Tolerance_Profile_ST;

// Numbers of stored user-data items. They address the balance's storage, so a changed number would
// read and overwrite a different item.
constexpr uint16_t kLevelingWarning = 60123;
constexpr uint16_t kCalibrationReminder = 60122;
constexpr uint16_t kCalibrationExpired = 60124;
constexpr uint16_t kServiceReminder = 60120;
constexpr uint16_t kAdjustmentStrategy = 61156;
constexpr uint16_t kProfileFlags = 40063;
constexpr uint16_t kGeneralSettings = 60027;
// Byte position of the user-management switch inside item 60027.
constexpr size_t kUserManagementOn = 13;
constexpr uint8_t kInternalAdjustment = 1;
// Unit numbers as the records store them. The four are also the only units isNominaWeightUnit
// accepts for a nominal weight.
constexpr Utilities::WP_UNIT_tUnit kGram = 0;
constexpr Utilities::WP_UNIT_tUnit kKilogram = 1;
constexpr Utilities::WP_UNIT_tUnit kMilligram = 3;
constexpr Utilities::WP_UNIT_tUnit kMicrogram = 4;

// What the file carries of each text at most, in bytes of UTF-8.
constexpr size_t kNameBytes = 88;
// Limits like this one are handed to PutText together with the size of the target field; the two
// are separate numbers and need not match.
constexpr size_t kCertificateIdBytes = 128;
constexpr size_t kIndicatorTextBytes = 12;
constexpr size_t kSmallestNetWeightBytes = 19;
constexpr size_t kNominalBytes = 14;
constexpr size_t kActualBytes = 15;
constexpr size_t kCombinedNominalBytes = 15;

// These texts are written as XML comments for whoever opens the file. The read methods do not
// evaluate them, so the ranges they mention bind nothing by themselves.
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

// Copies bytes instead of casting the pointer, because a field inside a raw record may lie at any
// offset. The caller has to make sure that sizeof(T) bytes exist there. Put below is the
// counterpart.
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
// A missing element gives false silently; only an element that is present but holds no valid
// integer is logged.
bool ReadGroupInt(const UTL_XmlNode_C& node, const char* name, int32_t& value) {
  std::string text;
  return node.GetValueByName(name, text) && ReadGroupIntText(text, name, value);
}

// An integer element, cut to the field's width; a missing or refused one leaves it.
template <typename T>
void ReadNumber(const UTL_XmlNode_C& node, const char* name, T& field) {
  // The cast keeps only the low bits: 300 read into a one-byte field becomes 44, and -1 becomes
  // 255. Callers that need a range have to check it themselves.
  int32_t value = 0;
  if (ReadGroupInt(node, name, value)) field = static_cast<T>(value);
}
template <typename T>
void ReadNumberAt(const UTL_XmlNode_C& node, const char* name, uint8_t* at) {
  // Starts from the stored value, so that a missing or refused element writes the same bytes back.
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
  // The field size comes from the array type, so it cannot disagree with the record.
  ReadText(node, name, field, N, maxBytes);
}
// A template, so that unit fields of different integer types can be passed. A missing element
// keeps the unit; a name that is present replaces it with whatever stringUnitToEnum returns, also
// for an unknown name.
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
  // The answer depends on the order of the import: the user management must already be in the
  // stage, or the stored switch decides.
  return stage.GetUserData(kGeneralSettings, *value) && value->bytes[kUserManagementOn] != 0;
}

// The host flags of the three profiles (bytes 1, 3, 5); all clear when unreadable.
std::array<uint8_t, 6> HostFlags() {
  std::array<uint8_t, 6> flags{};
  (void)SYS_MemStorageMngr_C::Instance()->ReadItemAs(kProfileFlags, flags);
  return flags;
}
// Profile 0 looks at byte 1, profile 1 at byte 3 and profile 2 at byte 5. The index must stay
// below 3, as the array has six bytes.
bool Flagged(const std::array<uint8_t, 6>& flags, size_t profile) { return flags[2 * profile + 1] != 0; }

// A one-byte switch item: its element from the store, and the element into the stage.
void WriteBoolItem(UTL_XmlNode_C& node, const char* name, uint16_t id) {
  std::array<uint8_t, 1> item{};
  (void)Current(id, item);
  (void)node.BuildBoolNode(name, item[0] != 0);
}
void ReadBoolItem(const UTL_XmlNode_C& node, const char* name, uint16_t id, EXP_ImportStage_C& stage) {
  // The current value is fetched first, so a missing element stages the item with its old content
  // and not with zero.
  auto value = std::make_unique<BALTypes>();
  (void)stage.GetUserData(id, *value);
  ReadBool(node, name, value->bytes[0]);
  (void)stage.SetUserData(id, *value);
}
}  // namespace

// Writes the parts one after the other in a fixed order. Only a group element that cannot be built
// gives 1; a part that fails to build leaves its own content out and the rest still follows.
int C::exportSettings(UTL_XmlNode_C& root) {
  UTL_XmlNode_C group;
  if (!root.BuildEmptyNode(group, kGroupName)) return 1;
  createQualityStructure(group);
  createWeghingProfilesStructure(group);
  createTestWeightStructure(group);
  UTL_XmlNode_C adjustment;
  // The strategy and the two adjustments share this one parent element, so all three are left out
  // when it cannot be built.
  if (group.BuildEmptyNode(adjustment, "AdjustmentSetting")) {
    createAdjustmentStrategyStructure(adjustment);
    createInternalAdjustmentStructure(adjustment);
    createExternalAdjustmentStructure(adjustment);
  }
  createSensitivityTestStructure(group);
  createRepeatabilityTestStructure(group);
  createEccentricityTestStructure(group);
  return 0;
}

// Every part takes its records from the stage, changes what the file names and puts them back;
// nothing is written to the store here. A result of 0 only says that the group was found: single
// values, or the whole test-weight list, may still have been refused.
int C::importSettings(const UTL_XmlNode_C& root, EXP_ImportStage_C& stage) {
  UTL_XmlNode_C group;
  if (!root.GetNodeByName(group, kGroupName)) return 1;
  readQualityStructure(group, stage);
  // Parts are looked up by name, so the order of the elements in the file does not matter.
  readWeghingProfilesStructure(group, stage);
  readTestWeightStructure(group, stage);
  // Without the element every lookup in it fails: the strategy is staged unchanged.
  UTL_XmlNode_C adjustment;
  (void)group.GetNodeByName(adjustment, "AdjustmentSetting");
  readAdjustmentStrategyStructure(adjustment, stage);
  readInternalAdjustmentStructure(adjustment, stage);
  readExternalAdjustmentStructure(adjustment, stage);
  // The three routine tests sit directly under the group and are read from there, not from the
  // adjustment element.
  readSensitivityTestStructure(group, stage);
  readRepeatabilityTestStructure(group, stage);
  readEccentricityTestStructure(group, stage);
  return 0;
}

// ---- levelling warning and reminders ----

void C::createQualityStructure(UTL_XmlNode_C& group) {
  UTL_XmlNode_C quality;
  if (!group.BuildEmptyNode(quality, "Quality")) return;
  // Byte 0 is the switch and byte 1 the kind of warning. The file carries the switch as the
  // attribute and the kind as the element's text.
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
  // Without this element none of the four items is staged.
  if (!group.GetNodeByName(quality, "Quality")) return;
  auto value = std::make_unique<BALTypes>();
  (void)stage.GetUserData(kLevelingWarning, *value);
  std::string text;
  Attributes attributes;
  // An approved balance keeps its levelling warning whatever a file says.
  if (quality.GetValueWithAttributeByName("LevelingWarning", text, attributes) &&
      !ADP_SystemParameter_I::IsApproved()) {
    ReadFlag(attributes, 0, value->bytes[0]);
    // An empty text changes the switch only and keeps the kind. Example: IsEnabled "1" with the
    // text "0" leads to the bytes 1 and 0, an optional levelling that is switched on.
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

// The strategy is a single byte. It is fetched from the stage first, so that a refused number
// stages the old value again.
void C::readAdjustmentStrategyStructure(const UTL_XmlNode_C& adjustmentSetting, EXP_ImportStage_C& stage) {
  auto value = std::make_unique<BALTypes>();
  (void)stage.GetUserData(kAdjustmentStrategy, *value);
  std::string text;
  if (adjustmentSetting.GetValueByName("AdjustmentStrategy", text)) {
    int32_t strategy = 0;
    // An approved balance adjusts internally whatever a file says. A value beyond the
    // three is stored as it is: its readers take it as no strategy.
    if (ADP_SystemParameter_I::IsApproved()) {
      // Set without looking at the text, so even an unreadable number ends in internal adjustment.
      // The element must be present, though; without it the stored strategy stays.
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
  // The layout is one record of bytes. The PUB_REPORT_ constants are the positions of its
  // switches, and the number of empty lines takes two bytes, hence Get and Put for it. The reader
  // below uses the same positions, so both must be changed together.
  APP_ReportsContextualData_ST record{};
  (void)Current(reportItem, record);
  const uint8_t* b = record.bytes;
  UTL_XmlNode_C reports;
  UTL_XmlNode_C headerAndFooter;
  // Reused for each section in turn: every BuildEmptyNode call points it at the new element, so
  // the lines after the call belong to that section.
  UTL_XmlNode_C part;
  if (!element.BuildEmptyNode(reports, "ReportsConfiguration")) return;
  (void)reports.BuildEmptyNode(headerAndFooter, "HeaderAndFooter");
  (void)headerAndFooter.BuildEmptyNode(part, "Header");
  (void)part.BuildBoolNode("Title", b[PUB_REPORT_HEADER_TITLE_ON] != 0);
  (void)part.BuildBoolNode("DateTime", b[PUB_REPORT_HEADER_DATE_TIME_ON] != 0);
  // The export asks whether user management is active now, while the import asks for the state it
  // will have after the import. Without user management the switch is left out of the file.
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
  // An element without a report part stages nothing here and keeps its layout.
  if (!element.GetNodeByName(reports, "ReportsConfiguration")) return;
  APP_ReportsContextualData_ST record{};
  // Starts from the record as it stands, so sections and switches missing from the file keep their
  // values.
  if (!stage.GetUserDataAs(reportItem, record)) return;
  uint8_t* b = record.bytes;
  UTL_XmlNode_C headerAndFooter;
  UTL_XmlNode_C part;
  if (reports.GetNodeByName(headerAndFooter, "HeaderAndFooter")) {
    if (headerAndFooter.GetNodeByName(part, "Header")) {
      ReadBool(part, "Title", b[PUB_REPORT_HEADER_TITLE_ON]);
      ReadBool(part, "DateTime", b[PUB_REPORT_HEADER_DATE_TIME_ON]);
      // Without user management, the stored switch is kept even if the file names one.
      if (UserManagementOn(stage)) ReadBool(part, "User", b[PUB_REPORT_HEADER_USER_ON]);
    }
    if (headerAndFooter.GetNodeByName(part, "Footer")) {
      ReadBool(part, "DateTime", b[PUB_REPORT_FOOTER_DATE_TIME_ON]);
      ReadBool(part, "Signature", b[PUB_REPORT_FOOTER_SIGNATURE_ON]);
      std::string text;
      Attributes attributes;
      if (part.GetValueWithAttributeByName("EmptyLines", text, attributes)) {
        // The switch and the number of lines are independent: an empty or refused text still takes
        // over the switch.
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

// Tells whether a unit text may be used for a nominal weight: it must equal the text of a
// selectable unit, and that unit must be gram, kilogram, milligram or microgram. Other selectable
// units give false even when their text matches, and so does a missing settings interface.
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
  // All profiles are fetched with one call and then copied out one by one.
  auto entries = std::make_unique<BALArrayTypes[]>(EXP_ImportStage_C::kProfileCount);
  uint32_t length = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserDataByOffset(EXP_ImportStage_C::kProfiles, entries.get(), length, 0,
                                                         EXP_ImportStage_C::kProfileCount);
  const std::array<uint8_t, 6> flags = HostFlags();
  for (size_t n = 0; n < EXP_ImportStage_C::kProfileCount; ++n) {
    Profile p{};
    std::memcpy(p.data(), entries[n].bytes, p.size());
    // A profile defined by the host is written in short form, without its name, indicator,
    // certificate and smallest net weight. The weighing parameters are written for every profile.
    const bool flagged = Flagged(flags, n);
    UTL_XmlNode_C profile;
    UTL_XmlNode_C node;
    UTL_XmlNode_C date;
    (void)profiles.BuildEmptyNodeWithSimpleAttribute(profile, "WeighingProfile" + std::to_string(n + 1), "IsEnabled",
                                                     Digit(p[P::kActive]));
    // A stored date takes four bytes: day at 0, month at 1 and the year as a 16-bit number at 2.
    // The file lists them the other way round, year first.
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
    // The smallest net weight comes last, so a host-defined profile can end here.
    if (flagged) continue;
    (void)profile.BuildEmptyNodeWithSimpleAttribute(node, "SmallestNetWeight", "IsEnabled",
                                                    Digit(p[P::kSmallestNetWeightOn]));
    (void)node.BuildStringNode("SmallestNetWeightValue",
                               ProfileText(p, P::kSmallestNetWeight, P::kSmallestNetWeightField));
    std::string unit;
    // A stored unit without a name leaves the unit element out; on import a missing unit is read
    // as gram.
    if (UnitName(Get<uint32_t>(p.data() + P::kSmallestNetWeightUnit), "createWeghingProfilesStructure", unit))
      (void)node.BuildStringNode("SmallestNetWeightUnit", unit);
  }
}

void C::readWeghingProfilesStructure(const UTL_XmlNode_C& group, EXP_ImportStage_C& stage) {
  UTL_XmlNode_C profiles;
  if (!group.GetNodeByName(profiles, "WeighingProfiles")) return;
  // Read once before the loop from the store and not from the stage, so the file has no influence
  // on which profiles are protected.
  const std::array<uint8_t, 6> flags = HostFlags();
  const bool approved = ADP_SystemParameter_I::IsApproved();
  for (uint16_t i = 0; i < EXP_ImportStage_C::kProfileCount; ++i) {
    // What the host defined stays as the host defined it.
    if (Flagged(flags, i)) continue;
    Profile p{};
    // A profile that cannot be fetched is skipped; the others are still read.
    if (!stage.GetProfile(i, p)) continue;
    uint8_t* b = p.data();
    Attributes attributes;
    UTL_XmlNode_C profile;
    // When the profile's element is missing, the lookups below find nothing either and the profile
    // is staged with its old content.
    if (profiles.GetNodeWithAttributeByName(profile, "WeighingProfile" + std::to_string(i + 1), attributes))
      ReadFlag(attributes, 0, b[P::kActive]);

    std::string text;
    // An empty name is ignored and the stored one kept, unlike the indicator text and certificate
    // ID below, which an empty element clears.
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
      // Switch, ID and dates are taken over one by one; an element that is missing keeps its
      // stored part.
      ReadFlag(attributes, 0, b[P::kCalibrationOn]);
      ReadText(node, "ID", reinterpret_cast<char*>(b + P::kCalibrationId), P::kCalibrationIdField, kCertificateIdBytes);
      if (node.GetNodeByName(date, "Date")) {
        // Year, month and day are read separately and not checked as a whole date. If only the day
        // is refused, the new year and month stand next to the old day.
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
    // These modes are cut to one byte and stored without a range check.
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
      // Collected in local variables first, so a refused weight leaves switch, unit and text in
      // the profile as they were. The switch starts as off and the unit as gram, not from the
      // stored values.
      uint8_t on = 0;
      ReadFlag(attributes, 0, on);
      Utilities::WP_UNIT_tUnit unit = kGram;
      ReadUnit(node, "SmallestNetWeightUnit", unit);
      // An empty value counts as fitting, so it clears the stored text while the switch and the
      // unit are still taken over. A value outside the range is refused without ending the import
      // of the profile.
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
  // Fetches all ten places at once, used or not; the length that comes back is not evaluated.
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
    // Unused places are skipped but the numbering is kept: with places 1 and 4 in use, the file
    // holds TestWeight1 and TestWeight4. The import relies on that number to find the place.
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
    // Combined and simple weights use different fields of the same record and different elements
    // in the file; the IsSimpleWeight attribute tells the reader which form follows.
    if (!single) {
      (void)weight.BuildStringNode("TestWeightName", Text(w->combinedName));
      (void)weight.BuildStringNode("NominalWeight", Text(w->combinedNominal));
      // A unit without a name ends this weight only. What was written so far stays in the file,
      // and the loop goes on with the next place.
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
    // From here on a simple weight can be cut short in the same way, either before its nominal
    // value or before its actual value.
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

// Works on a copy of the whole list in three steps: take over what the file names, check and
// round, then stage all ten records together. Either the complete list reaches the stage or none
// of it.
void C::readTestWeightStructure(const UTL_XmlNode_C& group, EXP_ImportStage_C& stage) {
  constexpr uint16_t kCount = EXP_ImportStage_C::kTestWeightCount;
  UTL_XmlNode_C list;
  // Without the list element all stored test weights stay; an element without entries would
  // instead mark all places as unused.
  if (!group.GetNodeByName(list, "TestWeightList")) return;
  auto stored = std::make_unique<EXP_ImportStage_C::TestWeights>();
  if (!stage.GetTestWeights(*stored)) return;
  // The check takes the records, and rounds their texts in place.
  struct Records {
    CFG_Test_Weight_ST list[kCount];
  };
  // The records are copied as raw bytes to and from the stage, so both sizes have to agree.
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
    // A place missing from the file only loses its in-use mark; its other fields keep their
    // content. The file thus decides for all ten places which are in use.
    w.isUsed = found ? 1 : 0;
    if (!found) continue;
    ReadFlag(attributes, 0, w.isSingle);
    ReadNumber(weight, "TestWeightSequno", w.index);
    UTL_XmlNode_C node;
    if (attributes.empty() || w.isSingle == 0) {
      // Only the combined fields are filled; the fields of a simple weight in the same record are
      // left alone.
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
    // Unit and value of the nominal weight are read one by one, so a file naming only the value
    // keeps the stored unit. The range check after the loop sees the resulting pair.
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
      // The switch and the three parts of the date are taken over independently of each other.
      ReadFlag(attributes, 0, w.calibrationDateOn);
      ReadNumber(node, "Year", w.calibrationDate.year);
      ReadNumber(node, "Month", w.calibrationDate.month);
      ReadNumber(node, "Day", w.calibrationDate.day);
    }
  }

  // The whole list is checked before any of it is staged.
  const bool passed = Handlers::ComparativeTestWeightEffectiveness(records->list);
  // Logged for both results, 1 for accepted and 0 for refused.
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "result = %d", passed ? 1 : 0);
  if (!passed) return;
  // Copied back only after the check, because the check may have rounded texts in the records.
  for (uint16_t i = 0; i < kCount; ++i) std::memcpy((*stored)[i].data(), &weights[i], sizeof(CFG_Test_Weight_ST));
  stage.StageTestWeights(*stored);
}

}  // namespace BalanceBusiness

// ---- adjustments and routine tests ----

namespace BalanceBusiness {
namespace {
// Each adjustment and routine test has two stored items: its settings, listed first, and the
// layout of its report, listed after them. The read methods stage both separately.
constexpr uint16_t kSensitivityTest = 61113;
constexpr uint16_t kEccentricityTest = 61114;
constexpr uint16_t kRepeatabilityTest = 61115;
constexpr uint16_t kInternalSettings = 61116;
constexpr uint16_t kExternalSettings = 61117;
constexpr uint16_t kInternalReport = 61611;
constexpr uint16_t kExternalReport = 61612;
constexpr uint16_t kRepeatabilityReport = 61615;
constexpr uint16_t kSensitivityReport = 61617;
constexpr uint16_t kEccentricityReport = 61618;
// The same number that stringUnitToEnum gives for "percent". ReadTestPoint compares limit units
// with it to decide whether the range test applies.
constexpr Utilities::WP_UNIT_tUnit kPercent = 27;
// The limits and nominal values: 16-byte fields, at most 15 bytes of text.
constexpr size_t kLimitBytes = 15;

constexpr const char* kProfileComment = "WeighingProfile 0:WeighingProfile1;1:WeighingProfile2;2:WeighingProfile3";
// The value 10 lies just beyond the places 0 to 9 and stands for no weight.
constexpr const char* kExternalWeightComment =
    "SelectedTestWeight: 0-9:TestWeight1-TestWeight10, 10: no suitable test weight";
constexpr const char* kTestWeightIndexComment =
    "SelectedTestWeightIndex: the simple weight sequno, 10: no suitable test weight";
constexpr const char* kWeightClassComment =
    "WeightClass 1-18 E1/E2/F1/F2/M1/M2/M3/ASTM0000/ASTM00/ASTM0/ASTM1/...ASTM7/Own";
constexpr const char* kPlanningTypeComment = "PlanningType, 0:Daily; 1:Weekly; 2:Biweekly ... 7:Yearly";
constexpr const char* kPreferredDayComment =
    "Planning type as: Monthly or Bimonthly; Preferred day type: "
    "0:NoPreference;1:Monday;2:Tuesday;3:Wednesday...7:Sunday";
constexpr const char* kOccurrenceComment = "OccurrenceOfDay, 0:First; 1:Second; 2:Third; 3:Fourth";
constexpr const char* kNotificationComment = "Notification: leadtime";
constexpr const char* kRepetitionsComment = "NumberOfRepetitions: range[4,20]";

template <size_t N>
void PutLimit(char (&field)[N], const std::string& text) {
  // 15 bytes of text leave room for the final zero in the 16-byte fields.
  PutText(field, N, kLimitBytes, text);
}

void WriteTime(UTL_XmlNode_C& node, const Utilities::SYS_Time_ST& time) {
  (void)node.BuildIntNode("Hour", time.hour);
  (void)node.BuildIntNode("Minute", time.minute);
  (void)node.BuildIntNode("Second", time.second);
  (void)node.BuildIntNode("Hundredth", time.hundredths);
}
// Each part is read on its own: a time that names only Hour keeps the stored minute, second and
// hundredth. The ranges are not checked here.
void ReadTime(const UTL_XmlNode_C& node, Utilities::SYS_Time_ST& time) {
  ReadNumber(node, "Hour", time.hour);
  ReadNumber(node, "Minute", time.minute);
  ReadNumber(node, "Second", time.second);
  ReadNumber(node, "Hundredth", time.hundredths);
}
void WritePreferredDays(UTL_XmlNode_C& parent, uint8_t mask) {
  UTL_XmlNode_C days;
  // The result of the day elements is dropped, as a failed element does not stop the export.
  if (parent.BuildEmptyNode(days, "PreferredDays")) (void)Handlers::decomposeWeekDayList(mask, days);
}
// Replaced in every case: a missing element gives no day.
uint8_t ReadPreferredDays(const UTL_XmlNode_C& parent) {
  UTL_XmlNode_C days;
  (void)parent.GetNodeByName(days, "PreferredDays");
  // With the element missing, all seven lookups fail and the mask becomes 0. This differs from the
  // numbers around it, which keep their stored value when the file does not name them.
  return Handlers::getWeekDayList(days);
}

// A test point's content; false when a stored unit beyond the list ended it.
bool WriteTestPoint(UTL_XmlNode_C& point, const CFG_TestPoint_Param_ST& p, const char* function) {
  // The order matters to the callers: once false comes back they stop, so the management part and
  // the report layout of that test are missing from the file as well.
  UTL_XmlNode_C node;
  std::string unit;
  (void)point.BuildEmptyNode(node, "NominalWeight");
  (void)node.BuildStringNode("NominalWeightValue", Text(p.nominal));
  // The value has already been written when the unit turns out to have no name, so a nominal
  // weight without a unit can stand in the file. ReadTestPoint ignores such a value.
  if (!UnitName(p.nominalUnit, function, unit)) return false;
  (void)node.BuildStringNode("NominalUnit", unit);
  (void)point.BuildComment(kWeightClassComment);
  (void)point.BuildIntNode("WeightClass", p.weightClass);
  (void)point.BuildEmptyNode(node, "ControlLimit");
  (void)node.BuildStringNode("ControlLimitValue", Text(p.controlLimit));
  // This name stays in the variable and is used again for the warning limit: a test point stores
  // one unit for both limits.
  if (!UnitName(p.limitUnit, function, unit)) return false;
  (void)node.BuildStringNode("ControlLimitUnit", unit);
  (void)point.BuildEmptyNodeWithSimpleAttribute(node, "WarningLimit", "IsEnabled", Digit(p.warningLimitOn));
  (void)node.BuildStringNode("WarningLimitValue", Text(p.warningLimit));
  (void)node.BuildStringNode("WarningLimitUnit", unit);
  return true;
}

// A weight text within the range in its unit, rounded to the balance when the file has
// more decimals; false for one outside.
bool TakeWeight(std::string& text, Utilities::WP_UNIT_tUnit unit) {
  // The text is tested in its own unit first and changed only when it was accepted, so a refused
  // text comes back as it was read.
  if (!Handlers::ComparativeWeightEffectiveness(text, unit)) return false;
  if (Handlers::DecimalPlacesNeedRound()) text = Handlers::RoundStringWeightToString(text, kGram);
  return true;
}

// Takes over nominal weight, class, control limit and warning limit independently, so one refused
// value does not hold back the others. An empty point changes nothing in the weights and limits,
// as each of them needs its value element.
void ReadTestPoint(const UTL_XmlNode_C& point, CFG_TestPoint_Param_ST& p, Utilities::WP_UNIT_tUnit defaultLimitUnit) {
  UTL_XmlNode_C nominal;
  std::string unitName;
  std::string text;
  // Unit and value of the nominal weight belong together: without a known nominal unit, or with a
  // value outside the range, both keep their stored content.
  if (point.GetNodeByName(nominal, "NominalWeight") && nominal.GetValueByName("NominalUnit", unitName) &&
      C::isNominaWeightUnit(unitName) && nominal.GetValueByName("NominalWeightValue", text)) {
    // The general parser is enough here, since isNominaWeightUnit has already limited the name to
    // the four mass units.
    const Utilities::WP_UNIT_tUnit unit = PlatformCore::WP_WeighingUnit_I::ParseUnit(unitName.c_str());
    if (TakeWeight(text, unit)) {
      p.nominalUnit = unit;
      PutLimit(p.nominal, text);
    }
  }
  ReadNumber(point, "WeightClass", p.weightClass);

  UTL_XmlNode_C control;
  (void)point.GetNodeByName(control, "ControlLimit");
  // The default stands in for a missing unit element; the stored limit unit is not consulted.
  Utilities::WP_UNIT_tUnit limitUnit = defaultLimitUnit;
  if (control.GetValueByName("ControlLimitUnit", unitName)) limitUnit = Handlers::stringUnitToEnum(unitName.c_str());
  // A limit in percent is no weight: it is taken without the range test.
  const auto take = [limitUnit](std::string& value) { return limitUnit == kPercent || TakeWeight(value, limitUnit); };
  // The unit is stored only together with an accepted control limit, so a refused limit keeps its
  // old unit too.
  if (control.GetValueByName("ControlLimitValue", text) && take(text)) {
    p.limitUnit = limitUnit;
    PutLimit(p.controlLimit, text);
  }

  UTL_XmlNode_C warning;
  Attributes attributes;
  (void)point.GetNodeWithAttributeByName(warning, "WarningLimit", attributes);
  // Starts as off and is stored only with an accepted warning limit. A warning limit outside the
  // range therefore leaves the stored switch and text untouched.
  uint8_t on = 0;
  ReadFlag(attributes, 0, on);
  // Uses the unit found for the control limit, matching the single unit the point stores for both.
  // With percent, the text is stored as read, neither tested nor rounded.
  if (warning.GetValueByName("WarningLimitValue", text) && take(text)) {
    p.warningLimitOn = on;
    PutLimit(p.warningLimit, text);
  }
}

void WriteManagement(UTL_XmlNode_C& test, const CFG_TestFailureHandling_ST& failure,
                     const CFG_Schedule_Frequence_Setting_ST& s) {
  UTL_XmlNode_C management;
  UTL_XmlNode_C planning;
  UTL_XmlNode_C start;
  // Without this element neither the error handling nor the planning is written; the report layout
  // still follows in the caller.
  if (!test.BuildEmptyNode(management, "Management")) return;
  (void)management.BuildStringNodeWithSimpleAttribute("ErrorManagement", std::to_string(failure.times), "IsEnabled",
                                                      Digit(failure.on));
  // The error handling already stands in the file when the planning cannot be built, so a file may
  // hold the first without the second.
  if (!management.BuildEmptyNodeWithSimpleAttribute(planning, "Planning", "IsEnabled", Digit(s.planned))) return;
  (void)planning.BuildComment(kPlanningTypeComment);
  (void)planning.BuildIntNode("PlanningType", static_cast<int32_t>(s.frequency));
  (void)planning.BuildComment(kPreferredDayComment);
  (void)planning.BuildIntNode("PreferredDayType", s.preferredDay);
  (void)planning.BuildComment(kOccurrenceComment);
  (void)planning.BuildIntNode("OccurrenceType", s.occurrence);
  // The days use the same seven elements as the schedule of the internal adjustment.
  WritePreferredDays(planning, s.weekdays);
  if (planning.BuildEmptyNode(start, "StartTime")) WriteTime(start, s.startTime);
  (void)planning.BuildComment(kNotificationComment);
  (void)planning.BuildIntNode("Notification", s.reminderHours);
}

void ReadManagement(const UTL_XmlNode_C& test, CFG_TestFailureHandling_ST& failure,
                    CFG_Schedule_Frequence_Setting_ST& s) {
  // Stays an empty node when the element is missing. The numbers and the start time below then
  // keep their values, but the weekday set is replaced by an empty one.
  UTL_XmlNode_C management;
  (void)test.GetNodeByName(management, "Management");
  std::string text;
  Attributes attributes;
  if (management.GetValueWithAttributeByName("ErrorManagement", text, attributes)) {
    ReadFlag(attributes, 0, failure.on);
    int32_t times = 0;
    // An empty text changes the switch only. The number of attempts is cut to one byte.
    if (!text.empty() && ReadGroupIntText(text, "ErrorManagement", times)) failure.times = static_cast<uint8_t>(times);
  }
  UTL_XmlNode_C planning;
  // Emptied because the list still holds the attribute of ErrorManagement, which would otherwise
  // be taken as the switch of a missing Planning element.
  attributes.clear();
  (void)management.GetNodeWithAttributeByName(planning, "Planning", attributes);
  ReadFlag(attributes, 0, s.planned);
  ReadNumber(planning, "PlanningType", s.frequency);
  ReadNumber(planning, "PreferredDayType", s.preferredDay);
  ReadNumber(planning, "OccurrenceType", s.occurrence);
  UTL_XmlNode_C start;
  if (planning.GetNodeByName(start, "StartTime")) ReadTime(start, s.startTime);
  ReadNumber(planning, "Notification", s.reminderHours);
  // Assigned directly and not merged: the days of the file replace the stored ones, so a day it
  // does not name is switched off.
  s.weekdays = ReadPreferredDays(planning);
}

// The settings item as the import sees it; false (logged by the stage) when unreadable.
template <typename T>
bool Staged(const EXP_ImportStage_C& stage, uint16_t id, T& record) {
  return stage.GetUserDataAs(id, record);
}
}  // namespace

// Writes three sections below one element: the specification, the management with its planning,
// and the report layout. A section that cannot be built is left out without stopping the next one.
void C::createInternalAdjustmentStructure(UTL_XmlNode_C& adjustmentSetting) {
  auto r = std::make_unique<CFG_InternalAdjustment_Setting_ST>();
  (void)Current(kInternalSettings, *r);
  UTL_XmlNode_C internal;
  UTL_XmlNode_C node;
  UTL_XmlNode_C planning;
  UTL_XmlNode_C schedule;
  if (!adjustmentSetting.BuildEmptyNode(internal, "InternalAdjustment")) return;
  if (internal.BuildEmptyNode(node, "Specification")) {
    (void)node.BuildComment(kProfileComment);
    (void)node.BuildIntNode("WeighingProfile", r->general.weighingProfileIndex);
    (void)node.BuildBoolNode("AsFoundTest", r->asFoundOn != 0);
    (void)node.BuildBoolNode("AsLeftTest", r->asLeftOn != 0);
    (void)node.BuildStringNodeWithSimpleAttribute("ControlLimit", Text(r->controlLimit), "IsEnabled",
                                                  Digit(r->controlLimitOn));
    (void)node.BuildStringNodeWithSimpleAttribute("WarningLimit", Text(r->warningLimit), "IsEnabled",
                                                  Digit(r->warningLimitOn));
  }
  // A short name for the automatic part of the same record, not a copy.
  const CFG_Automatic_Adjustment_Setting_ST& a = r->automaticAdjustment;
  if (internal.BuildEmptyNode(node, "Management")) {
    (void)node.BuildBoolNode("ErrorManagement", r->errorManagementOn != 0);
    if (node.BuildEmptyNodeWithSimpleAttribute(planning, "Planning", "IsEnabled", Digit(a.planned))) {
      (void)planning.BuildBoolNode("StartAfterTemperatureChange", a.onTemperature != 0);
      (void)planning.BuildBoolNode("StartAfterLeveling", a.onLevelling != 0);
      (void)planning.BuildBoolNode("StartAfterPowerOn", a.onPowerOn != 0);
      // Nested in the planning, so the schedule is missing from the file whenever the planning
      // element could not be built.
      if (planning.BuildEmptyNodeWithSimpleAttribute(schedule, "Schedule", "IsEnabled", Digit(a.scheduled))) {
        // The number of start times follows the array in the record. The names count from 1, so
        // index 0 becomes StartTime1; the reader builds the same names.
        for (size_t n = 0; n < std::size(a.starts); ++n) {
          const std::string name = "StartTime" + std::to_string(n + 1);
          UTL_XmlNode_C start;
          if (!schedule.BuildEmptyNodeWithSimpleAttribute(start, name, "IsEnabled", Digit(a.starts[n].on))) continue;
          (void)start.BuildComment(name + ": Time");
          WriteTime(start, a.starts[n].time);
        }
        // Written once for the schedule: all start times share one set of weekdays.
        WritePreferredDays(schedule, a.weekdays);
      }
    }
  }
  createReportsConfigurationStructure(internal, kInternalReport, false);
}

// Reads into a copy of the record and stages it once at the end, after the rules for an approved
// balance have been applied. The report layout is an item of its own and follows separately.
void C::readInternalAdjustmentStructure(const UTL_XmlNode_C& adjustmentSetting, EXP_ImportStage_C& stage) {
  UTL_XmlNode_C internal;
  if (!adjustmentSetting.GetNodeByName(internal, "InternalAdjustment")) return;
  auto r = std::make_unique<CFG_InternalAdjustment_Setting_ST>();
  // Without a readable record nothing is staged, and the report layout of this adjustment is
  // skipped too.
  if (!Staged(stage, kInternalSettings, *r)) return;
  const bool approved = ADP_SystemParameter_I::IsApproved();
  std::string text;
  Attributes attributes;

  UTL_XmlNode_C limits;
  (void)internal.GetNodeByName(limits, "Specification");
  // A missing Specification gives an empty node, so the lookups find nothing and the stored values
  // stay.
  ReadNumber(limits, "WeighingProfile", r->general.weighingProfileIndex);
  ReadBool(limits, "AsFoundTest", r->asFoundOn);
  ReadBool(limits, "AsLeftTest", r->asLeftOn);
  // The limits are carried as texts; the adjustment checks them where it uses them.
  if (limits.GetValueWithAttributeByName("ControlLimit", text, attributes)) {
    ReadFlag(attributes, 0, r->controlLimitOn);
    // Switch and text are taken over together as soon as the element exists; an empty text clears
    // the limit.
    PutLimit(r->controlLimit, text);
  }
  // Drops the switch of the control limit, so that it cannot pass for that of the warning limit.
  attributes.clear();
  if (limits.GetValueWithAttributeByName("WarningLimit", text, attributes)) {
    ReadFlag(attributes, 0, r->warningLimitOn);
    PutLimit(r->warningLimit, text);
  }

  UTL_XmlNode_C management;
  (void)internal.GetNodeByName(management, "Management");
  ReadBool(management, "ErrorManagement", r->errorManagementOn);
  CFG_Automatic_Adjustment_Setting_ST& a = r->automaticAdjustment;
  UTL_XmlNode_C planning;
  attributes.clear();
  (void)management.GetNodeWithAttributeByName(planning, "Planning", attributes);
  // An approved balance always adjusts on its own after a temperature change and a
  // power-on, whatever a file says.
  if (!attributes.empty()) {
    // The file's switch is read first and then overruled on an approved balance. Without any
    // attribute the stored switch stays, also on an approved balance.
    ReadFlag(attributes, 0, a.planned);
    if (approved) a.planned = 1;
  }
  // The condition is "approved or text is 1", and the choice between 1 and 0 applies to the whole
  // of it. On an approved balance even the text "0" gives 1, but a missing element changes
  // nothing.
  if (planning.GetValueByName("StartAfterTemperatureChange", text))
    a.onTemperature = approved || Handlers::stringValueToBool(text) ? 1 : 0;
  // Starting after levelling has no special rule: here the file decides on an approved balance as
  // well.
  ReadBool(planning, "StartAfterLeveling", a.onLevelling);
  if (planning.GetValueByName("StartAfterPowerOn", text))
    a.onPowerOn = approved || Handlers::stringValueToBool(text) ? 1 : 0;

  UTL_XmlNode_C schedule;
  // Emptied again, so that the switch of Planning is not read as the switch of a missing Schedule.
  attributes.clear();
  (void)planning.GetNodeWithAttributeByName(schedule, "Schedule", attributes);
  ReadFlag(attributes, 0, a.scheduled);
  for (size_t n = 0; n < std::size(a.starts); ++n) {
    UTL_XmlNode_C start;
    // Emptied in each round; otherwise the switch of one start time could carry over to the next.
    attributes.clear();
    // A start time missing from the file keeps both its switch and its time.
    if (!schedule.GetNodeWithAttributeByName(start, "StartTime" + std::to_string(n + 1), attributes)) continue;
    ReadFlag(attributes, 0, a.starts[n].on);
    ReadTime(start, a.starts[n].time);
  }
  // Replaced even when the whole schedule is missing, which leaves no weekday set.
  a.weekdays = ReadPreferredDays(schedule);
  (void)stage.SetUserDataAs(kInternalSettings, *r);
  readReportsConfigurationStructure(internal, kInternalReport, stage);
}

// Short compared with the internal adjustment: a selected test weight, a weighing profile and the
// report layout. The last argument of the report call only chooses the wording of the comment on
// empty lines.
void C::createExternalAdjustmentStructure(UTL_XmlNode_C& adjustmentSetting) {
  auto r = std::make_unique<CFG_ExternalAdjustment_Setting_ST>();
  (void)Current(kExternalSettings, *r);
  UTL_XmlNode_C external;
  UTL_XmlNode_C limits;
  if (!adjustmentSetting.BuildEmptyNode(external, "ExternalAdjustment")) return;
  (void)external.BuildComment(kExternalWeightComment);
  (void)external.BuildIntNode("SelectedTestWeight", r->selectedTestWeightIndex);
  if (external.BuildEmptyNode(limits, "Specification")) {
    (void)limits.BuildComment(kProfileComment);
    (void)limits.BuildIntNode("WeighingProfile", r->general.weighingProfileIndex);
  }
  createReportsConfigurationStructure(external, kExternalReport, true);
}

void C::readExternalAdjustmentStructure(const UTL_XmlNode_C& adjustmentSetting, EXP_ImportStage_C& stage) {
  UTL_XmlNode_C external;
  if (!adjustmentSetting.GetNodeByName(external, "ExternalAdjustment")) return;
  auto r = std::make_unique<CFG_ExternalAdjustment_Setting_ST>();
  // The stored record is the starting point, so fields the file does not carry survive the import.
  if (!Staged(stage, kExternalSettings, *r)) return;
  // The external adjustment has no management: a Management element is not read.
  ReadNumber(external, "SelectedTestWeight", r->selectedTestWeightIndex);
  UTL_XmlNode_C limits;
  (void)external.GetNodeByName(limits, "Specification");
  // The index is stored without a check against the three profiles or the ten test weights.
  ReadNumber(limits, "WeighingProfile", r->general.weighingProfileIndex);
  (void)stage.SetUserDataAs(kExternalSettings, *r);
  readReportsConfigurationStructure(external, kExternalReport, stage);
}

// The only test with two test points. They are written in sequence, and an unnamed unit in the
// first one ends the export of this test before the second point, the management and the report
// layout.
void C::createSensitivityTestStructure(UTL_XmlNode_C& group) {
  constexpr const char* kFunction = "createSensitivityTestStructure";
  auto r = std::make_unique<CFG_SensitivityTest_Setting_ST>();
  (void)Current(kSensitivityTest, *r);
  UTL_XmlNode_C test;
  UTL_XmlNode_C limits;
  UTL_XmlNode_C point;
  if (!group.BuildEmptyNode(test, "SensitivityTest")) return;
  (void)test.BuildComment(kTestWeightIndexComment);
  (void)test.BuildIntNode("TP1SelectedTestWeightIndex", r->testPoint1.testWeightIndex);
  (void)test.BuildIntNode("TP2SelectedTestWeightIndex", r->testPoint2.testWeightIndex);
  // The selected test weights are already written at this point, so they stay in the file even if
  // the rest of the test is left out.
  if (!test.BuildEmptyNode(limits, "Specification")) return;
  (void)limits.BuildComment(kProfileComment);
  (void)limits.BuildIntNode("WeighingProfile", r->general.weighingProfileIndex);
  (void)limits.BuildBoolNode("TareContainer", r->tareContainerOn != 0);
  (void)limits.BuildEmptyNode(point, "TestPoint1");
  if (!WriteTestPoint(point, r->testPoint1, kFunction)) return;
  (void)limits.BuildEmptyNodeWithSimpleAttribute(point, "TestPoint2", "IsEnabled", Digit(r->testPoint2On));
  if (!WriteTestPoint(point, r->testPoint2, kFunction)) return;
  WriteManagement(test, r->failureHandling, r->schedule);
  createReportsConfigurationStructure(test, kSensitivityReport, false);
}

void C::readSensitivityTestStructure(const UTL_XmlNode_C& group, EXP_ImportStage_C& stage) {
  UTL_XmlNode_C test;
  if (!group.GetNodeByName(test, "SensitivityTest")) {
    // Only this test logs a missing element; the other two return silently. In all three cases the
    // stored settings stay.
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "readSensitivityTestStructure **** error");
    return;
  }
  auto r = std::make_unique<CFG_SensitivityTest_Setting_ST>();
  if (!Staged(stage, kSensitivityTest, *r)) return;
  ReadNumber(test, "TP1SelectedTestWeightIndex", r->testPoint1.testWeightIndex);
  ReadNumber(test, "TP2SelectedTestWeightIndex", r->testPoint2.testWeightIndex);
  UTL_XmlNode_C limits;
  (void)test.GetNodeByName(limits, "Specification");
  ReadNumber(limits, "WeighingProfile", r->general.weighingProfileIndex);
  ReadBool(limits, "TareContainer", r->tareContainerOn);
  UTL_XmlNode_C point;
  (void)limits.GetNodeByName(point, "TestPoint1");
  // The first point's limits are percentages unless the file names their unit.
  ReadTestPoint(point, r->testPoint1, kPercent);
  UTL_XmlNode_C second;
  Attributes attributes;
  (void)limits.GetNodeWithAttributeByName(second, "TestPoint2", attributes);
  // The switch of the second point is read separately from its content, so the point can be
  // switched off while its weights are still updated.
  ReadFlag(attributes, 0, r->testPoint2On);
  // The second point falls back to gram, so its limits are tested against the weighing range when
  // the file names no unit.
  ReadTestPoint(second, r->testPoint2, kGram);
  ReadManagement(test, r->failureHandling, r->schedule);
  (void)stage.SetUserDataAs(kSensitivityTest, *r);
  readReportsConfigurationStructure(test, kSensitivityReport, stage);
}

// Follows the sensitivity test with a single test point and adds the number of repetitions. An
// unnamed unit in that point leaves out the management and the report layout.
void C::createRepeatabilityTestStructure(UTL_XmlNode_C& group) {
  auto r = std::make_unique<CFG_RepeatabilityTest_Setting_ST>();
  (void)Current(kRepeatabilityTest, *r);
  UTL_XmlNode_C test;
  UTL_XmlNode_C limits;
  UTL_XmlNode_C point;
  if (!group.BuildEmptyNode(test, "RepeatabilityTest")) return;
  (void)test.BuildComment(kTestWeightIndexComment);
  (void)test.BuildIntNode("SelectedTestWeightIndex", r->testPoint.testWeightIndex);
  if (!test.BuildEmptyNode(limits, "Specification")) return;
  (void)limits.BuildComment(kProfileComment);
  (void)limits.BuildIntNode("WeighingProfile", r->general.weighingProfileIndex);
  (void)limits.BuildComment(kRepetitionsComment);
  (void)limits.BuildIntNode("NumberOfRepetitions", r->numberOfRepetitions);
  (void)limits.BuildBoolNode("TareContainer", r->tareContainerOn != 0);
  (void)limits.BuildEmptyNode(point, "TestPoint");
  if (!WriteTestPoint(point, r->testPoint, "createRepeatabilityTestStructure")) return;
  WriteManagement(test, r->failureHandling, r->schedule);
  createReportsConfigurationStructure(test, kRepeatabilityReport, false);
}

// Settings and report layout are staged as two items. If the settings cannot be fetched, the
// method returns before the layout is read.
void C::readRepeatabilityTestStructure(const UTL_XmlNode_C& group, EXP_ImportStage_C& stage) {
  UTL_XmlNode_C test;
  if (!group.GetNodeByName(test, "RepeatabilityTest")) return;
  auto r = std::make_unique<CFG_RepeatabilityTest_Setting_ST>();
  if (!Staged(stage, kRepeatabilityTest, *r)) return;
  ReadNumber(test, "SelectedTestWeightIndex", r->testPoint.testWeightIndex);
  UTL_XmlNode_C limits;
  (void)test.GetNodeByName(limits, "Specification");
  ReadNumber(limits, "WeighingProfile", r->general.weighingProfileIndex);
  // The comment's 4 to 20 is not enforced here: the test bounds it at its start.
  ReadNumber(limits, "NumberOfRepetitions", r->numberOfRepetitions);
  ReadBool(limits, "TareContainer", r->tareContainerOn);
  UTL_XmlNode_C point;
  (void)limits.GetNodeByName(point, "TestPoint");
  // Limits without a unit are read as gram. With the TestPoint element missing the node is empty,
  // and the stored weights and limits stay.
  ReadTestPoint(point, r->testPoint, kGram);
  ReadManagement(test, r->failureHandling, r->schedule);
  (void)stage.SetUserDataAs(kRepeatabilityTest, *r);
  readReportsConfigurationStructure(test, kRepeatabilityReport, stage);
}

// Same form as the repeatability test, but without the repetitions and the tare container. The
// function name passed to WriteTestPoint goes on to the unit lookup.
void C::createEccentricityTestStructure(UTL_XmlNode_C& group) {
  auto r = std::make_unique<CFG_EccentricityTest_Setting_ST>();
  (void)Current(kEccentricityTest, *r);
  UTL_XmlNode_C test;
  UTL_XmlNode_C limits;
  UTL_XmlNode_C point;
  if (!group.BuildEmptyNode(test, "EccentricityTest")) return;
  (void)test.BuildComment(kTestWeightIndexComment);
  (void)test.BuildIntNode("SelectedTestWeightIndex", r->testPoint.testWeightIndex);
  if (!test.BuildEmptyNode(limits, "Specification")) return;
  (void)limits.BuildComment(kProfileComment);
  (void)limits.BuildIntNode("WeighingProfile", r->general.weighingProfileIndex);
  (void)limits.BuildEmptyNode(point, "TestPoint");
  if (!WriteTestPoint(point, r->testPoint, "createEccentricityTestStructure")) return;
  WriteManagement(test, r->failureHandling, r->schedule);
  createReportsConfigurationStructure(test, kEccentricityReport, false);
}

// Changes only the fields this test has; the element for a tare container is not looked for.
void C::readEccentricityTestStructure(const UTL_XmlNode_C& group, EXP_ImportStage_C& stage) {
  UTL_XmlNode_C test;
  if (!group.GetNodeByName(test, "EccentricityTest")) return;
  auto r = std::make_unique<CFG_EccentricityTest_Setting_ST>();
  if (!Staged(stage, kEccentricityTest, *r)) return;
  ReadNumber(test, "SelectedTestWeightIndex", r->testPoint.testWeightIndex);
  UTL_XmlNode_C limits;
  (void)test.GetNodeByName(limits, "Specification");
  ReadNumber(limits, "WeighingProfile", r->general.weighingProfileIndex);
  UTL_XmlNode_C point;
  (void)limits.GetNodeByName(point, "TestPoint");
  ReadTestPoint(point, r->testPoint, kGram);
  // Runs even when the file has no Management element; the weekday set of the schedule is then
  // cleared while the other planning values stay.
  ReadManagement(test, r->failureHandling, r->schedule);
  (void)stage.SetUserDataAs(kEccentricityTest, *r);
  readReportsConfigurationStructure(test, kEccentricityReport, stage);
}

}  // namespace BalanceBusiness
