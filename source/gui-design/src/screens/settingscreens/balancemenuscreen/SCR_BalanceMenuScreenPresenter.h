#pragma once
// The balance menu opened from the work screens (page 171; page 22, the reduced menu in
// service mode): which entries and which bottom bar it shows follow the rights of the
// logged-in user, written to "User_DataHandler"; each entry arrives as a key. A key for
// an entry the page does not show does nothing. After a key that leaves the menu every
// further key is ignored until the menu is opened again, so that a second tap cannot
// open a second page. GUI thread only.

#include "screens/basescreen/SCR_BasePresenter.h"

namespace HMI {

class SCR_BalanceMenuScreenPresenter_C : public SCR_BasePresenter_C {
  Q_OBJECT

 public:
  // The reduced menu of service mode.
  static constexpr int kServicePage = 22;

  explicit SCR_BalanceMenuScreenPresenter_C(int page);
  ~SCR_BalanceMenuScreenPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;

  void setTitleBar();
  void setCenterTitle();
  void setActionBar();

  bool isLeaving() const { return m_isLeaving; }
  // balanceMenuLabelListType of the optional entries shown: 0 all, 7 none.
  static int labelListType(bool userManagement, bool history, bool maintenance);

 private:
  // Whether the page shows the entry or button that sends the key.
  bool isShown(QML_KeyEvent_E key) const;
  void showPushed(int page);

  bool m_isLeaving{false};
};

}  // namespace HMI
