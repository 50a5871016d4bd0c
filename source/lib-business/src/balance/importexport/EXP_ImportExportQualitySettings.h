#pragma once
// The settings group "QualitySettings": the levelling warning and the reminders, the
// three weighing profiles, the test-weight list, the adjustment strategy and both
// adjustments, and the sensitivity, repeatability and eccentricity tests. Static;
// runs on the export or import thread, one at a time.
//
// An approved balance keeps its levelling warning and zero drift compensation and
// takes the strategy as internal adjustment. A profile the host flagged is written
// only in its weighing conditions and never read. The smallest net weight of a profile
// is taken with its switch and unit only when it fits the weighing range; the
// test-weight list only when its single weights do, then all ten entries at once.
// Texts are cut to their fields at a whole character; a unit of 32 or more is never
// written.

#include <cstdint>
#include <string>

#include "xml/UTL_XmlNode.h"

namespace BalanceBusiness {

class EXP_ImportStage_C;

class EXP_ImportExportQualitySettings_C {
 public:
  static constexpr const char* kGroupName = "QualitySettings";

  // 0, or 1 when the group element cannot be appended to root.
  [[nodiscard]] static int exportSettings(Utilities::UTL_XmlNode_C& root);
  // Reads the group under root into the stage; 0, or 1 when root has no such group.
  [[nodiscard]] static int importSettings(const Utilities::UTL_XmlNode_C& root, EXP_ImportStage_C& stage);

  // The parts in the file's order, each from the current user data or into the stage;
  // a part missing from the file leaves its items as they are (the strategy is staged
  // unchanged then).
  static void createQualityStructure(Utilities::UTL_XmlNode_C& group);
  static void readQualityStructure(const Utilities::UTL_XmlNode_C& group, EXP_ImportStage_C& stage);
  static void createWeghingProfilesStructure(Utilities::UTL_XmlNode_C& group);
  static void readWeghingProfilesStructure(const Utilities::UTL_XmlNode_C& group, EXP_ImportStage_C& stage);
  static void createTestWeightStructure(Utilities::UTL_XmlNode_C& group);
  static void readTestWeightStructure(const Utilities::UTL_XmlNode_C& group, EXP_ImportStage_C& stage);
  static void createAdjustmentStrategyStructure(Utilities::UTL_XmlNode_C& adjustmentSetting);
  static void readAdjustmentStrategyStructure(const Utilities::UTL_XmlNode_C& adjustmentSetting,
                                              EXP_ImportStage_C& stage);

  // The adjustments, children of AdjustmentSetting after the strategy. A missing
  // element stores nothing, neither the settings nor the report item. An approved
  // balance plans the internal adjustment and starts it after a temperature change
  // and a power-on whatever a file says.
  static void createInternalAdjustmentStructure(Utilities::UTL_XmlNode_C& adjustmentSetting);
  static void readInternalAdjustmentStructure(const Utilities::UTL_XmlNode_C& adjustmentSetting,
                                              EXP_ImportStage_C& stage);
  static void createExternalAdjustmentStructure(Utilities::UTL_XmlNode_C& adjustmentSetting);
  static void readExternalAdjustmentStructure(const Utilities::UTL_XmlNode_C& adjustmentSetting,
                                              EXP_ImportStage_C& stage);

  // The routine tests, children of the group. A nominal weight is taken only in a mass
  // unit the menu offers and within the range; a limit in percent without the range
  // test, any other with it. A stored unit beyond the list ends the exported element
  // there, logged. Numbers are stored without range checks: the tests bound them.
  static void createSensitivityTestStructure(Utilities::UTL_XmlNode_C& group);
  static void readSensitivityTestStructure(const Utilities::UTL_XmlNode_C& group, EXP_ImportStage_C& stage);
  static void createRepeatabilityTestStructure(Utilities::UTL_XmlNode_C& group);
  static void readRepeatabilityTestStructure(const Utilities::UTL_XmlNode_C& group, EXP_ImportStage_C& stage);
  static void createEccentricityTestStructure(Utilities::UTL_XmlNode_C& group);
  static void readEccentricityTestStructure(const Utilities::UTL_XmlNode_C& group, EXP_ImportStage_C& stage);

  // The report layout the adjustments and routine tests end with, from and into their
  // report item. externalComment picks the comment the external adjustment writes.
  // The reader stages the item only when the element holds "ReportsConfiguration".
  static void createReportsConfigurationStructure(Utilities::UTL_XmlNode_C& element, uint16_t reportItem,
                                                  bool externalComment);
  static void readReportsConfigurationStructure(const Utilities::UTL_XmlNode_C& element, uint16_t reportItem,
                                                EXP_ImportStage_C& stage);

  // g, kg, mg or µg by its name, and only when the first display unit offers it.
  static bool isNominaWeightUnit(const std::string& name);

  EXP_ImportExportQualitySettings_C() = delete;
};

}  // namespace BalanceBusiness
