#pragma once
// The two interfaces of discovery: PC software asks (interface 0x50, procedure 0,
// arguments ignored) and the server node announces itself on the callback interface
// (0x60, procedure 0, one-way Announce) to node 0.

#include "qzrpc/Proxy.h"
#include "qzrpc/Sequence.h"
#include "qzrpc/Stub.h"
#include "qzrpc/data/DataFactory.h"
#include "qzrpc/discovery/DiscoveryResponse.h"

namespace ovet::lib::qzrpc::discovery {

namespace discovery {

constexpr unsigned short kIntfId = 0x50;

class ServerI {
 public:
  virtual void RequestAnnouncement() = 0;

 protected:
  ~ServerI() = default;
};

class RequestAnnouncementHandler : public RequestHandlerI {
 public:
  explicit RequestAnnouncementHandler(ServerI& server) : server_(server) {}
  // Never a reply: the announcement is a call of its own.
  std::optional<std::unique_ptr<data::DataI>> HandleRequest(std::unique_ptr<data::DataI> request) override;

 private:
  ServerI& server_;
};

class Stub : public StubI {
 public:
  explicit Stub(ServerI& server);
  [[nodiscard]] unsigned short GetIntfId() const override { return kIntfId; }
  [[nodiscard]] RequestHandlers GetRequestHandlers() const override { return handlers_; }

 private:
  RequestAnnouncementHandler requestAnnouncement_;
  RequestHandlers handlers_;
};

}  // namespace discovery

namespace discoverycallback {

constexpr unsigned short kIntfId = 0x60;

// Used on the dispatching thread of its server node only.
class Proxy : public ProxyBase {
 public:
  explicit Proxy(unsigned char peerNodeId);
  [[nodiscard]] unsigned short GetIntfId() const override { return kIntfId; }
  [[nodiscard]] TwoWayResponseCallbacks GetTwoWayResponseCallbacks() const override { return {}; }
  void Announce(const DiscoveryResponse& response);

 private:
  data::DataFactory factory_;
  Sequence announce_;
};

}  // namespace discoverycallback

}  // namespace ovet::lib::qzrpc::discovery
