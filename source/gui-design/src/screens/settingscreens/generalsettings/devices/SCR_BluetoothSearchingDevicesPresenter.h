#pragma once
// Page 192, the ten-second search for Bluetooth devices of the add-device flow. The
// timer belongs to the page and dies with it; a scan still running when the page goes
// (the back icon, the X) is stopped then, so no search outlives its page. Home and
// balance events are ignored while it searches.
// GUI thread only; owned by the screen manager.

#include <QTimer>

#include "screens/settingscreens/SCR_SettingBasePresenter.h"

namespace HMI {

class SCR_BluetoothSearchingDevicesPresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_BluetoothSearchingDevicesPresenter_C(int page = 192);
  ~SCR_BluetoothSearchingDevicesPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override {}
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E /*event*/) override {}

  bool scanning() const { return m_scanning; }

 public slots:
  void searchingDone();

 private:
  void stopScan();

  QTimer m_timer;
  bool m_scanning{false};
};

}  // namespace HMI
