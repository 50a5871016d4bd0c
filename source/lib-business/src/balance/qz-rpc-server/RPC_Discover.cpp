#include "balance/qz-rpc-server/RPC_Discover.h"

#include <algorithm>
#include <atomic>
#include <string>

#include "balance/qz-rpc-server/DiscoverNodeObserver.h"
#include "balance/qz-rpc-server/RPC_PortRef.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "qz-rpc/srv/RPCDiscoverPort.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {

constexpr const char* kSrc = "source/lib-business/src/balance/qz-rpc-server/RPC_Discover";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

std::atomic<uint16_t> g_udpPort{RPCDiscover::kUdpPort};

}  // namespace

RPCDiscover* RPCDiscover::Instance() {
  static RPCDiscover instance;
  return &instance;
}

RPCDiscover::RPCDiscover()
    : PlatformCore::runnable("qtv discover server"), m_observer(std::make_unique<DiscoverNodeObserver>()) {}

RPCDiscover::~RPCDiscover() {
  bool running = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    running = m_node != nullptr;
  }
  // At exit the log may be gone already: a stopped node leaves quietly.
  if (running) Stop();
  (void)m_thread.Stop();
}

void RPCDiscover::SetUdpPort(uint16_t port) { g_udpPort.store(port); }

bool RPCDiscover::Start(unsigned short port) {
  std::lock_guard<std::mutex> lock(m_mutex);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s", "QZ-RPC discover start.");
  std::string name;
  (void)ADP_BalanceInfo_I::GetBalanceId(name);
  // The name is what a 129-byte buffer holds up to its terminator.
  name = name.substr(0, std::min(name.find('\0'), kNameBuffer - 1));
  ReleaseNode();
  m_stopping.store(false);
  m_node = std::make_unique<ovet::lib::qzrpc::ServerNode>(m_nodeId, *m_observer, port, name);
  auto* udp = PlatformCore::RPCDiscoverPort::Instance();
  udp->SetProperties(g_udpPort.load());
  auto ref = std::make_unique<RPC_PortRef>(*udp);
  m_portRef = ref.get();
  m_node->SetPort(std::move(ref));
  const bool started = m_node->Start();
  if (started) {
    PlatformCore::ThreadAttributes_ST attributes;
    attributes.priority = PlatformCore::THREAD_PRIORITY_3;
    attributes.loopInterval = 0;
    // Already running after an earlier Start: it goes on receiving for the new node.
    if (m_thread.GetState() == PlatformCore::COR_Thread_C::kFinished) (void)m_thread.Start(this, attributes);
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s", "Failed to start QZ-RPC discover node");
  }
  return started;
}

void RPCDiscover::Stop() {
  std::lock_guard<std::mutex> lock(m_mutex);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s", "QZ-RPC discover stop.");
  if (!m_node) return;
  m_stopping.store(true);
  // Closing ends the receive under way, so the thread ends after its pass.
  m_node->Stop();
  (void)m_thread.Stop();
  ReleaseNode();
}

void RPCDiscover::ReleaseNode() {
  if (!m_node) return;
  // The discovery node has no callback that takes this mutex, so it may go here.
  m_portRef->Close();
  m_portRef->Detach();
  m_portRef = nullptr;
  m_node.reset();
}

int RPCDiscover::run(void*) {
  if (!m_stopping.load()) PlatformCore::RPCDiscoverPort::Instance()->HandleReceiveData();
  return 0;
}

bool RPCDiscover::startSocketUDPServer() {
  PlatformCore::ThreadAttributes_ST attributes;
  attributes.priority = PlatformCore::THREAD_PRIORITY_3;
  (void)m_thread.Start(this, attributes);
  return true;
}

void RPCDiscover::stopSocketUDPServer() { (void)m_thread.Stop(); }

uint16_t RPCDiscover::GetBoundUdpPort() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_node ? PlatformCore::RPCDiscoverPort::Instance()->LocalPort() : 0;
}

}  // namespace BalanceBusiness
