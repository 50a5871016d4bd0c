#include "qzrpc/Registrar.h"

#include <atomic>

#include "qzrpc/EventQueueWorker.h"
#include "qzrpc/common/ByteUtil.h"
#include "qzrpc/data/DataFactory.h"
#include "system/SYS_Debug.h"

namespace ovet::lib::qzrpc {
namespace {

using common::ByteUtil;
using Utilities::SYS_DEBUG_Format;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_WARN;

constexpr std::byte kQzRpcVersion{1};
constexpr unsigned kMinVersion = 1;
constexpr unsigned kMaxVersion = 1;
constexpr std::byte kMasterNodeId{1};
// Node ids of this range are static: the master must confirm them unchanged.
constexpr unsigned kFirstStaticId = 2;
constexpr unsigned kLastStaticId = 63;

unsigned Num(std::byte b) { return std::to_integer<unsigned>(b); }
// The packet's hex text, built only when its log line is written.
auto Hex(const data::DataI& data) {
  return Utilities::SYS_DEBUG_Lazy([&data] { return ByteUtil::ToHexString(data.GetBytes()); });
}
bool IsRoutable(const data::DataI& data) {
  return data.GetType() == data::DataI::kRoutablePkgProc || data.GetType() == data::DataI::kRoutablePkgExcp;
}

}  // namespace

struct Registrar::Impl : StateMachineObserverI {
  Impl(std::byte own, std::byte peer) : nodeId(own), peerNodeId(peer) {}
  ~Impl() override = default;

  void OnStateInitEnter() override;
  void OnStateInitExit() override;
  void OnStateIdleEnter() override;
  void OnStateIdleExit() override;
  void OnStateAwaitingRegistrationEnter() override;
  void OnStateAwaitingRegistrationExit() override;
  void OnStateRegisteredEnter() override;
  void OnStateRegisteredExit() override;
  void OnStateStoppedEnter() override;
  void OnStateStoppedExit() override;
  void OnEventRequestMessage(std::unique_ptr<data::DataI> data) override;
  void OnEventReplyMessage(std::unique_ptr<data::DataI> data) override;

  void SendRegReq();
  [[nodiscard]] bool CheckRegistrationReply(const data::DataI& data);
  [[nodiscard]] bool CheckRoutablePackage(const data::DataI& data) const;
  [[nodiscard]] bool IsRegistered() const { return active && registeredNodeId != kUnregisteredNodeId; }

