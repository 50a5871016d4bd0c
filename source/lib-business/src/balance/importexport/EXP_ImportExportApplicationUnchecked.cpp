// The applications of the group without a target: density, formulation, dynamic
// weighing, back weighing, totaling and differential weighing. Their readers check no
// range and stage as they read: the identification format at once, the rest in each
// application's own order and under its own condition (see the header). A value that
// no consumer could use as it comes (a number of samples, decimal places, a capture
// mode) is still stored as read: the applications and printouts bound it where they
// use it.

#include <cstdint>
#include <string>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/importexport/EXP_ApplicationSettingsForms.h"
#include "balance/importexport/EXP_ImportExportApplicationSettings.h"
#include "balance/importexport/EXP_ImportStage.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/importexport/EXP_ImportExportApplicationUnchecked";

using C = EXP_ImportExportApplicationSettings_C;
using Utilities::UTL_XmlNode_C;
using namespace ApplicationForms;

// Shared by back weighing and differential weighing, so a change of the text shows in both
// exports. The readers look elements up by name and make no use of these comments.
constexpr const char* kTareContainerComment = "TareContainer, 1: Active; 0:Inactive";
constexpr const char* kSequenceComment = "WeighingSequence, 1: SamplebySample; 0:InitalFirst";
constexpr const char* kSpillComment = "SpillCorrection, 1: Active; 0:Inactive";

// The capture mode comments of the file: two modes, or the four of the automatic ones.
constexpr int kTwoModes = 2;
// Back weighing, totaling and differential weighing pass four, density and formulation pass two,
// and dynamic weighing writes no capture mode. The count serves the export; the readers below do
// not take it.
constexpr int kFourModes = 4;

// The difference decimal places belong to a percentage: only a unit set beyond the
// weight alone (1) has them.
bool HasPercentages(uint8_t differenceUnit) { return differenceUnit > 1; }

// A temperature of density: 0.0 for a text that is no number, said without the text.
double Temperature(const std::string& text, const char* name) {
  double value = 0;
  // The number counts only when ParseDecimal returns true. Whatever it leaves in value after a
  // failure is not used, because the last line returns its own 0.0.
  if (ParseDecimal(text, value)) return value;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s: %s is no number, 0.0 is stored",
                               C::kGroupName, name);
  return 0.0;
}

// Reads the difference unit, then its decimal places against the unit just read.
template <typename Record>
void ReadDifference(const UTL_XmlNode_C& main, Record& settings) {
  int32_t value = 0;
  // The unit keeps the low 8 bits of the number: 258 is stored as 2 and from then on counts as a
  // unit with percentages.
  if (ReadInt(main, "DifferenceUnit", value)) settings.differenceUnit = static_cast<uint8_t>(value);
  // Judged on the unit in the record, not on the file: without a DifferenceUnit element the stored
  // unit decides. With unit 1 a DecimalPlaces element is passed over and the stored places stay.
  // Reading the places before the unit would test them against the old unit.
  if (HasPercentages(settings.differenceUnit) && ReadInt(main, "DecimalPlaces", value)) settings.decimalPlaces = value;
}
}  // namespace

// ---- density ----

