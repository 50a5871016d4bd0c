#include "screens/resultscreens/testresultscreens/SCR_TestScreenGeneralDataHandler.h"

namespace HMI {

SCR_TestScreenGeneralDataHandler_C* SCR_TestScreenGeneralDataHandler_C::Instance() {
  // Made once, race-free, and left for the process's end: no static destructor runs after
  // the application object is gone.
  static SCR_TestScreenGeneralDataHandler_C* const instance = new SCR_TestScreenGeneralDataHandler_C;
  return instance;
}

}  // namespace HMI
