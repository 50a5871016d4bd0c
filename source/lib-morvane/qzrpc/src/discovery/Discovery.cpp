#include "qzrpc/discovery/Discovery.h"

#include "qzrpc/ProcArgsSerializer.h"
#include "qzrpc/data/RoutablePkgProcData.h"

namespace ovet::lib::qzrpc::discovery {

namespace discovery {

std::optional<std::unique_ptr<data::DataI>> RequestAnnouncementHandler::HandleRequest(std::unique_ptr<data::DataI>) {
  server_.RequestAnnouncement();
  return std::nullopt;
}

Stub::Stub(ServerI& server) : requestAnnouncement_(server), handlers_{{0, requestAnnouncement_}} {}

}  // namespace discovery

namespace discoverycallback {

namespace {
constexpr unsigned char kAnnounceProc = 0;
constexpr std::size_t kProcBaseLen = 11;
}  // namespace

Proxy::Proxy(unsigned char peerNodeId) : ProxyBase(peerNodeId, kIntfId) {}

void Proxy::Announce(const DiscoveryResponse& response) {
  data::Bytes args;
  ProcArgsSerializer writer(args);
  response.Serialize(writer);
  auto package = factory_.CreateDataFromTypeBytes(data::DataI::kRoutablePkgProc, data::DataI::kOneWay,
                                                  data::Bytes(kProcBaseLen + args.size()));
  (void)static_cast<data::RoutablePkgProcData&>(*package).SetProcArgs(args);       // sized for exactly these bytes
  (void)SendData(announce_.GetAndIncrement(), kAnnounceProc, std::move(package));  // discovery never reports failure
}

}  // namespace discoverycallback

}  // namespace ovet::lib::qzrpc::discovery
