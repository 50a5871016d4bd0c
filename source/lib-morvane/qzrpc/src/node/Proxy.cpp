#include "qzrpc/Proxy.h"

#include <atomic>
#include <string>

#include "qzrpc/RequestResult.h"
#include "qzrpc/data/RoutablePkgData.h"

namespace ovet::lib::qzrpc {

RequestResult::RequestResult(ResultType type, unsigned short id)
    : std::runtime_error("QZ-RPC exception: " + std::to_string(id)), type_(type), id_(id) {}

struct ProxyBase::Impl {
  Impl(unsigned char peer, unsigned short intf) : peerNodeId(peer), intfId(intf) {}
  const unsigned char peerNodeId;
  const unsigned short intfId;
  data::NullDataSender nullSender;
  std::atomic<data::DataSenderI*> dataSender{&nullSender};
  std::atomic<std::chrono::milliseconds::rep> responseTimeout{kResponseTimeout.count()};
};

ProxyBase::ProxyBase(unsigned char peerNodeId, unsigned short intfId)
    : impl_(std::make_unique<Impl>(peerNodeId, intfId)) {}

ProxyBase::~ProxyBase() = default;

unsigned char ProxyBase::GetPeerNodeId() const { return impl_->peerNodeId; }
void ProxyBase::SetDataSender(data::DataSenderI& sender) { impl_->dataSender = &sender; }

std::chrono::milliseconds ProxyBase::GetResponseTimeout() const {
  return std::chrono::milliseconds(impl_->responseTimeout.load());
}

void ProxyBase::SetResponseTimeout(std::chrono::milliseconds timeout) { impl_->responseTimeout = timeout.count(); }

bool ProxyBase::SendData(unsigned char seqNum, unsigned char procIdx, std::unique_ptr<data::DataI> package) {
  auto& routable = dynamic_cast<data::RoutablePkgData&>(*package);
  if (!routable.SetValue(2, {std::byte{impl_->peerNodeId}}) || !routable.SetSeqNum(seqNum) ||
      !routable.SetIntfId(impl_->intfId) || !routable.SetProcIdx(procIdx))
    return false;
  return impl_->dataSender.load()->SendData(std::move(package));
}

}  // namespace ovet::lib::qzrpc