void C::createDensityApplicationStructure(UTL_XmlNode_C& group) {
  // Temperatures go out with one decimal place and liquid densities with five, so a value that is
  // exported and imported again can come back shorter: a density of 0.9982041 is written as
  // 0.99820.
  APP_DensityData_ST settings{};
  UTL_XmlNode_C application;
  // The order of the two tests matters: when Current returns false, the || stops before
  // BuildEmptyNode, and the group gets no empty Density element.
  if (!Current(kDensity.settings, settings) || !group.BuildEmptyNode(application, "Density")) return;
  UTL_XmlNode_C main;
  (void)application.BuildEmptyNode(main, "MainConfiguration");
  (void)main.BuildIntNode("DeterminationType", settings.determinationType);
  (void)main.BuildIntNode("DensityResult", settings.decimalPlaces);
  createMainUnitStructure(main, settings.general.mainUnit);
  (void)main.BuildStringNodeWithSimpleAttribute("AuxiliaryLiquid", Text(settings.auxiliaryLiquidName),
                                                "AuxiliaryLiquidType", std::to_string(settings.auxiliaryLiquidType));
  (void)main.BuildStringNode("Temperature1", FixedNotation(settings.temperature, 1));
  (void)main.BuildStringNode("AuxiliaryLiquidDensity1", FixedNotation(settings.auxiliaryLiquidDensity, 5));
  (void)main.BuildStringNode("Temperature2", FixedNotation(settings.customTemperature, 1));
  (void)main.BuildStringNode("AuxiliaryLiquidDensity2", FixedNotation(settings.customAuxiliaryLiquidDensity, 5));
  // The identification format is held under its own key, apart from the settings record, and hangs
  // below the application node rather than below MainConfiguration.
  writeIDFormat(application, kDensity.identifications);
  UTL_XmlNode_C configuration;
  (void)application.BuildEmptyNode(configuration, "WeighingConfiguration");
  createWeighingProfileStructure(configuration, settings.general.weighingProfileIndex);
  createWeightCaptureModeStructure(configuration, static_cast<int>(settings.general.captureMode), kTwoModes);
  writeSeriesStatistics(configuration, settings.general);
  // The import passes the same three flags to readReports. Writer and reader have to be changed
  // together here, or a part of the report layout is written that the import does not look for.
  writeReports(application, kDensity.reports, {false, true, false});
}

// Works on a copy of the staged record, so an element the file lacks keeps its staged value. The
// copy goes back to the stage in one piece after the weighing configuration, and the report layout
// follows as a record of its own.
void C::readDensityApplicationStructure(const UTL_XmlNode_C& group, EXP_ImportStage_C& stage) {
  APP_DensityData_ST settings{};
  UTL_XmlNode_C application;
  if (!stage.GetUserDataAs(kDensity.settings, settings) || !group.GetNodeByName(application, "Density")) return;
  UTL_XmlNode_C node;
  if (application.GetNodeByName(node, "MainConfiguration")) {
    int32_t value = 0;
    if (ReadInt(node, "DeterminationType", value)) settings.determinationType = value;
    if (ReadInt(node, "DensityResult", value)) settings.decimalPlaces = value;
    readMainUnitStructure(node, settings.general);
    std::string text;
    Attributes attributes;
    if (node.GetValueWithAttributeByName("AuxiliaryLiquid", text, attributes)) {
      // The type comes from the first attribute by its position, not its name. An element without
      // attributes gives null here, and the && keeps it from being dereferenced; a type that is no
      // integer keeps the stored one.
      if (const std::string* type = At(attributes, 0);
          type != nullptr && ReadIntText(*type, "AuxiliaryLiquidType", value))
        settings.auxiliaryLiquidType = value;
      // An empty text clears the name.
      PutText(settings.auxiliaryLiquidName, kLiquidNameBytes, text);
    }
    // A temperature that is no number is 0.0; a density that is none keeps the stored one.
    if (node.GetValueByName("Temperature1", text)) settings.temperature = Temperature(text, "Temperature1");
    if (node.GetValueByName("Temperature2", text)) settings.customTemperature = Temperature(text, "Temperature2");
    // Shared by both densities, but copied to a field only after a successful read of that same
    // element, so the first density cannot slip into the second field.
    double density = 0;
    if (node.GetValueByName("AuxiliaryLiquidDensity1", text) &&
        ReadDoubleText(text, "AuxiliaryLiquidDensity1", density))
      settings.auxiliaryLiquidDensity = density;
    if (node.GetValueByName("AuxiliaryLiquidDensity2", text) &&
        ReadDoubleText(text, "AuxiliaryLiquidDensity2", density))
      settings.customAuxiliaryLiquidDensity = density;
  }
  // This writes to the stage itself and does not wait for the settings, which are still in the
  // local copy at this point.
  readIDFormatStructure(application, kDensity.identifications, stage);
  if (application.GetNodeByName(node, "WeighingConfiguration")) {
    // An output that readWeighingConfiguration requires. Neither it nor the return value is looked
    // at here; what density keeps is in settings.general.
    int32_t mode = 0;
    (void)readWeighingConfiguration(node, settings.general, mode, {false, true, true, true});
  }
  (void)stage.SetUserDataAs(kDensity.settings, settings);
  APP_ReportsContextualData_ST reports{};
  // Three conditions for one write: the stage has the report record, and readReports accepts what
  // the file says. If either says no, the staged layout stays as it was, while the settings staged
  // above are kept.
  if (stage.GetUserDataAs(kDensity.reports, reports) && readReports(application, reports, {false, true, false}, stage))
    (void)stage.SetUserDataAs(kDensity.reports, reports);
}

