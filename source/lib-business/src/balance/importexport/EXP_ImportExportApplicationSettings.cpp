// The application settings group as a whole, and the sub-structures its applications
// share: main unit, target and tolerances, identification format, weighing
// configuration, automation and the report layout.

#include "balance/importexport/EXP_ImportExportApplicationSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/applicationbase/APP_ApplicationTypes.h"
#include "balance/importexport/EXP_ApplicationSettingsForms.h"
#include "balance/importexport/EXP_ImportExportCommonHandlers.h"
#include "balance/importexport/EXP_ImportStage.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "balance/system/core/SYS_System.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_StaticTables.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/importexport/EXP_ImportExportApplicationSettings";

using C = EXP_ImportExportApplicationSettings_C;
using Utilities::UTL_XmlNode_C;
using namespace ApplicationForms;

// Item number under which the general settings record is fetched from the import stage.
// UserManagementOn is its one user here.
constexpr uint16_t kGeneralSettings = 60027;
// Byte position of the user-management switch inside that record's raw bytes. A value other than 0
// means on.
constexpr size_t kUserManagementOn = 13;

// The report layout, at the positions the printouts read.
constexpr size_t kTitle = PUB_REPORT_HEADER_TITLE;
// Size of the title field with its terminator. ReportTitle reads with this bound and readReports
// clears and fills exactly this many bytes, so a wrong value would reach into the neighbouring
// switches of the layout.
constexpr size_t kTitleField = PUB_REPORT_HEADER_TITLE_LENGTH;
// The first half ties the printouts' field length to the longest title the import writes, one byte
// more for the terminator. The second half makes sure that the position of the result's date and
// time switch lies inside the record, since the layout is addressed by plain byte positions that
// the compiler does not check.
static_assert(kTitleField == kTitleBytes + 1 && PUB_REPORT_RESULT_DATE_TIME_ON < sizeof(APP_ReportsContextualData_ST));

// The file format's comments, as every balance writes them.
constexpr const char* kTargetComment = "TargetRange [-maxCapacity, maxCapacity] main unit";
constexpr const char* kToleranceComment = "ToleranceRange [0.01,100]% [0,targetWeight]main unit";
constexpr const char* kProfileComment = "WeighingProfile 0:WeighingProfile1;1:WeighingProfile2;2:WeighingProfile3";
constexpr const char* kAutomaticZeroComment = "AutomaticZero, 1: Active; 0:Inactive";
constexpr const char* kAutomaticTareComment = "AutomaticTare, 1: Active; 0:Inactive";
constexpr const char* kRecallComment = "Recall, 0:Manual; 1: Automatic";
constexpr const char* kEmptyLinesComment = "Empty lines: 1...99";

// Picks the explanation that goes in front of a WeightCaptureMode element. The variant says which
// modes the application offers: 2 names modes 0 and 1, 4 names 0 to 3, 5 names 0 to 4. Other
// variants give nullptr, and createWeightCaptureModeStructure then writes the element without a
// comment. The mode itself is not checked against the variant.
const char* CaptureModeComment(int variant) {
  switch (variant) {
    case 2:
      return "CaptureMode 0:stable; 1:Immediate";
    case 4:
      return "CaptureMode 0:Stable; 1:Immediate; 2:Automatic,stable(zero excluded); 3:Automatic,stable(zero included)";
    case 5:
      return "CaptureMode 0:Stable; 1:Immediate; 2:Automatic,stable(zero excluded); 3:Automatic,stable(zero "
             "included); 4:Continuous";
    default:
      return nullptr;
  }
}

// Logs that an element's text could not be used. The caller passes its own __LINE__, so the
// message points to the check that failed and not to this function.
void Refused(int line, const char* name) {
  // Never the text itself: a file may hold anything.
  Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_WARN, "%s: %s refused, the stored value is kept",
                               C::kGroupName, name);
}

// The four characters XML counts as white space. Unlike isspace this does not depend on the locale
// and is well defined for negative char values, which bytes of UTF-8 text can be.
bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Copies byte by byte because a number in the report layout may start at an odd address, where a
// cast to uint16_t* would be undefined. The number lies in the machine's own byte order; U16 is
// the counterpart and both must stay in step.
void PutU16(uint8_t* at, uint16_t value) { std::memcpy(at, &value, sizeof value); }
uint16_t U16(const uint8_t* at) {
  uint16_t value = 0;
  std::memcpy(&value, at, sizeof value);
  return value;
}

std::string ReportTitle(const APP_ReportsContextualData_ST& record) {
  return Handlers::fieldText(record.bytes + kTitle, kTitleField);
}

// The switch of the user management as the import will leave it: the user management
// read before this group, else the stored one.
bool UserManagementOn(const EXP_ImportStage_C& stage) {
  // The record lives on the heap to keep it off the worker thread's stack. When the stage cannot
  // deliver it the answer is false, and readReports then leaves the header's User switch as
  // stored.
  auto value = std::make_unique<BALTypes>();
  return stage.GetUserData(kGeneralSettings, *value) && value->bytes[kUserManagementOn] != 0;
}

// Automatic zero and preset tare: the text read in unit, in grams, rounded to the
// balance's decimal places.
std::string ImportedValue(const std::string& text, Utilities::WP_UNIT_tUnit unit) {
  // Two steps: the text becomes a number, converted and rounded with the unit given, then a text
  // again with a decimal point and at most kValueBytes characters, the form in which the records
  // hold these values.
  return GeneralNotation(Handlers::RoundStringWeightToDouble(text, unit));
}

