#pragma once
// The busy pages of the Ethernet interface. Page 253 reads the adapter's configuration
// into a record of its own on the worker; on the job's end the GUI thread hands a copy
// to the level-1 interface copy and opens page 243. Page 250 sends the committed
// interface settings to the adapter, detaches the network devices when Ethernet went
// off, and returns to page 172. When the adapter refuses them, the stored Ethernet
// settings go back to what page 243 found before its commit and the adapter is given
// those again, so stored and active settings stay alike; the page says the network did
// not take them. Both end on the job's watchdog too, at once: the workers hold what they
// write themselves, so a worker still in a network call ends on its own after the page
// has gone, and its late result is dropped, but for an adapter switched off: its network
// devices are still detached, unless a later apply has started. Home is ignored and
// neither has keys.
// GUI thread only; owned by the screen manager.

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

#include "balance/system/device/SYS_DeviceSettings.h"
#include "device/network/linux/DEV_NetworkOperationLinux.h"
#include "screens/regularscreen/SCR_RegularBasePresenter.h"
#include "screens/settingscreens/SCR_SettingBasePresenter.h"
#include "screens/settingscreens/busy/SCR_BusyApplyJob.h"

namespace BalanceInterface {
class UI_SettingAccess_I;
}  // namespace BalanceInterface

namespace HMI {

namespace Ethernet {
using AdapterRecord = PlatformCore::device::NetworkAdapterIPConfigurations;
// The record sent for the stored settings: "..." goes out empty, the DNS server only
// with its switch on and as a whole dotted address. False when the stored host name
// would be refused by the network: nothing is to be sent.
[[nodiscard]] bool BuildAdapterRecord(const BalanceBusiness::CFG_InterfaceSettings_All_ST& stored,
                                      AdapterRecord& record);
// The stored interface settings (user data 60230); false, with a FAIL line, when unread.
[[nodiscard]] bool ReadStored(BalanceInterface::UI_SettingAccess_I& settings,
                              BalanceBusiness::CFG_InterfaceSettings_All_ST& stored);
// Page 243 to page 250 on the GUI thread: the stored settings before the commit that
// page 250 applies. Taking them empties the hand-over.
void KeepStoredBeforeApply(const BalanceBusiness::CFG_InterfaceSettings_All_ST& stored);
std::optional<BalanceBusiness::CFG_InterfaceSettings_All_ST> TakeStoredBeforeApply();
}  // namespace Ethernet

// Page 253.
class SCR_EthernetGetIpv4ConfigPresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT
  Q_PROPERTY(int timeoutsecond READ timeoutsecond WRITE set_timeoutsecond NOTIFY timeoutsecondChanged)

 public:
  explicit SCR_EthernetGetIpv4ConfigPresenter_C(int page = 253);
  ~SCR_EthernetGetIpv4ConfigPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setTitleBar() override;
  void setContentTitle() override;
  void setActionBar() override;
  void handleHomeKey() override {}
  void BackButtonHandler() override {}
  void CancelButtonHandler() override {}
  void ConfirmButtonHandler() override {}
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;

  int timeoutsecond() const { return m_timeoutsecond; }
  const SCR_BusyApplyJob_C& job() const { return m_job; }

 public slots:
  void set_timeoutsecond(int value);
  // Reads the adapter into the page's record; the worker's work.
  void applyConfiguration();

 signals:
  void timeoutsecondChanged();

 private:
  void end(bool read);

  // Written by the worker, which shares it, until its job is done.
  std::shared_ptr<Ethernet::AdapterRecord> m_record{std::make_shared<Ethernet::AdapterRecord>()};
  SCR_BusyApplyJob_C m_job;
  int m_timeoutsecond{0};
  bool m_ended{false};
};

// Page 250.
class SCR_EthernetConnectApplyPresenter_C : public SCR_RegularBasePresenter_C {
  Q_OBJECT
  Q_PROPERTY(int timeoutsecond READ timeoutsecond WRITE set_timeoutsecond NOTIFY timeoutsecondChanged)

 public:
  explicit SCR_EthernetConnectApplyPresenter_C(int page = 250);
  ~SCR_EthernetConnectApplyPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setTitleBar() override;
  void setContentTitle() override;
  void setActionBar() override;
  void handleHomeKey() override {}
  void BackButtonHandler() override {}
  void CancelButtonHandler() override {}
  void ConfirmButtonHandler() override {}
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;

  int timeoutsecond() const { return m_timeoutsecond; }
  const SCR_BusyApplyJob_C& job() const { return m_job; }

 public slots:
  void set_timeoutsecond(int value);
  // Sends the stored settings to the adapter; the worker's work.
  void applyConfiguration();
  // The enabled network devices disabled, their interface and address reset.
  void updateDeviceSettings();

 signals:
  void timeoutsecondChanged();

 private:
  enum class Outcome { Applied, RefusedKept, Refused };
  // What the page and its worker share; the worker keeps it after a give-up.
  struct Apply {
    // Taken on the GUI thread before the worker starts; read by the worker only.
    std::optional<BalanceBusiness::CFG_InterfaceSettings_All_ST> storedBefore;
    std::atomic<Outcome> outcome{Outcome::Refused};
    // Which apply this is, set before the worker starts: a late answer acts only while
    // no later apply has started.
    uint64_t number{0};
  };
  static void ApplyStored(Apply& apply, const std::atomic<bool>& givenUp);
  void end(Outcome outcome);
  // After a refusal: the Ethernet part of the stored settings back as it was before the
  // commit, and, when resend, the adapter given it again. False when either fails or
  // nothing was handed over.
  static bool GoBack(const Apply& apply, BalanceInterface::UI_SettingAccess_I& settings, bool resend);
  static void DetachNetworkDevices();
  // From the worker, for an answer that came after the give-up: the network devices
  // detached on the GUI thread unless a later apply has started.
  static void DetachAfterTheTimeOut(uint64_t number);

  SCR_BusyApplyJob_C m_job;
  int m_timeoutsecond{0};
  std::shared_ptr<Apply> m_apply{std::make_shared<Apply>()};
  bool m_ended{false};
};

}  // namespace HMI