// ---- formulation ----

void C::createFormulationApplicationStructure(UTL_XmlNode_C& group) {
  // Formulation has no record type of its own: the general settings are the whole of it. It has no
  // preset tare either, so writeAutomation gets 0 in place of the item, and the reader passes a
  // null pointer.
  APP_GeneralSetting_ST settings{};
  UTL_XmlNode_C application;
  if (!Current(kFormulation.settings, settings) || !group.BuildEmptyNode(application, "Formulation")) return;
  UTL_XmlNode_C main;
  (void)application.BuildEmptyNode(main, "MainConfiguration");
  createMainUnitStructure(main, settings.mainUnit);
  writeIDFormat(application, kFormulation.identifications);
  UTL_XmlNode_C configuration;
  (void)application.BuildEmptyNode(configuration, "WeighingConfiguration");
  createWeighingProfileStructure(configuration, settings.weighingProfileIndex);
  createWeightCaptureModeStructure(configuration, static_cast<int>(settings.captureMode), kTwoModes);
  // The automatic zero alone: empty on an approved balance.
  writeAutomation(application, settings, 0, {false, false});
  // These four flags are repeated in the call of readReports on import.
  writeReports(application, kFormulation.reports, {false, false, false, false});
}

// Keeps as much as it can: the identification format is staged at once, the settings after the
// automation, and the report layout last and only if it is accepted.
void C::readFormulationApplicationStructure(const UTL_XmlNode_C& group, EXP_ImportStage_C& stage) {
  APP_GeneralSetting_ST settings{};
  UTL_XmlNode_C application;
  if (!stage.GetUserDataAs(kFormulation.settings, settings) || !group.GetNodeByName(application, "Formulation")) return;
  UTL_XmlNode_C node;
  if (application.GetNodeByName(node, "MainConfiguration")) readMainUnitStructure(node, settings);
  readIDFormatStructure(application, kFormulation.identifications, stage);
  if (application.GetNodeByName(node, "WeighingConfiguration")) {
    int32_t mode = 0;
    (void)readWeighingConfiguration(node, settings, mode, {false, true, false, false});
  }
  // Looked up below the application node, so it is read even when the file has no
  // WeighingConfiguration. The null pointer says that there is no preset tare to fill.
  readAutomation(application, settings, nullptr, {false, false});
  // Before the report layout is looked at.
  (void)stage.SetUserDataAs(kFormulation.settings, settings);
  APP_ReportsContextualData_ST reports{};
  if (stage.GetUserDataAs(kFormulation.reports, reports) &&
      readReports(application, reports, {false, false, false, false}, stage))
    (void)stage.SetUserDataAs(kFormulation.reports, reports);
}

// ---- dynamic weighing ----

