#include "balance/utils/UTL_StaticTables.h"

#include "weighing/WP_UnitNames.h"

namespace BalanceBusiness {
namespace {
// Units 22 to 31; 0 to 21 are the platform's names.
constexpr const char* kOtherUnits[Utilities::WP_UNIT_LIMIT - Utilities::WP_UNIT_COUNT_STANDARD] = {
    "none", "none", "none", "none", "pieces", "percent", "custom_1", "custom_2", "currency_1", "currency_2"};

constexpr std::array<UTL_GeneralErrorText_ST, 14> kErrors{{
    {0, 0, "No error"},
    {4, 4, "Data memory defect"},
    {5, 5, "Wrong cell data"},
    {6, 6, "No standard calibration"},
    {7, 7, "Program memory defect"},
    {9, 9, "Temperature sensor defect"},
    {16, 16, "Wrong load cell brand"},
    {17, 17, "Wrong type data set"},
    {100, 100, "Memory full"},
    {103, 101, "Battery backup lost"},
    {104, 104, "Wrong legally relevant authentication"},
    {105, 105, "Communication with weighing bridge is not possible"},
    {102, 102, "Type data damaged"},
    {200, 200, "Leveling sensor error"},
}};
}  // namespace

const char* UTL_StaticTables::UnitName(uint32_t unit) {
  if (unit < Utilities::WP_UNIT_COUNT_STANDARD) return Utilities::WP_UNIT_NAMES[unit];
  return unit < Utilities::WP_UNIT_LIMIT ? kOtherUnits[unit - Utilities::WP_UNIT_COUNT_STANDARD] : "";
}

const std::array<UTL_GeneralErrorText_ST, 14>& UTL_StaticTables::GeneralErrors() { return kErrors; }

const UTL_GeneralErrorText_ST* UTL_StaticTables::FindGeneralError(uint32_t code) {
  for (const auto& entry : kErrors)
    if (entry.code == code) return &entry;
  return nullptr;
}

std::array<UTL_ModuleInfo_ST, 4> UTL_StaticTables::InitialModules() {
  std::array<UTL_ModuleInfo_ST, 4> modules{};
  const char* names[4] = {"Bridge", "Terminal", "Leveling Module", "Cooling Module"};
  for (size_t i = 0; i < 4; ++i) modules[i].name = names[i];
  modules[0].fields[4] = "-1.-1.-1.-1.-1";
  modules[1].fields[4] = "-1.-1.-1.-1.-1";
  return modules;
}

}  // namespace BalanceBusiness
