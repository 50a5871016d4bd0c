#include "balance/importexport/MAN_PIVEConnection.h"

namespace BalanceBusiness {

MAN_PIVEConnection_C* MAN_PIVEConnection_C::Instance() {
  static MAN_PIVEConnection_C instance;
  return &instance;
}

}  // namespace BalanceBusiness