void C::createDynamicWeighingApplicationStructure(UTL_XmlNode_C& group) {
  APP_DynamicWeighingData_ST settings{};
  UTL_XmlNode_C application;
  // Without a stored record the function ends before the node is built, so no empty
  // DynamicWeighing element appears.
  if (!Current(kDynamicWeighing.settings, settings) || !group.BuildEmptyNode(application, "DynamicWeighing")) return;
  UTL_XmlNode_C main;
  (void)application.BuildEmptyNode(main, "MainConfiguration");
  (void)main.BuildIntNode("MeasurementDuration", settings.measureDuration);
  (void)main.BuildIntNode("StartMode", settings.startMode);
  createMainUnitStructure(main, settings.general.mainUnit);
  writeIDFormat(application, kDynamicWeighing.identifications);
  UTL_XmlNode_C configuration;
  (void)application.BuildEmptyNode(configuration, "WeighingConfiguration");
  std::string unit;
  // The info weight needs the unit as text. If UnitName finds none, the export of this application
  // ends here: the main configuration and the identification format are already in the file, while
  // the weighing profile, the statistics, the automation and the reports are left out.
  if (!UnitName(settings.general.secondaryUnit, "createDynamicWeighingApplicationStructure", unit)) return;
  // No capture mode: the measurement decides when a weight is taken.
  createInfoWeightStructure(configuration, unit, Digit(settings.general.secondaryUnitOn));
  createWeighingProfileStructure(configuration, settings.general.weighingProfileIndex);
  writeSeriesStatistics(configuration, settings.general);
  // The one application here that hands over a sample tare. It belongs to the dynamic weighing
  // record, whereas the preset tare is named by a key of its own.
  writeAutomation(application, settings.general, kDynamicWeighing.presetTare, {true, false}, &settings.sampleTare);
  writeReports(application, kDynamicWeighing.reports, {false, false, true});
}

// Settings, preset tare and report layout are staged together at the end or not at all. Each early
// return before that drops the local copies, and what remains of the import is the identification
// format.
void C::readDynamicWeighingApplicationStructure(const UTL_XmlNode_C& group, EXP_ImportStage_C& stage) {
  APP_DynamicWeighingData_ST settings{};
  UTL_XmlNode_C application;
  if (!stage.GetUserDataAs(kDynamicWeighing.settings, settings) || !group.GetNodeByName(application, "DynamicWeighing"))
    return;
  UTL_XmlNode_C node;
  if (application.GetNodeByName(node, "MainConfiguration")) {
    int32_t value = 0;
    // The low 16 bits, as the field holds them.
    if (ReadInt(node, "MeasurementDuration", value)) settings.measureDuration = static_cast<uint16_t>(value);
    // Stored at its full width, unlike the duration above, where 65546 would become 10.
    if (ReadInt(node, "StartMode", value)) settings.startMode = value;
    readMainUnitStructure(node, settings.general);
  }
  // Has to stand before the returns below, as it is the part that is kept when they are taken.
  readIDFormatStructure(application, kDynamicWeighing.identifications, stage);
  if (application.GetNodeByName(node, "WeighingConfiguration")) {
    int32_t mode = 0;
    (void)readWeighingConfiguration(node, settings.general, mode, {true, false, true, true});
  }
  APP_GeneralSetting_PresetTare_ST presetTare{};
  APP_ReportsContextualData_ST reports{};
  // No preset tare record, no import of the settings: the values read so far are in the local copy
  // and go with it.
  if (!stage.GetUserDataAs(kDynamicWeighing.presetTare, presetTare)) return;
  // Fills three places in one pass: the general settings, the preset tare and the sample tare. It
  // therefore has to run before any of them is staged.
  readAutomation(application, settings.general, &presetTare, {true, false}, &settings.sampleTare);
  // Without a report layout only the identification format is kept.
  if (!stage.GetUserDataAs(kDynamicWeighing.reports, reports) ||
      !readReports(application, reports, {false, false, true}, stage))
    return;
  (void)stage.SetUserDataAs(kDynamicWeighing.presetTare, presetTare);
  (void)stage.SetUserDataAs(kDynamicWeighing.settings, settings);
  (void)stage.SetUserDataAs(kDynamicWeighing.reports, reports);
}

// ---- back weighing ----

