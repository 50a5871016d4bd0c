#pragma once
// The client side between a node and its port: keeps the heartbeat with the master
// (requests every interval, a time-out after the retries go unanswered), answers the
// master's heartbeat requests, obeys its heartbeat switch, logs error packets and
// passes every other packet on to the registrar.
//
// Threads: the port's receive thread delivers packets, the heartbeat timer's thread
// sends the requests, the registrar's worker starts and stops the heartbeat and
// sends packages. Counters and the switch are guarded by the recursive mutex set by
// the node, never held while calling the observers.

#include <memory>

#include "qzrpc/Heartbeat.h"
#include "qzrpc/common/Mutex.h"
#include "qzrpc/common/Timer.h"
#include "qzrpc/data/DataObserver.h"
#include "qzrpc/data/DataSender.h"

namespace ovet::lib::qzrpc {

class Channel : public HeartbeatI, public data::DataObserverI, public data::DataSenderI, public common::TimerObserverI {
 public:
  static constexpr unsigned int kDefaultHeartbeatInterval = 30000;  // milliseconds
  static constexpr unsigned int kDefaultHeartbeatRetries = 3;

  Channel();
  // Stops the heartbeat timer and waits for its thread before anything else goes.
  ~Channel() override;
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;

  void SetHeartbeatObserver(HeartbeatObserverI& observer) override;
  [[nodiscard]] HeartbeatObserverI& GetHeartbeatObserver() const;
  void SetDataObserver(data::DataObserverI& observer);
  [[nodiscard]] data::DataObserverI& GetDataObserver() const;
  void SetDataSender(data::DataSenderI& sender);
  [[nodiscard]] data::DataSenderI& GetDataSender() const;
  // The previous timer is destroyed; an empty one leaves the channel without heartbeat.
  void SetHeartbeatTimer(std::unique_ptr<common::TimerI> timer);
  [[nodiscard]] common::TimerI* GetHeartbeatTimer() const;
  void SetMutex(std::unique_ptr<common::MutexI> mutex);
  [[nodiscard]] common::MutexI* GetMutex() const;

  // A new interval takes effect at the next start of the heartbeat.
  [[nodiscard]] unsigned int GetHeartbeatInterval() const override;
  void SetHeartbeatInterval(unsigned int milliseconds) override;
  [[nodiscard]] unsigned int GetHeartbeatRetries() const override;
  void SetHeartbeatRetries(unsigned int retries) override;
  void StartHeartbeat() override;
  void StopHeartbeat() override;
  void ActivateHeartbeat(bool activate, bool remote) override;
  [[nodiscard]] bool IsHeartbeatTimeout() const override;

  void OnDataReceive(std::unique_ptr<data::DataI> data) override;
  [[nodiscard]] bool SendData(std::unique_ptr<data::DataI> data) override;
  void OnTimerExpire(unsigned int id) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ovet::lib::qzrpc
