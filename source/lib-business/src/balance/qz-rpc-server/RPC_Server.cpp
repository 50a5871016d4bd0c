#include "balance/qz-rpc-server/RPC_Server.h"

#include <algorithm>
#include <tuple>

#include "balance/qz-rpc-server/RPC_PortRef.h"
#include "balance/qz-rpc-server/ServerNodeObserver.h"
#include "balance/qz-rpc-server/implemented/application_server.h"
#include "balance/qz-rpc-server/implemented/applicationcallback_server.h"
#include "balance/qz-rpc-server/implemented/balanceinformationprovider_server.h"
#include "balance/qz-rpc-server/implemented/balanceinformationprovidercallback_server.h"
#include "device/communication/DEV_HostChannelPath.h"
#include "qz-rpc/srv/RPCServerPort.h"
#include "qzrpc/data/DataSender.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {

constexpr const char* kSrc = "source/lib-business/src/balance/qz-rpc-server/RPC_Server";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_RECD;
using Utilities::SYS_DEBUG_WARN;

std::atomic<unsigned> g_livenessMs{0};

int Id(std::byte node) { return std::to_integer<int>(node); }

// Where the proxies of a node that was let go send: nowhere.
ovet::lib::qzrpc::data::NullDataSender& Detached() {
  static ovet::lib::qzrpc::data::NullDataSender sender;
  return sender;
}

}  // namespace

RPCServer* RPCServer::Instance() {
  static RPCServer instance;
  return &instance;
}

RPCServer::RPCServer()
    : m_observer(std::make_unique<ServerNodeObserver>(*this)),
      m_application(std::make_unique<application::Server>()),
      m_applicationCallback(std::make_unique<applicationcallback::Server>()),
      m_information(std::make_unique<balanceinformationprovider::Server>()),
      m_informationCallback(std::make_unique<balanceinformationprovidercallback::Server>()) {
  for (auto& slot : m_slots) slot.store(kFreeSlot);
}

RPCServer::~RPCServer() {
  // At exit the log may be gone already: a stopped server leaves quietly.
  if (GetState() == kRunning) Stop();
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_portRef != nullptr) m_portRef->Detach();
  }
  // The node first, so that nothing it references is gone while it ends.
  m_node.reset();
  for (auto& proxies : m_proxies) proxies.reset();
  m_informationCallbackStub.reset();
  m_informationStub.reset();
  m_applicationCallbackStub.reset();
  m_applicationStub.reset();
}

void RPCServer::SetLivenessTimeout(unsigned milliseconds) { g_livenessMs.store(milliseconds); }

bool RPCServer::Start(int connectionId) {
  std::lock_guard<std::mutex> run(m_runMutex);
  std::shared_ptr<ovet::lib::qzrpc::ServerNode> previous;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_state.load() != kStopped) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s", "QZ-RPC server start again");
      return false;
    }
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s", "QZ-RPC server start.");
    m_state.store(kStarting);
    // A node left by a failed start is replaced; its port reference was cut then.
    previous = std::move(m_node);
  }
  // The node is wired outside the server lock: the port's delivery lock, which a
  // registration holds while it waits for the server lock, is taken here.
  auto node = std::make_shared<ovet::lib::qzrpc::ServerNode>(m_nodeId, *m_observer);
  if (const unsigned liveness = g_livenessMs.load()) node->SetLivenessTimeout(liveness);
  auto* port = PlatformCore::RPCServerPort::Instance();
  auto ref = std::make_unique<RPC_PortRef>(*port);
  RPC_PortRef* portRef = ref.get();
  node->SetPort(std::move(ref));
  addStubs(*node);
  {
    // Published before any line is routed to the port: a registration finds it.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_node = node;
    m_portRef = portRef;
    m_connection = connectionId;
  }
  port->SetProperties(connectionId);
  const bool started = node->Start();
  if (started) {
    m_state.store(kRunning);
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s", "Failed to start QZ-RPC server node");
    m_state.store(kStopped);
    // The port forgets the node before it can ever be replaced; no line is routed to
    // it while its connection id is -1.
    portRef->Close();
    portRef->Detach();
  }
  previous.reset();
  return started;
}