// The groups' writer and reader of each application, in the group's order.
struct Application {
  // The type serves only the import, which asks by it whether the application has an open series.
  // The two functions must be a matching pair, because the reader expects the elements its writer
  // produces.
  APP_ApplicationType_E type;
  void (*write)(UTL_XmlNode_C&);
  void (*read)(const UTL_XmlNode_C&, EXP_ImportStage_C&);
};
// Both directions walk this table, so the row order is the order of the elements in the file and
// the order in which the stage is filled. An application without a row here is neither exported
// nor imported.
const Application kApplications[] = {
    {APP_TYPE_WEIGHING, &C::createBasicWeighingApplicationStructure, &C::readBasicWeighingApplicationStructure},
    {APP_TYPE_PIECE_COUNTING, &C::createPieceCountingApplicationStructure, &C::readPieceCountingApplicationStructure},
    {APP_TYPE_DENSITY, &C::createDensityApplicationStructure, &C::readDensityApplicationStructure},
    {APP_TYPE_CHECK_WEIGHING, &C::createCheckWeighingApplicationStructure, &C::readCheckWeighingApplicationStructure},
    {APP_TYPE_FORMULATION, &C::createFormulationApplicationStructure, &C::readFormulationApplicationStructure},
    {APP_TYPE_DYNAMIC_WEIGHING, &C::createDynamicWeighingApplicationStructure,
     &C::readDynamicWeighingApplicationStructure},
    {APP_TYPE_BACK_WEIGHING, &C::createBackWeighingApplicationStructure, &C::readBackWeighingApplicationStructure},
    {APP_TYPE_TOTALING, &C::createTotalingApplicationStructure, &C::readTotalingApplicationStructure},
    {APP_TYPE_DIFFERENTIAL_WEIGHING, &C::createDifferentialWeighingApplicationStructure,
     &C::readDifferentialWeighingApplicationStructure},
};
}  // namespace

// ---- value forms ----

namespace ApplicationForms {

// Strict reading of a whole number: a text that stringValueToInt rejects is logged under the
// element's name and reported as false. Callers must store value only after true.
bool ReadIntText(const std::string& text, const char* name, int32_t& value) {
  if (Handlers::stringValueToInt(text, value)) return true;
  Refused(__LINE__, name);
  return false;
}

// A missing element and an unusable text both give false, so the stored setting stays in either
// case. Only the unusable text is logged, since a file may leave an element out.
bool ReadInt(const UTL_XmlNode_C& node, const char* name, int32_t& value) {
  std::string text;
  return node.GetValueByName(name, text) && ReadIntText(text, name, value);
}

// Reads a whole number from the start of a text and ignores what follows the digits, as atoi does,
// but with a range check. "12.5" gives 12 and "  -7 pcs" gives -7, while "abc", "-" and "+-5" have
// no digit after the one sign allowed and are refused. value is written only on success.
bool ReadLeadingInt(const std::string& text, const char* name, int32_t& value) {
  size_t at = 0;
  while (at < text.size() && IsXmlSpace(text[at])) ++at;
  // The sign has to be remembered before the next line steps over it. Both lines check the bound
  // first, as a text of spaces alone leaves at behind the last character.
  const bool minus = at < text.size() && text[at] == '-';
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
  int64_t magnitude = 0;
  size_t digits = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits) {
    magnitude = magnitude * 10 + (text[at] - '0');
    // Stops at the first magnitude above 2147483648, so a digit string of any length cannot
    // overflow the 64-bit sum. 2147483648 itself must pass here, because with a minus sign it is
    // the valid INT32_MIN.
    if (magnitude > int64_t{INT32_MAX} + 1) break;
  }
  const int64_t signedValue = minus ? -magnitude : magnitude;
  // The range is judged with the sign applied: "-2147483648" is accepted, "2147483648" is refused.
  // No digits at all is refused too, otherwise an unreadable text would be taken for 0.
  if (digits == 0 || signedValue > INT32_MAX || signedValue < INT32_MIN) {
    Refused(__LINE__, name);
    return false;
  }
  value = static_cast<int32_t>(signedValue);
  return true;
}

// Reads a decimal number that must fill the whole text apart from white space around it. " +2.50 "
// gives 2.5; "1,5" and "1.5 g" fail because parsing stops before the end. value keeps its old
// content on failure.
bool ParseDecimal(const std::string& text, double& value) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && IsXmlSpace(text[first])) ++first;
  while (last > first && IsXmlSpace(text[last - 1])) --last;
  // from_chars takes a "-" but no "+"; it rounds correctly and never looks at the locale.
  if (last - first > 1 && text[first] == '+' && text[first + 1] != '-') ++first;
  // Parsed into a local first, so that the caller's value is not touched until every check has
  // passed.
  double parsed = 0;
  const char* end = text.data() + last;
  const auto [stop, error] = std::from_chars(text.data() + first, end, parsed, std::chars_format::general);
  // from_chars also accepts "inf" and "nan", which must not get into a setting, hence the isfinite
  // test. A number outside the range of double, such as 1e400, comes back as an error. Comparing
  // stop with end is what refuses trailing characters.
  if (first == last || error != std::errc{} || stop != end || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

// ParseDecimal with a log entry on failure, the counterpart of ReadIntText for decimal numbers.
bool ReadDoubleText(const std::string& text, const char* name, double& value) {
  if (ParseDecimal(text, value)) return true;
  Refused(__LINE__, name);
  return false;
}

// size is the whole field in the record, maxBytes the longest text the setting may have. The field
// is zeroed first so that nothing of a longer old text remains behind a shorter new one; an empty
// text therefore clears it. The copy is limited to the smaller of the field and maxBytes plus one
// byte for the terminator.
void PutText(char* field, size_t size, size_t maxBytes, const std::string& text) {
  std::memset(field, 0, size);
  Handlers::copyText(field, std::min(size, maxBytes + 1), text);
}

// Turns a stored unit number into the name the file carries. The number comes from a record and is
// checked before it indexes the table. On false, name is unchanged and the callers leave out the
// element that needs it; function only tells the log who asked.
bool UnitName(uint32_t unit, const char* function, std::string& name) {
  if (unit >= Utilities::WP_UNIT_LIMIT) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "unit is invalid, fun: %s, unit: %d",
                                 function, static_cast<int>(unit));
    return false;
  }
  name = UTL_StaticTables::UnitName(unit);
  return true;
}

// Shortest form with up to six significant digits and a decimal point: 123.4567 gives "123.457",
// 0.00001 gives "1e-05" and 1234567 gives "1.23457e+06". Infinity and NaN are written as "0".
std::string GeneralNotation(double value) {
  if (!std::isfinite(value) || value == 0) value = 0;  // no "-0"
  // Ample for six digits: the longest result, such as "-1.23457e-308", has 13 characters. to_chars
  // writes no terminator, which is why the string is built from the range up to end.
  char text[32];
  // to_chars, unlike printf, never takes the locale's decimal comma.
  const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
  std::string result = error == std::errc{} ? std::string(text, end) : std::string("0");
  // Keeps the result within what the value fields of the records can take.
  if (result.size() > kValueBytes) result.resize(kValueBytes);
  return result;
}

