#pragma once
// The general settings top level, page 172: the root of the settings tree with up to
// four tabs (Balance, Interfaces, Devices / Printers, Services). The page edits nothing;
// its rows open the pages that do, and show the state of what they open. Which tabs and
// rows appear follows the user's rights and the communication switch; every tap and key
// checks the right again before it acts, and a refused one changes nothing.
// While the Interfaces tab shows, a one-second poll rebuilds the rows when the Bluetooth
// printer connects or disconnects; it stops as soon as another tab or page is shown.
// GUI thread only; owned by the screen manager, kept on the screen stack.

#include <QPointer>
#include <QString>
#include <QTimer>
#include <vector>

#include "balance/system/device/SYS_DeviceSettings.h"
#include "screens/settingscreens/SCR_SettingBasePresenter.h"

namespace HMI {

class SCR_VoshServiceSettingSnapshot_C;

class SCR_GeneralSettingsTopLevelPresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_GeneralSettingsTopLevelPresenter_C(int page = 172);
  ~SCR_GeneralSettingsTopLevelPresenter_C() override;

  void setupScreen() override;
  void setTabIndex() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void handleTabItemClick(QML_KeyEvent_E tab) override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void destoryContainerObject() override;

  void setBalanceSettingBalanceContent(QObject* container);
  void setBalanceSettingInterfaceContent(QObject* container);
  void setBalanceSettingDevicePrinterContent(QObject* container);
  void setBalanceSettingServiceVoshContent(QObject* container);

  static const char* getDevicesIcon(BalanceBusiness::CFG_DeviceType_E type);
  static QString getDevicesName(BalanceBusiness::CFG_DeviceType_E type);
  static QString getDeviceInterfaceName(BalanceBusiness::CFG_DeviceInterfaceType_E type);

  void getQzKVEL(QString& icon, QString& value);
  void getTrovanelleBalance(QString& icon, QString& value);
  void getDropToCursor(QString& icon, QString& value);
  void getFileServer(QString& icon, QString& value);

  QML_KeyEvent_E selectedTab() const { return m_selectedTab; }
  bool isPolling() const { return m_pollTimer.isActive(); }

 public slots:
  void updateInterfacesTabContent();

 private:
  enum class Content { Balance, Interfaces, Devices, Services, None };
  // What the selected tab shows for a user with or without the general-settings right.
  Content content() const;
  static bool generalRights();
  bool communicationActive() const;
  void print();
  // Logs the refusal of a tap or key; the page stays as it is.
  static void refuse(const char* what, int value);
  void stopPoll(const char* function);
  void refillDevices();
  void buildSelectedTab(QObject* container);
  SCR_VoshServiceSettingSnapshot_C* servicesSnapshot(const char* function) const;
  // A service row's icon and value from its state.
  static void serviceRow(bool active, const char* on, const char* off, BalanceBusiness::CFG_DeviceInterfaceType_E type,
                         QString& icon, QString& value);

  QML_KeyEvent_E m_selectedTab{QML_KeyEvent_E_Regular_Tab1};
  QPointer<QObject> m_container;
  std::vector<BalanceBusiness::CFG_DeviceInfo_ST> m_devices;
  bool m_lastBluetoothPrinterConnected{false};
  QTimer m_pollTimer;
};

}  // namespace HMI
