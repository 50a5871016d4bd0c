#include "balance/system/device/SYS_DeviceStandIns.h"

#include "balance/system/core/SYS_CallRecorder.h"

namespace BalanceBusiness {

CMD_XD11_process_C* CMD_XD11_process_C::Instance() {
  static CMD_XD11_process_C instance;
  return &instance;
}

void CMD_XD11_process_C::SetConnection(int connection) { SYS_CallRecorder::Record("XD11 SetConnection", connection); }
void CMD_XD11_process_C::Start() { SYS_CallRecorder::Record("XD11 Start"); }
void CMD_XD11_process_C::StartTimer() { SYS_CallRecorder::Record("XD11 StartTimer"); }

}  // namespace BalanceBusiness
