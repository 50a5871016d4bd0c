#include "qz-rpc/srv/NodeObserver.h"

#include <string>

#include "qz-rpc/srv/RPC_Targets.h"
#include "system/SYS_Debug.h"

namespace PlatformCore {
namespace {

constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/qz-rpc/srv/NodeObserver";

using Utilities::SYS_DEBUG_Char;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

int IdOf(std::byte nodeId) { return std::to_integer<int>(nodeId); }

}  // namespace

NodeObserver::NodeObserver() = default;
NodeObserver::~NodeObserver() = default;

void NodeObserver::OnNodeRegister(std::byte nodeId, bool success) {
  bool startExpected = true;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    startExpected = m_startExpected;
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "RPC(node: %d) register%sSuccess(%s)", IdOf(nodeId),
                      success ? " " : " not ", startExpected ? "start" : "stop");
    if (m_nodeId == kNoNode) {
      m_nodeId = nodeId;
      m_register.Set(success);
    }
  }
  const int type = success ? 0 : (startExpected ? 2 : 3);
  RPC_Targets::Process().HandleRPCRegister(static_cast<tState>(success ? 1 : 0), static_cast<tStateType>(type));
  std::lock_guard<std::mutex> lock(m_mutex);
  m_registered = success;
}

void NodeObserver::OnNodeRegisterTimeout(std::byte nodeId) {
  bool startExpected = true;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    startExpected = m_startExpected;
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "RPC(node: %d) registration retries exceeded", IdOf(nodeId));
    if (m_nodeId == kNoNode) {
      m_nodeId = nodeId;
      m_register.Set(false);
    }
  }
  RPC_Targets::Process().HandleRPCRegister(static_cast<tState>(0), static_cast<tStateType>(startExpected ? 1 : 3));
}

void NodeObserver::OnNodeStop(std::byte nodeId) {
  const std::string id = std::to_string(IdOf(nodeId));
  SYS_DEBUG_Char(kSrc, __LINE__, SYS_DEBUG_INFO, "%s", "Node ");
  SYS_DEBUG_Char(kSrc, __LINE__, SYS_DEBUG_INFO, "%s", id.c_str());
  SYS_DEBUG_Char(kSrc, __LINE__, SYS_DEBUG_INFO, "%s", " stopped");
  std::lock_guard<std::mutex> lock(m_mutex);
  m_stop.Set(true);  // a second stop report since the last Reset(false) changes nothing
}

void NodeObserver::Reset(bool start) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_startExpected = start;
  if (start) {
    m_register = Result();
    m_nodeId = kNoNode;
  } else {
    m_stop = Result();
  }
}

bool NodeObserver::Wait(Result& result, const char* timeoutText) {
  std::future<bool> future;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    future = std::move(result.future);
  }
  if (!future.valid()) return false;
  if (future.wait_for(kRegTimeout) != std::future_status::ready) {
    SYS_DEBUG_Char(kSrc, __LINE__, SYS_DEBUG_WARN, "%s", timeoutText);
    return false;
  }
  try {
    return future.get();
  } catch (const std::future_error&) {
    return false;  // replaced by a Reset while waited for
  }
}

bool NodeObserver::WaitRegister() { return Wait(m_register, "Node registration timeout"); }

bool NodeObserver::WaitStopRegister() { return Wait(m_stop, "Node stop timeout"); }

bool NodeObserver::IsRegister() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_registered;
}

}  // namespace PlatformCore
