#pragma once
// The observer of the terminal's RPC node: passes every registration report on to
// the platform process (RPC_Targets::Process().HandleRPCRegister) and hands the
// outcome of a registration or stop run to the caller waiting in RPCSetup.
//
// Reports come on the node's worker thread, Reset and the waits on the caller's.
// The fields sit behind a lock that no report holds while it calls out.

#include <chrono>
#include <cstddef>
#include <future>
#include <mutex>

#include "qzrpc/NodeObserver.h"

namespace PlatformCore {

class NodeObserver final : public ovet::lib::qzrpc::NodeObserverI {
 public:
  // The bound of both waits.
  static constexpr std::chrono::seconds kRegTimeout{5};
  // The node id while the outcome of the current registration run is open.
  static constexpr std::byte kNoNode{254};

  NodeObserver();
  ~NodeObserver() override;
  NodeObserver(const NodeObserver&) = delete;
  NodeObserver& operator=(const NodeObserver&) = delete;

  void OnNodeRegister(std::byte nodeId, bool success) override;
  void OnNodeRegisterTimeout(std::byte nodeId) override;
  void OnNodeStop(std::byte nodeId) override;

  // A new run: start true makes a new register result (node id back to 254), false a
  // new stop result; either way the start-expected flag takes the value.
  void Reset(bool start);
  // Each waits up to kRegTimeout for its result, once per Reset (or construction); a
  // second wait on the same result, or a time-out, gives false.
  [[nodiscard]] bool WaitRegister();
  [[nodiscard]] bool WaitStopRegister();
  [[nodiscard]] bool IsRegister() const;

 private:
  // The first outcome of a run fixes its result; later reports leave it.
  struct Result {
    std::promise<bool> promise;
    std::future<bool> future = promise.get_future();
    bool set = false;
    void Set(bool value) {
      if (set) return;
      promise.set_value(value);
      set = true;
    }
  };
  bool Wait(Result& result, const char* timeoutText);

  mutable std::mutex m_mutex;
  std::byte m_nodeId{kNoNode};
  Result m_register;
  bool m_registered{false};
  Result m_stop;
  bool m_startExpected{true};
};

}  // namespace PlatformCore
