#include "balance/system/command/SYS_FootSwitchCommandMngr.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "balance/system/reminders/SYS_InternalAdjustmentTrigger.h"
#include "balance/system/statemachine/SYS_StateMachine.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {

namespace {
constexpr const char* kSrc = "SYS_FootSwitchCommandMngr.cpp";
constexpr uint16_t kGeneralSettings = 60027;
constexpr size_t kFootSwitchEnabled = 12;

std::mutex g_sourceMutex;
SYS_FootSwitchCommandMngr_C::DeviceList g_source;

void ConfiguredDevices(std::vector<CFG_DeviceInfo_ST>& devices) {
  SYS_FootSwitchCommandMngr_C::DeviceList source;
  {
    std::lock_guard<std::mutex> lock(g_sourceMutex);
    source = g_source;
  }
  if (source) {
    devices.clear();
    source(devices);
  } else {
    (void)SYS_DeviceManager_C::Instance()->getDeviceSettingsList(devices);
  }
}

// Byte 12 of the general settings; off when the record cannot be read.
bool FootSwitchEnabled() {
  auto record = std::make_unique<BALTypes>();
  uint32_t length = 0;
  const int read = UTL_DataOwner_C::Instance()->GetUserData(kGeneralSettings, *record, length);
  return (read == 1 || length > 0) && record->bytes[kFootSwitchEnabled] != 0;
}

// Working, operating mode 0 and no automatic internal adjustment running.
bool BalanceAcceptsPresses() {
  if (SYS_StateMachine_C::Instance()->GetSystemState() != SYS_STATE_WORKING) return false;
  if (BalanceInterface::IMP_SettingAccess_C::Instance()->GetOperatingMode() != 0) return false;
  auto* trigger = SYS_InternalAdjustmentTrigger_C::Existing();
  return trigger == nullptr || !trigger->checkIsInAutoTrigger();
}

void Raise(int32_t function) {
  uint32_t event = 0;
  const char* text = nullptr;
  switch (function) {
    case FootswitchDetails_E_Zero:
      event = SYS_FootSwitchCommandMngr_C::kEventZero;
      text = "FootswitchDetails_E_Zero, function: %s";
      break;
    case FootswitchDetails_E_Tare:
      event = SYS_FootSwitchCommandMngr_C::kEventTare;
      text = "FootswitchDetails_E_Tare, function: %s";
      break;
    case FootswitchDetails_E_Publish_Start_Proceed:
      event = SYS_FootSwitchCommandMngr_C::kEventPublish;
      text = "FootswitchDetails_E_Publish_Start_Proceed, function: %s";
      break;
    default:
      return;
  }
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, text, "ProcessCommand");
  BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event);
}
}  // namespace

SYS_FootSwitchCommandMngr_C* SYS_FootSwitchCommandMngr_C::Instance() {
  static SYS_FootSwitchCommandMngr_C* const instance = new SYS_FootSwitchCommandMngr_C();
  return instance;
}

void SYS_FootSwitchCommandMngr_C::Init() {
  PlatformCore::CMD_FootSwitchCommandMngr_C::Instance()->InstallUserCommandHandler(this);
  m_initialised.store(true);
}

void SYS_FootSwitchCommandMngr_C::Release() {
  PlatformCore::CMD_FootSwitchCommandMngr_C::Instance()->InstallUserCommandHandler(nullptr);
  m_initialised.store(false);
}

void SYS_FootSwitchCommandMngr_C::SetDeviceListSource(DeviceList source) {
  std::lock_guard<std::mutex> lock(g_sourceMutex);
  g_source = std::move(source);
}

bool SYS_FootSwitchCommandMngr_C::ProcessCommand(int /*connection*/, const char* /*word*/, const char* /*data*/) {
  if (!FootSwitchEnabled()) return true;
  std::vector<CFG_DeviceInfo_ST> devices;
  ConfiguredDevices(devices);
  for (const auto& device : devices) {
    if (device.active == 0 || device.deviceType != CFG_DEVICE_FOOT_SWITCH) continue;
    if (!BalanceAcceptsPresses() || device.footSwitchOn == 0) continue;
    BalanceInterface::IMP_BalanceAccess_C::Instance()->SetInteractionDone();
    if (APP_ApplicationManager_C::Instance()->GetCurrentApplication()) Raise(device.footSwitchFeature);
  }
  return true;
}

}  // namespace BalanceBusiness
