#pragma once
// Page 406, the step before a history is published: how many records, and their date
// span or the filter's user names; OK hands the history kind and the filter to the
// business layer once per showing and waits for publishing to start (event 132), then
// gives way to the publishing busy page. Shown without being pushed.
// GUI thread; owned by the screen manager.

#include "screens/settingscreens/historyscreens/SCR_HistoryPresenterBase.h"

namespace HMI {

class SCR_HistoryPublishPreInfoPresenter_C : public SCR_HistoryPresenterBase_C {
  Q_OBJECT

 public:
  explicit SCR_HistoryPublishPreInfoPresenter_C(int page = 406) : SCR_HistoryPresenterBase_C(page) {}

  void setTitleBar() override;
  void setContentTitle() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void ConfirmButtonHandler() override;
  void CancelButtonHandler() override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;

  bool requested() const { return m_requested; }

 private:
  bool m_requested{false};
};

}  // namespace HMI