// Fixed number of decimals, rounded: 2.34567 with 3 decimals gives "2.346". The largest double has
// 309 digits before the point, so the buffer still leaves room for sign, point and a good number
// of decimals. Should it not suffice, the result is "0".
std::string FixedNotation(double value, int decimals) {
  // Room for the largest double written out in full.
  char text[400];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  std::string result = error == std::errc{} ? std::string(text, end) : std::string("0");
  // A density text has its own limit, kDensityNumberChars, and is cut to it after rounding.
  if (result.size() > kDensityNumberChars) result.resize(kDensityNumberChars);
  return result;
}

}  // namespace ApplicationForms

// ---- the group ----

int C::exportSettings(UTL_XmlNode_C& root) {
  UTL_XmlNode_C group;
  // 1 means the group element could not be created and nothing was written. The writers below
  // return nothing, so 0 tells only that the group exists, not that every application found its
  // records.
  if (!root.BuildEmptyNode(group, kGroupName)) return 1;
  for (const Application& application : kApplications) application.write(group);
  return 0;
}

// Reads the group into the stage and changes no stored setting itself. 1 means the file has no
// such group. 0 is returned even if single values were refused or applications skipped; those keep
// what is stored.
int C::importSettings(const UTL_XmlNode_C& root, EXP_ImportStage_C& stage) {
  UTL_XmlNode_C group;
  if (!root.GetNodeByName(group, kGroupName)) return 1;
  BalanceInterface::UI_BalanceAccess_I* access =
      BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
  // Without balance access nobody can say whether a series is open, and every application is then
  // read. The question is asked per application, so one open series does not hold back the others.
  for (const Application& application : kApplications) {
    // An open series keeps the settings it was started with.
    if (access != nullptr && access->isApplicationShowPauseIcon(application.type)) continue;
    application.read(group, stage);
  }
  return 0;
}

// ---- main unit, target and tolerances ----

void C::createMainUnitStructure(UTL_XmlNode_C& node, Utilities::WP_UNIT_tUnit unit) {
  // The file carries the unit's name, not its number, and the import finds it again by that name.
  // For an invalid unit the element is left out, which an import takes as "keep the stored unit".
  std::string name;
  if (UnitName(unit, "createMainUnitStructure", name)) (void)node.BuildStringNode("MainUnit", name);
}

// Accepts a unit only if its text equals one of the units selectable on this balance. An unknown
// name, a missing element or missing setting access leaves the stored main unit unchanged, without
// a log entry.
void C::readMainUnitStructure(const UTL_XmlNode_C& node, APP_GeneralSetting_ST& record) {
  std::string text;
  if (!node.GetValueByName("MainUnit", text)) return;
  std::vector<BalanceInterface::WeightUnits_ST> units;
  BalanceInterface::UI_SettingAccess_I* access =
      BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
  if (access == nullptr) return;
  (void)access->GetSelectableWeightUnits(units, 2);
  // The list decides whether the text is allowed; ParseUnit then supplies the number. Parsing
  // without this search would let in units that cannot be chosen on this balance.
  for (const BalanceInterface::WeightUnits_ST& unit : units) {
    if (unit.text != text) continue;
    record.mainUnit = PlatformCore::WP_WeighingUnit_I::ParseUnit(text.c_str());
    return;
  }
}

void C::createTargetTolerancesStructure(UTL_XmlNode_C& node, APP_TargetTolerancesData_ST record) {
  // The order of the attributes below is part of the format: the reader takes them by position, 0
  // IsEnabled, 1 IsEmpty, 2 IsByPercent. A new attribute may only be added at the end. Without
  // balance access the texts are empty, and the reader skips elements with an empty text.
  UTL_XmlNode_C element;
  if (!node.BuildEmptyNode(element, "TargetTolerances")) return;
  BalanceInterface::UI_BalanceAccess_I* access =
      BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
  // Every value as a weight in grams, a percentage and a piece count too.
  const auto text = [access](double value) { return access != nullptr ? access->WeightToString(value, 0, true) : ""; };
  (void)element.BuildComment(kTargetComment);
  (void)element.BuildStringNodeWithMulAttribute(
      "Target", text(record.targetWeight),
      {{"IsEnabled", Flag(record.targetWeightOn)}, {"IsEmpty", Flag(record.targetCompanion)}});
  (void)element.BuildComment(kToleranceComment);
  (void)element.BuildStringNodeWithMulAttribute("SymmetryTolerance", text(record.tolerance),
                                                {{"IsEnabled", Flag(record.toleranceSymmetric)},
                                                 {"IsEmpty", Flag(record.toleranceSymmetricCompanion)},
                                                 {"IsByPercent", Flag(record.toleranceInPercent)}});
  (void)element.BuildStringNodeWithMulAttribute("UpperTolerance", text(record.toleranceUpper),
                                                {{"IsEnabled", Flag(record.toleranceUpperOn)},
                                                 {"IsEmpty", Flag(record.toleranceUpperCompanion)},
                                                 {"IsByPercent", Flag(record.toleranceUpperInPercent)}});
  (void)element.BuildStringNodeWithMulAttribute("LowerTolerance", text(record.toleranceLow),
                                                {{"IsEnabled", Flag(record.toleranceLowOn)},
                                                 {"IsEmpty", Flag(record.toleranceLowCompanion)},
                                                 {"IsByPercent", Flag(record.toleranceLowInPercent)}});
}

