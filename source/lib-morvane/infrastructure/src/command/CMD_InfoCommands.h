#pragma once
// The information commands of the basic group that the platform answers itself:
// the command list (I0), the software material number (I5), the balance type (I11),
// the module's operating mode (I26), the platform state (I46), the backlight
// operating time (I68) and the service contact texts (I70). All are queries; a word
// with parameters answers L, except I0 (I) and I70 (one text by its index).

#include "command/CMD_CommandBase.h"

namespace PlatformCore {

class CMD_I0_C : public SecurityCore::CMD_CommandBase_C {
 public:
  CMD_I0_C() : CMD_CommandBase_C("I0") {}
  int QueryData() override;
  bool CanProcessCommand() override { return true; }
};

class CMD_CmdI5_C : public SecurityCore::CMD_CommandBase_C {
 public:
  static constexpr const char* kSoftwareMaterialNumber = "30791524A";
  CMD_CmdI5_C() : CMD_CommandBase_C("I5") {}
  int QueryData() override;
  int WriteData() override;
};

class CMD_CmdI11_C : public SecurityCore::CMD_CommandBase_C {
 public:
  static constexpr uint16_t kBalanceTypeItem = 301;
  CMD_CmdI11_C() : CMD_CommandBase_C("I11") {}
  int QueryData() override;
  int WriteData() override;
};

class CMD_CmdI26_C : public SecurityCore::CMD_CommandBase_C {
 public:
  static constexpr uint16_t kOperatingModeValue = 11008;
  CMD_CmdI26_C() : CMD_CommandBase_C("I26") {}
  int QueryData() override;
  int WriteData() override;
};

// I45 has no list entry; only I46 is ever created with a list entry behind it.
class CMD_CmdI45AndI46_C : public SecurityCore::CMD_CommandBase_C {
 public:
  explicit CMD_CmdI45AndI46_C(const char* word) : CMD_CommandBase_C(word) {}
  int QueryData() override;
  int WriteData() override;
};

class CMD_CmdI68_C : public SecurityCore::CMD_CommandBase_C {
 public:
  static constexpr uint16_t kBacklightTimeItem = 11021;
  explicit CMD_CmdI68_C(const char* word) : CMD_CommandBase_C(word) {}
  int QueryData() override;
  int WriteData() override;
};

class CMD_CmdI70_C : public SecurityCore::CMD_CommandBase_C {
 public:
  static constexpr uint16_t kServiceContactItem = 11015;
  static constexpr unsigned kTexts = 8;
  static constexpr unsigned kTextSize = 161;
  CMD_CmdI70_C() : CMD_CommandBase_C("I70") {}
  int QueryData() override;
  int WriteData() override;

 private:
  void ReplyText(char status, unsigned index, const char* contact);
};

}  // namespace PlatformCore
