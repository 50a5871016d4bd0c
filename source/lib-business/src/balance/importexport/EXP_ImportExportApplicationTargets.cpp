// The applications of the group with a target and tolerances: basic weighing, piece
// counting and check weighing. Each reader stages its items only when the element holds
// a report layout and the target, the tolerances and (piece counting) the reference
// fit the weighing range; then all four, in its own order.

#include <cstring>
#include <memory>
#include <string>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/applicationbase/APP_CaptureMode.h"
#include "balance/importexport/EXP_ApplicationSettingsForms.h"
#include "balance/importexport/EXP_ImportExportApplicationSettings.h"
#include "balance/importexport/EXP_ImportStage.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/utils/UTL_DataOwner.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/importexport/EXP_ImportExportApplicationTargets";

using C = EXP_ImportExportApplicationSettings_C;
using Utilities::UTL_XmlNode_C;
using namespace ApplicationForms;

constexpr const char* kActiveComment = "In this segment, 1: Active; 0:Inactive";
constexpr const char* kReferenceComment = "Reference, 0: Default; 1: Manual; 2: Measure";

// Logs the outcome of a range check as 1 or 0 and decides nothing: each reader tests the flag
// itself afterwards. The line is a parameter so that the entry points at the reader and not at
// this helper. The format must hold exactly one conversion, for an int.
void InRange(int line, const char* format, bool inRange) {
  Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_INFO, format, inRange ? 1 : 0);
}
}  // namespace

// ---- basic weighing ----

void C::createBasicWeighingApplicationStructure(UTL_XmlNode_C& group) {
  APP_BasicWeighingData_ST settings{};
  UTL_XmlNode_C application;
  // The user data is fetched before the element is built, so a failed fetch leaves no empty
  // "Weighing" element in the group.
  if (!Current(kBasicWeighing.settings, settings) || !group.BuildEmptyNode(application, "Weighing")) return;
  (void)application.BuildComment(kActiveComment);
  UTL_XmlNode_C main;
  (void)application.BuildEmptyNode(main, "MainConfiguration");
  createMainUnitStructure(main, settings.general.mainUnit);
  createTargetTolerancesStructure(main, settings.targetTolerance);
  writeIDFormat(application, kBasicWeighing.identifications);
  UTL_XmlNode_C configuration;
  (void)application.BuildEmptyNode(configuration, "WeighingConfiguration");
  // An info-weight unit of 32 or more ends the writer here. The element stays in the group without
  // automation and report layout, and the reader stages nothing from it because it demands the
  // layout.
  if (!writeWeighingConfiguration(configuration, settings.general, 5, "createBasicWeighingApplicationStructure"))
    return;
  // The interval is written for the continuous mode only. Its place before the series statistics
  // merely fixes the layout of the file, as the reader finds it by name.
  if (settings.general.captureMode == APP_CAPTURE_MODE_CONTINUOUS)
    (void)configuration.BuildIntNode("IntervalSeconds", settings.publishInterval);
  writeSeriesStatistics(configuration, settings.general);
  writeAutomation(application, settings.general, kBasicWeighing.presetTare, {true, true});
  // In member order: tolerance state yes, measurement details no, info weight yes; task
  // information keeps its default of true. The reader passes the same three values, and the two
  // lists must stay equal, or a switch would be written and not read back.
  writeReports(application, kBasicWeighing.reports, {true, false, true});
}

