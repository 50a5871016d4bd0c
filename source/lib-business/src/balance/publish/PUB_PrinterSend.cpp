#include "balance/publish/PUB_PrinterSend.h"

namespace BalanceBusiness {

PUB_PrinterSend_C* PUB_PrinterSend_C::Instance() {
  static PUB_PrinterSend_C instance;
  return &instance;
}

}  // namespace BalanceBusiness