// Takes over only the elements present with a text; the rest of the record stays as the caller
// loaded it. form tells whether the target is a weight or a piece count, which decides how its
// text is read and whether rounding can apply at all.
void C::readTargetTolerancesStructure(const UTL_XmlNode_C& node, APP_TargetTolerancesData_ST& record, TargetForm form) {
  UTL_XmlNode_C element;
  if (!node.GetNodeByName(element, "TargetTolerances")) return;
  // Asked once and used for the target and all three tolerances, so that they are treated alike.
  // Rounding is needed only for weights and only when the decimal places require it; in every
  // other case the number is stored as read.
  const bool round = form == TargetForm::kWeight && Handlers::DecimalPlacesNeedRound();
  const auto value = [round](const std::string& text) {
    return round ? Handlers::RoundStringWeightToDouble(text) : Handlers::stringValueToDouble(text);
  };
  std::string text;
  Attributes attributes;
  // An element counts only with a text: an empty one keeps value and flags alike.
  if (element.GetValueWithAttributeByName("Target", text, attributes) && !text.empty()) {
    int32_t pieces = 0;
    // A piece count is read with ReadLeadingInt, so "25.0" gives 25. The check comes before the
    // flags are taken: a target that is no number must not leave its new switches beside the old
    // count.
    if (form == TargetForm::kWeight || ReadLeadingInt(text, "Target", pieces)) {
      ReadFlag(attributes, 0, record.targetWeightOn);
      ReadFlag(attributes, 1, record.targetCompanion);
      record.targetWeight = form == TargetForm::kWeight ? value(text) : static_cast<double>(pieces);
    }
  }
  // Binds one element's name to its four places in the record. The members are references, so the
  // loop below writes straight into record. The types differ because the switches are bool and the
  // empty mark is a byte.
  struct Tolerance {
    const char* name;
    bool& on;
    uint8_t& empty;
    bool& percent;
    double& value;
  };
  const Tolerance tolerances[] = {
      {"SymmetryTolerance", record.toleranceSymmetric, record.toleranceSymmetricCompanion, record.toleranceInPercent,
       record.tolerance},
      {"UpperTolerance", record.toleranceUpperOn, record.toleranceUpperCompanion, record.toleranceUpperInPercent,
       record.toleranceUpper},
      {"LowerTolerance", record.toleranceLowOn, record.toleranceLowCompanion, record.toleranceLowInPercent,
       record.toleranceLow},
  };
  for (const Tolerance& tolerance : tolerances) {
    // text and attributes are reused from one element to the next, so nothing may be taken from
    // them unless this lookup succeeded. A skipped tolerance keeps its value and all three flags.
    if (!element.GetValueWithAttributeByName(tolerance.name, text, attributes) || text.empty()) continue;
    ReadFlag(attributes, 0, tolerance.on);
    ReadFlag(attributes, 1, tolerance.empty);
    ReadFlag(attributes, 2, tolerance.percent);
    // Piece counting's tolerances are taken as they are, unrounded.
    tolerance.value = value(text);
  }
}

// ---- identification format ----

void C::createIDFormatStructure(UTL_XmlNode_C& application, const APP_AppIdentificationsData_ST& record) {
  UTL_XmlNode_C format;
  if (!application.BuildEmptyNode(format, "IDFormat")) return;
  // Entries 0 to 2 are task IDs 1 to 3, entry 3 the sample ID.
  const APP_AppIdentification_ST& sample = record.entries[3];
  // One handle serves all four identifications: each build call points it to the new element, and
  // the child elements that follow belong to that one. The order of the statements therefore
  // matters.
  UTL_XmlNode_C element;
  (void)format.BuildEmptyNodeWithSimpleAttribute(element, "SampleID", "IsEnabled", Flag(sample.active));
  (void)element.BuildStringNode("DefaultValue", Text(sample.value));
  (void)element.BuildBoolNode("AutomaticValue", sample.timeStampDefault != 0);
  (void)element.BuildBoolNode("InputPrompt", sample.prompt != 0);
  for (size_t n = 1; n <= 3; ++n) {
    const APP_AppIdentification_ST& task = record.entries[n - 1];
    (void)format.BuildEmptyNodeWithSimpleAttribute(element, "TaskID" + std::to_string(n), "IsEnabled",
                                                   Digit(task.active));
    (void)element.BuildBoolNode("Type", task.type != 0);
    (void)element.BuildStringNode("Label", Text(task.label));
    (void)element.BuildStringNode("DefaultValue", Text(task.value));
    (void)element.BuildBoolNode("AutomaticValue", task.timeStampDefault != 0);
    (void)element.BuildBoolNode("InputPrompt", task.prompt != 0);
  }
}

// Starts from the record as the stage holds it, so whatever the file does not mention survives,
// and puts the whole record back at the end. If the stage has no such record, nothing is read.
// Without an IDFormat element the record goes back unchanged.
void C::readIDFormatStructure(const UTL_XmlNode_C& application, uint16_t item, EXP_ImportStage_C& stage) {
  auto record = std::make_unique<APP_AppIdentificationsData_ST>();
  if (!stage.GetUserDataAs(item, *record)) return;
  UTL_XmlNode_C format;
  if (application.GetNodeByName(format, "IDFormat")) {
    UTL_XmlNode_C element;
    Attributes attributes;
    std::string text;
    if (format.GetNodeWithAttributeByName(element, "SampleID", attributes)) {
      APP_AppIdentification_ST& sample = record->entries[3];
      ReadFlag(attributes, 0, sample.active);
      // An empty default value clears the stored one.
      if (element.GetValueByName("DefaultValue", text)) PutText(sample.value, kDefaultValueBytes, text);
      ReadBool(element, "AutomaticValue", sample.timeStampDefault);
      ReadBool(element, "InputPrompt", sample.prompt);
    }
    for (size_t n = 1; n <= 3; ++n) {
      // A task ID the file leaves out is passed over and keeps its entry; the others are still
      // read. TaskID2, for example, belongs to entries[1].
      if (!format.GetNodeWithAttributeByName(element, "TaskID" + std::to_string(n), attributes)) continue;
      APP_AppIdentification_ST& task = record->entries[n - 1];
      ReadFlag(attributes, 0, task.active);
      ReadBool(element, "Type", task.type);
      // The label has to be read before the default value, because the next step looks at the
      // label as it now stands. An empty label in the file does not erase the stored one, unlike
      // an empty default value, which clears the field.
      if (element.GetValueByName("Label", text) && !text.empty()) PutText(task.label, kLabelBytes, text);
      // Only a task ID with a label, the file's or the stored one, takes a default value.
      if (element.GetValueByName("DefaultValue", text) && !Text(task.label).empty())
        PutText(task.value, kDefaultValueBytes, text);
      // These two switches are taken whether or not the task has a label.
      ReadBool(element, "AutomaticValue", task.timeStampDefault);
      ReadBool(element, "InputPrompt", task.prompt);
    }
  }
  (void)stage.SetUserDataAs(item, *record);
}

