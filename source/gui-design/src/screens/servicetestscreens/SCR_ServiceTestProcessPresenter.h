#pragma once
// A service self-test while it runs: page 47 steps the status light, the backlight, the
// beeper or the weighing chamber light on a timer (2 s for the status light, 1 s
// otherwise), the operator may step the backlight and chamber light by touch; page 49 is
// the display test, whose frames the page itself changes. The end of the sequence goes
// to the result page (48), Cancel to the mode's work page.
// The value a test changes is read before it changes it and written back on every way
// out (finish, Cancel, a test stopped from outside, the presenter's end), once. Home does
// nothing here; the application's own time-outs end a forgotten test (event 1114).
// GUI thread only; created by the page factory with its screen. The timer is a child.

#include <QPointer>
#include <QString>

#include "screens/settingscreens/SCR_OwnTitlePresenter.h"

class QTimer;

namespace HMI {

class SCR_ServiceTestProcessPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ServiceTestProcessPresenter_C(int page);
  ~SCR_ServiceTestProcessPresenter_C() override;

  // A step of the page: the test is alive, its idle time starts again.
  Q_INVOKABLE void resetServiceTestIdleTime();

  void initializeData() override;
  void setupScreen() override;
  void handleCustomEvent(int type) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override {}
  void contentItemClicked(int tab, int item) override;
  void setTitleBar() override;
  void setContentTitle() override;
  void setActionBar() override;
  void CancelButtonHandler() override;
  // A touch on the page's centre area (key 28): the next manual step.
  void ConfirmButtonHandler() override;
  void createGenericContentItems(QObject* container) override;

  const QString& testCode() const { return m_code; }
  // The step timer; null before initializeData.
  QTimer* stepTimer() const { return m_timer; }

 private:
  void timerStep();
  // The value the running test changes, read once before it changes it.
  void saveValue();
  // Writes the saved value back, once.
  void restoreValue();
  // The test's end on this page: no further steps, the value written back.
  void endTest();
  // Event 7 to the running application and the result page.
  void finish();
  void setPureText(const char* text);
  void tick(int item);

  QString m_code;
  QTimer* m_timer{nullptr};  // child
  QPointer<QObject> m_container;
  int m_timerStep{0};
  int m_manualStep{0};
  bool m_ended{false};
  bool m_valueRead{false};
  bool m_valueSaved{false};  // read and not yet written back
  unsigned int m_savedLevel{0};
  bool m_savedOn{false};
};

}  // namespace HMI
