#pragma once
// XM0071: the usage statistics for service, one item per line, and their resets.
// Module counters are read through the module proxy, which waits for the module
// inside the command core's mutex, each read up to the two-way time-out.

#include <cstdint>
#include <string>

#include "command/CMD_CommandBase.h"

namespace BalanceBusiness {

class CHT_CmdXM0071_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdXM0071_C() : CMD_CommandBase_C("XM0071") {}
  int QueryData() override;
  int WriteData() override;

  // The value text of item 22: the load in exponent form with 7 significant digits,
  // never below 0, a blank and the unit.
  [[nodiscard]] static std::string LoadText(double total, double atService, const char* unit);

 private:
  int QueryStatisticalData(int item, bool final);
  int WriteStatisticalData(int item, const char* rest);
  int resetAllStatisticalDatas();
  void SendValue(int item, uint32_t index, const std::string& value);
  void SendEnd();
};

}  // namespace BalanceBusiness