// When the current record cannot be read, no IDFormat element appears at all, so that an import
// does not mistake blanks for settings.
void C::writeIDFormat(UTL_XmlNode_C& application, uint16_t item) {
  auto record = std::make_unique<APP_AppIdentificationsData_ST>();
  if (Current(item, *record)) createIDFormatStructure(application, *record);
}

// ---- weighing configuration ----

void C::createInfoWeightStructure(UTL_XmlNode_C& node, const std::string& text, const std::string& switchText) {
  (void)node.BuildStringNodeWithSimpleAttribute("InfoWeight", text, "IsEnabled", switchText);
}

void C::createWeighingProfileStructure(UTL_XmlNode_C& node, int profile) {
  (void)node.BuildComment(kProfileComment);
  (void)node.BuildIntNode("WeighingProfile", profile);
}

void C::createWeightCaptureModeStructure(UTL_XmlNode_C& node, int mode, int variant) {
  // The explanation must be built before the element so that it stands above it in the file.
  if (const char* comment = CaptureModeComment(variant)) (void)node.BuildComment(comment);
  (void)node.BuildIntNode("WeightCaptureMode", mode);
}

void C::createMeasurementSeriesStructure(UTL_XmlNode_C& node, bool on) {
  (void)node.BuildBoolNode("MeasurementSeries", on);
}

void C::createStatisticalCalculationsStructure(UTL_XmlNode_C& node, bool on) {
  (void)node.BuildBoolNode("StatisticalCalculations", on);
}

void C::createAcceptanceRangeStructure(UTL_XmlNode_C& node, bool on, uint16_t value) {
  (void)node.BuildIntNodeWithSimpleAttribute("AcceptanceRange", value, "IsEnabled", Handlers::boolValueToString(on));
}

// Writes info weight, weighing profile and capture mode. function is the caller's name for the
// log.
bool C::writeWeighingConfiguration(UTL_XmlNode_C& configuration, const APP_GeneralSetting_ST& general, int variant,
                                   const char* function) {
  std::string unit;
  // Checked before anything is built: with an invalid secondary unit the configuration stays empty
  // and false tells the caller so, instead of leaving it half written.
  if (!UnitName(general.secondaryUnit, function, unit)) return false;
  createInfoWeightStructure(configuration, unit, Digit(general.secondaryUnitOn));
  createWeighingProfileStructure(configuration, general.weighingProfileIndex);
  createWeightCaptureModeStructure(configuration, static_cast<int>(general.captureMode), variant);
  return true;
}

// The parameter measurementSeries says whether the application has that setting at all;
// general.measurementSeriesOn is its state. Without the setting the element is omitted, and the
// reader has to be called with the same choice.
void C::writeSeriesStatistics(UTL_XmlNode_C& configuration, const APP_GeneralSetting_ST& general,
                              bool measurementSeries) {
  UTL_XmlNode_C series;
  if (!configuration.BuildEmptyNode(series, "SeriesStatistics")) return;
  if (measurementSeries) createMeasurementSeriesStructure(series, general.measurementSeriesOn != 0);
  createStatisticalCalculationsStructure(series, general.statisticsOn != 0);
  createAcceptanceRangeStructure(series, general.statisticsRangeOn != 0, general.statisticsAcceptanceRange);
}

bool C::readWeighingConfiguration(const UTL_XmlNode_C& configuration, APP_GeneralSetting_ST& general, int32_t& mode,
                                  ConfigurationParts parts) {
  // What the application does not write it does not read either.
  std::string text;
  // Attributes of the info weight only; the switch at position 0 is taken even if the element has
  // no text, while the unit needs one.
  Attributes attributes;
  if (parts.infoWeight && configuration.GetValueWithAttributeByName("InfoWeight", text, attributes)) {
    ReadFlag(attributes, 0, general.secondaryUnitOn);
    if (!text.empty()) general.secondaryUnit = PlatformCore::WP_WeighingUnit_I::ParseUnit(text.c_str());
  }
  int32_t value = 0;
  // The weighing profile is the one setting read regardless of parts.
  if (ReadInt(configuration, "WeighingProfile", value)) general.weighingProfileIndex = value;
  // mode is handed back separately so that the caller can act on a capture mode that really came
  // from the file. The result is false when the application has no capture mode, when the element
  // is missing and when its text is no number; general.captureMode is then unchanged.
  const bool modeRead = parts.captureMode && ReadInt(configuration, "WeightCaptureMode", mode);
  if (modeRead) general.captureMode = static_cast<uint32_t>(mode);
  if (parts.seriesStatistics) readSeriesStatistics(configuration, general, parts.measurementSeries);
  return modeRead;
}

void C::readSeriesStatistics(const UTL_XmlNode_C& configuration, APP_GeneralSetting_ST& general,
                             bool measurementSeries) {
  UTL_XmlNode_C series;
  if (!configuration.GetNodeByName(series, "SeriesStatistics")) return;
  // Read only for applications that also write it; a stray element in the file is ignored for the
  // others.
  if (measurementSeries) ReadBool(series, "MeasurementSeries", general.measurementSeriesOn);
  ReadBool(series, "StatisticalCalculations", general.statisticsOn);
  std::string text;
  Attributes attributes;
  if (series.GetValueWithAttributeByName("AcceptanceRange", text, attributes)) {
    // Switch and number are independent: the switch is taken even if the range is empty or
    // refused, and the stored range then stays.
    ReadFlag(attributes, 0, general.statisticsRangeOn);
    // Read as 32 bits and then narrowed, so 70000 in the file is stored as 4464.
    int32_t range = 0;
    // The low 16 bits, as the field holds them.
    if (!text.empty() && ReadIntText(text, "AcceptanceRange", range))
      general.statisticsAcceptanceRange = static_cast<uint16_t>(range);
  }
}

// ---- automation ----

