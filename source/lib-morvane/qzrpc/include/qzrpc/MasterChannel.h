#pragma once
// The master side between a server node and its port: admits the registration of one
// client, answers its heartbeat requests, declares it disconnected when the liveness
// time passes without one, refuses the packages of unregistered peers with an error
// packet (except the discovery request) and passes the packages of the registered
// client on to the dispatcher, whatever source node they name. On a port shared by
// several peers a package counts as the client's only when it comes from the address
// the client registered from.
//
// Threads: the port's receive thread delivers packets and sends every reply; the
// liveness timer's thread reports the disconnection.

#include <cstddef>
#include <memory>

#include "qzrpc/common/Timer.h"
#include "qzrpc/data/DataObserver.h"
#include "qzrpc/data/DataSender.h"
#include "qzrpc/port/Port.h"

namespace ovet::lib::qzrpc {

class MasterChannelObserverI {
 public:
  virtual ~MasterChannelObserverI() = default;
  virtual void OnNodeRegister(std::byte nodeId) = 0;
  virtual void OnNodeDisconnect(std::byte nodeId) = 0;
};

class NullMasterChannelObserver : public MasterChannelObserverI {
 public:
  void OnNodeRegister(std::byte) override {}
  void OnNodeDisconnect(std::byte) override {}
};

class MasterChannel : public data::DataObserverI, public data::DataSenderI, public common::TimerObserverI {
 public:
  static constexpr unsigned int kDefaultLivenessTimeout = 3000;  // milliseconds
  enum ErrorCodeEnum : unsigned char { kRegistrationRefused = 2, kPackageRefused = 3 };

  explicit MasterChannel(std::byte nodeId);
  // Stops the liveness timer and waits for its thread before anything else goes.
  ~MasterChannel() override;
  MasterChannel(const MasterChannel&) = delete;
  MasterChannel& operator=(const MasterChannel&) = delete;

  void SetDataObserver(data::DataObserverI& observer);
  [[nodiscard]] data::DataObserverI& GetDataObserver() const;
  void SetDataSender(data::DataSenderI& sender);
  [[nodiscard]] data::DataSenderI& GetDataSender() const;
  void SetMasterChannelObserver(MasterChannelObserverI& observer);
  [[nodiscard]] MasterChannelObserverI& GetMasterChannelObserver() const;
  // The port that names the sender of each delivered packet; none: one fixed peer.
  void SetPeerAddressSource(const port::PortI* port);
  void SetHeartbeatTimer(std::unique_ptr<common::TimerI> timer);
  // Throws std::runtime_error "Heartbeat timer not set!" when there is none.
  [[nodiscard]] common::TimerI& GetHeartbeatTimer() const;
  // Time without a heartbeat request after which the client counts as gone.
  [[nodiscard]] unsigned int GetLivenessTimeout() const;
  void SetLivenessTimeout(unsigned int milliseconds);

  [[nodiscard]] bool IsRegistered() const;
  [[nodiscard]] std::byte GetPeerNodeId() const;

  void OnDataReceive(std::unique_ptr<data::DataI> data) override;
  // Stamps version and source node on a routable package and hands it to the port;
  // false for anything else.
  [[nodiscard]] bool SendData(std::unique_ptr<data::DataI> data) override;
  void OnTimerExpire(unsigned int id) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ovet::lib::qzrpc