void C::createBackWeighingApplicationStructure(UTL_XmlNode_C& group) {
  // The file gets DecimalPlaces only for a difference unit above 1. With unit 0 or 1 the element
  // is missing, and a later import leaves the places of the receiving balance alone.
  APP_BackWeighingData_ST settings{};
  UTL_XmlNode_C application;
  if (!Current(kBackWeighing.settings, settings) || !group.BuildEmptyNode(application, "BackWeighing")) return;
  UTL_XmlNode_C main;
  (void)application.BuildEmptyNode(main, "MainConfiguration");
  (void)main.BuildComment(kTareContainerComment);
  (void)main.BuildBoolNode("TareContainer", settings.tareContainer != 0);
  (void)main.BuildIntNode("DifferenceUnit", settings.differenceUnit);
  if (HasPercentages(settings.differenceUnit)) (void)main.BuildIntNode("DecimalPlaces", settings.decimalPlaces);
  // An integer here, 1 unsigned; differential weighing's is a switch.
  (void)main.BuildIntNode("DifferenceValue", settings.differenceValue);
  createMainUnitStructure(main, settings.general.mainUnit);
  writeIDFormat(application, kBackWeighing.identifications);
  UTL_XmlNode_C configuration;
  (void)application.BuildEmptyNode(configuration, "WeighingConfiguration");
  createWeighingProfileStructure(configuration, settings.general.weighingProfileIndex);
  // The enumeration is cast to int here because the common writer takes the mode as a plain
  // number.
  createWeightCaptureModeStructure(configuration, static_cast<int>(settings.general.captureMode), kFourModes);
  writeSeriesStatistics(configuration, settings.general);
  writeAutomation(application, settings.general, kBackWeighing.presetTare, {false, false});
  writeReports(application, kBackWeighing.reports, {false, true, true});
}

// Settings and preset tare go to the stage as a pair, before the report layout is read. Unlike
// dynamic weighing and totaling, a refused layout does not cost the settings.
void C::readBackWeighingApplicationStructure(const UTL_XmlNode_C& group, EXP_ImportStage_C& stage) {
  APP_BackWeighingData_ST settings{};
  UTL_XmlNode_C application;
  if (!stage.GetUserDataAs(kBackWeighing.settings, settings) || !group.GetNodeByName(application, "BackWeighing"))
    return;
  UTL_XmlNode_C node;
  if (application.GetNodeByName(node, "MainConfiguration")) {
    ReadBool(node, "TareContainer", settings.tareContainer);
    // Takes both DifferenceUnit and DecimalPlaces, in that order.
    ReadDifference(node, settings);
    int32_t value = 0;
    if (ReadInt(node, "DifferenceValue", value)) settings.differenceValue = value;
    readMainUnitStructure(node, settings.general);
  }
  readIDFormatStructure(application, kBackWeighing.identifications, stage);
  if (application.GetNodeByName(node, "WeighingConfiguration")) {
    int32_t mode = 0;
    (void)readWeighingConfiguration(node, settings.general, mode, {false, true, true, true});
  }
  APP_GeneralSetting_PresetTare_ST presetTare{};
  // Leaving here keeps the identification format alone, since the settings are staged further down
  // together with the preset tare.
  if (!stage.GetUserDataAs(kBackWeighing.presetTare, presetTare)) return;
  readAutomation(application, settings.general, &presetTare, {false, false});
  // With or without a report layout.
  (void)stage.SetUserDataAs(kBackWeighing.presetTare, presetTare);
  (void)stage.SetUserDataAs(kBackWeighing.settings, settings);
  APP_ReportsContextualData_ST reports{};
  // The result of readReports is dropped on purpose: the record is staged in whatever state the
  // reading left it. Density and formulation stage it only after a true result.
  if (stage.GetUserDataAs(kBackWeighing.reports, reports)) {
    (void)readReports(application, reports, {false, true, true}, stage);
    (void)stage.SetUserDataAs(kBackWeighing.reports, reports);
  }
}

