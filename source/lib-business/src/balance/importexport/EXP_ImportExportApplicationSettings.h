#pragma once
// The settings group "ApplicationSettings": one element per weighing application with
// its main values, identification format, weighing configuration, automation and report
// layout, and the sub-structures the applications share. Static; runs on the export or
// import thread, one at a time.
//
// An application whose series is open (its pause flag set) keeps its settings. The
// applications with a target (basic weighing, piece counting, check weighing) stage
// their items only when their element holds a report layout and the target and
// tolerances (piece counting: also the reference) fit the weighing range, so each is
// imported whole or not at all. The others check no range and stage as they read, each
// in its own order: the identification format at once, then density and formulation
// their settings before the report layout, dynamic weighing and totaling their
// settings only with a report layout, back and differential weighing their settings in
// every case. Texts are cut to their fields at a whole character; a unit of 32 or more
// is never written. Weighing profile, capture mode, acceptance range, numbers of
// samples and back-weighings and decimal places are stored as the file gives them:
// their users bound them.

#include <cstdint>
#include <string>

#include "weighing/WP_WeighingTypes.h"
#include "xml/UTL_XmlNode.h"

namespace BalanceBusiness {

class EXP_ImportStage_C;
struct APP_AppIdentificationsData_ST;
struct APP_GeneralSetting_PresetTare_ST;
struct APP_GeneralSetting_ST;
struct APP_ReportsContextualData_ST;
struct APP_TargetTolerancesData_ST;

class EXP_ImportExportApplicationSettings_C {
 public:
  static constexpr const char* kGroupName = "ApplicationSettings";

  // 0, or 1 when the group element cannot be appended to root.
  [[nodiscard]] static int exportSettings(Utilities::UTL_XmlNode_C& root);
  // Reads the group under root into the stage; 0, or 1 when root has no such group.
  [[nodiscard]] static int importSettings(const Utilities::UTL_XmlNode_C& root, EXP_ImportStage_C& stage);

  // The applications in the group's order: each writer appends its element to the
  // group from the current user data, each reader reads it into the stage.
  static void createBasicWeighingApplicationStructure(Utilities::UTL_XmlNode_C& group);
  static void readBasicWeighingApplicationStructure(const Utilities::UTL_XmlNode_C& group, EXP_ImportStage_C& stage);
  static void createPieceCountingApplicationStructure(Utilities::UTL_XmlNode_C& group);
  static void readPieceCountingApplicationStructure(const Utilities::UTL_XmlNode_C& group, EXP_ImportStage_C& stage);
  static void createDensityApplicationStructure(Utilities::UTL_XmlNode_C& group);
  static void readDensityApplicationStructure(const Utilities::UTL_XmlNode_C& group, EXP_ImportStage_C& stage);
  static void createCheckWeighingApplicationStructure(Utilities::UTL_XmlNode_C& group);
  static void readCheckWeighingApplicationStructure(const Utilities::UTL_XmlNode_C& group, EXP_ImportStage_C& stage);
  static void createFormulationApplicationStructure(Utilities::UTL_XmlNode_C& group);
  static void readFormulationApplicationStructure(const Utilities::UTL_XmlNode_C& group, EXP_ImportStage_C& stage);
  static void createDynamicWeighingApplicationStructure(Utilities::UTL_XmlNode_C& group);
  static void readDynamicWeighingApplicationStructure(const Utilities::UTL_XmlNode_C& group, EXP_ImportStage_C& stage);
  static void createBackWeighingApplicationStructure(Utilities::UTL_XmlNode_C& group);
  static void readBackWeighingApplicationStructure(const Utilities::UTL_XmlNode_C& group, EXP_ImportStage_C& stage);
  static void createTotalingApplicationStructure(Utilities::UTL_XmlNode_C& group);
  static void readTotalingApplicationStructure(const Utilities::UTL_XmlNode_C& group, EXP_ImportStage_C& stage);
  static void createDifferentialWeighingApplicationStructure(Utilities::UTL_XmlNode_C& group);
  static void readDifferentialWeighingApplicationStructure(const Utilities::UTL_XmlNode_C& group,
                                                           EXP_ImportStage_C& stage);

