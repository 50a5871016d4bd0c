#include "qzrpc/MasterChannel.h"

#include <atomic>
#include <stdexcept>
#include <string>

#include "qzrpc/common/ByteUtil.h"
#include "qzrpc/data/DataFactory.h"
#include "qzrpc/data/RoutablePkgData.h"
#include "system/SYS_Debug.h"

namespace ovet::lib::qzrpc {
namespace {

using Utilities::SYS_DEBUG_Format;
using Utilities::SYS_DEBUG_WARN;

constexpr std::byte kUnregisteredNodeId{254};
constexpr unsigned kFirstClientId = 2;
constexpr unsigned kLastClientId = 63;
constexpr std::uint16_t kDiscoveryIntfId = 0x50;
constexpr std::uint8_t kDiscoveryRequestProc = 0;
constexpr std::size_t kSourceNodeField = 3;

unsigned Num(std::byte b) { return std::to_integer<unsigned>(b); }

bool IsRoutable(const data::DataI& data) {
  return data.GetType() == data::DataI::kRoutablePkgProc || data.GetType() == data::DataI::kRoutablePkgExcp;
}

bool IsDiscoveryRequest(const data::DataI& data) {
  if (data.GetType() != data::DataI::kRoutablePkgProc) return false;
  const auto& package = static_cast<const data::RoutablePkgData&>(data);
  return package.GetIntfId() == kDiscoveryIntfId && package.GetProcIdx() == kDiscoveryRequestProc;
}

}  // namespace

struct MasterChannel::Impl {
  explicit Impl(std::byte id) : nodeId(id) {}

  [[nodiscard]] common::TimerI& Timer() const {
    if (!heartbeatTimer) throw std::runtime_error("Heartbeat timer not set!");
    return *heartbeatTimer;
  }
  [[nodiscard]] std::string SenderAddress() const { return addressSource ? addressSource->GetPeerAddress() : ""; }
  void Register(const data::DataI& request);
  void Send(data::DataI::TypeEnum type, data::Bytes body);
  void SendError(ErrorCodeEnum code) { Send(data::DataI::kErr, {std::byte{code}}); }
  void Deliver(std::unique_ptr<data::DataI> data);

