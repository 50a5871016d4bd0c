#pragma once
// The program's application object. It sees every event of the process before its
// target does (it is its own event filter) and tells the GUI manager of user activity
// and of the terminal bar's keys through its two signals. Lives in the entry's scope,
// first object created and last destroyed; GUI thread only.

#include <QChar>
#include <QGuiApplication>
#include <QList>

#include "common/GUI_QMLDefinitions.h"

namespace HMI {

class GUI_QtApplication_C : public QGuiApplication {
  Q_OBJECT

 public:
  GUI_QtApplication_C(int& argc, char** argv);
  ~GUI_QtApplication_C() override;

  // Logs the key and emits terminalBarKeyPressed.
  void emit_TerminalBarKeyPressed(GUI_QMLDefinitions_C::QML_KeyEvent_E key);

 signals:
  void terminalBarKeyPressed(int key);
  void qtApplicationKeyPressed();

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  int32_t m_timerId_powersave{-1};
  int32_t m_timerId_standby{-1};
  bool m_powerLongPressed_PowerSave{false};
  bool m_longPressed_StandBy{false};
  QList<QChar> m_barcodeInput;
};

}  // namespace HMI
