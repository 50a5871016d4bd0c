#include "qzrpc/Node.h"

#include "qzrpc/Channel.h"
#include "qzrpc/Dispatcher.h"
#include "qzrpc/Registrar.h"
#include "qzrpc/common/Mutex.h"
#include "qzrpc/common/Timer.h"

namespace ovet::lib::qzrpc {
namespace {

// A port that outlives its node is pointed here.
data::NullDataObserver& DetachedObserver() {
  static data::NullDataObserver observer;
  return observer;
}

std::unique_ptr<common::Timer> MakeTimer(common::TimerObserverI& observer, const char* name) {
  auto timer = std::make_unique<common::Timer>(observer);
  timer->SetName(name);
  timer->SetType(common::TimerI::kPeriodic);
  return timer;
}

}  // namespace

struct Node::Impl : RegistrarObserverI {
  Impl(std::byte nodeId, std::byte peerNodeId, NodeObserverI& o) : observer(o), registrar(nodeId, peerNodeId) {}
  ~Impl() override;

  void OnRegister(bool registered) override { observer.OnNodeRegister(registrar.GetNodeId(), registered); }
  void OnRegisterTimeout() override { observer.OnNodeRegisterTimeout(registrar.GetNodeId()); }
  void OnStop() override { observer.OnNodeStop(registrar.GetNodeId()); }

  NodeObserverI& observer;
  std::unique_ptr<port::PortI> port;
  Channel channel;
  Registrar registrar;
  Dispatcher dispatcher;
};

Node::Impl::~Impl() {
  registrar.Shutdown();
  // An expiry or a packet under way may still reach the registrar: the heartbeat
  // timer goes (waiting for its thread) and the port is cut off while it is alive.
  channel.SetHeartbeatTimer(nullptr);
  if (port) port->SetDataObserver(DetachedObserver());
}

Node::Node(std::byte nodeId, std::byte peerNodeId, NodeObserverI& observer)
    : impl_(std::make_unique<Impl>(nodeId, peerNodeId, observer)) {
  Impl& i = *impl_;
  i.channel.SetHeartbeatTimer(MakeTimer(i.channel, "heartbeat"));
  i.channel.SetMutex(std::make_unique<common::Mutex>());
  i.channel.SetHeartbeatObserver(i.registrar);
  i.channel.SetDataObserver(i.registrar);
  i.registrar.SetRegistrationTimer(MakeTimer(i.registrar, "register"));
  i.registrar.SetHeartbeat(i.channel);
  i.registrar.SetDataSender(i.channel);
  i.registrar.SetDataObserver(i.dispatcher);
  i.registrar.SetRegistrarObserver(i);
  i.dispatcher.SetMutex(std::make_unique<common::Mutex>());
  i.dispatcher.SetDataSender(i.registrar);
}

Node::~Node() = default;

void Node::SetPort(std::unique_ptr<port::PortI> port) {
  if (impl_->port) impl_->port->SetDataObserver(DetachedObserver());
  impl_->port = std::move(port);
  if (!impl_->port) return;
  impl_->port->SetDataObserver(impl_->channel);
  impl_->channel.SetDataSender(*impl_->port);
}

bool Node::Start() {
  if (!impl_->port || !impl_->port->Open()) return false;
  impl_->registrar.Register(true);
  return true;
}

void Node::Stop() { impl_->registrar.Register(false); }
bool Node::IsRegistered() const { return impl_->registrar.IsRegistered(); }

void Node::AddProxy(ProxyI& proxy) { impl_->dispatcher.AddProxy(proxy); }
void Node::AddStub(const StubI& stub) { impl_->dispatcher.AddStub(stub); }
void Node::RemoveProxy(const ProxyI& proxy) { impl_->dispatcher.RemoveProxy(proxy); }
void Node::RemoveStub(const StubI& stub) { impl_->dispatcher.RemoveStub(stub); }

unsigned int Node::GetRegisterInterval() const { return impl_->registrar.GetRegisterInterval(); }
void Node::SetRegisterInterval(unsigned int milliseconds) { impl_->registrar.SetRegisterInterval(milliseconds); }
unsigned int Node::GetRegisterRetries() const { return impl_->registrar.GetRegisterRetries(); }
void Node::SetRegisterRetries(unsigned int retries) { impl_->registrar.SetRegisterRetries(retries); }
unsigned int Node::GetHeartbeatInterval() const { return impl_->channel.GetHeartbeatInterval(); }
void Node::SetHeartbeatInterval(unsigned int milliseconds) { impl_->channel.SetHeartbeatInterval(milliseconds); }
unsigned int Node::GetHeartbeatRetries() const { return impl_->channel.GetHeartbeatRetries(); }
void Node::SetHeartbeatRetries(unsigned int retries) { impl_->channel.SetHeartbeatRetries(retries); }
void Node::ActivateHeartbeat(bool activate, bool remote) { impl_->channel.ActivateHeartbeat(activate, remote); }

}  // namespace ovet::lib::qzrpc
