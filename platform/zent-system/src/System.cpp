#include "zent-system/System.h"

#include "Proxy.h"

namespace qz::zent::system {

void System::Reboot() {
  int32_t result = -1;
  try {
    Proxy proxy("com.qz.zent.system", "/com/qz/zent/system");
    result = proxy.Reboot();
  } catch (const sdbus::Error& error) {
    throw OperationFailedException(error.what());
  }
  if (result != 0) throw OperationFailedException("Restart could not be executed");
}

}  // namespace qz::zent::system
