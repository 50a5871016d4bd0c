/*
 * Holds the work-screen state that QML reads and notifies it through one signal per property. The
 * setters share one pattern: an unchanged value returns early, otherwise the member is stored
 * first and the signal follows, so a directly connected slot already reads the new value.
 */
#include "screens/workscreens/SCR_WorkScreenDataHandler.h"

#include "balance/system/core/SYS_CallRecorder.h"

namespace HMI {

SCR_WorkScreenDataHandler_C* SCR_WorkScreenDataHandler_C::Instance() {
  static SCR_WorkScreenDataHandler_C* instance = new SCR_WorkScreenDataHandler_C;
  return instance;
}

// Changes no state and emits no signal; the recorder entry is its whole effect.
void SCR_WorkScreenDataHandler_C::isScreenChangedForFlyIn() {
  BalanceBusiness::SYS_CallRecorder::Record("SCR_WorkScreenDataHandler_C::isScreenChangedForFlyIn");
}

void SCR_WorkScreenDataHandler_C::set_activityAppClassType(int type) {
  // Returning on an equal value also ends the loop when a change handler writes the same value
  // back.
  if (m_activityAppClassType == type) return;
  m_activityAppClassType = type;
  emit activityAppClassTypeChanged();
}

void SCR_WorkScreenDataHandler_C::set_activityAppIdType(int type) {
  if (m_activityAppIdType == type) return;
  m_activityAppIdType = type;
  emit activityAppIdTypeChanged();
}

void SCR_WorkScreenDataHandler_C::set_isPortugalBrazilIcon(bool shown) {
  if (m_isPortugalBrazilIcon == shown) return;
  m_isPortugalBrazilIcon = shown;
  emit isPortugalBrazilIconChanged();
}

void SCR_WorkScreenDataHandler_C::setLevelingState(bool level) {
  if (m_levelingState == level) return;
  m_levelingState = level;
  emit levelingStateChanged();
}

void SCR_WorkScreenDataHandler_C::setProcedureState(bool running) {
  // Recorded before the comparison, so repeated calls with the same state appear in the recorder
  // although they emit nothing.
  BalanceBusiness::SYS_CallRecorder::Record("SCR_WorkScreenDataHandler_C::setProcedureState", running ? 1 : 0);
  if (m_procedureState == running) return;
  m_procedureState = running;
  emit procedureStateChanged();
}

void SCR_WorkScreenDataHandler_C::set_isCaptureWeight(bool capture) {
  if (m_isCaptureWeight == capture) return;
  m_isCaptureWeight = capture;
  emit isCaptureWeightChanged();
}

void SCR_WorkScreenDataHandler_C::set_isNeedInactiveFlyin(bool inactive) {
  if (m_isNeedInactiveFlyin == inactive) return;
  m_isNeedInactiveFlyin = inactive;
  emit isNeedInactiveFlyinChanged();
}

}  // namespace HMI
