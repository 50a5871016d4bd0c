#pragma once
// The XA group's service resets: storage partitions (XA0001), the application and
// user settings (XA0002), single histories and logs (XA0005) and the wear counters
// (XA0006). Gated by the XA access right alone; no step is rolled back.

#include <cstdint>

#include "command/CMD_CommandBase.h"

namespace BalanceBusiness {

// The NV devices the resets act on: the storage's own unless a test puts its own.
class CHT_ServiceStorage_I {
 public:
  virtual ~CHT_ServiceStorage_I() = default;
  virtual uint16_t DeviceCount() = 0;
  virtual uint16_t DeviceIdent(uint16_t index) = 0;
  virtual bool IsValid(uint16_t index) = 0;
  // 0: erased.
  virtual int ErasePartition(uint16_t index) = 0;
  virtual int EraseParameter(uint16_t id) = 0;
};
// nullptr goes back to the storage's own; the object must outlive its use.
void CHT_SetServiceStorage(CHT_ServiceStorage_I* storage);
// The storage's own devices, whatever is installed.
CHT_ServiceStorage_I& CHT_DeviceServiceStorage();

class CHT_CmdXA0001_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdXA0001_C() : CMD_CommandBase_C("XA0001") {}
  int QueryData() override;
  int WriteData() override;
  bool CanProcessCommand() override { return true; }
};

class CHT_CmdXA0002_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdXA0002_C() : CMD_CommandBase_C("XA0002") {}
  int QueryData() override;
  int WriteData() override;
  bool CanProcessCommand() override { return true; }
};

class CHT_CmdXA0005_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdXA0005_C() : CMD_CommandBase_C("XA0005") {}
  int QueryData() override;
  int WriteData() override;

 private:
  uint32_t m_flags{0};
};

class CHT_CmdXA0006_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdXA0006_C() : CMD_CommandBase_C("XA0006") {}
  int QueryData() override;
  int WriteData() override;
};

}  // namespace BalanceBusiness
