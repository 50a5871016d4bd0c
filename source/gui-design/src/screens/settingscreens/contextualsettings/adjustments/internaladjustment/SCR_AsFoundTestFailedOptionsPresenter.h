#pragma once
// The choices after a failed 'As found' test of the internal adjustment: page 161 after
// an adjustment the user started, page 162 after an automatic one. Retry and Force
// start the adjustment again (for users who may run adjustments, asked again on
// Confirm); Finish blocks the balance when error management is on, or its record
// cannot be read, under user management, else returns to the previous application
// (161) or to the current application's work page (162). Home is ignored. Edits no
// snapshot; GUI thread only.

#include <QPointer>

#include "screens/settingscreens/SCR_OwnTitlePresenter.h"

namespace HMI {

class SCR_AsFoundTestFailedOptionsPresenter : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  enum Option_E { Option_Retry = 0, Option_Force = 1, Option_Finish = 2 };

  explicit SCR_AsFoundTestFailedOptionsPresenter(int page = 161);

  void setTitleBar() override;
  void setContentTitle() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override;

  void handleFinishWithoutAdjusting();
  int selectedOption() const { return m_selected; }
  bool automaticallyTriggered() const { return m_triggered; }

 private:
  void confirm();
  // Retry or Force for a user who may still run adjustments; otherwise Finish stays
  // selected and nothing starts.
  void startAgain(int mode);

  const bool m_triggered;
  QPointer<QObject> m_container;
  int m_selected{Option_Finish};
};

}  // namespace HMI
