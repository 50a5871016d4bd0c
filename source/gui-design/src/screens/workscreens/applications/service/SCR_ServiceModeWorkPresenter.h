#pragma once
// The part the service screen (page 45) and the service-tool screen (page 54) share: how
// a change of the balance procedure greys their bar and hands the record to the
// procedure's display, and how the screen is rebuilt when the procedure ends.
// GUI thread only.

#include "screens/workscreens/workscreen/SCR_WorkPresenter.h"

namespace HMI {

class SCR_ServiceModeWorkPresenter_C : public SCR_WorkPresenter_C {
  Q_OBJECT

 public:
  using SCR_WorkPresenter_C::SCR_WorkPresenter_C;

  // Replaces the base's flow: a procedure change is stored first; initial zeroing goes
  // to its display at once, any other procedure greys the centre buttons and arms the
  // cancel offer. The idle state resets the screen every time it is reported.
  void updateBalanceState(bool operatingState) override;
};

}  // namespace HMI