void RPCServer::addStubs(ovet::lib::qzrpc::ServerNode& node) {
  // The stubs replaced here are referenced only by a node that receives nothing more.
  m_applicationStub = std::make_unique<PlatformCore::application::Stub>(*m_application);
  node.AddStub(*m_applicationStub);
  m_applicationCallbackStub = std::make_unique<PlatformCore::applicationcallback::Stub>(*m_applicationCallback);
  node.AddStub(*m_applicationCallbackStub);
  m_informationStub = std::make_unique<PlatformCore::balanceinformationprovider::Stub>(*m_information);
  node.AddStub(*m_informationStub);
  m_informationCallbackStub =
      std::make_unique<PlatformCore::balanceinformationprovidercallback::Stub>(*m_informationCallback);
  node.AddStub(*m_informationCallbackStub);
}

void RPCServer::Stop() {
  std::lock_guard<std::mutex> run(m_runMutex);
  std::shared_ptr<ovet::lib::qzrpc::ServerNode> node;
  RPC_PortRef* portRef = nullptr;
  std::array<std::shared_ptr<NodeProxies>, kSlots> released;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s", "QZ-RPC server stop.");
    if (m_state.load() != kRunning) return;
    for (size_t slot = 0; slot < kSlots; ++slot) {
      const std::byte id = m_slots[slot].load();
      if (id != kFreeSlot) released[slot] = removeDisconnectedNode(id);
    }
    node = std::move(m_node);
    portRef = m_portRef;
    m_portRef = nullptr;
    m_connection = -1;
    m_state.store(kStopped);
  }
  // Closing waits for a line being delivered, which may be a registration waiting
  // for the server lock: it is free now, and the registration finds the server
  // stopped.
  node->Stop();
  for (const auto& proxies : released)
    if (proxies) DetachProxies(*node, *proxies);
  portRef->Detach();
  // Waits for the liveness timer's thread unless a loss it reports holds the node;
  // the node then goes when that report is done.
  node.reset();
}

bool RPCServer::IsRPCNodeRegisted() const {
  return std::any_of(m_slots.begin(), m_slots.end(), [](const auto& slot) { return slot.load() != kFreeSlot; });
}

int RPCServer::findRegistedNodeIndex(std::byte node) const {
  for (size_t slot = 0; slot < kSlots; ++slot)
    if (m_slots[slot].load() == node) return static_cast<int>(slot);
  return kNoSlot;
}

void RPCServer::HandleRPCNodeRegister(std::byte node) {
  int connection = -1;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Starting counts: the node is published before its port is routed any line.
    if (m_state.load() == kStopped || !m_node) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%s", "QZ-RPC server: _server_node has been released");
      return;
    }
    if (IsRPCNodeRegisted()) {
      // One PC at a time: a second one is refused until the first is gone.
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "QZ-RPC server: can not add multiple nodes id(%d)", Id(node));
      return;
    }
    if (!addRegistedNode(node)) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "QZ-RPC server: can not add node id(%d)", Id(node));
      return;
    }
    connection = m_connection;
  }
  // The protocol carries no credentials: who is served is at least on record.
  std::string peer = PlatformCore::DEV_GetHostChannelPath().PeerAddress(connection);
  if (peer.empty()) peer = "unknown";
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_RECD, "QZ-RPC server: PC node id(%d) served on connection %d from %s",
                    Id(node), connection, peer.c_str());
}

bool RPCServer::addRegistedNode(std::byte node) {
  if (findRegistedNodeIndex(node) != kNoSlot) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "QZ-RPC server: can not add node id(%d) twice", Id(node));
    return false;
  }
  const int slot = findRegistedNodeIndex(kFreeSlot);
  if (slot == kNoSlot) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "QZ-RPC server: can not add more node id(%d)", Id(node));
    return false;
  }
  if (!m_node) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%s", "QZ-RPC server: _server_node has been released");
    return false;
  }
  auto proxies = std::make_shared<NodeProxies>(std::to_integer<unsigned char>(node));
  m_node->AddProxy(proxies->application);
  m_node->AddProxy(proxies->applicationCallback);
  m_node->AddProxy(proxies->information);
  m_node->AddProxy(proxies->informationCallback);
  std::shared_ptr<NodeProxies> replaced;
  {
    std::unique_lock<std::shared_mutex> exclusive(m_proxyLock);
    replaced = std::exchange(m_proxies[static_cast<size_t>(slot)], std::move(proxies));
    m_slots[static_cast<size_t>(slot)].store(node);
  }
  return true;  // what the slot held before goes here, outside the proxy lock
}

void RPCServer::HandleRPCNodeDisconnect(std::byte node) {
  std::shared_ptr<ovet::lib::qzrpc::ServerNode> current;
  std::shared_ptr<NodeProxies> proxies;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    proxies = removeDisconnectedNode(node);
    if (proxies) current = m_node;
  }
  if (proxies && current) DetachProxies(*current, *proxies);
}

