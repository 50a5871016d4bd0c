/*
 * Keeps one process-wide pointer per port interface, so business code can reach parts that are
 * installed at run time. The setters swap a pointer and the getters load it; nothing here owns or
 * deletes the objects. The pointers are atomic, so installing and reading may happen on different
 * threads, but that does not extend an object's life. The two queries at the end add the answer
 * for a port that is not installed.
 */
#include "balance/system/core/SYS_BusinessPorts.h"

#include <atomic>

#include "balance/system/statemachine/SYS_StateMachine.h"

namespace BalanceBusiness {
namespace {
std::atomic<SYS_ApplicationPort_I*> g_application{nullptr};
std::atomic<SYS_PublishPort_I*> g_publish{nullptr};
std::atomic<SYS_DevicePort_I*> g_device{nullptr};
std::atomic<SYS_SystemStatePort_I*> g_state{nullptr};
std::atomic<SYS_AdjustmentTriggerPort_I*> g_trigger{nullptr};
}  // namespace

void SYS_BusinessPorts::SetApplication(SYS_ApplicationPort_I* port) { g_application.store(port); }
void SYS_BusinessPorts::SetPublish(SYS_PublishPort_I* port) { g_publish.store(port); }
void SYS_BusinessPorts::SetDevice(SYS_DevicePort_I* port) { g_device.store(port); }
void SYS_BusinessPorts::SetSystemState(SYS_SystemStatePort_I* port) { g_state.store(port); }
void SYS_BusinessPorts::SetAdjustmentTrigger(SYS_AdjustmentTriggerPort_I* port) { g_trigger.store(port); }
SYS_ApplicationPort_I* SYS_BusinessPorts::Application() { return g_application.load(); }
SYS_PublishPort_I* SYS_BusinessPorts::Publish() { return g_publish.load(); }
SYS_DevicePort_I* SYS_BusinessPorts::Device() { return g_device.load(); }
SYS_SystemStatePort_I* SYS_BusinessPorts::SystemState() { return g_state.load(); }
SYS_AdjustmentTriggerPort_I* SYS_BusinessPorts::AdjustmentTrigger() { return g_trigger.load(); }

bool SYS_BusinessPorts::IsPowerSave() {
  // Loaded once into a local: a second load could return null if the port were removed between
  // test and call.
  SYS_SystemStatePort_I* state = SystemState();
  if (state != nullptr) return state->GetCurrentState() == SYS_SystemStatePort_I::kPowerSave;
  // Without an installed port the system state machine decides (lock-free read).
  return SYS_StateMachine_C::Instance()->GetSystemState() == SYS_STATE_POWERSAVE;
}

bool SYS_BusinessPorts::RunningApplication(uint32_t& type) {
  SYS_ApplicationPort_I* application = Application();
  // With no port installed, type is left as the caller set it.
  return application != nullptr && application->GetRunningType(type);
}

}  // namespace BalanceBusiness
