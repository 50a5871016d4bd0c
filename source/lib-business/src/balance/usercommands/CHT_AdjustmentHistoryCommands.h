#pragma once
// Service read-outs of the adjustment history, one line per record, newest first:
// XM0033 (internal and external adjustments), XM0061 (records of kind 3) and XM0062
// (the fullest layout). Each load copies the whole history once; they run on the
// command thread inside the command core's mutex and log nothing.

#include <cstdint>

#include "command/CMD_CommandBase.h"

namespace BalanceBusiness {

class CHT_CmdXM0033_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdXM0033_C() : CMD_CommandBase_C("XM0033") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdXM0061_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdXM0061_C() : CMD_CommandBase_C("XM0061") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdXM0062_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdXM0062_C() : CMD_CommandBase_C("XM0062") {}
  int QueryData() override;
  int WriteData() override;

 private:
  // The first count records of the history; I when it cannot be read.
  int SendRecords(size_t count);

  int32_t m_unitDecimals{0};  // of the definition unit, read before any line is built
};

}  // namespace BalanceBusiness