void C::readBasicWeighingApplicationStructure(const UTL_XmlNode_C& group, EXP_ImportStage_C& stage) {
  APP_BasicWeighingData_ST settings{};
  UTL_XmlNode_C application;
  // The record is filled from the stage first and then overwritten field by field, so whatever the
  // file lacks keeps the value it had. The reading below changes local copies only.
  if (!stage.GetUserDataAs(kBasicWeighing.settings, settings) || !group.GetNodeByName(application, "Weighing")) return;
  UTL_XmlNode_C node;
  if (application.GetNodeByName(node, "MainConfiguration")) {
    readMainUnitStructure(node, settings.general);
    readTargetTolerancesStructure(node, settings.targetTolerance, TargetForm::kWeight);
  }
  if (application.GetNodeByName(node, "WeighingConfiguration")) {
    // Example: the stored mode is continuous and the file holds "IntervalSeconds" 10 but no
    // capture mode. readWeighingConfiguration then returns false and the stored interval stays. If
    // the file also sets the continuous mode, publishInterval becomes 10.
    int32_t mode = 0;
    int32_t interval = 0;
    // The interval belongs to the continuous mode the file sets, not to the stored one.
    if (readWeighingConfiguration(node, settings.general, mode) && mode == APP_CAPTURE_MODE_CONTINUOUS &&
        ReadInt(node, "IntervalSeconds", interval))
      settings.publishInterval = static_cast<uint16_t>(interval);
  }
  APP_GeneralSetting_PresetTare_ST presetTare{};
  APP_ReportsContextualData_ST reports{};
  if (!stage.GetUserDataAs(kBasicWeighing.presetTare, presetTare)) return;
  readAutomation(application, settings.general, &presetTare, {true, true});
  if (!stage.GetUserDataAs(kBasicWeighing.reports, reports) ||
      !readReports(application, reports, {true, false, true}, stage))
    return;
  // The check sees the merged record: a file that changes only the target is judged together with
  // the tolerances already stored.
  const bool inRange = Handlers::ComparativeBasicWeighingTargetEffectiveness(settings.targetTolerance);
  InRange(__LINE__, "inRangeXXXXXXXXXXXXXXXXXXX %d", inRange);
  if (!inRange) return;
  // The first call that changes the stage: it stages the identification item at once. It must stay
  // behind the range check, because a return after it would leave the application half imported.
  readIDFormatStructure(application, kBasicWeighing.identifications, stage);
  (void)stage.SetUserDataAs(kBasicWeighing.reports, reports);
  (void)stage.SetUserDataAs(kBasicWeighing.settings, settings);
  (void)stage.SetUserDataAs(kBasicWeighing.presetTare, presetTare);
}

// ---- piece counting ----

void C::createPieceCountingApplicationStructure(UTL_XmlNode_C& group) {
  APP_PieceCountingData_ST settings{};
  UTL_XmlNode_C application;
  if (!Current(kPieceCounting.settings, settings) || !group.BuildEmptyNode(application, "PieceCounting")) return;
  // Piece counting writes no main unit; the reference comes first instead. The outer "Reference"
  // element holds an inner one of the same name, which carries the mode.
  UTL_XmlNode_C main;
  UTL_XmlNode_C reference;
  (void)application.BuildEmptyNode(main, "MainConfiguration");
  (void)main.BuildEmptyNode(reference, "Reference");
  (void)reference.BuildComment(kReferenceComment);
  (void)reference.BuildIntNode("Reference", settings.reference.referenceMode);
  (void)reference.BuildIntNode("ReferencePCS", settings.reference.pieces);
  (void)reference.BuildStringNode("ReferenceAverageWeight", Text(settings.reference.pieceWeight));
  std::string unit;
  // Without a name for the unit the writer stops before the target and the report layout. The
  // element already begun stays in the group, and the reader stages nothing from it.
  if (!UnitName(settings.reference.unit, "createPieceCountingApplicationStructure", unit)) return;
  (void)reference.BuildStringNode("ReferenceUnit", unit);
  createTargetTolerancesStructure(main, settings.targetTolerance);
  writeIDFormat(application, kPieceCounting.identifications);
  UTL_XmlNode_C configuration;
  (void)application.BuildEmptyNode(configuration, "WeighingConfiguration");
  if (!writeWeighingConfiguration(configuration, settings.general, 4, "createPieceCountingApplicationStructure"))
    return;
  writeSeriesStatistics(configuration, settings.general);
  writeAutomation(application, settings.general, kPieceCounting.presetTare, {true, true});
  writeReports(application, kPieceCounting.reports, {true, false, true});
}

