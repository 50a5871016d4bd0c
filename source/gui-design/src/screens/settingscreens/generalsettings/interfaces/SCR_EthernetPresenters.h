#pragma once
// Page 243, the Ethernet interface on the level-1 interface copy that page 253 read the
// adapter into, and page 244, DHCP or manual on level 2. Switching Ethernet off names the
// devices and services on the network first; confirming that message switches the
// network services off in the stored services settings and commits at once. A changed
// page commits and goes on to the apply page 250, handing it the stored settings as they
// were before the commit, to go back to when the network refuses the new ones. The commit
// re-checks the general settings right.
// GUI thread only; owned by the screen manager.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "balance/system/device/SYS_DeviceSettings.h"
#include "screens/settingscreens/SCR_SettingBasePresenter.h"

namespace HMI {

class SCR_InterfaceSettingSnapshot_C;

namespace Ethernet {
// The current snapshot as the interface one; null, with the FAIL line naming function,
// when there is none or it is of another area.
SCR_InterfaceSettingSnapshot_C* Snapshot(SCR_BasicSnapshot_C* current, const char* function);
// The title bar of the Ethernet pages.
void ShowTitleBar(const char* icon);
}  // namespace Ethernet

class SCR_EthernetTopLevelPresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_EthernetTopLevelPresenter_C(int page = 243);

  void initializeData() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int itemIndex) override;
  void contentTitleOnOffSwitch(bool isOn) override;
  void InterfaceInUserConfirm() override;
  void saveInSnapshot() override;
  void updateContentListItems();
  void ConfirmButtonHandler() override;
  void BackButtonHandler() override;

  bool switchOn() const { return m_contentOn; }
  // The names of what uses the network, as the message lists them.
  static QStringList NetworkUsers();
  // The names of the devices and services an interface carries, for "Interface in use".
  static QStringList InterfaceUsers(const std::vector<BalanceBusiness::CFG_DeviceType_E>& devices,
                                    const std::vector<BalanceBusiness::CFG_ServiceType_E>& services);

 protected:
  void leaveAfterSave() override;

 private:
  void setSwitch(bool on);

  // The stored settings read just before this page's commit.
  std::optional<BalanceBusiness::CFG_InterfaceSettings_All_ST> m_storedBefore;
};

class SCR_EthernetNetworkConfigPresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_EthernetNetworkConfigPresenter_C(int page = 244);

  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int itemIndex) override;
  void saveInSnapshot() override;

  bool dhcp() const { return m_dhcp; }
  int selectedIndex() const { return m_selected; }

 private:
  bool m_dhcp{true};
  int m_selected{1};
};

}  // namespace HMI
