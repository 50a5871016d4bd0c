#pragma once
// The calling side of a generated interface for one peer node. A generated proxy
// derives from ProxyBase, builds procedure packages and sends them with SendData; a
// two-way procedure files its call with its reply callback (TwoWayResponseI) under
// the sequence number and waits GetResponseTimeout() for the answer, which the
// dispatcher hands to the callback. A proxy must outlive its membership in a node.

#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <utility>

#include "qzrpc/data/DataSender.h"

namespace ovet::lib::qzrpc {

class TwoWayResponseI {
 public:
  virtual ~TwoWayResponseI() = default;
  // A response (0x20) or exception (0x30) package for the callback's procedure; the
  // callback owns it and finds the waiting call by its sequence number.
  virtual void OnTwoWayResponse(std::unique_ptr<data::DataI> package) = 0;
};

class ProxyI {
 public:
  using TwoWayResponseCallbacks = std::list<std::pair<unsigned char, std::reference_wrapper<TwoWayResponseI>>>;

  virtual ~ProxyI() = default;
  [[nodiscard]] virtual unsigned char GetPeerNodeId() const = 0;
  [[nodiscard]] virtual unsigned short GetIntfId() const = 0;
  // One pair (procedure index, callback) per two-way procedure.
  [[nodiscard]] virtual TwoWayResponseCallbacks GetTwoWayResponseCallbacks() const = 0;
  virtual void SetDataSender(data::DataSenderI& sender) = 0;
};

class ProxyBase : public ProxyI {
 public:
  static constexpr std::chrono::milliseconds kResponseTimeout{5000};

  ProxyBase(unsigned char peerNodeId, unsigned short intfId);
  ~ProxyBase() override;
  ProxyBase(const ProxyBase&) = delete;
  ProxyBase& operator=(const ProxyBase&) = delete;

  [[nodiscard]] unsigned char GetPeerNodeId() const override;
  // Set by the dispatcher when the proxy is added to a node; until then a null
  // sender that refuses everything.
  void SetDataSender(data::DataSenderI& sender) override;

  // How long a two-way call waits for its answer: kResponseTimeout unless changed.
  [[nodiscard]] std::chrono::milliseconds GetResponseTimeout() const;
  void SetResponseTimeout(std::chrono::milliseconds timeout);

 protected:
  // Sets destination node, sequence number, interface id and procedure index and
  // hands the package on; the sender's answer, or false when a field is refused. A
  // package that is not routable raises std::bad_cast (a programming error).
  [[nodiscard]] bool SendData(unsigned char seqNum, unsigned char procIdx, std::unique_ptr<data::DataI> package);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ovet::lib::qzrpc
