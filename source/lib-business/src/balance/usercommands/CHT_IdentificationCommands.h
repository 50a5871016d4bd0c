#pragma once
// Target and tolerances of the current application (A10), and the identifications of
// the applications and of the next sample (A35 settings, A36 sample, A37 task). Run on
// the command core's thread; the next-sample record goes through the balance access,
// which takes the application's lock.

#include <cstdint>
#include <string>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "command/CMD_CommandBase.h"

namespace BalanceInterface {
class UI_BalanceAccess_I;
}

namespace BalanceBusiness {

// The room a tolerance has beside a target on a balance of maximum weight M.
struct CHT_ToleranceRoom_ST {
  double absolute;  // R
  double percent;   // P
};
[[nodiscard]] CHT_ToleranceRoom_ST CHT_ToleranceRoom(double target, double maximum);
[[nodiscard]] bool CHT_UpperFits(double target, double maximum, double tolerance, bool inPercent);
[[nodiscard]] bool CHT_LowerFits(double target, double maximum, double tolerance, bool inPercent);

class CHT_CmdA10_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdA10_C() : CMD_CommandBase_C("A10") {}
  int QueryData() override;
  int WriteData() override;

  // A unit number that the platform cannot hold is refused and logged with the name
  // of the write it belongs to.
  [[nodiscard]] static bool UnitNumberUsable(const char* function, uint32_t unit);

 private:
  // Reads the settings item of the current application; false: result 7.
  bool Load();
  bool Store();
  std::string Line(char status, int element) const;
  std::string Weight(double value) const;
  std::string Tolerance(double value, bool inPercent) const;
  // The unit of a write: 0 and the business number, or the refusal.
  int WriteUnit(const char* word, uint32_t& unit) const;
  int WriteTarget(double value, uint32_t unit);
  int WriteTolerance(int element, double value, uint32_t unit);
  int SwitchOff(int element);

  uint32_t m_type{0};
  uint16_t m_item{0};
  uint32_t m_unit{0};
  double m_minimum{0};
  double m_maximum{0};
  BALTypes m_record{};
  APP_TargetTolerancesData_ST m_data{};
};

class CHT_CmdA35_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdA35_C();
  ~CHT_CmdA35_C() override;
  int QueryData() override;
  int WriteData() override;

  // The identification settings item of an application; 0 for one without.
  [[nodiscard]] static uint16_t Item(uint32_t application);

 private:
  int Lines(uint32_t application, int id, bool lastIsA);
  bool ReadRecord(uint32_t application);

  BalanceInterface::UI_BalanceAccess_I* m_access;
  uint32_t m_application{0};
  int m_id{0};
  std::string m_label;
  std::string m_value;
  bool m_first{false};
  bool m_second{false};
  APP_AppIdentificationsData_ST m_record{};
};

class CHT_CmdA36_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdA36_C() : CMD_CommandBase_C("A36") {}
  int QueryData() override;
  int WriteData() override;

 private:
  int Error(const char* text);
};

class CHT_CmdA37_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdA37_C() : CMD_CommandBase_C("A37") {}
  int QueryData() override;
  int WriteData() override;

 private:
  int Error(const char* text);
};

}  // namespace BalanceBusiness