std::shared_ptr<RPCServer::NodeProxies> RPCServer::removeDisconnectedNode(std::byte node) {
  const int slot = findRegistedNodeIndex(node);
  if (slot == kNoSlot) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "QZ-RPC server: remove un-registed node id(%d)", Id(node));
    return nullptr;
  }
  if (!m_node) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%s", "QZ-RPC server: _server_node has been released");
    return nullptr;
  }
  std::unique_lock<std::shared_mutex> exclusive(m_proxyLock);
  m_slots[static_cast<size_t>(slot)].store(kFreeSlot);
  return std::move(m_proxies[static_cast<size_t>(slot)]);
}

void RPCServer::DetachProxies(ovet::lib::qzrpc::ServerNode& node, NodeProxies& proxies) {
  node.RemoveProxy(proxies.application);
  node.RemoveProxy(proxies.applicationCallback);
  node.RemoveProxy(proxies.information);
  node.RemoveProxy(proxies.informationCallback);
  proxies.application.SetDataSender(Detached());
  proxies.applicationCallback.SetDataSender(Detached());
  proxies.information.SetDataSender(Detached());
  proxies.informationCallback.SetDataSender(Detached());
}

std::shared_ptr<RPCServer::NodeProxies> RPCServer::GetNodeProxies(std::byte node) const {
  std::shared_lock<std::shared_mutex> shared(m_proxyLock);
  const int slot = findRegistedNodeIndex(node);
  return slot == kNoSlot ? nullptr : m_proxies[static_cast<size_t>(slot)];
}

// ---- notifications ----

template <typename Call>
void RPCServer::ForEachNode(Call call) {
  // Shared: notifications from several threads send side by side (the one-way
  // sequence counters are atomic); a registration or loss swaps a slot only between
  // two notifications.
  std::shared_lock<std::shared_mutex> shared(m_proxyLock);
  for (size_t slot = 0; slot < kSlots; ++slot) {
    const std::byte id = m_slots[slot].load();
    if (id == kFreeSlot) continue;
    const int index = findRegistedNodeIndex(id);
    if (index == kNoSlot) continue;
    if (const auto& proxies = m_proxies[static_cast<size_t>(index)]) call(*proxies);
  }
}

PlatformCore::Applications RPCServer::GetAppID(APP_ApplicationType_E type) {
  PlatformCore::Applications number{};
  (void)application::AppID_BL2QTV(type, number);
  return number;
}

bool RPCServer::SendApplicationResultData(APP_ApplicationType_E type, const std::string& text,
                                          unsigned short blockNumber, unsigned short blockCount) {
  if (text.size() > kResultBlock) return false;
  std::tuple<std::array<unsigned char, kResultBlock>, PlatformCore::Applications, unsigned short, unsigned short>
      block{};
  std::copy(text.begin(), text.end(), std::get<0>(block).begin());
  std::get<1>(block) = GetAppID(type);
  std::get<2>(block) = blockNumber;
  std::get<3>(block) = blockCount;
  ForEachNode([&](NodeProxies& proxies) { proxies.applicationCallback.ApplicationResult(block); });
  return true;
}

bool RPCServer::ChangeCurrentApplication(APP_ApplicationType_E type) {
  const PlatformCore::Applications number = GetAppID(type);
  ForEachNode([&](NodeProxies& proxies) { proxies.applicationCallback.CurrentApplicationChanged(number); });
  return true;
}

bool RPCServer::ChangeBalanceUser(bool userManagement, const std::string& userName) {
  PlatformCore::BalanceUserInformation user;
  user.userManagementActive = userManagement;
  user.userName = userName;
  ForEachNode([&](NodeProxies& proxies) { proxies.informationCallback.BalanceUserChanged(user); });
  return true;
}

bool RPCServer::ChangeLastAdjustemntStatus() {
  if (!IsRPCNodeRegisted()) return true;  // nobody to tell: the record is not read
  const PlatformCore::BalanceLastAdjustmentInformation adjustment =
      balanceinformationprovider::LastAdjustmentInformation();
  ForEachNode(
      [&](NodeProxies& proxies) { proxies.informationCallback.BalanceLastAdjustmentStatusChanged(adjustment); });
  return true;
}

bool RPCServer::ChangeServiceStatus() {
  if (!IsRPCNodeRegisted()) return true;
  const PlatformCore::ServiceStatus status = balanceinformationprovider::CurrentServiceStatus();
  ForEachNode([&](NodeProxies& proxies) { proxies.informationCallback.ServiceStatusChanged(status); });
  return true;
}

}  // namespace BalanceBusiness
