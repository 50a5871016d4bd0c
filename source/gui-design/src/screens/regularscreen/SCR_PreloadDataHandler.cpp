#include "screens/regularscreen/SCR_PreloadDataHandler.h"

namespace HMI {

SCR_PreloadDataHandler_C* SCR_PreloadDataHandler_C::Instance() {
  static SCR_PreloadDataHandler_C* instance = new SCR_PreloadDataHandler_C;
  return instance;
}

}  // namespace HMI
