#pragma once
// The settings group "QualitySettings": the levelling warning and the reminders, the
// three weighing profiles, the test-weight list and the adjustment strategy. Static;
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