// ---- totaling ----

void C::createTotalingApplicationStructure(UTL_XmlNode_C& group) {
  // Like formulation, totaling lives in the general settings alone, but it does have a preset tare
  // under a key of its own.
  APP_GeneralSetting_ST settings{};
  UTL_XmlNode_C application;
  if (!Current(kTotaling.settings, settings) || !group.BuildEmptyNode(application, "Totaling")) return;
  UTL_XmlNode_C main;
  (void)application.BuildEmptyNode(main, "MainConfiguration");
  createMainUnitStructure(main, settings.mainUnit);
  writeIDFormat(application, kTotaling.identifications);
  UTL_XmlNode_C configuration;
  (void)application.BuildEmptyNode(configuration, "WeighingConfiguration");
  createWeighingProfileStructure(configuration, settings.weighingProfileIndex);
  createWeightCaptureModeStructure(configuration, static_cast<int>(settings.captureMode), kFourModes);
  writeAutomation(application, settings, kTotaling.presetTare, {true, false});
  writeReports(application, kTotaling.reports, {false, false, false, false});
}

// The same all-or-nothing end as dynamic weighing: after the identification format, nothing is
// staged until the preset tare record and the report layout have both been obtained.
void C::readTotalingApplicationStructure(const UTL_XmlNode_C& group, EXP_ImportStage_C& stage) {
  APP_GeneralSetting_ST settings{};
  UTL_XmlNode_C application;
  if (!stage.GetUserDataAs(kTotaling.settings, settings) || !group.GetNodeByName(application, "Totaling")) return;
  UTL_XmlNode_C node;
  if (application.GetNodeByName(node, "MainConfiguration")) readMainUnitStructure(node, settings);
  readIDFormatStructure(application, kTotaling.identifications, stage);
  if (application.GetNodeByName(node, "WeighingConfiguration")) {
    int32_t mode = 0;
    (void)readWeighingConfiguration(node, settings, mode, {false, true, false, false});
  }
  APP_GeneralSetting_PresetTare_ST presetTare{};
  APP_ReportsContextualData_ST reports{};
  // Must come before readAutomation, which changes this record in place; a record that was not
  // loaded would be staged with zeros for everything the file does not name.
  if (!stage.GetUserDataAs(kTotaling.presetTare, presetTare)) return;
  readAutomation(application, settings, &presetTare, {true, false});
  // The info weight of the results is taken when a file has it, though the export
  // writes none.
  if (!stage.GetUserDataAs(kTotaling.reports, reports) ||
      !readReports(application, reports, {false, false, true, false}, stage))
    return;
  (void)stage.SetUserDataAs(kTotaling.presetTare, presetTare);
  (void)stage.SetUserDataAs(kTotaling.settings, settings);
  (void)stage.SetUserDataAs(kTotaling.reports, reports);
}

// ---- differential weighing ----