void C::readPieceCountingApplicationStructure(const UTL_XmlNode_C& group, EXP_ImportStage_C& stage) {
  APP_PieceCountingData_ST settings{};
  UTL_XmlNode_C application;
  if (!stage.GetUserDataAs(kPieceCounting.settings, settings) || !group.GetNodeByName(application, "PieceCounting"))
    return;
  UTL_XmlNode_C node;
  if (application.GetNodeByName(node, "MainConfiguration")) {
    UTL_XmlNode_C reference;
    if (node.GetNodeByName(reference, "Reference")) {
      APP_CountingReferenceInfo_ST& r = settings.reference;
      // Both integers pass through this variable, so each is used only when its own ReadInt
      // succeeds. With "Reference" 2 and no "ReferencePCS", the mode becomes 2 and the number of
      // pieces stays as stored, whatever the variable still holds.
      int32_t value = 0;
      if (ReadInt(reference, "Reference", value)) r.referenceMode = value;
      if (ReadInt(reference, "ReferencePCS", value)) r.pieces = static_cast<uint16_t>(value);
      std::string text;
      if (reference.GetValueByName("ReferenceAverageWeight", text)) PutText(r.pieceWeight, kPieceWeightBytes, text);
      if (reference.GetValueByName("ReferenceUnit", text))
        r.unit = PlatformCore::WP_WeighingUnit_I::ParseUnit(text.c_str());
    }
    readTargetTolerancesStructure(node, settings.targetTolerance, TargetForm::kPieces);
  }
  if (application.GetNodeByName(node, "WeighingConfiguration")) {
    // The call needs a variable for the capture mode, but piece counting has no interval that
    // depends on it, so neither the mode nor the result is used.
    int32_t mode = 0;
    (void)readWeighingConfiguration(node, settings.general, mode);
  }
  APP_GeneralSetting_PresetTare_ST presetTare{};
  APP_ReportsContextualData_ST reports{};
  if (!stage.GetUserDataAs(kPieceCounting.presetTare, presetTare)) return;
  readAutomation(application, settings.general, &presetTare, {true, true});
  if (!stage.GetUserDataAs(kPieceCounting.reports, reports) ||
      !readReports(application, reports, {true, false, true}, stage))
    return;
  // The range check takes a BALTypes, since it needs the reference as well as the target, so the
  // whole record is copied into its bytes. This requires a trivially copyable record that fits the
  // buffer. The copy is a snapshot: a field read into settings after it would be staged without
  // having been checked.
  auto value = std::make_unique<BALTypes>();
  std::memcpy(value->bytes, &settings, sizeof settings);
  const bool inRange = Handlers::ComparativePieceCountingWeightEffectiveness(*value);
  InRange(__LINE__, "inRangeYYYYYYYYYYYYYYYYYYYYYY %d", inRange);
  if (!inRange) return;
  // As in basic weighing, staging starts here, and no return may come between this call and the
  // last of the four items.
  readIDFormatStructure(application, kPieceCounting.identifications, stage);
  (void)stage.SetUserDataAs(kPieceCounting.presetTare, presetTare);
  (void)stage.SetUserDataAs(kPieceCounting.reports, reports);
  (void)stage.SetUserDataAs(kPieceCounting.settings, settings);
}

// ---- check weighing ----

