#pragma once
// The root of the business layer. Initialize hands it to the platform process, whose
// call-backs create the managers in a fixed order (On_BusinessLayer_Init), start the
// worker "balance system main thread" once the module link is up
// (On_BusinessLayer_Startup) and tear them down again (On_BusinessLayer_Uninit). The
// worker finishes the submodule updates and the data migration, starts the managers,
// the initial zero, and chooses the first system state. Login, logout, block, unblock
// and service mode live here too. A process-wide singleton, never destroyed: tests and
// the program may initialise it again after Uninitialize.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "device/communication/DEV_SluvorObserver.h"
#include "rtos/linux/COR_Thread.h"
#include "rtos/runnable.h"
#include "system/SYS_Clock.h"
#include "utilities/PLX_BusinessLayerInit.h"

namespace BalanceBusiness {

class SYS_System_C final : public PlatformCore::runnable,
                           public PlatformCore::PLX_BusinessLayerInit_I,
                           public PlatformCore::DEV_SluvorObserver_I {
 public:
  static constexpr uint32_t kEventStartup = 614;
  static constexpr uint32_t kEventUnblocked = 638;
  static constexpr uint32_t kEventLoggedOut = 639;
  static constexpr uint32_t kEventSluvorOn = 143;
  static constexpr uint32_t kEventSluvorOff = 144;
  // Block reasons: 1 blocked by a user; the adjustment and routine-test Parts add theirs.
  static constexpr uint32_t kBlockByUser = 1;

  static SYS_System_C* Instance();

  // Once, by the program entry on the GUI thread: the platform's Init result.
  bool Initialize();
  // Once, when the event loop has returned: the worker and the link to the module are
  // stopped first, then the platform's threads end, before the program's static
  // objects are destroyed.
  void Uninitialize();

  void On_BusinessLayer_Init() override;
  void On_BusinessLayer_Uninit() override;
  void On_BusinessLayer_Startup() override;
  int run(void* argument) override;
  void OnConnectStatusChanged(bool connected) override;

  void Startup();
  void On_StartupFinished();
  void StartupAfterEULA();

  // Checks no password (the screens do): never reachable from a host command.
  void LogIn(const std::string& name);
  void LogOut();
  static void SetCurrentUserName(const std::string& name);
  // The logged-in user (at most 88 characters).
  static std::string GetCurrentUserName();

  // Restores a stored block at start-up.
  void BlockBalance();
  void BlockBalance(uint32_t reason);
  // A pending block reason in the block record (50224): not blocked, the reason, the
  // current user and time; 0 withdraws it.
  static bool SaveBlockBalanceReason(uint32_t reason);
  // The reason the block record holds; 0 when none or unreadable.
  static uint32_t GetBlockBalanceReason();
  void UnblockBalance(const std::string& name);
  void GetBalanceBlockTime(Utilities::SYS_Clock_ST& clock);

  void enterServiceMode();
  void exitServiceMode();
  uint32_t checkEnterServiceAvaliable();
  uint32_t checkExitServiceAvaliable();
  // 0 allowed, 1 standby, 2 no general-settings right, 3 a process runs, 5 not on a
  // work screen or a popup shown.
  uint32_t checkEnterPive3Avaliable();
  bool isNotGeneralSettingAccess();
  // The priority level and loop interval (ms) the worker was started with; {-1, 0} before.
  std::pair<int, uint32_t> WorkerStartedWith();
  // Byte 13 of the general settings (60027).
  static bool isUserManagementActived();
  bool isNotAdminGroup() { return false; }
  bool isInModeChange() { return false; }
  bool isConnectedToHost() { return false; }
  void DisableQZRPC();

  // Where the switch-on time goes (system data 40007); a non-zero status is a failure.
  // Empty goes back to the storage. Tests only, before Initialize.
  using SwitchOnWriter = std::function<uint16_t(const Utilities::SYS_Clock_ST&)>;
  void SetSwitchOnWriter(SwitchOnWriter writer);
  // Whether "balance system main thread" still runs.
  bool IsWorkerRunning();

 private:
  SYS_System_C();
  // Stops the worker and waits for it; no manager may be deleted before.
  void StopWorker();
  // Ends and releases the managers, once per On_BusinessLayer_Init.
  void TearDown();
  static uint32_t OperatingMode();
  void Event(uint32_t event);

  std::mutex m_threadMutex;  // the worker's creation and end
  std::unique_ptr<PlatformCore::COR_Thread_C> m_thread;
  std::pair<int, uint32_t> m_workerStartedWith{-1, 0};  // under m_threadMutex
  std::atomic<bool> m_stopping{false};
  std::atomic<bool> m_initialised{false};

  std::mutex m_blockMutex;
  Utilities::SYS_Clock_ST m_blockTime{};
  SwitchOnWriter m_switchOnWriter;
};

}  // namespace BalanceBusiness
