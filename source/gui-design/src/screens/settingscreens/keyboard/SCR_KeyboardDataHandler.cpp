#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"

#include "balance/system/core/SYS_CallRecorder.h"

namespace HMI {

SCR_KeyboardDataHandler_C* SCR_KeyboardDataHandler_C::Instance() {
  static SCR_KeyboardDataHandler_C* instance = new SCR_KeyboardDataHandler_C;
  return instance;
}

void SCR_KeyboardDataHandler_C::onKeyBoardAlphaKeyPressed(QChar character) {
  BalanceBusiness::SYS_CallRecorder::Record("SCR_KeyboardDataHandler_C::onKeyBoardAlphaKeyPressed " +
                                            QString(character).toStdString());
}

void SCR_KeyboardDataHandler_C::onKeyBoardSelectionPress(const QString& text) {
  BalanceBusiness::SYS_CallRecorder::Record("SCR_KeyboardDataHandler_C::onKeyBoardSelectionPress " +
                                            text.toStdString());
}

void SCR_KeyboardDataHandler_C::onInputBarKeyPressed(int key) {
  BalanceBusiness::SYS_CallRecorder::Record("SCR_KeyboardDataHandler_C::onInputBarKeyPressed", key);
}

}  // namespace HMI
