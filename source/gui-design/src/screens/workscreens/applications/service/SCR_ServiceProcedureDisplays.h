#pragma once
// The displays of the adjustment and linearisation procedures that the production line,
// the service technician or the service tool start on the mode screens (production,
// service, service tool connected): one table per display, chosen by the presenter from
// the procedure's command code, maps the procedure's step and weight-request state to
// the title, the empty weight request and the coaching text of WorkScreenData. They keep
// no state: each call recomputes from the record. GUI thread.

namespace BalanceBusiness {
struct SYS_LoadCellState_ST;
}  // namespace BalanceBusiness

namespace HMI {

class SCR_WorkScreenDataHandler_C;

enum class SCR_ServiceDisplay_E {
  InternalSensitivity,
  ExternalSensitivity,
  // The external sensitivity started as a user adjustment: it never shows the waiting text.
  UserExternalSensitivity,
  StandardCalibration,
  ExternalLinearization3,
  ExternalLinearization5,
  InternalLinearization3,
};

// Writes the display of the record. The texts are fixed English unless a translation
// context is given (the service-tool screen's), in which case they are translated in it.
void SCR_ShowServiceProcedure(SCR_WorkScreenDataHandler_C& work, SCR_ServiceDisplay_E display,
                              const BalanceBusiness::SYS_LoadCellState_ST& state,
                              const char* translationContext = nullptr);

}  // namespace HMI