void C::createCheckWeighingApplicationStructure(UTL_XmlNode_C& group) {
  APP_CheckWeighingData_ST settings{};
  UTL_XmlNode_C application;
  if (!Current(kCheckWeighing.settings, settings) || !group.BuildEmptyNode(application, "CheckWeighing")) return;
  (void)application.BuildComment(kActiveComment);
  UTL_XmlNode_C main;
  (void)application.BuildEmptyNode(main, "MainConfiguration");
  createMainUnitStructure(main, settings.general.mainUnit);
  // The target and tolerances take the same form as in basic weighing, which lets the reader use
  // the same weight form and the same range check.
  createTargetTolerancesStructure(main, settings.targetTolerance);
  // The empty flag first, unlike every other flagged element.
  (void)main.BuildStringNodeWithMulAttribute(
      "CheckThreshold", std::to_string(settings.threshold),
      {{"IsEmpty", Flag(settings.thresholdEmpty)}, {"IsEnabled", Flag(settings.thresholdOn)}});
  writeIDFormat(application, kCheckWeighing.identifications);
  UTL_XmlNode_C configuration;
  (void)application.BuildEmptyNode(configuration, "WeighingConfiguration");
  if (!writeWeighingConfiguration(configuration, settings.general, 4, "createCheckWeighingApplicationStructure"))
    return;
  writeSeriesStatistics(configuration, settings.general);
  writeAutomation(application, settings.general, kCheckWeighing.presetTare, {true, true});
  writeReports(application, kCheckWeighing.reports, {true, false, true});
}

void C::readCheckWeighingApplicationStructure(const UTL_XmlNode_C& group, EXP_ImportStage_C& stage) {
  APP_CheckWeighingData_ST settings{};
  UTL_XmlNode_C application;
  if (!stage.GetUserDataAs(kCheckWeighing.settings, settings) || !group.GetNodeByName(application, "CheckWeighing"))
    return;
  UTL_XmlNode_C node;
  if (application.GetNodeByName(node, "MainConfiguration")) {
    readMainUnitStructure(node, settings.general);
    readTargetTolerancesStructure(node, settings.targetTolerance, TargetForm::kWeight);
    std::string text;
    // The flags are taken by position and not by name: index 0 is "IsEmpty" and index 1
    // "IsEnabled", the order in which the writer lists them. Changing the order on one side only
    // would swap the two flags without any error.
    Attributes attributes;
    if (node.GetValueWithAttributeByName("CheckThreshold", text, attributes)) {
      ReadFlag(attributes, 0, settings.thresholdEmpty);
      ReadFlag(attributes, 1, settings.thresholdOn);
      int32_t threshold = 0;
      // A text that ReadIntText refuses leaves the stored threshold, while both flags above have
      // already been taken from the file.
      if (ReadIntText(text, "CheckThreshold", threshold)) settings.threshold = threshold;
    }
  }
  if (application.GetNodeByName(node, "WeighingConfiguration")) {
    int32_t mode = 0;
    (void)readWeighingConfiguration(node, settings.general, mode);
  }
  APP_GeneralSetting_PresetTare_ST presetTare{};
  APP_ReportsContextualData_ST reports{};
  if (!stage.GetUserDataAs(kCheckWeighing.presetTare, presetTare)) return;
  readAutomation(application, settings.general, &presetTare, {true, true});
  // Without a report layout the reader ends here, and the target, threshold and switches read so
  // far are dropped with the local copies.
  if (!stage.GetUserDataAs(kCheckWeighing.reports, reports) ||
      !readReports(application, reports, {true, false, true}, stage))
    return;
  // The target and tolerances only: the threshold is not checked.
  const bool inRange = Handlers::ComparativeBasicWeighingTargetEffectiveness(settings.targetTolerance);
  InRange(__LINE__, "inRangeXXXXXXXXXXXXXXXXXXX %d", inRange);
  if (!inRange) return;
  readIDFormatStructure(application, kCheckWeighing.identifications, stage);
  (void)stage.SetUserDataAs(kCheckWeighing.reports, reports);
  (void)stage.SetUserDataAs(kCheckWeighing.settings, settings);
  (void)stage.SetUserDataAs(kCheckWeighing.presetTare, presetTare);
}

}  // namespace BalanceBusiness