void C::createAutomaticZeroStructure(UTL_XmlNode_C& node, const APP_GeneralSetting_ST& record) {
  // An approved balance leaves the element out of its files altogether. readAutomation has the
  // same condition, so a file from another balance cannot change the setting either.
  if (ADP_SystemParameter_I::IsApproved()) return;
  std::string unit;
  // The unit is written as an attribute of the value. If it has no valid name the whole element is
  // dropped, since a value without its unit could be misread.
  if (!UnitName(record.automaticZeroUnit, "createAutomaticZeroStructure", unit)) return;
  (void)node.BuildComment(kAutomaticZeroComment);
  (void)node.BuildStringNodeWithMulAttribute("AutomaticZero", Text(record.automaticZeroValue),
                                             {{"IsEnabled", Flag(record.automaticZeroOn)},
                                              {"IsEmpty", Flag(record.automaticZeroEmpty)},
                                              {"AutomaticZeroUnit", unit}});
}

// Called for balances that are not approved; readAutomation makes that check. The attributes are
// read by position as written above: switch, empty mark, unit name.
void C::readAutomaticZeroStructure(const UTL_XmlNode_C& node, APP_GeneralSetting_ST& record) {
  std::string text;
  Attributes attributes;
  if (!node.GetValueWithAttributeByName("AutomaticZero", text, attributes)) return;
  // Cleared as soon as the element is found, before its text is checked. An element with an
  // unusable text thus leaves an empty value, while switch, empty mark and unit stay as stored.
  // Only a missing element keeps the old value.
  PutText(record.automaticZeroValue, kValueBytes, "");
  if (!Handlers::ComparativeWeightEffectiveness(text, 0)) return;
  ReadFlag(attributes, 0, record.automaticZeroOn);
  ReadFlag(attributes, 1, record.automaticZeroEmpty);
  if (const std::string* unit = At(attributes, 2))
    record.automaticZeroUnit = PlatformCore::WP_WeighingUnit_I::ParseUnit(unit->c_str());
  // The unit in which the text is to be understood. An element without any attribute is read with
  // unit number 0, and the record's unit is left alone; with attributes but no third one, the
  // stored unit applies. It must follow the assignment above, which may just have changed that
  // unit.
  const Utilities::WP_UNIT_tUnit unit = attributes.empty() ? 0 : record.automaticZeroUnit;
  PutText(record.automaticZeroValue, kValueBytes, ImportedValue(text, unit));
}

void C::createPresetTareStructure(UTL_XmlNode_C& node, const APP_GeneralSetting_PresetTare_ST& record) {
  std::string unit;
  // As with automatic zero, a value whose unit has no valid name is not written at all.
  if (!UnitName(record.unit, "createPresetTareStructure", unit)) return;
  (void)node.BuildStringNodeWithMulAttribute(
      "PresetTare", Text(record.value),
      {{"IsEnabled", Flag(record.presetTareOn)}, {"IsEmpty", Flag(record.presetTareEmpty)}, {"PresetUnit", unit}});
}

void C::readPresetTareStructure(const UTL_XmlNode_C& node, APP_GeneralSetting_PresetTare_ST& record) {
  std::string text;
  Attributes attributes;
  if (!node.GetValueWithAttributeByName("PresetTare", text, attributes)) return;
  // Checked before anything is changed: unlike automatic zero, a preset tare with an unusable text
  // keeps its stored value along with its flags and unit.
  if (!Handlers::ComparativeWeightEffectiveness(text, 0)) return;
  ReadFlag(attributes, 0, record.presetTareOn);
  ReadFlag(attributes, 1, record.presetTareEmpty);
  if (const std::string* unit = At(attributes, 2))
    record.unit = PlatformCore::WP_WeighingUnit_I::ParseUnit(unit->c_str());
  // Same rule as for automatic zero: unit number 0 without attributes, otherwise the unit just
  // read or the stored one.
  const Utilities::WP_UNIT_tUnit unit = attributes.empty() ? 0 : record.unit;
  PutText(record.value, kValueBytes, ImportedValue(text, unit));
}

// Two settings in one element: the text tells manual from automatic recall, the attribute whether
// recall is switched on.
void C::createRecallStructure(UTL_XmlNode_C& node, const APP_GeneralSetting_ST& record) {
  (void)node.BuildComment(kRecallComment);
  (void)node.BuildStringNodeWithSimpleAttribute("Recall", Flag(record.recallWeightAutomatic), "IsEnabled",
                                                Flag(record.recallWeightOn));
}

// Writes the automation settings the application has. A presetTareItem of 0 means it has no preset
// tare and a null sampleTare that it has no sample tare; parts covers automatic tare and recall.
// Elements not written are not missed by the reader, which is called with matching choices.
void C::writeAutomation(UTL_XmlNode_C& application, const APP_GeneralSetting_ST& general, uint16_t presetTareItem,
                        AutomationParts parts, const uint8_t* sampleTare) {
  UTL_XmlNode_C automation;
  if (!application.BuildEmptyNode(automation, "Automation")) return;
  if (sampleTare != nullptr) (void)automation.BuildBoolNode("SampleTare", *sampleTare != 0);
  createAutomaticZeroStructure(automation, general);
  if (parts.automaticTare) {
    (void)automation.BuildComment(kAutomaticTareComment);
    (void)automation.BuildBoolNode("AutomaticTare", general.automaticTareOn != 0);
  }
  APP_GeneralSetting_PresetTare_ST presetTare{};
  // The test for 0 comes first so that no record is requested for applications without a preset
  // tare. A record that cannot be read leaves the element out.
  if (presetTareItem != 0 && Current(presetTareItem, presetTare)) createPresetTareStructure(automation, presetTare);
  if (parts.recall) createRecallStructure(automation, general);
}

// Changes only the records handed in; storing them is the caller's task. Null pointers for
// presetTare and sampleTare mean that the application lacks the setting, and its element is
// ignored.
void C::readAutomation(const UTL_XmlNode_C& application, APP_GeneralSetting_ST& general,
                       APP_GeneralSetting_PresetTare_ST* presetTare, AutomationParts parts, uint8_t* sampleTare) {
  UTL_XmlNode_C automation;
  if (!application.GetNodeByName(automation, "Automation")) return;
  if (sampleTare != nullptr) ReadBool(automation, "SampleTare", *sampleTare);
  // An approved balance keeps its automatic zero whatever a file says.
  if (!ADP_SystemParameter_I::IsApproved()) readAutomaticZeroStructure(automation, general);
  if (parts.automaticTare) ReadBool(automation, "AutomaticTare", general.automaticTareOn);
  if (presetTare != nullptr) readPresetTareStructure(automation, *presetTare);
  std::string text;
  Attributes attributes;
  if (parts.recall && automation.GetValueWithAttributeByName("Recall", text, attributes)) {
    ReadFlag(attributes, 0, general.recallWeightOn);
    // The text is needed only for manual or automatic; the switch above is taken even when the
    // text is empty.
    if (!text.empty()) general.recallWeightAutomatic = Handlers::stringValueToBool(text) ? 1 : 0;
  }
}

