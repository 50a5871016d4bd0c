#pragma once
// The Bluetooth connection pages of the host services (214 to 217): searching, the
// device list, the pairing code and connecting. They show fixed texts and reach no
// Bluetooth operation; nothing opens them but their page numbers. The searching and
// connecting pages run a worker that only waits 1 s; their busy image turns until the
// page is left. The device list leaves for page 172 by Back or Cancel; the pairing page
// asks before Cancel leaves for 172 and ignores Confirm.
// GUI thread only; the workers share nothing with it. Destructors stop the workers.

#include <QString>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "balance/system/device/SYS_DeviceSettings.h"
#include "rtos/linux/COR_Thread.h"
#include "rtos/runnable.h"
#include "screens/settingscreens/SCR_OwnTitlePresenter.h"

namespace HMI {

// A page whose worker waits 1 s once per showing, for pages 214 and 217.
class SCR_ServiceBluetoothBusyBase_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  ~SCR_ServiceBluetoothBusyBase_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setTitleBar() override;
  void setContentTitle() override;
  void setActionBar() override;
  void handleHomeKey() override {}
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E /*event*/) override {}
  // One pass of the worker: a pause that ends early only on a stop.
  int run(void* argument);

  bool workerStarted() const { return m_thread.IsStarted(); }
  // The worker's name.
  const std::string& GetName() const { return m_pass.GetName(); }

 protected:
  explicit SCR_ServiceBluetoothBusyBase_C(int page);
  virtual void showBusy() = 0;

 private:
  // The worker's body is a member of its own, not the page: the thread may still call
  // it while a derived page's destructor runs, before the thread is stopped here.
  class Pass : public PlatformCore::runnable {
   public:
    explicit Pass(SCR_ServiceBluetoothBusyBase_C& page) : PlatformCore::runnable("noname"), m_page(page) {}
    int run(void* argument) override { return m_page.run(argument); }

   private:
    SCR_ServiceBluetoothBusyBase_C& m_page;
  };

  Pass m_pass{*this};
  PlatformCore::COR_Thread_C m_thread{&m_pass};
  std::mutex m_mutex;
  std::condition_variable m_wake;
  bool m_stopping{false};  // guarded by m_mutex
};

class SCR_ServiceBluetoothSearchingDevicesPresenter_C : public SCR_ServiceBluetoothBusyBase_C {
  Q_OBJECT
  Q_PROPERTY(QString indicateServiceSearchingDevicesText READ indicateServiceSearchingDevicesText NOTIFY
                 indicateServiceSearchingDevicesTextChanged)
  Q_PROPERTY(bool indicateServiceSearchingDevicesDone READ indicateServiceSearchingDevicesDone NOTIFY
                 indicateServiceSearchingDevicesDoneChanged)

 public:
  explicit SCR_ServiceBluetoothSearchingDevicesPresenter_C(int page = 214);

  QString indicateServiceSearchingDevicesText() const { return m_text; }
  bool indicateServiceSearchingDevicesDone() const { return m_done; }

 signals:
  void indicateServiceSearchingDevicesTextChanged();
  void indicateServiceSearchingDevicesDoneChanged();

 protected:
  void showBusy() override;

 private:
  QString m_text;
  bool m_done{false};
};

class SCR_ServiceBluetoothPairingConnectingDevicesPresenter_C : public SCR_ServiceBluetoothBusyBase_C {
  Q_OBJECT
  Q_PROPERTY(QString serviceIndicatePairingConnectingDevicesText READ serviceIndicatePairingConnectingDevicesText NOTIFY
                 serviceIndicatePairingConnectingDevicesTextChanged)
  Q_PROPERTY(bool serviceIndicatePairingConnectingDevicesDone READ serviceIndicatePairingConnectingDevicesDone NOTIFY
                 serviceIndicatePairingConnectingDevicesDoneChanged)

 public:
  explicit SCR_ServiceBluetoothPairingConnectingDevicesPresenter_C(int page = 217);

  QString serviceIndicatePairingConnectingDevicesText() const { return m_text; }
  bool serviceIndicatePairingConnectingDevicesDone() const { return m_done; }
  void ServicePairingConnectingDevices() {}

 signals:
  void serviceIndicatePairingConnectingDevicesTextChanged();
  void serviceIndicatePairingConnectingDevicesDoneChanged();

 protected:
  void showBusy() override;

 private:
  QString m_text;
  bool m_done{false};
};

class SCR_ServiceBluetoothDeviceSelectionListPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ServiceBluetoothDeviceSelectionListPresenter_C(int page = 215);

  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override {}
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E /*event*/) override {}

  static QString getDevicesIcon(BalanceBusiness::CFG_DeviceType_E type);
  static QString getDevicesName(BalanceBusiness::CFG_DeviceType_E type);
  static QString getDeviceInterfaceName(BalanceBusiness::CFG_DeviceInterfaceType_E interface);

 private:
  std::vector<BalanceBusiness::CFG_DeviceInfo_ST> m_devices;  // nothing is searched: always empty
  bool m_showHint{false};
};

class SCR_ServiceBluetoothAuthenticationPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ServiceBluetoothAuthenticationPresenter_C(int page = 216);

  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int /*tab*/, int /*item*/) override {}
  void handleKeyEvent(QML_KeyEvent_E key) override;
};

}  // namespace HMI
