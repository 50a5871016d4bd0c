#pragma once
// Key-control modes selected by the host's "K" command: whether a key press runs its
// function (1), is refused (2), is only reported (3), or runs and has its progress
// reported (4). One small mutex guards the state and the report lines it sends, so
// that a begin and its done are bookkept and sent in one piece; balance events are
// raised outside it.

#include <cstdint>
#include <mutex>
#include <string>

namespace BalanceBusiness {

enum K_Process_E : int32_t { K_PROCESS_BEGIN = 0, K_PROCESS_DONE = 1, K_PROCESS_NOT_DONE = 2, K_PROCESS_FINISHED = 3 };

enum K_FunctionType_E : int32_t {
  K_FUNCTION_NONE = -1,
  K_FUNCTION_ADJUSTMENT = 0,
  K_FUNCTION_TARE = 1,
  K_FUNCTION_ZERO = 2,
  K_FUNCTION_PRINT = 3,
  K_FUNCTION_STANDBY = 9,
};

class SYS_KeyControlMngr_C {
 public:
  static constexpr uint32_t kEventModeExecutable = 611;
  static constexpr uint32_t kEventModeReported = 612;

  static SYS_KeyControlMngr_C* GetInstance();

  bool SetMode(int32_t mode);
  int32_t GetMode();
  void ResetMode();
  void SetConnection(int32_t id);
  int32_t GetConnection();

  bool IsModeExecutable();
  bool IsProcessExecutable(int32_t event);
  void ActivateKmode4ProcessEvent(int32_t event);
  bool IsActivatedKmode4FunctionType(int32_t function);
  void ResetActivatedKmode4FunctionType();

  void On_FunctionProcess(int32_t process, int32_t function, int32_t keyId);
  void SendResponse(int32_t process, int32_t function, int32_t keyId);
  void SendResponseData(const std::string& text);

 private:
  SYS_KeyControlMngr_C() = default;
  // All below with m_mutex held.
  void SendKMode3ResponseLocked(int32_t event);
  void SendKMode4ResponseLocked(int32_t process, int32_t function);
  void SendLocked(const std::string& text);
  void ActivateLocked(int32_t event);

  std::mutex m_mutex;
  int32_t m_mode{1};
  int32_t m_connection{-1};
  int32_t m_lastProcess{K_PROCESS_FINISHED};
  int32_t m_lastFunction{K_FUNCTION_NONE};
  int32_t m_activated{K_FUNCTION_NONE};
};

}  // namespace BalanceBusiness