  data::NullDataObserver nullDataObserver;
  data::NullDataSender nullDataSender;
  NullMasterChannelObserver nullMasterChannelObserver;
  std::unique_ptr<common::TimerI> heartbeatTimer;
  data::DataObserverI* dataObserver = &nullDataObserver;
  data::DataSenderI* dataSender = &nullDataSender;
  MasterChannelObserverI* observer = &nullMasterChannelObserver;
  const std::byte nodeId;
  std::atomic<std::byte> peerNodeId{kUnregisteredNodeId};
  std::atomic<bool> registered{false};
  std::atomic<unsigned int> livenessTimeout{kDefaultLivenessTimeout};
  const port::PortI* addressSource = nullptr;
  std::string clientAddress;  // receive thread only
  data::DataFactory factory;
};

void MasterChannel::Impl::Send(data::DataI::TypeEnum type, data::Bytes body) {
  (void)dataSender->SendData(factory.CreateDataFromTypeBytes(type, data::DataI::kOneWay, body));
}

void MasterChannel::Impl::Register(const data::DataI& request) {
  const data::Bytes& payload = request.GetBytes();
  if (payload.size() < 2 || payload[0] == std::byte{0}) return;
  const std::byte id = payload[1];
  const std::string address = SenderAddress();
  const bool valid = Num(id) >= kFirstClientId && Num(id) <= kLastClientId;
  if (!valid || (registered && (id != peerNodeId.load() || address != clientAddress))) {
    SendError(kRegistrationRefused);
    return;
  }
  common::TimerI& timer = Timer();
  timer.Stop();
  Send(data::DataI::kRegNodeRep, {std::byte{1}, id});
  if (!registered) {
    peerNodeId = id;
    clientAddress = address;
    registered = true;
    observer->OnNodeRegister(id);
  }
  (void)timer.Start(livenessTimeout);  // a start after Stop always takes effect
}

void MasterChannel::Impl::Deliver(std::unique_ptr<data::DataI> data) {
  if (IsDiscoveryRequest(*data)) {
    dataObserver->OnDataReceive(std::move(data));
    return;
  }
  if (!registered) {
    SendError(kPackageRefused);
    return;
  }
  const std::string address = SenderAddress();
  if (address != clientAddress) {
    SYS_DEBUG_Format(SYS_DEBUG_WARN, "MasterChannel: package from {} refused: client registered from {}", address,
                     clientAddress);
    SendError(kPackageRefused);
    return;
  }
  // Whatever source node it names: the registration admits the connection.
  dataObserver->OnDataReceive(std::move(data));
}

MasterChannel::MasterChannel(std::byte nodeId) : impl_(std::make_unique<Impl>(nodeId)) {}

MasterChannel::~MasterChannel() {
  if (impl_->heartbeatTimer) impl_->heartbeatTimer->Stop();
  impl_->heartbeatTimer.reset();
}

void MasterChannel::SetDataObserver(data::DataObserverI& observer) { impl_->dataObserver = &observer; }
data::DataObserverI& MasterChannel::GetDataObserver() const { return *impl_->dataObserver; }
void MasterChannel::SetDataSender(data::DataSenderI& sender) { impl_->dataSender = &sender; }
data::DataSenderI& MasterChannel::GetDataSender() const { return *impl_->dataSender; }
void MasterChannel::SetMasterChannelObserver(MasterChannelObserverI& observer) { impl_->observer = &observer; }
MasterChannelObserverI& MasterChannel::GetMasterChannelObserver() const { return *impl_->observer; }
void MasterChannel::SetPeerAddressSource(const port::PortI* port) { impl_->addressSource = port; }

void MasterChannel::SetHeartbeatTimer(std::unique_ptr<common::TimerI> timer) {
  if (impl_->heartbeatTimer) impl_->heartbeatTimer->Stop();
  impl_->heartbeatTimer = std::move(timer);
}

common::TimerI& MasterChannel::GetHeartbeatTimer() const { return impl_->Timer(); }
unsigned int MasterChannel::GetLivenessTimeout() const { return impl_->livenessTimeout; }
void MasterChannel::SetLivenessTimeout(unsigned int milliseconds) { impl_->livenessTimeout = milliseconds; }
bool MasterChannel::IsRegistered() const { return impl_->registered; }
std::byte MasterChannel::GetPeerNodeId() const { return impl_->peerNodeId; }

void MasterChannel::OnDataReceive(std::unique_ptr<data::DataI> data) {
  switch (data->GetType()) {
    case data::DataI::kRegNodeReq:
      impl_->Register(*data);
      return;
    case data::DataI::kHbtReq: {
      if (!impl_->registered || impl_->SenderAddress() != impl_->clientAddress) return;
      common::TimerI& timer = impl_->Timer();
      timer.Stop();
      impl_->Send(data::DataI::kHbtRep, {});
      (void)timer.Start(impl_->livenessTimeout);  // a start after Stop always takes effect
      return;
    }
    case data::DataI::kHbtRep:
    case data::DataI::kHbtSet:
      return;
    case data::DataI::kErr: {
      const data::Bytes code = data->GetValue(0);
      if (code.empty())
        SYS_DEBUG_Format(SYS_DEBUG_WARN, "MasterChannel: Received a QZ-RPC error message");
      else
        SYS_DEBUG_Format(SYS_DEBUG_WARN, "MasterChannel: Received a QZ-RPC error message with error code {}",
                         Num(code[0]));
      return;
    }
    default:
      impl_->Deliver(std::move(data));
  }
}

bool MasterChannel::SendData(std::unique_ptr<data::DataI> data) {
  if (!IsRoutable(*data)) {
    SYS_DEBUG_Format(SYS_DEBUG_WARN, "MasterChannel::SetDataFields(): Not a routable package: {}",
                     common::ByteUtil::ToHexString(data->GetBytes()));
    return false;
  }
  (void)data->SetValue(0, {std::byte{0x10}});  // version 1 in the high nibble, reserved nibble 0
  (void)data->SetValue(1, {std::byte{0x00}});
  (void)data->SetValue(kSourceNodeField, {impl_->nodeId});
  return impl_->dataSender->SendData(std::move(data));
}

void MasterChannel::OnTimerExpire(unsigned int) {
  // Our own receiving was held up: the peer's heartbeats may be waiting unread. The
  // verdict waits another liveness time, and a peer that keeps its heartbeat stays.
  if (impl_->addressSource != nullptr && impl_->addressSource->IsReceiveHeld()) {
    SYS_DEBUG_Format(SYS_DEBUG_WARN, "MasterChannel: receiving held up, node {} kept for now",
                     Num(impl_->peerNodeId.load()));
    (void)impl_->Timer().Start(impl_->livenessTimeout);
    return;
  }
  impl_->registered = false;
  impl_->observer->OnNodeDisconnect(impl_->peerNodeId);
}

}  // namespace ovet::lib::qzrpc
