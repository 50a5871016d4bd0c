#include "balance/publish/printer/PUB_PrinterPrintouts.h"

#include <cstring>
#include <memory>
#include <type_traits>

#include "balance/publish/formatter/PUB_RecordViews.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatApplication.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatContextualSetting.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatHistory.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatMainSetting.h"
#include "balance/publish/formatter/printer/PUB_PrinterUserManagerment.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {

constexpr const char* kSrc = "source/lib-business/src/balance/publish/printer/PUB_PrinterPrintouts";

// The record's bytes as the printout's record type.
template <typename Record>
std::unique_ptr<Record> As(const uint8_t* record, size_t size) {
  static_assert(std::is_trivially_copyable_v<Record>);
  auto value = std::make_unique<Record>();
  std::memcpy(static_cast<void*>(value.get()), record, std::min(size, sizeof(Record)));
  return value;
}

}  // namespace

void PUB_PrinterPrintout(uint32_t type, const uint8_t* record, size_t size, std::vector<std::string>& lines) {
  // The settings printouts take no record: they read the settings as they stand now.
  using Settings = PUB_PrinterFormatContextualSetting_C;
  static void (*const kSettings[])(std::vector<std::string>&) = {
      Settings::FormatBasicWeighingSetting,         // 3
      Settings::FormatCheckWeighingSetting,         // 4
      Settings::FormatTotalingSetting,              // 5
      Settings::FormatPieceCountingSetting,         // 6
      nullptr,                                      // 7
      Settings::FormatDynamicSetting,               // 8
      Settings::FormatBackWeighingSetting,          // 9
      Settings::FormatDifferentialWeighingSetting,  // 10
      Settings::FormatDensitySetting,               // 11
      Settings::FormatSensitivitySetting,           // 12
      Settings::FormatRepeatabilitySetting,         // 13
      Settings::FormatEccentricitySetting,          // 14
      Settings::FormatFormulationSetting,           // 15
      nullptr,                                      // 16
      Settings::FormatExternalAdjustmentSetting,    // 17
      Settings::FormatInternalAdjustmentSetting,    // 18
  };
  if (type >= 3 && type <= 18 && kSettings[type - 3] != nullptr) {
    kSettings[type - 3](lines);
    return;
  }
  using App = PUB_PrinterFormatApplication_C;
  switch (type) {
    case 1:
      PUB_PrinterFormatMainSetting_C::FormatMainSetting(lines);
      return;
    case 54:
      PUB_PrinterUserManagerment_C::FormatUserManagerment(lines);
      return;
    case 22:
      App::PrintingBasicWeighingWeight(*As<PUB_SingleSample_ST>(record, size), lines);
      return;
    case 23:
      App::PrintingPieceCountingWeight(*As<PUB_SingleSample_ST>(record, size), lines);
      return;
    case 24:
      App::PrintingCheckWeighingWeight(*As<PUB_SingleSample_ST>(record, size), lines);
      return;
    case 25:
      App::PrintingDensityWeight(*As<PUB_DensityResultData_ST>(record, size), lines, PUB_PROXY_PRINTER);
      return;
    case 27:
      App::PrintingDynamicWeight(*As<PUB_SingleSample_ST>(record, size), lines);
      return;
    case 29:
      App::PrintingBackWeighingWeight(*As<PUB_BackWeighingResultData_ST>(record, size), lines);
      return;
    case 36:
      App::PrintingBasicWeighResult(*As<PUB_ApplicationResultData_ST>(record, size), lines);
      return;
    case 37:
      App::PrintingPieceCountingResult(*As<PUB_ApplicationResultData_ST>(record, size), lines);
      return;
    case 38:
      App::PrintingCheckWeighingResult(*As<PUB_ApplicationResultData_ST>(record, size), lines);
      return;
    case 39:
      App::PrintingDynamicResult(*As<PUB_ApplicationResultData_ST>(record, size), lines);
      return;
    case 40:
      App::PrintingBackWeighingResult(*As<PUB_ApplicationResultData_ST>(record, size), lines);
      return;
    case 41:
      App::PrintingDensityResult(*As<PUB_ApplicationResultData_ST>(record, size), lines, PUB_PROXY_PRINTER);
      return;
    case 42:
      App::PrintingFormulationResult(*As<PUB_FormulationResultData_ST>(record, size), lines);
      return;
    case 43:
      App::PrintingTotalingResult(*As<PUB_TotalingResultData_ST>(record, size), lines);
      return;
    case 44:
      App::PrintingDifferentialWeighingResult(*As<PUB_ApplicationResultData_ST>(record, size), lines);
      return;
    case 33:
      PUB_PrinterFormatApplication_C::FormatRoutineTestResult(*As<PUB_RoutineTestResultData_ST>(record, size), lines);
      return;
    case 34:
      PUB_PrinterFormatApplication_C::FormatAdjustmentResult(*As<PUB_AdjustmentResultData_ST>(record, size), lines);
      return;
    case 35:
      PUB_PrinterFormatApplication_C::FormatTriggerAdjustmentResult(*As<PUB_AdjustmentResultData_ST>(record, size),
                                                                    lines);
      return;
    case 49:
      PUB_PrinterFormatHistory_C::FormatRoutineTestHistory(*As<PUB_HistoryFilterData_ST>(record, size), lines);
      return;
    case 50:
      PUB_PrinterFormatHistory_C::FormatAdjustmentHistory(*As<PUB_HistoryFilterData_ST>(record, size), lines);
      return;
    case 51:
      PUB_PrinterFormatHistory_C::FormatActivityHistory(*As<PUB_HistoryFilterData_ST>(record, size), lines);
      return;
    case 52:
      PUB_PrinterFormatHistory_C::FormatServiceHistory(*As<PUB_HistoryFilterData_ST>(record, size), lines);
      return;
    case 53:
      PUB_PrinterFormatHistory_C::FormatSoftwareHistory(*As<PUB_HistoryFilterData_ST>(record, size), lines);
      return;
    default:
      // Printouts not built yet print nothing; the request ends at once.
      SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "no printout for type %d", static_cast<int>(type));
      return;
  }
}

}  // namespace BalanceBusiness
