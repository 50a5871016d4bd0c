#include "balanceinterface/UI_InterfaceProvider.h"

#include <atomic>
#include <mutex>

#include "balance/system/device/SYS_NetworkOperation.h"
#include "balance/system/hardwaremanagement/SYS_KeyControlMngr.h"
#include "balanceinterface/IMP_AppProcessingNotifier.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_DeviceAccess.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "balanceinterface/IMP_SystemStateNotifier.h"
#include "balanceinterface/IMP_WeightNotifier.h"
#include "time/DEV_NetworkTime_C.h"

namespace BalanceInterface {

namespace {

class IMP_Subscriptions_C final : public UI_Subscriptions_I {
 public:
  bool SubscribeForWeightUpdates(UI_WeightObserver_I& observer) override {
    return IMP_WeightNotifier_C::Instance()->SetWeightObserver(&observer);
  }
  bool UnsubscribeForWeightUpdates(UI_WeightObserver_I& observer) override {
    return IMP_WeightNotifier_C::Instance()->ClearWeightObserver(&observer);
  }
  bool SubscribeForSystemStates(UI_SystemStateObserver_I& observer) override {
    return IMP_SystemStateNotifier_C::Instance()->SetSystemStatesObserver(&observer);
  }
  bool UnsubscribeForSystemStates(UI_SystemStateObserver_I& observer) override {
    return IMP_SystemStateNotifier_C::Instance()->ClearSystemStatesObserver(&observer);
  }
  bool SubscribeForLoadCellStates(UI_LoadCellStateObserver_I& observer) override {
    return IMP_SystemStateNotifier_C::Instance()->SetBalanceProcedureStateObserver(&observer);
  }
  bool UnsubscribeForLoadCellStates(UI_LoadCellStateObserver_I& observer) override {
    return IMP_SystemStateNotifier_C::Instance()->ClearBalanceProcedureStateObserver(&observer);
  }
  bool SubscribeForBalanceEvent(UI_BalanceEventObserver_I& observer) override {
    return IMP_BalanceEventNotifier_C::Instance()->SetBalanceEventNotifier(&observer);
  }
  bool UnsubscribeForBalanceEvent(UI_BalanceEventObserver_I& observer) override {
    return IMP_BalanceEventNotifier_C::Instance()->ClearBalanceEventNotifier(&observer);
  }
  bool SubscribeForAppStates(UI_AppStateObserver_I& observer) override {
    return IMP_AppProcessingNotifier_C::Instance()->SetAppStateObserver(&observer);
  }
  bool UnsubscribeForAppStates(UI_AppStateObserver_I& observer) override {
    return IMP_AppProcessingNotifier_C::Instance()->ClearAppStateObserver(&observer);
  }
  bool SubscribeForAppSwitch(UI_ApplicationSwitchObserver_I& observer) override {
    return IMP_SystemStateNotifier_C::Instance()->SetApplicationSwitchObserver(&observer);
  }
  bool UnsubscribeForAppSwitch(UI_ApplicationSwitchObserver_I& observer) override {
    return IMP_SystemStateNotifier_C::Instance()->ClearApplicationSwitchObserver(&observer);
  }
};

class IMP_SystemControl_C final : public UI_SystemControl_I {
 public:
  bool Initialize() override { return true; }
  void Startup() override {}
};

class IMP_KeyControlAccess_C final : public UI_KeyControlAccess_I {
 public:
  bool GetProcessIsExecutable(APP_OperationEvent_E event) override {
    return BalanceBusiness::SYS_KeyControlMngr_C::GetInstance()->IsProcessExecutable(event);
  }
};

class IMP_SettingInterfaces_C final : public UI_SettingInterfaces_I {
 public:
  bool GetIP4Configuration(PlatformCore::device::NetworkAdapterIPConfigurations& config) override {
    return BalanceBusiness::SYS_NetworkOperation::Get()->GetIP4Configuration(config);
  }
  bool SaveIP4Configuration(const PlatformCore::device::NetworkAdapterIPConfigurations& config) override {
    return BalanceBusiness::SYS_NetworkOperation::Get()->SetIP4Configuration(config);
  }
  bool getTimeZoneList(std::vector<std::string>& zones) override {
    PlatformCore::DEV_NetworkTime_C::getTimeZonesList(zones);
    return true;
  }
};

// The implementations are never destroyed: business threads may use them to the end.
template <class T>
T* Single() {
  static T* const instance = new T;
  return instance;
}

std::mutex g_providerMutex;
std::atomic<UI_InterfaceProvider_C*> g_provider{nullptr};

std::atomic<UI_BalanceAccess_I*> g_testBalanceAccess{nullptr};
std::atomic<UI_SettingAccess_I*> g_testSettingAccess{nullptr};
std::atomic<UI_DeviceAccess_I*> g_testDeviceAccess{nullptr};
std::atomic<UI_KeyControlAccess_I*> g_testKeyControlAccess{nullptr};

template <class I, class T>
I* OrTest(const std::atomic<I*>& test, T* implementation) {
  I* const standIn = test.load(std::memory_order_acquire);
  return standIn != nullptr ? standIn : implementation;
}

}  // namespace

UI_InterfaceProvider_C* UI_InterfaceProvider_C::Instance() {
  UI_InterfaceProvider_C* provider = g_provider.load(std::memory_order_acquire);
  if (provider != nullptr) return provider;
  std::lock_guard<std::mutex> lock(g_providerMutex);
  provider = g_provider.load(std::memory_order_relaxed);
  if (provider == nullptr) {
    provider = new UI_InterfaceProvider_C;
    g_provider.store(provider, std::memory_order_release);
  }
  return provider;
}

void UI_InterfaceProvider_C::Release() {
  std::lock_guard<std::mutex> lock(g_providerMutex);
  delete g_provider.exchange(nullptr);
}

UI_InterfaceProvider_C::~UI_InterfaceProvider_C() { IMP_SettingAccess_C::Release(); }

UI_SettingAccess_I* UI_InterfaceProvider_C::GetSettingAccessIface() const {
  return OrTest(g_testSettingAccess, IMP_SettingAccess_C::Instance());
}
UI_BalanceAccess_I* UI_InterfaceProvider_C::GetBalanceAccessIface() const {
  return OrTest(g_testBalanceAccess, IMP_BalanceAccess_C::Instance());
}
UI_DeviceAccess_I* UI_InterfaceProvider_C::GetDeviceAccessIface() const {
  return OrTest(g_testDeviceAccess, IMP_DeviceAccess_C::Instance());
}
UI_SettingInterfaces_I* UI_InterfaceProvider_C::GetSettingInterfaces() const {
  return Single<IMP_SettingInterfaces_C>();
}
UI_SystemControl_I* UI_InterfaceProvider_C::GetSystemControlIface() const { return Single<IMP_SystemControl_C>(); }
UI_Subscriptions_I* UI_InterfaceProvider_C::GetSubscriptionsIface() const { return Single<IMP_Subscriptions_C>(); }
UI_KeyControlAccess_I* UI_InterfaceProvider_C::GetKeyControlAccessIface() const {
  return OrTest(g_testKeyControlAccess, Single<IMP_KeyControlAccess_C>());
}

void UI_InterfaceProvider_C::SetBalanceAccessForTest(UI_BalanceAccess_I* access) {
  g_testBalanceAccess.store(access, std::memory_order_release);
}
void UI_InterfaceProvider_C::SetSettingAccessForTest(UI_SettingAccess_I* access) {
  g_testSettingAccess.store(access, std::memory_order_release);
}
void UI_InterfaceProvider_C::SetDeviceAccessForTest(UI_DeviceAccess_I* access) {
  g_testDeviceAccess.store(access, std::memory_order_release);
}
void UI_InterfaceProvider_C::SetKeyControlAccessForTest(UI_KeyControlAccess_I* access) {
  g_testKeyControlAccess.store(access, std::memory_order_release);
}

}  // namespace BalanceInterface