// ---- report layout ----

void C::createHeaderAndFooterStructure(UTL_XmlNode_C& node, APP_ReportsContextualData_ST record) {
  // Points into the by-value copy of the record, so it is good for this call only. The switches
  // are single bytes at the positions the printouts use.
  const uint8_t* b = record.bytes;
  UTL_XmlNode_C element;
  UTL_XmlNode_C header;
  UTL_XmlNode_C footer;
  if (!node.BuildEmptyNode(element, "HeaderAndFooter")) return;
  (void)element.BuildEmptyNode(header, "Header");
  (void)header.BuildStringNodeWithSimpleAttribute("Title", ReportTitle(record), "IsEnabled",
                                                  Flag(b[PUB_REPORT_HEADER_TITLE_ON]));
  (void)header.BuildBoolNode("DateTime", b[PUB_REPORT_HEADER_DATE_TIME_ON] != 0);
  // The User line is offered only while the user management is active. The import applies the
  // matching rule but asks the stage, see readReports.
  if (SYS_System_C::isUserManagementActived()) (void)header.BuildBoolNode("User", b[PUB_REPORT_HEADER_USER_ON] != 0);
  (void)element.BuildEmptyNode(footer, "Footer");
  (void)footer.BuildBoolNode("DateTime", b[PUB_REPORT_FOOTER_DATE_TIME_ON] != 0);
  (void)footer.BuildBoolNode("Signature", b[PUB_REPORT_FOOTER_SIGNATURE_ON] != 0);
  (void)footer.BuildComment(kEmptyLinesComment);
  (void)footer.BuildStringNodeWithSimpleAttribute("EmptyLines",
                                                  std::to_string(U16(b + PUB_REPORT_FOOTER_EMPTY_LINE_NUMBER)),
                                                  "IsEnabled", Digit(b[PUB_REPORT_FOOTER_EMPTY_LINE_ON]));
}

// Four independent switches, written as booleans. The reader looks them up by name, so their order
// here is free.
void C::createBalanceInformationStructure(UTL_XmlNode_C& node, APP_ReportsContextualData_ST record) {
  const uint8_t* b = record.bytes;
  UTL_XmlNode_C element;
  if (!node.BuildEmptyNode(element, "BalanceInformation")) return;
  (void)element.BuildBoolNode("BalanceType", b[PUB_REPORT_BALANCE_TYPE_ON] != 0);
  (void)element.BuildBoolNode("BalanceID", b[PUB_REPORT_BALANCE_ID_ON] != 0);
  (void)element.BuildBoolNode("SerialNumber", b[PUB_REPORT_BALANCE_SNR_ON] != 0);
  (void)element.BuildBoolNode("SoftwareVersion", b[PUB_REPORT_SOFTWARE_VERSION_ON] != 0);
}

void C::createQualityInformationStructure(UTL_XmlNode_C& node, APP_ReportsContextualData_ST record,
                                          bool toleranceState) {
  // toleranceState is a question of the application, not of the record: only where it is set do
  // writer and reader deal with the ToleranceState switch.
  const uint8_t* b = record.bytes;
  UTL_XmlNode_C element;
  UTL_XmlNode_C balance;
  UTL_XmlNode_C sample;
  if (!node.BuildEmptyNode(element, "QualityInformation")) return;
  (void)element.BuildEmptyNode(balance, "BalanceQuality");
  (void)balance.BuildBoolNode("WeighingProfile", b[PUB_REPORT_WEIGHING_PROFILE_ON] != 0);
  (void)balance.BuildBoolNode("AdjustmentDateTime", b[PUB_REPORT_ADJUST_DATE_TIME_ON] != 0);
  (void)balance.BuildBoolNode("RoutineTestInformation", b[PUB_REPORT_ROUTINE_TEST_INFO_ON] != 0);
  (void)element.BuildEmptyNode(sample, "SampleQuality");
  (void)sample.BuildBoolNode("ResultState", b[PUB_REPORT_RESULT_STATE_ON] != 0);
  (void)sample.BuildBoolNode("LevelingState", b[PUB_REPORT_LEVEL_STATE_ON] != 0);
  (void)sample.BuildBoolNode("BrevoltState", b[PUB_REPORT_BREVOLT_STATE_ON] != 0);
  if (toleranceState) (void)sample.BuildBoolNode("ToleranceState", b[PUB_REPORT_TOLERANCE_STATE_ON] != 0);
}

void C::createTaskInformationStructure(UTL_XmlNode_C& node, APP_ReportsContextualData_ST record,
                                       bool measurementDetails) {
  const uint8_t* b = record.bytes;
  UTL_XmlNode_C element;
  if (!node.BuildEmptyNode(element, "TaskInformation")) return;
  (void)element.BuildBoolNode("ApplicationSettings", b[PUB_REPORT_APP_SETTINGS_ON] != 0);
  // The switch for measurement details exists only in some applications; the others must not show
  // it in their files.
  if (measurementDetails) (void)element.BuildBoolNode("MeasurementDetails", b[PUB_REPORT_MEASUREMENT_DETAILS_ON] != 0);
}

void C::createResultDetailInformationStructure(UTL_XmlNode_C& node, APP_ReportsContextualData_ST record,
                                               bool infoWeight) {
  const uint8_t* b = record.bytes;
  UTL_XmlNode_C element;
  if (!node.BuildEmptyNode(element, "ResultDetailInformation")) return;
  (void)element.BuildBoolNode("TareGrossWeight", b[PUB_REPORT_TARE_GROSS_WEIGHT_ON] != 0);
  // Likewise written only for applications that have an info weight on their report.
  if (infoWeight) (void)element.BuildBoolNode("InfoWeight", b[PUB_REPORT_INFO_WEIGHT_ON] != 0);
  (void)element.BuildBoolNode("DateTime", b[PUB_REPORT_RESULT_DATE_TIME_ON] != 0);
}