  // The shared sub-structures. A writer with a unit of 32 or more logs it and writes
  // nothing; a reader leaves every field whose element or attribute is missing.
  static void createMainUnitStructure(Utilities::UTL_XmlNode_C& node, Utilities::WP_UNIT_tUnit unit);
  // Only a name that the first display unit can be set to.
  static void readMainUnitStructure(const Utilities::UTL_XmlNode_C& node, APP_GeneralSetting_ST& record);
  static void createTargetTolerancesStructure(Utilities::UTL_XmlNode_C& node, APP_TargetTolerancesData_ST record);
  static void createIDFormatStructure(Utilities::UTL_XmlNode_C& application,
                                      const APP_AppIdentificationsData_ST& record);
  // Reads "IDFormat" of the application element into item and stages the item, found
  // or not.
  static void readIDFormatStructure(const Utilities::UTL_XmlNode_C& application, uint16_t item,
                                    EXP_ImportStage_C& stage);
  static void createInfoWeightStructure(Utilities::UTL_XmlNode_C& node, const std::string& text,
                                        const std::string& switchText);
  static void createWeighingProfileStructure(Utilities::UTL_XmlNode_C& node, int profile);
  // variant 2, 4 or 5 picks the comment listing the modes; any other writes none.
  static void createWeightCaptureModeStructure(Utilities::UTL_XmlNode_C& node, int mode, int variant);
  static void createMeasurementSeriesStructure(Utilities::UTL_XmlNode_C& node, bool on);
  static void createStatisticalCalculationsStructure(Utilities::UTL_XmlNode_C& node, bool on);
  static void createAcceptanceRangeStructure(Utilities::UTL_XmlNode_C& node, bool on, uint16_t value);
  // Nothing on an approved balance.
  static void createAutomaticZeroStructure(Utilities::UTL_XmlNode_C& node, const APP_GeneralSetting_ST& record);
  // node: the "Automation" element. A value outside the weighing range clears the value
  // and keeps the rest.
  static void readAutomaticZeroStructure(const Utilities::UTL_XmlNode_C& node, APP_GeneralSetting_ST& record);
  static void createPresetTareStructure(Utilities::UTL_XmlNode_C& node, const APP_GeneralSetting_PresetTare_ST& record);
  // node: the "Automation" element. A value outside the weighing range keeps it all.
  static void readPresetTareStructure(const Utilities::UTL_XmlNode_C& node, APP_GeneralSetting_PresetTare_ST& record);
  static void createRecallStructure(Utilities::UTL_XmlNode_C& node, const APP_GeneralSetting_ST& record);
  static void createHeaderAndFooterStructure(Utilities::UTL_XmlNode_C& node, APP_ReportsContextualData_ST record);
  static void createBalanceInformationStructure(Utilities::UTL_XmlNode_C& node, APP_ReportsContextualData_ST record);
  static void createQualityInformationStructure(Utilities::UTL_XmlNode_C& node, APP_ReportsContextualData_ST record,
                                                bool toleranceState);
  static void createTaskInformationStructure(Utilities::UTL_XmlNode_C& node, APP_ReportsContextualData_ST record,
                                             bool measurementDetails);
  static void createResultDetailInformationStructure(Utilities::UTL_XmlNode_C& node,
                                                     APP_ReportsContextualData_ST record, bool infoWeight);

  EXP_ImportExportApplicationSettings_C() = delete;

 private:
  // How a target text reads: a weight (rounded to the balance when the file shows more
  // decimal places) or a whole number of pieces.
  enum class TargetForm { kWeight, kPieces };
  // The report switches that an application writes (or reads) beyond the common ones;
  // formulation and totaling have no task information at all.
  struct ReportFlags {
    bool toleranceState;
    bool measurementDetails;
    bool infoWeight;
    bool taskInformation = true;
  };
  // What an application's weighing configuration holds besides the weighing profile.
  struct ConfigurationParts {
    bool infoWeight;
    bool captureMode;
    bool seriesStatistics;
    bool measurementSeries;  // within the series statistics
  };
  static constexpr ConfigurationParts kWholeConfiguration{true, true, true, true};
  // What an application's automation holds besides the automatic zero.
  struct AutomationParts {
    bool automaticTare;
    bool recall;
  };

  // Writing what the applications write alike: the identification item, the weighing
  // configuration (false, and nothing written, for an info-weight unit of 32 or more),
  // the automation with the preset-tare item, the five report structures.
  static void writeIDFormat(Utilities::UTL_XmlNode_C& application, uint16_t item);
  [[nodiscard]] static bool writeWeighingConfiguration(Utilities::UTL_XmlNode_C& configuration,
                                                       const APP_GeneralSetting_ST& general, int variant,
                                                       const char* function);
  static void writeSeriesStatistics(Utilities::UTL_XmlNode_C& configuration, const APP_GeneralSetting_ST& general,
                                    bool measurementSeries = true);
  // presetTareItem 0: none; sampleTare, dynamic weighing's switch, first when given.
  static void writeAutomation(Utilities::UTL_XmlNode_C& application, const APP_GeneralSetting_ST& general,
                              uint16_t presetTareItem, AutomationParts parts, const uint8_t* sampleTare = nullptr);
  static void writeReports(Utilities::UTL_XmlNode_C& application, uint16_t item, ReportFlags flags);

  // Reading it: the target and tolerances below node; the weighing configuration, with
  // the capture mode the file gave (mode, true) for the interval of basic weighing; the
  // automation; the report layout (false when the element has none).
  static void readTargetTolerancesStructure(const Utilities::UTL_XmlNode_C& node, APP_TargetTolerancesData_ST& record,
                                            TargetForm form);
  static bool readWeighingConfiguration(const Utilities::UTL_XmlNode_C& configuration, APP_GeneralSetting_ST& general,
                                        int32_t& mode, ConfigurationParts parts = kWholeConfiguration);
  static void readSeriesStatistics(const Utilities::UTL_XmlNode_C& configuration, APP_GeneralSetting_ST& general,
                                   bool measurementSeries = true);
  // presetTare and sampleTare null: the application has none.
  static void readAutomation(const Utilities::UTL_XmlNode_C& application, APP_GeneralSetting_ST& general,
                             APP_GeneralSetting_PresetTare_ST* presetTare, AutomationParts parts,
                             uint8_t* sampleTare = nullptr);
  [[nodiscard]] static bool readReports(const Utilities::UTL_XmlNode_C& application,
                                        APP_ReportsContextualData_ST& record, ReportFlags flags,
                                        const EXP_ImportStage_C& stage);
};

}  // namespace BalanceBusiness
