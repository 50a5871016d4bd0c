#include "balance/system/device/SYS_DeviceStandIns.h"

namespace BalanceBusiness {

CMD_XD11_process_C* CMD_XD11_process_C::Instance() {
  static CMD_XD11_process_C instance;
  return &instance;
}

}  // namespace BalanceBusiness
