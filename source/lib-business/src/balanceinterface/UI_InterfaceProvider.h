#pragma once
// The one place the user interface asks for the business layer's interfaces, and the
// interfaces it hands out. Every getter and every operation may be called from any
// thread; the implementations are process-wide and never destroyed.

#include <cstdint>

#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_DeviceAccess.h"
#include "balanceinterface/UI_Observers.h"
#include "balanceinterface/UI_SettingAccess.h"

namespace BalanceInterface {

using APP_OperationEvent_E = int32_t;

// Subscriptions of the user interface's observers: true when the list changed.
class UI_Subscriptions_I {
 public:
  virtual ~UI_Subscriptions_I() = default;
  virtual bool SubscribeForWeightUpdates(UI_WeightObserver_I& observer) = 0;
  virtual bool UnsubscribeForWeightUpdates(UI_WeightObserver_I& observer) = 0;
  virtual bool SubscribeForSystemStates(UI_SystemStateObserver_I& observer) = 0;
  virtual bool UnsubscribeForSystemStates(UI_SystemStateObserver_I& observer) = 0;
  virtual bool SubscribeForLoadCellStates(UI_LoadCellStateObserver_I& observer) = 0;
  virtual bool UnsubscribeForLoadCellStates(UI_LoadCellStateObserver_I& observer) = 0;
  virtual bool SubscribeForBalanceEvent(UI_BalanceEventObserver_I& observer) = 0;
  virtual bool UnsubscribeForBalanceEvent(UI_BalanceEventObserver_I& observer) = 0;
  virtual bool SubscribeForAppStates(UI_AppStateObserver_I& observer) = 0;
  virtual bool UnsubscribeForAppStates(UI_AppStateObserver_I& observer) = 0;
  virtual bool SubscribeForAppSwitch(UI_ApplicationSwitchObserver_I& observer) = 0;
  virtual bool UnsubscribeForAppSwitch(UI_ApplicationSwitchObserver_I& observer) = 0;
};

// System start-up does not go through here.
class UI_SystemControl_I {
 public:
  virtual ~UI_SystemControl_I() = default;
  virtual bool Initialize() = 0;
  virtual void Startup() = 0;
};

// Whether a key function may run locally under the host's key-control mode.
class UI_KeyControlAccess_I {
 public:
  virtual ~UI_KeyControlAccess_I() = default;
  virtual bool GetProcessIsExecutable(APP_OperationEvent_E event) = 0;
};

class UI_InterfaceProvider_C {
 public:
  static UI_InterfaceProvider_C* Instance();
  // Deletes the provider; on no production path.
  static void Release();
  virtual ~UI_InterfaceProvider_C();

  UI_SettingAccess_I* GetSettingAccessIface() const;
  UI_SystemControl_I* GetSystemControlIface() const;
  UI_Subscriptions_I* GetSubscriptionsIface() const;
  UI_BalanceAccess_I* GetBalanceAccessIface() const;
  UI_DeviceAccess_I* GetDeviceAccessIface() const;
  UI_SettingInterfaces_I* GetSettingInterfaces() const;
  UI_KeyControlAccess_I* GetKeyControlAccessIface() const;

  // Tests put stand-ins in front of the implementations; null gives the implementation
  // back. A stand-in must outlive every caller that keeps the pointer it was handed.
  static void SetBalanceAccessForTest(UI_BalanceAccess_I* access);
  static void SetSettingAccessForTest(UI_SettingAccess_I* access);
  static void SetDeviceAccessForTest(UI_DeviceAccess_I* access);
  static void SetKeyControlAccessForTest(UI_KeyControlAccess_I* access);

 private:
  UI_InterfaceProvider_C() = default;
};

}  // namespace BalanceInterface
