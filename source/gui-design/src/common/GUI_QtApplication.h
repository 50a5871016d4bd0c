#pragma once
// The program's application object. It sees every event of the process before its
// target does (it is its own event filter): it tells the GUI manager of every press,
// touch and key, turns the terminal bar's keys (F10 power, F11 tare, F12 zero, Home)
// into keys of the QML key catalogue with the power key's press-duration rules, types
// the characters of a USB keyboard or a barcode reader into the text-entry pages (or
// the differential-weighing sample search), and swallows double clicks.
// Lives in the entry's scope, first object created and last destroyed; GUI thread
// only, its timers included.

#include <QChar>
#include <QGuiApplication>
#include <QList>
#include <QString>

#include "common/GUI_QMLDefinitions.h"

class QKeyEvent;

namespace HMI {

class GUI_QtApplication_C : public QGuiApplication {
  Q_OBJECT

 public:
  // The most characters a barcode may bring before its Return; the rest is dropped.
  static constexpr int kBarcodeInputLimit = 256;

  GUI_QtApplication_C(int& argc, char** argv);
  ~GUI_QtApplication_C() override;

  // Logs the key and emits terminalBarKeyPressed.
  void emit_TerminalBarKeyPressed(GUI_QMLDefinitions_C::QML_KeyEvent_E key);

  // The key code as a one-character text (a letter key gives its capital).
  static QString hexadecimalToACharacter(QKeyEvent* event);
  // True when the event was consumed; the flag has no effect.
  bool HandleExternalKeyboardEvent(QKeyEvent* event, bool flag = false);
  bool HandleBarcodeReaderEvent(QKeyEvent* event);

  // The characters a barcode reader has sent since its last Return.
  int barcodeInputLength() const { return static_cast<int>(m_barcodeInput.size()); }

 signals:
  void terminalBarKeyPressed(int key);
  void qtApplicationKeyPressed();

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  bool handleKeyPress(QKeyEvent* event);
  bool handleKeyRelease(QKeyEvent* event);
  void handlePowerKeyRelease();
  void stopPowerKeyTimers();
  // Appends the event's first character, up to the limit.
  void bufferBarcodeCharacter(QKeyEvent* event);
  QString takeBarcodeInput();

  int32_t m_timerId_powersave{-1};
  int32_t m_timerId_standby{-1};
  bool m_powerLongPressed_PowerSave{false};
  bool m_longPressed_StandBy{false};
  QList<QChar> m_barcodeInput;
  // A barcode ran over the limit: its further characters are dropped until Return.
  bool m_barcodeOverflow{false};
};

}  // namespace HMI
