#pragma once
// The system setting and display commands: display brightness (M08), beep volume
// (M11), weighing-chamber light (M121), Ethernet addressing (M69, M70), date and time
// (DAT, TIM), the status light (LED), standby (PWR), the key mode (K), the user
// message (D, DW), the last error (E01), the restart (R01) and the reset "@". They
// run on the command core's thread and hold no lock of their own; the quick
// settings, the Ethernet settings and the clock each go through their one owner.

#include <cstdint>
#include <string>

#include "command/CMD_CommandBase.h"
#include "command/CMD_ListCommandBase.h"

namespace BalanceBusiness {

// The M08 level of a percentage (0 to 9 give 10, as the host set specifies).
[[nodiscard]] uint32_t CHT_ScreenLevelOfPercent(uint32_t percent);
// The percentage the M08 query reports for a stored level.
[[nodiscard]] uint32_t CHT_PercentOfScreenLevel(uint32_t level);
// The beep volume the M11 query reports for a stored level.
[[nodiscard]] uint32_t CHT_PercentOfBeepLevel(uint32_t level);
// A chamber-light brightness rounded to the nearest ten, 5 upwards.
[[nodiscard]] uint32_t CHT_RoundedLightBrightness(uint32_t value);
// A dotted IPv4 address of four decimal parts 0 to 255.
[[nodiscard]] bool CHT_IsIPv4Address(const std::string& text);
// A dotted IPv4 mask whose set bits are contiguous from the top.
[[nodiscard]] bool CHT_IsIPv4Mask(const std::string& text);
// The number and text E01 sends for an error code; false for a code not in its table.
[[nodiscard]] bool CHT_LastErrorText(uint32_t code, uint32_t& number, const char*& text);

class CHT_CmdM08_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdM08_C() : CMD_CommandBase_C("M08") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdM11_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdM11_C() : CMD_CommandBase_C("M11") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdM121_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdM121_C() : CMD_CommandBase_C("M121") {}
  int QueryData() override;
  int WriteData() override;
};

// M69 and M70 answer ES while Ethernet is switched off, before anything is parsed.
class CHT_EthernetCommand_C : public SecurityCore::CMD_ListCommandBase_C {
 public:
  int QueryData() override;
  int WriteData() override;

 protected:
  explicit CHT_EthernetCommand_C(const char* word) {
    m_commandName = word;
    m_firstIndex = 0;
    m_lastIndex = 0;
  }
};

class CHT_CmdM69_C final : public CHT_EthernetCommand_C {
 public:
  CHT_CmdM69_C() : CHT_EthernetCommand_C("M69") {}
  int Query_SubCommand_Data(unsigned int index, bool isLast) override;
  int Write_SubCommand_Data(unsigned int index, const char* value) override;
};

class CHT_CmdM70_C final : public CHT_EthernetCommand_C {
 public:
  CHT_CmdM70_C() : CHT_EthernetCommand_C("M70") {}
  int Query_SubCommand_Data(unsigned int index, bool isLast) override;
  int Write_SubCommand_Data(unsigned int index, const char* value) override;
};

// DAT and TIM share the clock change; only the replaced half differs.
class CHT_ClockCommand_C : public SecurityCore::CMD_CommandBase_C {
 public:
  int QueryData() override;
  int WriteData() override;

 protected:
  CHT_ClockCommand_C(const char* word, bool date) : CMD_CommandBase_C(word), m_date(date) {}

 private:
  const bool m_date;
};

class CHT_CmdDAT_C final : public CHT_ClockCommand_C {
 public:
  CHT_CmdDAT_C() : CHT_ClockCommand_C("DAT", true) {}
};

class CHT_CmdTIM_C final : public CHT_ClockCommand_C {
 public:
  CHT_CmdTIM_C() : CHT_ClockCommand_C("TIM", false) {}
};

class CHT_CmdLED_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdLED_C() : CMD_CommandBase_C("LED") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdPWR_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdPWR_C() : CMD_CommandBase_C("PWR") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdK_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdK_C() : CMD_CommandBase_C("K") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdD_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdD_C() : CMD_CommandBase_C("D") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdDW_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdDW_C() : CMD_CommandBase_C("DW") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdE01_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdE01_C() : CMD_CommandBase_C("E01") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdR01_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdR01_C() : CMD_CommandBase_C("R01") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdAT_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdAT_C() : CMD_CommandBase_C("@") {}
  int QueryData() override;
  int WriteData() override;
};

// Words the provider knows without a list entry: the core answers them "ES" before
// the object is asked anything.
class CHT_CmdCOM_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdCOM_C() : CMD_CommandBase_C("COM") {}
};
class CHT_CmdM12_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdM12_C() : CMD_CommandBase_C("M12") {}
};
class CHT_CmdM15_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdM15_C() : CMD_CommandBase_C("M15") {}
};
class CHT_CmdM35_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdM35_C() : CMD_CommandBase_C("M35") {}
};

}  // namespace BalanceBusiness
