#pragma once
// The XP group's operating-mode and restart commands. XP0400, XP0600 and XP0700
// reach the weighing module first (the core passes it the whole line), so both
// sides change together; XP0701 is the terminal's alone.

#include <chrono>
#include <functional>

#include "command/CMD_CommandBase.h"

namespace BalanceBusiness {

class CMD_XP0400_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CMD_XP0400_C() : CMD_CommandBase_C("XP0400") {}
  int QueryData() override;
  int WriteData() override;
  bool CanProcessCommand() override { return true; }
};

class CMD_XP0600_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CMD_XP0600_C() : CMD_CommandBase_C("XP0600") {}
  int QueryData() override;
  int WriteData() override;

  // The two waits of the switch (2 s each); every host channel waits with them.
  using Wait = std::function<void(std::chrono::milliseconds)>;
  static void SetWait(Wait wait);  // empty: sleep
};

class CMD_XP0700_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CMD_XP0700_C() : CMD_CommandBase_C("XP0700") {}
  int QueryData() override;
  int WriteData() override;
  bool CanProcessCommand() override { return true; }
};

class CMD_XP0701_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CMD_XP0701_C() : CMD_CommandBase_C("XP0701") {}
  int QueryData() override;
  int WriteData() override;
  bool CanProcessCommand() override { return true; }
};

}  // namespace BalanceBusiness
