#pragma once
// Registration of a client node with its master, and the gate for all of its
// packages. Every event (start, stop, timer expiries, packages in and out) is queued
// and handled on the registrar's worker thread by the registration state machine;
// the callers of the operations below only queue or read atomics.

#include <cstddef>
#include <memory>

#include "qzrpc/Heartbeat.h"
#include "qzrpc/StateMachine.h"
#include "qzrpc/common/Timer.h"
#include "qzrpc/data/DataObserver.h"
#include "qzrpc/data/DataSender.h"

namespace ovet::lib::qzrpc {

class RegistrarObserverI {
 public:
  virtual ~RegistrarObserverI() = default;
  virtual void OnRegister(bool registered) = 0;
  virtual void OnRegisterTimeout() = 0;
  virtual void OnStop() = 0;
};

class NullRegistrarObserver : public RegistrarObserverI {
 public:
  void OnRegister(bool) override {}
  void OnRegisterTimeout() override {}
  void OnStop() override {}
};

class Registrar : public HeartbeatObserverI,
                  public data::DataObserverI,
                  public data::DataSenderI,
                  public common::TimerObserverI {
 public:
  static constexpr std::byte kUnregisteredNodeId{254};
  static constexpr unsigned int kDefaultRegisterInterval = 2000;  // milliseconds
  static constexpr unsigned int kDefaultRegisterRetries = 6;

  // Builds the state machine in Init and starts the worker thread.
  Registrar(std::byte nodeId, std::byte peerNodeId);
  // Shutdown(), then the registration timer (waiting for its thread), then the rest.
  ~Registrar() override;
  Registrar(const Registrar&) = delete;
  Registrar& operator=(const Registrar&) = delete;

  [[nodiscard]] std::byte GetNodeId() const;
  void SetNodeId(std::byte nodeId);
  [[nodiscard]] std::byte GetPeerNodeId() const;
  void SetPeerNodeId(std::byte peerNodeId);
  [[nodiscard]] unsigned int GetRegisterInterval() const;
  void SetRegisterInterval(unsigned int milliseconds);
  [[nodiscard]] unsigned int GetRegisterRetries() const;
  void SetRegisterRetries(unsigned int retries);
  [[nodiscard]] bool IsRegistered() const;

  // The references below are set while the node is wired, before any traffic; each
  // starts at an embedded null object.
  void SetRegistrarObserver(RegistrarObserverI& observer);
  [[nodiscard]] RegistrarObserverI& GetRegistrarObserver() const;
  void SetHeartbeat(HeartbeatI& heartbeat);
  [[nodiscard]] HeartbeatI& GetHeartbeat() const;
  void SetDataObserver(data::DataObserverI& observer);
  [[nodiscard]] data::DataObserverI& GetDataObserver() const;
  void SetDataSender(data::DataSenderI& sender);
  [[nodiscard]] data::DataSenderI& GetDataSender() const;
  void SetRegistrationTimer(std::unique_ptr<common::TimerI> timer);
  [[nodiscard]] common::TimerI* GetRegistrationTimer() const;

  // Queues the start (true) or the stop (false) of registration.
  void Register(bool start);
  // Stops the worker: queues Stop and the end mark and waits until everything queued
  // before them is handled. Later events are not handled any more.
  void Shutdown();

  void OnHeartbeatTimeout() override;
  void OnTimerExpire(unsigned int id) override;
  // From the channel: queued and checked on the worker thread.
  void OnDataReceive(std::unique_ptr<data::DataI> data) override;
  // From the dispatcher: queued; true at once, whether or not it will be sent.
  [[nodiscard]] bool SendData(std::unique_ptr<data::DataI> data) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ovet::lib::qzrpc
