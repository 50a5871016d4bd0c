#pragma once
// The recall view (page 113): the weight kept for recall shown in place of the live
// weight, here and on the second display, for five seconds or until Cancel. Opened
// without push by the work presenter base (the automatic recall's event, or the value
// panel's shortcut while recall is on).
// GUI thread only; created by the page factory with its screen.

#include <QPointer>
#include <QTimer>

#include "screens/workscreens/workscreen/SCR_WorkPresenter.h"

namespace HMI {

class SCR_RecallWeightPresenter_C : public SCR_WorkPresenter_C {
  Q_OBJECT

 public:
  static constexpr int kShownMs = 5000;
  // How long the view shows; tests shorten it (0: the default).
  static void SetShownMsForTest(int ms);

  explicit SCR_RecallWeightPresenter_C(int page = 113);
  ~SCR_RecallWeightPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  // Live weights leave the recalled value as it is.
  void updateWeightValue() override {}
  void updateWorkActionBar() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;

  void setRecallDataToView();

 public slots:
  // Ends the recall on the second display and goes back, once: from Cancel or the timer.
  void CloseScreen();

 private:
  QTimer m_closeTimer;
  bool m_closed{false};
};

}  // namespace HMI
