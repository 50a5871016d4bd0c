#include "screens/messagescreens/SCR_MessagePresenter.h"

namespace HMI {

SCR_MessagePresenter_C* SCR_MessagePresenter_C::Instance() {
  static SCR_MessagePresenter_C* instance = new SCR_MessagePresenter_C;
  return instance;
}

}  // namespace HMI
