#pragma once
// Constant tables of the business layer: unit names, general error texts, and the
// start values of the module table of the module information command.

#include <array>
#include <cstdint>
#include <string>

namespace BalanceBusiness {

struct UTL_GeneralErrorText_ST {
  uint32_t code;
  uint32_t reply;
  const char* text;
};

struct UTL_ModuleInfo_ST {
  std::string name;
  std::array<std::string, 5> fields;
};

class UTL_StaticTables {
 public:
  static constexpr uint32_t kNoUnit = 25;
  // The name of a business unit number 0 to 31; "" outside.
  static const char* UnitName(uint32_t unit);
  static const std::array<UTL_GeneralErrorText_ST, 14>& GeneralErrors();
  // nullptr for a code not in the table.
  static const UTL_GeneralErrorText_ST* FindGeneralError(uint32_t code);
  static std::array<UTL_ModuleInfo_ST, 4> InitialModules();
};

}  // namespace BalanceBusiness
