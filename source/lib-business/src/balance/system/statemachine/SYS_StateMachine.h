#pragma once
// The system state machine: one state object at a time; each state sets on entry the
// host-command access rights, the platform power state, and switches the parts that
// run or rest in it.
//
// Lock order: this state lock, then the application lock, the procedure mutex, the
// user-data mutex, the activity list. ChangeSystemState holds the state lock
// (recursive) across Leave, the notification and Enter, so that changes are seen in
// order and none slips in between a Leave and its Enter; a change requested from
// inside an Enter or a Leave on the same thread completes at once. No state waits for
// a procedure it cancels: the cancel only asks the module, whose answer ends the
// procedure on the balance-state thread.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace BalanceBusiness {

enum SYS_SystemState_E : uint32_t {
  SYS_STATE_NONE = 0,
  SYS_STATE_STARTUP = 1,
  SYS_STATE_WORKING = 2,
  SYS_STATE_STANDBY = 3,
  SYS_STATE_POWERSAVE = 4,
  SYS_STATE_ERROR = 5,
  SYS_STATE_BLOCK = 6,
  SYS_STATE_LOGOUT = 7,
  SYS_STATE_EULA = 8,
};

class SYS_State_C;

// Starting and stopping the weighing module's RPC node; the default one is RPCSetup's.
class SYS_ModuleNodeControl_I {
 public:
  virtual ~SYS_ModuleNodeControl_I() = default;
  virtual bool Start() = 0;
  virtual bool Stop() = 0;
};

class SYS_StateMachine_C {
 public:
  static SYS_StateMachine_C* Instance();
  ~SYS_StateMachine_C();
  SYS_StateMachine_C(const SYS_StateMachine_C&) = delete;
  SYS_StateMachine_C& operator=(const SYS_StateMachine_C&) = delete;

  // True when the new state object was created. Also false when a change requested
  // from inside the old state's Leave has already moved the system elsewhere.
  bool ChangeSystemState(const SYS_SystemState_E& state);
  // The same unless the system is in that state already, decided under the state lock
  // (a check before the call could be overtaken by a change on another thread).
  bool ChangeSystemStateUnlessIn(const SYS_SystemState_E& state);
  // No lock: callable from any thread.
  SYS_SystemState_E GetSystemState() const { return m_number.load(); }
  void PauseSystem();
  void ResumeSystem();

  // Counts the changes that reached a new state; an Enter or Leave that sees it move
  // stops its remaining steps (a nested change has superseded them).
  uint64_t ChangeCount() const { return m_changes.load(); }

  // The node is started and stopped on a thread of its own, in the order asked, the
  // latest request replacing one that has not run yet: a start can block for the
  // registration time-out, and no requester may wait for it.
  void RequestModuleNode(bool start);
  // nullptr goes back to RPCSetup. Tests only, while no request runs.
  void SetModuleNodeControl(SYS_ModuleNodeControl_I* control);
  // Waits until the node thread has nothing left to do (tests and shut-down).
  void WaitModuleNodeIdle();

  // Leaves no state object (without Leave), state 0, and ends the node thread.
  void Release();

 private:
  SYS_StateMachine_C() = default;
  void NodeWorker();

  std::recursive_mutex m_mutex;
  std::atomic<SYS_SystemState_E> m_number{SYS_STATE_NONE};
  std::atomic<uint64_t> m_changes{0};
  std::unique_ptr<SYS_State_C> m_state;
  // Replaced objects, kept until the outermost change returns.
  std::vector<std::unique_ptr<SYS_State_C>> m_retired;
  unsigned m_depth{0};

  std::mutex m_nodeMutex;
  std::condition_variable m_nodeWake;
  enum class NodeRequest { kNone, kStart, kStop };
  NodeRequest m_nodeRequest{NodeRequest::kNone};
  bool m_nodeBusy{false};
  bool m_nodeQuit{false};
  std::thread m_nodeThread;
  std::atomic<SYS_ModuleNodeControl_I*> m_nodeControl{nullptr};
};

}  // namespace BalanceBusiness
