#pragma once
// The platform process: brings the platform layer up and down in a fixed order and
// carries the connection to the weighing module through its start-up (registration,
// time stamp, authentication, weighing parameters). The business layer is called
// back once for its initialisation, once for its start-up after the module wait has
// ended (successfully or not) and once for its shut-down.
//
// Threads: Init and Uninit run on the business layer's thread; the start-up thread
// runs the waits and the business start-up; the registration reports and the
// module's notices come on the RPC node's thread. The flags are atomics and the two
// events the only blocking hand-over between those threads.

#include <atomic>
#include <memory>
#include <mutex>

#include "qz-rpc/srv/RPC_Targets.h"
#include "rtos/linux/COR_Event.h"
#include "rtos/linux/COR_Thread.h"
#include "rtos/runnable.h"
#include "utilities/PLX_BusinessLayerInit.h"

namespace PlatformCore {

class PLX_Process_C : public runnable, public RPC_ProcessTarget_I {
 public:
  static constexpr unsigned kTimestampWaitMs = 10000;
  static constexpr unsigned kParameterWaitMs = 20000;
  static constexpr int kParameterWaitRetries = 2;
  static constexpr unsigned kLinkException = 121;
  static constexpr unsigned kAuthenticationBlock = 128;

  static PLX_Process_C* Instance();
  // Destroys the singleton (Uninit does it too).
  static void Release();
  ~PLX_Process_C() override;
  PLX_Process_C(const PLX_Process_C&) = delete;
  PLX_Process_C& operator=(const PLX_Process_C&) = delete;

  bool Init(PLX_BusinessLayerInit_I* business);
  int run(void* argument) override;
  void Uninit();

  void HandleRPCRegister(tState state, tStateType type) override;
  void SynchronizeTimestampDone() override;
  // restart: the flag of a restart asked for by the service (ZZ128).
  void StartAuthentication(bool restart = false);
  void AuthenticationDone(bool ok) override;
  void SynchronizeWeighingParameterDone() override;
  // One wait cycle of the start-up thread; true when the wait is over.
  bool WaitingForSynchronizeParameterFromWeighingModuleDone();
  void InitializeWeighing();

  void EnableQZRPC();
  void DisableQZRPC();
  void ConfigFuncByProductType();
  [[nodiscard]] bool GetBALWeighingStatus() const { return m_registered.load(); }
  bool Shutdown() { return true; }
  bool TerminateWeighingModule() { return true; }

  // For tests and tools: the wait times of one cycle (the defaults above).
  void SetWaitTimes(unsigned timestampMs, unsigned parameterMs);
  [[nodiscard]] bool IsParameterSynchronised() const { return m_parametersSynchronised.load(); }
  [[nodiscard]] bool IsAuthenticated() const { return m_authenticated.load(); }
  [[nodiscard]] int GetAttemptCounter() const { return m_attempts.load(); }

 private:
  PLX_Process_C();
  void InstallTargets(bool install);
  void StopStartupThread();

  std::atomic<bool> m_registered{false};
  std::atomic<bool> m_parametersSynchronised{false};
  std::atomic<bool> m_authenticated{false};
  std::atomic<bool> m_stopping{false};
  std::unique_ptr<COR_Event_C> m_syncWeighingParam;
  std::unique_ptr<COR_Event_C> m_syncTimestamp;
  std::atomic<PLX_BusinessLayerInit_I*> m_business{nullptr};
  std::unique_ptr<COR_Thread_C> m_thread;
  std::atomic<int32_t> m_attempts{0};
  std::atomic<unsigned> m_timestampWaitMs{kTimestampWaitMs};
  std::atomic<unsigned> m_parameterWaitMs{kParameterWaitMs};
};

}  // namespace PlatformCore
