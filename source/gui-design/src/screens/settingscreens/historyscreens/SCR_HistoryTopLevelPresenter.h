#pragma once
// Page 389, the history top level: the six histories, each opening its list pushed.
// Every showing resets the shared filter; the records of the last query are freed when
// the page leaves the screen stack (they can be megabytes). GUI thread only.

#include "screens/settingscreens/historyscreens/SCR_HistoryPresenterBase.h"

namespace HMI {

class SCR_HistoryTopLevelPresenter_C : public SCR_HistoryPresenterBase_C {
  Q_OBJECT

 public:
  explicit SCR_HistoryTopLevelPresenter_C(int page = 389) : SCR_HistoryPresenterBase_C(page) {}
  ~SCR_HistoryTopLevelPresenter_C() override;

  void initializeData() override;
  void setTitleBar() override;
  void setContentTitle() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void CancelButtonHandler() override;
  void ConfirmButtonHandler() override;

 private:
  // The menu offers the histories by the user's right; it may have gone since.
  bool rightGranted() const;
};

}  // namespace HMI
