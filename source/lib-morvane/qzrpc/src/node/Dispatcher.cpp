#include "qzrpc/Dispatcher.h"

#include <optional>
#include <unordered_map>

#include "qzrpc/data/RoutablePkgData.h"
#include "system/SYS_Debug.h"

namespace ovet::lib::qzrpc {
namespace {

using Utilities::SYS_DEBUG_Format;
using Utilities::SYS_DEBUG_WARN;

constexpr unsigned kTargetNodeField = 2;
constexpr unsigned kSourceNodeField = 3;

bool IsRoutable(const data::DataI& data) {
  return data.GetType() == data::DataI::kRoutablePkgProc || data.GetType() == data::DataI::kRoutablePkgExcp;
}

unsigned char NodeOf(const data::DataI& data, unsigned field) {
  const data::Bytes value = data.GetValue(field);
  return value.empty() ? 0 : std::to_integer<unsigned char>(value[0]);
}

}  // namespace

struct Dispatcher::Impl {
  void Request(std::unique_ptr<data::DataI> data);
  void Reply(std::unique_ptr<data::DataI> data);
  void RemoveProxy(const ProxyI& proxy);

  data::NullDataSender nullSender;
  data::DataSenderI* dataSender = &nullSender;
  std::unordered_map<unsigned char, std::list<std::reference_wrapper<ProxyI>>> proxies;
  std::unordered_map<
      unsigned char,
      std::unordered_map<unsigned short, std::unordered_map<unsigned char, std::reference_wrapper<TwoWayResponseI>>>>
      callbacks;
  std::unordered_map<unsigned short, std::unordered_map<unsigned char, std::reference_wrapper<RequestHandlerI>>>
      handlers;
  std::unique_ptr<common::MutexI> mutex = std::make_unique<common::Mutex>();
};

void Dispatcher::Impl::Request(std::unique_ptr<data::DataI> data) {
  const auto& package = static_cast<const data::RoutablePkgData&>(*data);
  const unsigned short intfId = package.GetIntfId();
  const unsigned char procIdx = package.GetProcIdx();
  std::optional<std::unique_ptr<data::DataI>> reply;
  {
    common::Guard guard(*mutex);
    const auto intf = handlers.find(intfId);
    if (intf == handlers.end()) return;
    const auto handler = intf->second.find(procIdx);
    if (handler == intf->second.end()) return;
    const unsigned char target = NodeOf(*data, kTargetNodeField);
    const unsigned char source = NodeOf(*data, kSourceNodeField);
    // An exception of the handler (a malformed argument list, say) goes on to the
    // caller, the guard unlocking: the receiving thread logs it and drops the package.
    reply = handler->second.get().HandleRequest(std::move(data));
    if (!reply || *reply == nullptr) return;
    (void)(*reply)->SetValue(kSourceNodeField, {std::byte{target}});
    (void)(*reply)->SetValue(kTargetNodeField, {std::byte{source}});
  }
  (void)dataSender->SendData(std::move(*reply));  // the requester's time-out covers a lost reply
}

void Dispatcher::Impl::Reply(std::unique_ptr<data::DataI> data) {
  const auto& package = static_cast<const data::RoutablePkgData&>(*data);
  const unsigned char peer = NodeOf(*data, kSourceNodeField);
  const unsigned short intfId = package.GetIntfId();
  const unsigned char procIdx = package.GetProcIdx();
  common::Guard guard(*mutex);
  const auto peerTable = callbacks.find(peer);
  if (peerTable == callbacks.end()) {
    SYS_DEBUG_Format(SYS_DEBUG_WARN, "Peer node id of reply not found in callback list: {}", unsigned{peer});
    return;
  }
  const auto intfTable = peerTable->second.find(intfId);
  if (intfTable == peerTable->second.end()) {
    SYS_DEBUG_Format(SYS_DEBUG_WARN, "Interface id of reply not found in callback list: {}", unsigned{intfId});
    return;
  }
  const auto callback = intfTable->second.find(procIdx);
  if (callback == intfTable->second.end()) {
    SYS_DEBUG_Format(SYS_DEBUG_WARN, "Procedure index of reply not found in callback list: {}", unsigned{procIdx});
    return;
  }
  callback->second.get().OnTwoWayResponse(std::move(data));  // an exception goes on, as above
}

// Callers hold the mutex.
void Dispatcher::Impl::RemoveProxy(const ProxyI& proxy) {
  const unsigned char peer = proxy.GetPeerNodeId();
  const unsigned short intfId = proxy.GetIntfId();
  if (const auto list = proxies.find(peer); list != proxies.end())
    list->second.remove_if([intfId](const ProxyI& p) { return p.GetIntfId() == intfId; });
  if (const auto table = callbacks.find(peer); table != callbacks.end()) table->second.erase(intfId);
}

Dispatcher::Dispatcher() : impl_(std::make_unique<Impl>()) {}

Dispatcher::~Dispatcher() = default;

void Dispatcher::SetMutex(std::unique_ptr<common::MutexI> mutex) {
  if (mutex) impl_->mutex = std::move(mutex);
}

void Dispatcher::SetDataSender(data::DataSenderI& sender) {
  impl_->dataSender = &sender;
  for (auto& [peer, list] : impl_->proxies)
    for (ProxyI& proxy : list) proxy.SetDataSender(sender);
}

void Dispatcher::AddProxy(ProxyI& proxy) {
  common::Guard guard(*impl_->mutex);
  impl_->RemoveProxy(proxy);
  proxy.SetDataSender(*impl_->dataSender);
  const unsigned char peer = proxy.GetPeerNodeId();
  impl_->proxies[peer].push_back(proxy);
  // A table only for an interface with two-way procedures: a reply to one without
  // names its interface in the log.
  for (const auto& [procIdx, callback] : proxy.GetTwoWayResponseCallbacks())
    impl_->callbacks[peer][proxy.GetIntfId()].try_emplace(procIdx, callback);
}

void Dispatcher::RemoveProxy(const ProxyI& proxy) {
  common::Guard guard(*impl_->mutex);
  impl_->RemoveProxy(proxy);
}

void Dispatcher::AddStub(const StubI& stub) {
  common::Guard guard(*impl_->mutex);
  impl_->handlers.erase(stub.GetIntfId());
  auto& table = impl_->handlers[stub.GetIntfId()];
  for (const auto& [procIdx, handler] : stub.GetRequestHandlers()) table.try_emplace(procIdx, handler);
}

void Dispatcher::RemoveStub(const StubI& stub) {
  common::Guard guard(*impl_->mutex);
  impl_->handlers.erase(stub.GetIntfId());
}

void Dispatcher::OnDataReceive(std::unique_ptr<data::DataI> data) {
  if (!IsRoutable(*data)) return;
  switch (static_cast<const data::RoutablePkgData&>(*data).GetMsgType()) {
    case data::DataI::kOneWay:
    case data::DataI::kTwoWay:
      impl_->Request(std::move(data));
      return;
    case data::DataI::kResponse:
    case data::DataI::kException:
      impl_->Reply(std::move(data));
      return;
    default:
      return;
  }
}

}  // namespace ovet::lib::qzrpc
