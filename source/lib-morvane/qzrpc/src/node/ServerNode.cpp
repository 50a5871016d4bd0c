#include "qzrpc/ServerNode.h"

#include <stdexcept>

#include "qzrpc/Dispatcher.h"
#include "qzrpc/MasterChannel.h"
#include "qzrpc/common/Mutex.h"
#include "qzrpc/common/Timer.h"
#include "qzrpc/discovery/Discovery.h"
#include "system/SYS_Debug.h"

namespace ovet::lib::qzrpc {
namespace {

constexpr unsigned kFirstNodeId = 1;
constexpr unsigned kLastNodeId = 63;
constexpr unsigned char kAnyNode = 0;

data::NullDataObserver& DetachedObserver() {
  static data::NullDataObserver observer;
  return observer;
}

}  // namespace

struct ServerNode::Impl : MasterChannelObserverI, discovery::discovery::ServerI {
  Impl(std::byte id, ServerNodeObserverI& o, unsigned short port, std::string n)
      : observer(o), masterChannel(id), nodeId(id), tcpPort(port), name(std::move(n)) {}
  ~Impl() override {
    if (port) port->SetDataObserver(DetachedObserver());
  }

  void OnNodeRegister(std::byte id) override { observer.OnNodeRegister(id); }
  void OnNodeDisconnect(std::byte id) override { observer.OnNodeDisconnect(id); }
  void RequestAnnouncement() override;

  ServerNodeObserverI& observer;
  std::unique_ptr<port::PortI> port;
  Dispatcher dispatcher;
  MasterChannel masterChannel;
  const std::byte nodeId;
  const unsigned short tcpPort;
  const std::string name;
  discovery::discovery::Stub discoveryStub{*this};
  discovery::discoverycallback::Proxy discoveryCallbackProxy{kAnyNode};
};

void ServerNode::Impl::RequestAnnouncement() {
  if (tcpPort == 0) return;
  discovery::TcpIpDiscoveryResponse response;
  response.name = name;
  response.kind = 0;
  response.port = tcpPort;
  discoveryCallbackProxy.Announce(response);
}

ServerNode::ServerNode(std::byte nodeId, ServerNodeObserverI& observer) : ServerNode(nodeId, observer, 0, {}) {}

ServerNode::ServerNode(std::byte nodeId, ServerNodeObserverI& observer, unsigned short tcpPort, std::string name)
    : impl_(std::make_unique<Impl>(nodeId, observer, tcpPort, std::move(name))) {
  const unsigned id = std::to_integer<unsigned>(nodeId);
  if (id < kFirstNodeId || id > kLastNodeId) throw std::runtime_error("Invalid Node ID!");
  Impl& i = *impl_;
  auto timer = std::make_unique<common::Timer>(i.masterChannel);
  timer->SetName("heartbeat");
  timer->SetType(common::TimerI::kOneShot);
  i.masterChannel.SetHeartbeatTimer(std::move(timer));
  i.masterChannel.SetDataObserver(i.dispatcher);
  i.masterChannel.SetMasterChannelObserver(i);
  i.dispatcher.SetMutex(std::make_unique<common::Mutex>());
  i.dispatcher.SetDataSender(i.masterChannel);
  i.dispatcher.AddStub(i.discoveryStub);
  i.dispatcher.AddProxy(i.discoveryCallbackProxy);
}

ServerNode::~ServerNode() = default;

void ServerNode::SetPort(std::unique_ptr<port::PortI> port) {
  if (impl_->port) impl_->port->SetDataObserver(DetachedObserver());
  impl_->masterChannel.SetPeerAddressSource(port.get());
  impl_->port = std::move(port);
  if (!impl_->port) return;
  impl_->port->SetDataObserver(impl_->masterChannel);
  impl_->masterChannel.SetDataSender(*impl_->port);
}

bool ServerNode::Start() const {
  if (!impl_->port) {
    Utilities::SYS_DEBUG_Format(Utilities::SYS_DEBUG_FAIL,
                                "Could not start qz-rpc server node because port is not set!");
    return false;
  }
  return impl_->port->Open();
}

void ServerNode::Stop() const {
  if (impl_->port) impl_->port->Close();
}

void ServerNode::AddProxy(ProxyI& proxy) { impl_->dispatcher.AddProxy(proxy); }
void ServerNode::AddStub(const StubI& stub) { impl_->dispatcher.AddStub(stub); }
void ServerNode::RemoveProxy(const ProxyI& proxy) { impl_->dispatcher.RemoveProxy(proxy); }
void ServerNode::RemoveStub(const StubI& stub) { impl_->dispatcher.RemoveStub(stub); }
void ServerNode::SetLivenessTimeout(unsigned int milliseconds) {
  impl_->masterChannel.SetLivenessTimeout(milliseconds);
}

}  // namespace ovet::lib::qzrpc