  std::atomic<std::byte> nodeId;
  std::atomic<std::byte> peerNodeId;
  std::atomic<std::byte> registeredNodeId{kUnregisteredNodeId};
  std::atomic<bool> active{false};
  std::atomic<unsigned int> registerInterval{kDefaultRegisterInterval};
  std::atomic<unsigned int> registerRetries{kDefaultRegisterRetries};
  std::atomic<unsigned int> attempts{0};
  NullRegistrarObserver nullRegistrarObserver;
  NullHeartbeat nullHeartbeat;
  data::NullDataObserver nullDataObserver;
  data::NullDataSender nullDataSender;
  RegistrarObserverI* registrarObserver = &nullRegistrarObserver;
  std::unique_ptr<common::TimerI> registrationTimer;
  HeartbeatI* heartbeat = &nullHeartbeat;
  data::DataObserverI* dataObserver = &nullDataObserver;
  data::DataSenderI* dataSender = &nullDataSender;
  data::DataFactory factory;
  StateMachine stateMachine{std::make_unique<InitState>(), *this};
  EventQueueWorker worker{stateMachine};
};

void Registrar::Impl::OnStateInitEnter() {
  SYS_DEBUG_Format(SYS_DEBUG_INFO, "qzrpc::Registrar::OnStateInitEnter(): Entered 'Init' state");
}

void Registrar::Impl::OnStateInitExit() {
  SYS_DEBUG_Format(SYS_DEBUG_INFO, "qzrpc::Registrar::OnStateInitExit(): Exited 'Init' state");
  active = true;
}

void Registrar::Impl::OnStateIdleEnter() {
  SYS_DEBUG_Format(SYS_DEBUG_INFO, "qzrpc::Registrar::OnStateIdleEnter(): Entered 'Idle' state");
  if (attempts < registerRetries) {
    worker.RegisterEvent();
  } else {
    worker.StopEvent();
    registrarObserver->OnRegisterTimeout();
  }
}

void Registrar::Impl::OnStateIdleExit() {
  SYS_DEBUG_Format(SYS_DEBUG_INFO, "qzrpc::Registrar::OnStateIdleExit(): Exited 'Idle' state");
}

void Registrar::Impl::OnStateAwaitingRegistrationEnter() {
  SYS_DEBUG_Format(SYS_DEBUG_INFO,
                   "qzrpc::Registrar::OnStateAwaitingRegistrationEnter(): Entered 'AwaitingRegistration' state");
  if (peerNodeId == kMasterNodeId) {
    // An id accepted by a reply whose registration was then overtaken by a stop or a
    // time-out must not survive into this run: with it the coming reply would be
    // taken for a routable package and refused, and the node could never register.
    registeredNodeId = kUnregisteredNodeId;
    SendRegReq();
    if (registrationTimer) (void)registrationTimer->Start(registerInterval);  // refused only while it runs
  } else {
    registeredNodeId = nodeId.load();
    worker.RegisterReplyMessageEvent();
  }
}

void Registrar::Impl::OnStateAwaitingRegistrationExit() {
  SYS_DEBUG_Format(SYS_DEBUG_INFO,
                   "qzrpc::Registrar::OnStateAwaitingRegistrationExit(): Exited 'AwaitingRegistration' state");
  if (registrationTimer) registrationTimer->Stop();
}

void Registrar::Impl::OnStateRegisteredEnter() {
  SYS_DEBUG_Format(SYS_DEBUG_INFO, "qzrpc::Registrar::OnStateRegisteredEnter(): Entered 'Registered' state");
  attempts = 0;
  heartbeat->StartHeartbeat();
  SYS_DEBUG_Format(SYS_DEBUG_INFO, "qzrpc::Registrar::OnStateRegisteredEnter(): Node {} registered", Num(nodeId));
  registrarObserver->OnRegister(true);
}

void Registrar::Impl::OnStateRegisteredExit() {
  SYS_DEBUG_Format(SYS_DEBUG_INFO, "qzrpc::Registrar::OnStateRegisteredExit(): Exited 'Registered' state");
  heartbeat->StopHeartbeat();
  SYS_DEBUG_Format(SYS_DEBUG_INFO, "qzrpc::Registrar::OnStateRegisteredExit(): Node {} unregistered", Num(nodeId));
  registeredNodeId = kUnregisteredNodeId;
  registrarObserver->OnRegister(false);
}

void Registrar::Impl::OnStateStoppedEnter() {
  SYS_DEBUG_Format(SYS_DEBUG_INFO, "qzrpc::Registrar::OnStateStoppedEnter(): Entered 'Stopped' state");
  active = false;
  attempts = 0;
  registeredNodeId = kUnregisteredNodeId;  // see OnStateAwaitingRegistrationEnter
  registrarObserver->OnStop();
}

void Registrar::Impl::OnStateStoppedExit() {
  SYS_DEBUG_Format(SYS_DEBUG_INFO, "qzrpc::Registrar::OnStateStoppedExit(): Exited 'Stopped' state");
  active = true;
}

void Registrar::Impl::SendRegReq() {
  auto packet = factory.CreateDataFromTypeBytes(data::DataI::kRegNodeReq, data::DataI::kOneWay, {});
  (void)packet->SetValue(0, {kQzRpcVersion});  // the request's own two-byte body: cannot fail
  (void)packet->SetValue(1, {nodeId.load()});
  const unsigned attempt = ++attempts;
  SYS_DEBUG_Format(SYS_DEBUG_INFO, "qzrpc::Registrar::SendRegReq(): {} [Attempt(s):{}]", Hex(*packet), attempt);
  (void)dataSender->SendData(std::move(packet));  // an unanswered request ends in the time-out
}

bool Registrar::Impl::CheckRegistrationReply(const data::DataI& data) {
  constexpr const char* kNoVersion = "qzrpc::Registrar::CheckRegQzRpcVer(): Peer QZ-RPC version is not set";
  if (data.GetType() != data::DataI::kRegNodeReq && data.GetType() != data::DataI::kRegNodeRep) {
    SYS_DEBUG_Format(SYS_DEBUG_WARN, "qzrpc::Registrar::GetRegQzRpcVer(): No registration data: {}", Hex(data));
    SYS_DEBUG_Format(SYS_DEBUG_WARN, kNoVersion);
    return false;
  }
  const data::Bytes version = data.GetValue(0);
  if (version.empty()) {
    SYS_DEBUG_Format(SYS_DEBUG_WARN, kNoVersion);
    return false;
  }
  if (version[0] != kQzRpcVersion) {
    SYS_DEBUG_Format(SYS_DEBUG_WARN,
                     "qzrpc::Registrar::CheckRegQzRpcVer(): Peer QZ-RPC version {} is not supported (min_ver: {} | "
                     "max_ver: {})",
                     Num(version[0]), kMinVersion, kMaxVersion);
    return false;
  }
  const data::Bytes id = data.GetValue(1);
  if (id.empty()) {
    SYS_DEBUG_Format(SYS_DEBUG_WARN, "qzrpc::Registrar::CheckRegNodeId(): Could not retrieve node id");
    return false;
  }
  if (id[0] == kUnregisteredNodeId) {
    SYS_DEBUG_Format(SYS_DEBUG_WARN, "qzrpc::Registrar::CheckRegNodeId(): Node id is invalid");
    return false;
  }
  const unsigned own = Num(nodeId);
  if (own >= kFirstStaticId && own <= kLastStaticId && Num(id[0]) != own) {
    SYS_DEBUG_Format(SYS_DEBUG_WARN,
                     "qzrpc::Registrar::CheckRegNodeId(): Failed to register static node id {} (nid: {})", own,
                     Num(id[0]));
    return false;
  }
  registeredNodeId = id[0];
  return true;
}

bool Registrar::Impl::CheckRoutablePackage(const data::DataI& data) const {
  constexpr const char* kNoVersion = "qzrpc::Registrar::CheckRtPkgQzRpcVer(): QZ-RPC version is not set";
  if (!IsRoutable(data)) {
    SYS_DEBUG_Format(SYS_DEBUG_WARN, "qzrpc::Registrar::GetRtPkgQzRpcVer(): Not a routable package: {}", Hex(data));
    SYS_DEBUG_Format(SYS_DEBUG_WARN, kNoVersion);
    return false;
  }
  const data::Bytes version = data.GetValue(0);
  if (version.empty()) {
    SYS_DEBUG_Format(SYS_DEBUG_WARN, kNoVersion);
    return false;
  }
  const unsigned versionNibble = Num(ByteUtil::GetNibble(version[0]));
  if (versionNibble != kMinVersion) {
    SYS_DEBUG_Format(SYS_DEBUG_WARN,
                     "qzrpc::Registrar::CheckRegQzRpcVer(): Peer QZ-RPC version {} is not supported (min_ver: {} | "
                     "max_ver: {})",
                     versionNibble, kMinVersion, kMaxVersion);
    return false;
  }
  const data::Bytes target = data.GetValue(2);
  if (target.empty()) {
    SYS_DEBUG_Format(SYS_DEBUG_WARN, "qzrpc::Registrar::CheckRtPkgNodeIds(): Could not retrieve target node id");
    return false;
  }
  const std::byte registered = registeredNodeId;
  if (target[0] != std::byte{0} && target[0] != registered) {
    SYS_DEBUG_Format(SYS_DEBUG_WARN,
                     "qzrpc::Registrar::CheckRegNodeId(): Target node id ({}) does not match the registered node id "
                     "({})",
                     Num(target[0]), Num(registered));
    return false;
  }
  return true;
}

void Registrar::Impl::OnEventRequestMessage(std::unique_ptr<data::DataI> data) {
  if (!IsRoutable(*data)) {
    SYS_DEBUG_Format(SYS_DEBUG_WARN, "qzrpc::Registrar::SetDataFields(): Not a routable package: {}", Hex(*data));
    return;
  }
  // Version 1 in the high nibble and the reserved nibble 0 share body byte 0.
  (void)data->SetValue(0, {std::byte{0x10}});
  (void)data->SetValue(1, {std::byte{0x00}});
  (void)data->SetValue(3, {registeredNodeId.load()});
  (void)dataSender->SendData(std::move(data));  // a lost package ends in the caller's time-out
}

void Registrar::Impl::OnEventReplyMessage(std::unique_ptr<data::DataI> data) {
  if (IsRegistered()) {
    if (!CheckRoutablePackage(*data)) return;
    SYS_DEBUG_Format(SYS_DEBUG_INFO, "qzrpc::Registrar::OnEventReplyMessage(): {}", Hex(*data));
    dataObserver->OnDataReceive(std::move(data));
    return;
  }
  if (data->GetType() == data::DataI::kRegNodeRep && CheckRegistrationReply(*data)) {
    worker.RegisterReplyMessageEvent();
    return;
  }
  SYS_DEBUG_Format(SYS_DEBUG_WARN, "qzrpc::Registrar::OnEventReplyMessage(): Unhandled data: {}", Hex(*data));
}

Registrar::Registrar(std::byte nodeId, std::byte peerNodeId) : impl_(std::make_unique<Impl>(nodeId, peerNodeId)) {}

Registrar::~Registrar() {
  Shutdown();
  // Its run thread may still be queueing an expiry; the queue is alive until Impl goes.
  impl_->registrationTimer.reset();
}

std::byte Registrar::GetNodeId() const { return impl_->nodeId; }
void Registrar::SetNodeId(std::byte nodeId) { impl_->nodeId = nodeId; }
std::byte Registrar::GetPeerNodeId() const { return impl_->peerNodeId; }
void Registrar::SetPeerNodeId(std::byte peerNodeId) { impl_->peerNodeId = peerNodeId; }
unsigned int Registrar::GetRegisterInterval() const { return impl_->registerInterval; }
void Registrar::SetRegisterInterval(unsigned int milliseconds) { impl_->registerInterval = milliseconds; }
unsigned int Registrar::GetRegisterRetries() const { return impl_->registerRetries; }
void Registrar::SetRegisterRetries(unsigned int retries) { impl_->registerRetries = retries; }
bool Registrar::IsRegistered() const { return impl_->IsRegistered(); }

void Registrar::SetRegistrarObserver(RegistrarObserverI& observer) { impl_->registrarObserver = &observer; }
RegistrarObserverI& Registrar::GetRegistrarObserver() const { return *impl_->registrarObserver; }
void Registrar::SetHeartbeat(HeartbeatI& heartbeat) { impl_->heartbeat = &heartbeat; }
HeartbeatI& Registrar::GetHeartbeat() const { return *impl_->heartbeat; }
void Registrar::SetDataObserver(data::DataObserverI& observer) { impl_->dataObserver = &observer; }
data::DataObserverI& Registrar::GetDataObserver() const { return *impl_->dataObserver; }
void Registrar::SetDataSender(data::DataSenderI& sender) { impl_->dataSender = &sender; }
data::DataSenderI& Registrar::GetDataSender() const { return *impl_->dataSender; }
void Registrar::SetRegistrationTimer(std::unique_ptr<common::TimerI> timer) {
  impl_->registrationTimer = std::move(timer);
}
common::TimerI* Registrar::GetRegistrationTimer() const { return impl_->registrationTimer.get(); }

void Registrar::Register(bool start) {
  if (start)
    impl_->worker.StartEvent();
  else
    impl_->worker.StopEvent();
}

void Registrar::Shutdown() { impl_->worker.Stop(); }

void Registrar::OnHeartbeatTimeout() { impl_->worker.HeartbeatTimeoutEvent(); }
void Registrar::OnTimerExpire(unsigned int) { impl_->worker.RegisterTimeoutEvent(); }
void Registrar::OnDataReceive(std::unique_ptr<data::DataI> data) { impl_->worker.ReplyMessageEvent(std::move(data)); }
bool Registrar::SendData(std::unique_ptr<data::DataI> data) {
  impl_->worker.RequestMessageEvent(std::move(data));
  return true;
}

}  // namespace ovet::lib::qzrpc
