#include "screens/workscreens/SCR_WorkScreenDataHandler.h"

namespace HMI {

SCR_WorkScreenDataHandler_C* SCR_WorkScreenDataHandler_C::Instance() {
  static SCR_WorkScreenDataHandler_C* instance = new SCR_WorkScreenDataHandler_C;
  return instance;
}

}  // namespace HMI
