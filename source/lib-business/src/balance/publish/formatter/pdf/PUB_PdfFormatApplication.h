#pragma once
// The vocabulary of the PDF reports: the fixed English report texts by number, the
// measurement name of the running application, the quality states as texts with their
// colour, and the temperature unit. Report texts do not follow the user-interface
// language.
//
// It also holds the process-wide state of the report being built (its builder, and for
// back weighing whether the record is an intermediate result). The report entry sets
// it and builds one report at a time; the builders read it on that same thread.

#include <cstdint>
#include <string>

#include "balance/applications/applicationbase/APP_ApplicationTypes.h"

namespace BalanceBusiness {

enum APP_ToleranceResultState_E : uint32_t;  // APP_UserApplBase.h
class PDF_ApplicationBuilder_C;
struct LabelValueRichLine_ST;

class PUB_PdfFormatApplication_C {
 public:
  PUB_PdfFormatApplication_C();
  ~PUB_PdfFormatApplication_C();

  // The text of an identifier from 12001 to 13052; empty for one without a text.
  static std::string getText(uint16_t id);
  // The running application's name, " " and "measurement" or "measurement series";
  // empty when none runs or it has no name.
  static std::string getApplicationMeasurementName();
  // Formulation, differential weighing and totaling: their reports are always series.
  static bool IsAlwasySeriesApplication();
  // The state as a report text; the line's fontColorIndex becomes 1 (red) for a fault,
  // 0 otherwise.
  static std::string convertLevelStateToString(APP_LevelingStatus_E state, LabelValueRichLine_ST& line);
  static std::string convertToleranceStateToString(APP_ToleranceResultState_E state, LabelValueRichLine_ST& line);
  static std::string convertSmallestNetWeightStateToString(APP_SmallestResultState_E state,
                                                           LabelValueRichLine_ST& line);
  // " °C" in UTF-8.
  static std::string getTemperatureUnit();
  static void SetIsInterMediate(bool intermediate) { m_isInterMediate = intermediate; }
  static bool GetIsInterMediate() { return m_isInterMediate; }

  // The builder of the report being built; null between reports.
  static inline PDF_ApplicationBuilder_C* m_pAppBuilder{nullptr};
  // Back weighing: the published record is an intermediate result. Kept between reports.
  static inline bool m_isInterMediate{false};
};

}  // namespace BalanceBusiness
