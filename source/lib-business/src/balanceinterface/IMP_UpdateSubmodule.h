#pragma once
// The weighing module's new firmware from the USB stick ("weighingModule.mot" in the
// stick's folder), downloaded on the worker thread "UpdateSubmodule" with up to three
// attempts. A success restarts the balance; a failure raises event 619 and brings the
// RPC link back. Started by the setting access and by a service host command, which
// end the RPC link first; the caller watches isStarted(). The singleton owns its
// worker and joins it in Release.

#include <atomic>
#include <memory>
#include <mutex>

#include "balanceinterface/IMP_MaintenanceUpdate.h"
#include "rtos/runnable.h"

namespace PlatformCore {
class COR_Thread_C;
}

namespace BalanceInterface {

class IMP_UpdateSubmodule_C : public PlatformCore::runnable {
 public:
  static constexpr const char* kFileName = "weighingModule.mot";
  static constexpr int kAttempts = 3;

  static IMP_UpdateSubmodule_C* Instance();
  // Stops and joins the worker; the next Instance() starts afresh.
  static void Release();

  [[nodiscard]] bool Start();
  [[nodiscard]] bool isStarted();
  bool Stop();
  // The module's handler (tests); empty: the platform's.
  void SetModuleFactory(IMP_MaintenanceUpdate_C::ModuleFactory factory);

  int run(void* argument) override;

  ~IMP_UpdateSubmodule_C() override;
  IMP_UpdateSubmodule_C(const IMP_UpdateSubmodule_C&) = delete;
  IMP_UpdateSubmodule_C& operator=(const IMP_UpdateSubmodule_C&) = delete;

 private:
  IMP_UpdateSubmodule_C();

  std::mutex m_mutex;  // guards the thread object and the factory
  std::unique_ptr<PlatformCore::COR_Thread_C> m_thread;
  IMP_MaintenanceUpdate_C::ModuleFactory m_factory;
  std::atomic<bool> m_stop{false};
  int m_argument{5};
  // Set after a successful download: a second run downloads nothing.
  std::atomic<bool> m_done{false};
};

}  // namespace BalanceInterface
