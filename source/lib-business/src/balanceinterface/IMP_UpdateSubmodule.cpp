/*
 * Updates the weighing module's firmware from a USB stick on a thread of its own. Start launches
 * the thread, and run builds the module, looks for the file and tries the update up to kAttempts
 * times. Success sets m_done and restarts the balance; otherwise an event is sent and the module
 * link is enabled again. m_mutex guards the thread and the factory, while the atomic flags m_stop
 * and m_done are used without it.
 */
#include "balanceinterface/IMP_UpdateSubmodule.h"

#include "balance/system/device/SYS_DeviceManager.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "rtos/linux/COR_Thread.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace BalanceInterface {
namespace {

constexpr const char* kSrc = "source/lib-business/src/balanceinterface/IMP_UpdateSubmodule";
constexpr uint32_t kUpdateFailed = 619;

// Guards only the g_instance pointer; the object's own members have m_mutex.
std::mutex g_instanceMutex;
std::unique_ptr<IMP_UpdateSubmodule_C> g_instance;

template <typename... Args>
void Log(int line, Utilities::SYS_DEBUG_Level_E level, const char* format, const Args&... args) {
  Utilities::SYS_DEBUG_Message(kSrc, line, level, format, args...);
}

// The firmware file on the stick the device manager knows; empty without a stick.
std::string FirmwareFile() {
  std::string folder;
  if (!BalanceBusiness::SYS_DeviceManager_C::Instance()->getUSBStoragePath(folder) || folder.empty()) return {};
  // A folder given with or without its final slash leads to the same file path.
  if (folder.back() != '/') folder += '/';
  return Utilities::root_path(folder + IMP_UpdateSubmodule_C::kFileName);
}

}  // namespace

IMP_UpdateSubmodule_C::IMP_UpdateSubmodule_C() : runnable("UpdateSubmodule") {}

IMP_UpdateSubmodule_C::~IMP_UpdateSubmodule_C() {
  std::unique_ptr<PlatformCore::COR_Thread_C> thread;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Moved out under the lock but joined after it is released, so that run can still take m_mutex
    // to copy the factory.
    thread = std::move(m_thread);
  }
  if (thread) (void)thread->Stop();  // joins
}

IMP_UpdateSubmodule_C* IMP_UpdateSubmodule_C::Instance() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  if (!g_instance) g_instance.reset(new IMP_UpdateSubmodule_C());
  return g_instance.get();
}

void IMP_UpdateSubmodule_C::Release() {
  std::unique_ptr<IMP_UpdateSubmodule_C> instance;
  {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    // Once the pointer is taken, Instance may build a new object while the old one is still
    // stopping. Pointers obtained earlier are invalid after Release returns.
    instance = std::move(g_instance);
  }
  if (instance) (void)instance->Stop();
}

void IMP_UpdateSubmodule_C::SetModuleFactory(IMP_MaintenanceUpdate_C::ModuleFactory factory) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // run copies the factory near its start, so a change made later counts only for the next run.
  m_factory = std::move(factory);
}

bool IMP_UpdateSubmodule_C::Start() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_thread) m_thread = std::make_unique<PlatformCore::COR_Thread_C>(this);
  // Cleared before the thread starts, or the flag of an earlier Stop would end the loop before its
  // first attempt.
  m_stop.store(false);
  PlatformCore::ThreadAttributes_ST attributes;
  attributes.priority = PlatformCore::THREAD_PRIORITY_3;
  attributes.argument = &m_argument;
  const bool started = m_thread->Start(attributes);
  if (started) Log(__LINE__, Utilities::SYS_DEBUG_INFO, "thread \"%s\" is created with init.", "Update submodule");
  return started;
}

bool IMP_UpdateSubmodule_C::isStarted() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_thread) {
    Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "nullptr == m_thread, function: %s", "isStarted");
    return false;
  }
  // Any state but kFinished counts as started.
  return m_thread->GetState() != PlatformCore::COR_Thread_C::kFinished;
}

bool IMP_UpdateSubmodule_C::Stop() {
  // run looks at this flag only between attempts, so an update already under way is not cut short
  // by it.
  m_stop.store(true);
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_thread) {
    Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "nullptr == m_thread, function: %s", "Stop");
    return false;
  }
  return m_thread->Stop();
}

int IMP_UpdateSubmodule_C::run(void*) {
  // After a successful update a further Start ends here, without opening the line again.
  if (m_done.load()) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "IMP_UpdateSubmodule_C:Exit upgrade thread!");
    return 1;
  }
  IMP_MaintenanceUpdate_C::ModuleFactory factory;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    factory = m_factory;
  }
  auto module = factory ? factory("/dev/ttymxc2", "gpiochip0", 1) : IMP_MakeSubmodule("/dev/ttymxc2", "gpiochip0", 1);
  if (module && !module->Init()) Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "Failed to open the weighing module line!");
  // A missing stick uses up an attempt just as a failed update does. Without a module the loop is
  // skipped and the failure path below follows.
  for (int attempt = 0; module && attempt < kAttempts && !m_stop.load(); ++attempt) {
    // Looked up each time: the stick may have been plugged in meanwhile.
    const std::string file = FirmwareFile();
    if (file.empty()) {
      Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "No USB stick for the weighing module firmware!");
      continue;
    }
    if (!module->StartModuleUpdate(file)) continue;
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "The system will be reboot after the upgrade is complete!");
    // Set before the restart is requested, so that a run started in the meantime does not repeat
    // the update.
    m_done.store(true);
    (void)IMP_BalanceAccess_C::Instance()->restartBalance(false);
    return 1;
  }
  module.reset();  // the line goes back to the link
  // Used-up attempts, a missing module and a Stop all arrive here, so a stopped update is also
  // reported as kUpdateFailed.
  Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "IMP_UpdateSubmodule_C:Exit upgrade thread!");
  // The balance keeps running: it says so and gets its module link back.
  IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(kUpdateFailed);
  (void)IMP_MaintenanceUpdate_C::Instance()->EnableQZRPC();
  // The result is 1 on success as well, so it does not tell how the update went.
  return 1;
}

}  // namespace BalanceInterface
