#pragma once
// The keys the sample-series screens (back and differential weighing) take alike: each
// goes to the screen's own handler of its name; stop and deleting the last value only
// for whoever may exclude results. GUI thread only.

#include "common/GUI_QMLDefinitions.h"

namespace HMI {

// False for a key that is none of them; the screen handles that itself.
template <class Screen>
bool SCR_HandleSeriesKey(Screen& screen, GUI_QMLDefinitions_C::QML_KeyEvent_E key) {
  switch (key) {
    case GUI_QMLDefinitions_C::QML_KeyEvent_E_Start:
      screen.handleStartButton();
      return true;
    case GUI_QMLDefinitions_C::QML_KeyEvent_E_Confirm:
      screen.handleConfirmButton();
      return true;
    case GUI_QMLDefinitions_C::QML_KeyEvent_E_WorkActionBarLeftStopButton:
      if (screen.mayExclude(key)) screen.handleStopButton();
      return true;
    case GUI_QMLDefinitions_C::QML_KeyEvent_E_WorkActionBarRightContinueButton:
      screen.handleContinueButton();
      return true;
    case GUI_QMLDefinitions_C::QML_KeyEvent_E_PauseApplication:
      screen.handlePauseButton();
      return true;
    case GUI_QMLDefinitions_C::QML_KeyEvent_E_Complete:
      screen.handleCompleteButton();
      return true;
    case GUI_QMLDefinitions_C::QML_KeyEvent_E_IntermediateResult:
      screen.handleResultView();
      return true;
    case GUI_QMLDefinitions_C::QML_KeyEvent_E_DeleteLastValue:
      if (screen.mayExclude(key)) screen.handleDeleteLastValueButton();
      return true;
    default:
      return false;
  }
}

}  // namespace HMI
