// The access interfaces handed out by the provider: the getters hand out one object from
// every thread, and the stand-ins already in use keep working through the interfaces.

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "SandboxRoot.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_DeviceAccess.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"

namespace {

using namespace BalanceInterface;

class AccessInterfaces : public ::testing::Test {
 protected:
  TestSupport::SandboxRoot m_root;
  UI_InterfaceProvider_C* m_provider{UI_InterfaceProvider_C::Instance()};
  UI_BalanceAccess_I* m_balance{m_provider->GetBalanceAccessIface()};
  UI_SettingAccess_I* m_setting{m_provider->GetSettingAccessIface()};
};

// The touch-screen update page waits its time whatever the driver found: the access
// answers 1 also when the firmware folder is missing.
TEST_F(AccessInterfaces, TouchFirmwareUpdateAnswersOneWithoutAFirmwareFile) {
  EXPECT_TRUE(m_setting->UpdateTouchFirmware());
}

TEST_F(AccessInterfaces, EveryGetterHandsOutOneObjectFromEveryThread) {
  struct Seen {
    UI_BalanceAccess_I* balance{nullptr};
    UI_SettingAccess_I* setting{nullptr};
    UI_DeviceAccess_I* device{nullptr};
    UI_SettingInterfaces_I* interfaces{nullptr};
  };
  std::vector<Seen> seen(8);
  std::vector<std::thread> threads;
  for (auto& slot : seen) {
    threads.emplace_back([&slot] {
      auto* provider = UI_InterfaceProvider_C::Instance();
      slot = {provider->GetBalanceAccessIface(), provider->GetSettingAccessIface(), provider->GetDeviceAccessIface(),
              provider->GetSettingInterfaces()};
    });
  }
  for (auto& t : threads) t.join();
  for (const auto& s : seen) {
    EXPECT_EQ(s.balance, IMP_BalanceAccess_C::Instance());
    EXPECT_EQ(s.setting, IMP_SettingAccess_C::Instance());
    EXPECT_EQ(s.device, IMP_DeviceAccess_C::Instance());
    ASSERT_NE(s.interfaces, nullptr);
    EXPECT_EQ(s.interfaces, seen.front().interfaces);
  }
}

TEST_F(AccessInterfaces, TheStandInsInUseWorkThroughTheInterfaces) {
  // What the printouts and the GUI manager already rely on.
  IMP_BalanceAccess_C::Instance()->StoreDazudorezInput("abc");
  EXPECT_EQ(m_balance->getDazudorezInput(), "abc");
  IMP_BalanceAccess_C::Instance()->StoreDazudorezInput("");
  m_setting->SetCurrentUserLanguage(17);
  EXPECT_EQ(IMP_SettingAccess_C::Instance()->GetCurrentUserLanguage(), 17);
  m_setting->SetCurrentUserLanguage(0);
  OngoingProcessType_E kind = ONGOING_PROCESS_TARE;
  EXPECT_FALSE(m_balance->GetOngoingProcessInfo(kind));
  EXPECT_EQ(kind, ONGOING_PROCESS_NONE);
  m_balance->SetSecondDisplayNoData(true);
  EXPECT_TRUE(m_balance->GetSecondDisplayNoData());
  m_balance->SetSecondDisplayNoData(false);
  EXPECT_FALSE(m_balance->GetSecondDisplayNoData());
}

TEST_F(AccessInterfaces, ABluetoothPrinterWithNothingConfiguredIsReportedAsSuch) {
  BluetoothConnected_E state = BLUETOOTH_CONNECTED;
  EXPECT_TRUE(m_provider->GetDeviceAccessIface()->checkBluetoothPrinterConnected(state));
  EXPECT_EQ(state, BLUETOOTH_NOT_CONFIGURED);
}

}  // namespace