void C::writeReports(UTL_XmlNode_C& application, uint16_t item, ReportFlags flags) {
  APP_ReportsContextualData_ST record{};
  UTL_XmlNode_C reports;
  // The record is fetched before the element is built, so a failed read leaves no empty
  // ReportsConfiguration behind.
  if (!Current(item, record) || !application.BuildEmptyNode(reports, "ReportsConfiguration")) return;
  createHeaderAndFooterStructure(reports, record);
  createBalanceInformationStructure(reports, record);
  createQualityInformationStructure(reports, record, flags.toleranceState);
  // measurementDetails has an effect only together with taskInformation, here and in readReports.
  if (flags.taskInformation) createTaskInformationStructure(reports, record, flags.measurementDetails);
  createResultDetailInformationStructure(reports, record, flags.infoWeight);
}

// Merges the file's report layout into record, which the caller must have loaded beforehand:
// elements not in the file keep their bytes. The stage is only consulted, not written. false means
// there is no ReportsConfiguration and record is untouched; true says only that the element was
// found.
bool C::readReports(const UTL_XmlNode_C& application, APP_ReportsContextualData_ST& record, ReportFlags flags,
                    const EXP_ImportStage_C& stage) {
  UTL_XmlNode_C reports;
  if (!application.GetNodeByName(reports, "ReportsConfiguration")) return false;
  // Writes go straight into the caller's record, there is no copy to hand back.
  uint8_t* b = record.bytes;
  std::string text;
  Attributes attributes;
  UTL_XmlNode_C element;
  UTL_XmlNode_C part;
  if (reports.GetNodeByName(element, "HeaderAndFooter")) {
    if (element.GetNodeByName(part, "Header")) {
      if (part.GetValueWithAttributeByName("Title", text, attributes)) {
        ReadFlag(attributes, 0, b[PUB_REPORT_HEADER_TITLE_ON]);
        // An empty title keeps the stored one, while the title's switch has already been taken.
        if (!text.empty()) PutText(reinterpret_cast<char*>(b + kTitle), kTitleField, kTitleBytes, text);
      }
      ReadBool(part, "DateTime", b[PUB_REPORT_HEADER_DATE_TIME_ON]);
      // The export asks the running system, the import asks the stage: a file that switches the
      // user management on can thus bring its User line in the same import. For this the user
      // management has to be staged before the applications.
      if (UserManagementOn(stage)) ReadBool(part, "User", b[PUB_REPORT_HEADER_USER_ON]);
    }
    if (element.GetNodeByName(part, "Footer")) {
      ReadBool(part, "DateTime", b[PUB_REPORT_FOOTER_DATE_TIME_ON]);
      ReadBool(part, "Signature", b[PUB_REPORT_FOOTER_SIGNATURE_ON]);
      if (part.GetValueWithAttributeByName("EmptyLines", text, attributes)) {
        ReadFlag(attributes, 0, b[PUB_REPORT_FOOTER_EMPTY_LINE_ON]);
        int32_t lines = 0;
        // The switch above stays taken if the number is empty or refused. PutU16 stores the low 16
        // bits across two bytes, where U16 finds them for the export.
        if (!text.empty() && ReadIntText(text, "EmptyLines", lines))
          PutU16(b + PUB_REPORT_FOOTER_EMPTY_LINE_NUMBER, static_cast<uint16_t>(lines));
      }
    }
  }
  if (reports.GetNodeByName(element, "BalanceInformation")) {
    ReadBool(element, "BalanceType", b[PUB_REPORT_BALANCE_TYPE_ON]);
    ReadBool(element, "BalanceID", b[PUB_REPORT_BALANCE_ID_ON]);
    ReadBool(element, "SerialNumber", b[PUB_REPORT_BALANCE_SNR_ON]);
    ReadBool(element, "SoftwareVersion", b[PUB_REPORT_SOFTWARE_VERSION_ON]);
  }
  if (reports.GetNodeByName(element, "QualityInformation")) {
    if (element.GetNodeByName(part, "BalanceQuality")) {
      ReadBool(part, "WeighingProfile", b[PUB_REPORT_WEIGHING_PROFILE_ON]);
      ReadBool(part, "AdjustmentDateTime", b[PUB_REPORT_ADJUST_DATE_TIME_ON]);
      ReadBool(part, "RoutineTestInformation", b[PUB_REPORT_ROUTINE_TEST_INFO_ON]);
    }
    if (element.GetNodeByName(part, "SampleQuality")) {
      ReadBool(part, "ResultState", b[PUB_REPORT_RESULT_STATE_ON]);
      ReadBool(part, "LevelingState", b[PUB_REPORT_LEVEL_STATE_ON]);
      ReadBool(part, "BrevoltState", b[PUB_REPORT_BREVOLT_STATE_ON]);
      // The flags must be the ones given to writeReports for the same application, or a switch
      // would be written and never read back.
      if (flags.toleranceState) ReadBool(part, "ToleranceState", b[PUB_REPORT_TOLERANCE_STATE_ON]);
    }
  }
  if (flags.taskInformation && reports.GetNodeByName(element, "TaskInformation")) {
    ReadBool(element, "ApplicationSettings", b[PUB_REPORT_APP_SETTINGS_ON]);
    if (flags.measurementDetails) ReadBool(element, "MeasurementDetails", b[PUB_REPORT_MEASUREMENT_DETAILS_ON]);
  }
  // Not tied to a flag, as the export writes this part for every application; only the info weight
  // inside it depends on one.
  if (reports.GetNodeByName(element, "ResultDetailInformation")) {
    ReadBool(element, "TareGrossWeight", b[PUB_REPORT_TARE_GROSS_WEIGHT_ON]);
    if (flags.infoWeight) ReadBool(element, "InfoWeight", b[PUB_REPORT_INFO_WEIGHT_ON]);
    ReadBool(element, "DateTime", b[PUB_REPORT_RESULT_DATE_TIME_ON]);
  }
  return true;
}

}  // namespace BalanceBusiness
