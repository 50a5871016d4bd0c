/*
 * Builds the RPC node with its observer, proxies, servers and stubs, and drives its registration
 * with the module. Init, Start, Stop and Uninit take m_runMutex and leave the work to InitLocked
 * and StopLocked, which expect it held. Two atomic pointers, m_nodeRef and m_moduleProxyRef, let
 * IsRegistered and GetWeighingVukoProxy answer without that mutex, so they do not wait behind a
 * registration under way. The node's worker thread calls into the other objects, so the node is
 * built before it is started and destroyed ahead of them.
 */
#include "qz-rpc/srv/RPC_Setup.h"

#include "qz-rpc/srv/RPCPort.h"
#include "qz-rpc/srv/RPC_Targets.h"
#include "system/SYS_Debug.h"
#include "weighing/qz-rpc-client/NodeServer.h"
#include "weighing/qz-rpc-client/WeighingVukoCallbackServer.h"

namespace PlatformCore {
namespace {

constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/qz-rpc/srv/RPC_Setup";

using ovet::lib::qzrpc::data::DataI;
using ovet::lib::qzrpc::data::DataObserverI;
using ovet::lib::qzrpc::port::PortI;
using ovet::lib::qzrpc::port::PortObserverI;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

// The node owns its port; RPCPort is a singleton that must outlive any node, so the
// node gets this stand-in, which forwards everything to it.
class RPCPortRef final : public PortI {
 public:
  bool SendData(std::unique_ptr<DataI> data) override { return RPCPort::Instance()->SendData(std::move(data)); }
  bool Open() override { return RPCPort::Instance()->Open(); }
  void Close() override { RPCPort::Instance()->Close(); }
  bool IsOpen() override { return RPCPort::Instance()->IsOpen(); }
  void SetPortObserver(PortObserverI& observer) override { RPCPort::Instance()->SetPortObserver(observer); }
  PortObserverI* GetPortObserver() override { return RPCPort::Instance()->GetPortObserver(); }
  void SetDataObserver(DataObserverI& observer) override { RPCPort::Instance()->SetDataObserver(observer); }
  DataObserverI* GetDataObserver() override { return RPCPort::Instance()->GetDataObserver(); }
};

}  // namespace

std::atomic<RPCSetup*> RPCSetup::m_pInstance{nullptr};
std::mutex RPCSetup::m_mutex_Singleton;

RPCSetup* RPCSetup::Instance() {
  // The acquire load pairs with the release store below: a thread that sees the pointer also sees
  // the finished object. The second load may be relaxed because the mutex already orders it after
  // another thread's store.
  RPCSetup* instance = m_pInstance.load(std::memory_order_acquire);
  if (instance == nullptr) {
    std::lock_guard<std::mutex> lock(m_mutex_Singleton);
    instance = m_pInstance.load(std::memory_order_relaxed);
    if (instance == nullptr) {
      instance = new RPCSetup();  // lives for the whole program
      m_pInstance.store(instance, std::memory_order_release);
    }
  }
  return instance;
}

RPCSetup::RPCSetup() = default;

RPCSetup::~RPCSetup() {
  // The node goes first, so that its worker no longer calls into what it references.
  m_moduleProxyRef = &m_detachedProxy;
  m_nodeRef = nullptr;
  // Members are destroyed in reverse order of declaration, which would take the stubs, servers and
  // observer before the node; the explicit reset turns that round.
  m_node.reset();
}

bool RPCSetup::Init() {
  std::lock_guard<std::mutex> lock(m_runMutex);
  if (m_node) return true;
  return InitLocked(std::make_unique<RPCPortRef>());
}

bool RPCSetup::Init(std::unique_ptr<PortI> port) {
  std::lock_guard<std::mutex> lock(m_runMutex);
  // With a node already built the port passed in is not used and is destroyed with the parameter.
  if (m_node) return true;
  return InitLocked(std::move(port));
}

bool RPCSetup::InitLocked(std::unique_ptr<PortI> port) {
  m_port = std::move(port);
  m_nodeObserver = std::make_unique<NodeObserver>();
  m_node = std::make_unique<ovet::lib::qzrpc::Node>(kNodeId, kPeerNodeId, *m_nodeObserver);
  // The node takes the port over here, so m_port is empty from now on and Uninit has nothing to
  // reset in it.
  m_node->SetPort(std::move(m_port));
  // Both values are read once, before the node starts: a later SetHeartbeat waits for the next
  // node. An interval of 0 skips the call, and so does a retry count of 0, each on its own.
  if (const unsigned interval = m_heartbeatIntervalMs.load()) m_node->SetHeartbeatInterval(interval);
  if (const unsigned retries = m_heartbeatRetries.load()) m_node->SetHeartbeatRetries(retries);
  m_dataSender = std::make_unique<DataSender>();
  m_nodeServer = std::make_unique<node::Server>();
  m_nodeStub = std::make_unique<node::Stub>(*m_nodeServer);
  m_callbackServer = std::make_unique<weighingvukocallback::Server>();
  m_callbackStub = std::make_unique<weighingvukocallback::Stub>(*m_callbackServer);
  const auto peer = std::to_integer<unsigned char>(kPeerNodeId);
  m_nodeProxy = std::make_unique<node::Proxy>(peer);
  m_moduleProxy = std::make_unique<weighingvuko::Proxy>(peer);
  m_node->AddStub(*m_nodeStub);
  m_node->AddStub(*m_callbackStub);
  m_node->AddProxy(*m_nodeProxy);
  m_node->AddProxy(*m_moduleProxy);
  // Published before the start, so GetWeighingVukoProxy already returns the real proxy while the
  // registration is awaited.
  m_moduleProxyRef = m_moduleProxy.get();
  m_nodeRef = m_node.get();
  // A false result leaves everything built. A further attempt goes through Start, as another Init
  // finds the node and returns true.
  if (!m_node->Start()) return false;
  return m_nodeObserver->WaitRegister();
}

bool RPCSetup::Start() {
  std::lock_guard<std::mutex> lock(m_runMutex);
  if (!m_node) return false;
  if (m_node->IsRegistered()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Start QZ-RPC repeatedly");
    return true;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Start QZ-RPC during balance is running");
  // Has to precede the node's Start: the reports come on the worker thread, and a reset after it
  // could discard one that had already arrived.
  m_nodeObserver->Reset(true);
  if (!m_node->Start()) return false;
  return m_nodeObserver->WaitRegister();
}

bool RPCSetup::Stop() {
  std::lock_guard<std::mutex> lock(m_runMutex);
  return StopLocked();
}

// Expects m_runMutex held. Uninit calls this rather than Stop because std::mutex is not recursive
// and a second lock by the same thread is undefined.
bool RPCSetup::StopLocked() {
  if (!m_node) return true;
  if (!m_node->IsRegistered()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Stop QZ-RPC repeatedly");
    return true;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Stop QZ-RPC during balance is running");
  m_nodeObserver->Reset(false);
  m_node->Stop();
  return m_nodeObserver->WaitStopRegister();
}

void RPCSetup::Uninit() {
  std::lock_guard<std::mutex> lock(m_runMutex);
  if (!m_node) return;
  (void)StopLocked();  // the node is destroyed below either way
  RPCPort::Instance()->Close();
  // Both pointers are turned away before the objects behind them go, so new callers get the
  // detached proxy and IsRegistered gives false.
  m_moduleProxyRef = &m_detachedProxy;
  m_nodeRef = nullptr;
  // The node first: its worker thread ends before what it references goes.
  m_node.reset();
  // Each stub was built on a reference to its server, so it goes before that server.
  m_callbackStub.reset();
  m_callbackServer.reset();
  m_nodeStub.reset();
  m_nodeServer.reset();
  m_moduleProxy.reset();
  m_nodeProxy.reset();
  m_dataSender.reset();
  m_nodeObserver.reset();
}

bool RPCSetup::IsRegistered() const {
  // Loaded once, so that the null test and the call use the same pointer.
  const ovet::lib::qzrpc::Node* node = m_nodeRef.load();
  return node != nullptr && node->IsRegistered();
}

// Asks for the target at each call, so one installed later takes effect at once; until then the
// null target answers 0.
int RPCSetup::NodeControl::GetOperatingMode() { return RPC_Targets::BalanceState().GetOperatingMode(); }

}  // namespace PlatformCore
