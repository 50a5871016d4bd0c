/*
 * Owns the current state object and carries out state changes, including those requested from
 * inside a running Enter or Leave. A recursive mutex admits such nested changes, a change counter
 * shows that one has happened, and replaced objects wait in m_retired until the outermost change
 * is done. Starting and stopping the module node is left to a worker thread with its own mutex, so
 * a state change does not wait for it. Release ends that thread and drops the state.
 */
#include "balance/system/statemachine/SYS_StateMachine.h"

#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/statemachine/SYS_State.h"
#include "balanceinterface/IMP_SystemStateNotifier.h"
#include "qz-rpc/srv/RPC_Setup.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/system/statemachine/SYS_StateMachine";

class RpcNodeControl final : public SYS_ModuleNodeControl_I {
 public:
  bool Start() override { return PlatformCore::RPCSetup::Instance()->Start(); }
  bool Stop() override { return PlatformCore::RPCSetup::Instance()->Stop(); }
};

RpcNodeControl g_rpcNode;

// Counts the nesting of changes on the thread that holds the state lock.
class Depth {
 public:
  explicit Depth(unsigned& depth) : m_depth(depth) { ++m_depth; }
  ~Depth() { --m_depth; }
  Depth(const Depth&) = delete;
  Depth& operator=(const Depth&) = delete;

 private:
  unsigned& m_depth;
};
}  // namespace

SYS_StateMachine_C* SYS_StateMachine_C::Instance() {
  static SYS_StateMachine_C instance;
  return &instance;
}

SYS_StateMachine_C::~SYS_StateMachine_C() { Release(); }

// Check and change happen under one lock, so no other thread can change the state between them;
// the recursive mutex lets ChangeSystemState take it again.
bool SYS_StateMachine_C::ChangeSystemStateUnlessIn(const SYS_SystemState_E& state) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  if (m_number.load() == state) return false;
  return ChangeSystemState(state);
}

// Returns true when the requested state was created and entered, even if a step of its Enter has
// since moved the system on. An unknown number or a superseded request gives false.
bool SYS_StateMachine_C::ChangeSystemState(const SYS_SystemState_E& state) {
  const SYS_SystemState_E next = state;  // the argument may alias a field of a caller
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  bool created = false;
  {
    Depth depth(m_depth);
    const uint64_t before = m_changes.load();
    if (m_state) {
      // Out of place first, so that a change asked for inside Leave does not leave it again.
      m_retired.push_back(std::move(m_state));
      m_retired.back()->Leave(next);
    }
    // A change made inside Leave wins over this one. If the count was 7 and Leave led to Error, it
    // is now 8, and the requested state is not entered.
    if (m_changes.load() == before) {
      // Stays at NONE if no object exists for the number, as the old state has already been left.
      m_number.store(SYS_STATE_NONE);
      std::unique_ptr<SYS_State_C> created_state = SYS_StateProvider_C::CreateState(next);
      if (created_state) {
        m_state = std::move(created_state);
        SYS_State_C* entered = m_state.get();
        // Number and count are updated before the notification and Enter, so code called from
        // either sees the new state, and the state's mark includes this change.
        m_number.store(next);
        m_changes.fetch_add(1);
        Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "change to new system state-- %d",
                                     static_cast<int>(next));
        BalanceInterface::IMP_SystemStateNotifier_C::Instance()->On_SystemStateChanges(next);
        // entered stays alive in m_retired when Enter's own steps replace it.
        entered->Enter(next);
        created = true;
      } else {
        Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "no system state %d",
                                     static_cast<int>(next));
      }
    } else {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                   "change to %d superseded while leaving the old state", static_cast<int>(next));
    }
  }
  // Nested changes leave the retired objects alone, because an outer Enter or Leave of one of them
  // may still be running. The inner block has ended by now, so the depth is 0 for the outermost
  // call.
  if (m_depth == 0) m_retired.clear();
  return created;
}

void SYS_StateMachine_C::PauseSystem() {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  if (m_number.load() == SYS_STATE_WORKING && !SYS_PendingCalls::IsApplicationManagerSuspended())
    SYS_PendingCalls::SuspendApplicationManager();
}

void SYS_StateMachine_C::ResumeSystem() {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  if (m_number.load() == SYS_STATE_WORKING) SYS_PendingCalls::ResumeApplicationManager();
}

void SYS_StateMachine_C::RequestModuleNode(bool start) {
  std::lock_guard<std::mutex> lock(m_nodeMutex);
  if (m_nodeQuit) return;
  // Holds one request, the latest: a stop that arrives before the worker has picked up a start
  // replaces it, and just the stop is carried out.
  m_nodeRequest = start ? NodeRequest::kStart : NodeRequest::kStop;
  if (!m_nodeThread.joinable()) m_nodeThread = std::thread([this] { NodeWorker(); });
  m_nodeWake.notify_all();
}

void SYS_StateMachine_C::SetModuleNodeControl(SYS_ModuleNodeControl_I* control) { m_nodeControl.store(control); }

void SYS_StateMachine_C::WaitModuleNodeIdle() {
  std::unique_lock<std::mutex> lock(m_nodeMutex);
  // The worker clears the request before acting on it, so the busy flag is needed to cover the
  // time of the call itself.
  m_nodeWake.wait(lock, [this] { return m_nodeQuit || (m_nodeRequest == NodeRequest::kNone && !m_nodeBusy); });
}

void SYS_StateMachine_C::NodeWorker() {
  std::unique_lock<std::mutex> lock(m_nodeMutex);
  for (;;) {
    m_nodeWake.wait(lock, [this] { return m_nodeQuit || m_nodeRequest != NodeRequest::kNone; });
    if (m_nodeQuit) return;
    const bool start = m_nodeRequest == NodeRequest::kStart;
    m_nodeRequest = NodeRequest::kNone;
    m_nodeBusy = true;
    // Released during the call, so RequestModuleNode, which states call while holding the state
    // lock, is not held up by a slow start or stop.
    lock.unlock();
    SYS_ModuleNodeControl_I* control = m_nodeControl.load();
    if (control == nullptr) control = &g_rpcNode;
    const bool done = start ? control->Start() : control->Stop();
    // A failure is logged and not retried; the next request starts from scratch.
    if (!done)
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "weighing-module node %s failed",
                                   start ? "start" : "stop");
    lock.lock();
    m_nodeBusy = false;
    m_nodeWake.notify_all();
  }
}

void SYS_StateMachine_C::Release() {
  {
    std::lock_guard<std::mutex> lock(m_nodeMutex);
    m_nodeQuit = true;
    m_nodeWake.notify_all();
  }
  // Joined without the node mutex, which the worker needs to see the quit flag, and before the
  // state lock is taken, so a running start or stop is not waited for under that lock.
  if (m_nodeThread.joinable()) m_nodeThread.join();
  {
    std::lock_guard<std::mutex> lock(m_nodeMutex);
    // Cleared after the join, so a later request can start a new worker; a request still waiting
    // is dropped.
    m_nodeQuit = false;
    m_nodeRequest = NodeRequest::kNone;
  }
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  // The state object is destroyed without its Leave, so none of the leaving steps run.
  m_state.reset();
  if (m_depth == 0) m_retired.clear();
  m_number.store(SYS_STATE_NONE);
}

}  // namespace BalanceBusiness
