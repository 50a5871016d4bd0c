#pragma once
// The data of the on-screen keyboards ("KeyBoardData"). Stands in until the keyboard
// screens are built: the key and selection entries the GUI manager and the
// application object use are recorded. GUI thread; never destroyed.

#include <QChar>
#include <QString>

#include "common/GUI_QMLDefinitions.h"

namespace HMI {

class SCR_KeyboardDataHandler_C : public GUI_QMLDefinitions_C {
  Q_OBJECT

 public:
  static SCR_KeyboardDataHandler_C* Instance();

  Q_INVOKABLE void onKeyBoardAlphaKeyPressed(QChar character);
  Q_INVOKABLE void onKeyBoardSelectionPress(const QString& text);
  // 1 deletes one character, 2 clears the input.
  Q_INVOKABLE void onInputBarKeyPressed(int key);

 private:
  SCR_KeyboardDataHandler_C() = default;
};

}  // namespace HMI