void C::createDifferentialWeighingApplicationStructure(UTL_XmlNode_C& group) {
  // DifferenceValue is written as a switch here, so any stored number other than 0 comes out as
  // on. The places follow the same rule as in back weighing.
  APP_DifferentialWeighingData_ST settings{};
  UTL_XmlNode_C application;
  if (!Current(kDifferentialWeighing.settings, settings) || !group.BuildEmptyNode(application, "DifferentialWeighing"))
    return;
  UTL_XmlNode_C main;
  (void)application.BuildEmptyNode(main, "MainConfiguration");
  (void)main.BuildIntNode("Samples", settings.sampleNumber);
  (void)main.BuildIntNode("Backweighings", settings.backWeighingNumber);
  (void)main.BuildComment(kSequenceComment);
  (void)main.BuildIntNode("WeighingSequence", settings.weighSequence);
  (void)main.BuildComment(kSpillComment);
  (void)main.BuildBoolNode("SpillCorrection", settings.spillCorrection != 0);
  (void)main.BuildComment(kTareContainerComment);
  (void)main.BuildBoolNode("TareContainer", settings.tareContainer != 0);
  (void)main.BuildIntNode("DifferenceUnit", settings.differenceUnit);
  if (HasPercentages(settings.differenceUnit)) (void)main.BuildIntNode("DecimalPlaces", settings.decimalPlaces);
  (void)main.BuildBoolNode("DifferenceValue", settings.differenceValue != 0);
  createMainUnitStructure(main, settings.general.mainUnit);
  writeIDFormat(application, kDifferentialWeighing.identifications);
  UTL_XmlNode_C configuration;
  (void)application.BuildEmptyNode(configuration, "WeighingConfiguration");
  createWeighingProfileStructure(configuration, settings.general.weighingProfileIndex);
  createWeightCaptureModeStructure(configuration, static_cast<int>(settings.general.captureMode), kFourModes);
  // The extra false is given for differential weighing alone; the other callers in these functions
  // leave that parameter at its default.
  writeSeriesStatistics(configuration, settings.general, false);
  writeAutomation(application, settings.general, kDifferentialWeighing.presetTare, {false, false});
  writeReports(application, kDifferentialWeighing.reports, {false, true, false});
}

// Follows back weighing: settings and preset tare are staged as a pair, then the report layout,
// whatever readReports returns.
void C::readDifferentialWeighingApplicationStructure(const UTL_XmlNode_C& group, EXP_ImportStage_C& stage) {
  APP_DifferentialWeighingData_ST settings{};
  UTL_XmlNode_C application;
  if (!stage.GetUserDataAs(kDifferentialWeighing.settings, settings) ||
      !group.GetNodeByName(application, "DifferentialWeighing"))
    return;
  UTL_XmlNode_C node;
  if (application.GetNodeByName(node, "MainConfiguration")) {
    int32_t value = 0;
    // The low 8 bits, as the fields hold them.
    if (ReadInt(node, "Samples", value)) settings.sampleNumber = static_cast<uint8_t>(value);
    // The cut is a plain conversion to one byte, without a limit: 300 is stored as 300 - 256 = 44.
    // The weighing sequence below is stored uncut.
    if (ReadInt(node, "Backweighings", value)) settings.backWeighingNumber = static_cast<uint8_t>(value);
    if (ReadInt(node, "WeighingSequence", value)) settings.weighSequence = value;
    ReadBool(node, "SpillCorrection", settings.spillCorrection);
    ReadBool(node, "TareContainer", settings.tareContainer);
    // The shared template works here because this record has the same two member names,
    // differenceUnit and decimalPlaces, as back weighing's.
    ReadDifference(node, settings);
    ReadBool(node, "DifferenceValue", settings.differenceValue);
    readMainUnitStructure(node, settings.general);
  }
  readIDFormatStructure(application, kDifferentialWeighing.identifications, stage);
  if (application.GetNodeByName(node, "WeighingConfiguration")) {
    int32_t mode = 0;
    (void)readWeighingConfiguration(node, settings.general, mode, {false, true, true, false});
  }
  APP_GeneralSetting_PresetTare_ST presetTare{};
  // Without this record the settings read above are dropped as well, and the import keeps the
  // identification format.
  if (!stage.GetUserDataAs(kDifferentialWeighing.presetTare, presetTare)) return;
  readAutomation(application, settings.general, &presetTare, {false, false});
  // With or without a report layout.
  (void)stage.SetUserDataAs(kDifferentialWeighing.presetTare, presetTare);
  (void)stage.SetUserDataAs(kDifferentialWeighing.settings, settings);
  APP_ReportsContextualData_ST reports{};
  if (stage.GetUserDataAs(kDifferentialWeighing.reports, reports)) {
    // The info weight of the results is taken when a file has it, though the export
    // writes none.
    (void)readReports(application, reports, {false, true, true}, stage);
    (void)stage.SetUserDataAs(kDifferentialWeighing.reports, reports);
  }
}

}  // namespace BalanceBusiness
