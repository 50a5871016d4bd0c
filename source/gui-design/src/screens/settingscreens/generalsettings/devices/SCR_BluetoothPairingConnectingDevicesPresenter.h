#pragma once
// Page 195, pairing the chosen Bluetooth device of the new entry (level 1) behind a busy
// page. The pairing runs once on a busy job over copies of the address and the code the
// user confirmed on page 194 (or 197), after a pause of 500 ms; the business layer raises
// event 76 (paired: the add-device overview follows) or 75 ("Connection failed"). The
// watchdog ends the wait after 120 s, three attempts each bounded by the driver's wait
// and the bus time-out, like event 75; events 75 and 76 count only while the job runs.
// Nothing on the page can be pressed and Home is ignored.
// GUI thread only; owned by the screen manager. The job's worker reads only its copies.

#include <QString>
#include <string>

#include "screens/settingscreens/SCR_SettingBasePresenter.h"
#include "screens/settingscreens/busy/SCR_BusyApplyJob.h"

namespace HMI {

class SCR_BluetoothPairingConnectingDevicesPresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  static constexpr int kWatchdogMs = 120000;

  explicit SCR_BluetoothPairingConnectingDevicesPresenter_C(int page = 195);
  ~SCR_BluetoothPairingConnectingDevicesPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void handleKeyEvent(QML_KeyEvent_E /*key*/) override {}
  void handleHomeKey() override {}
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;

  bool pairingStarted() const { return m_job.isStarted(); }

 private:
  static void bluetoothConfiguration(const std::string& address, const std::string& code);
  void failed();

  SCR_BusyApplyJob_C m_job;
  int m_index{0};
  int m_connection{0};
  std::string m_name;
  std::string m_address;
  std::string m_code;  // never logged
  bool m_ended{false};
};

}  // namespace HMI
