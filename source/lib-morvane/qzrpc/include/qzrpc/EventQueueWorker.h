#pragma once
// The queue and the thread of a client node's registrar: every event is queued by
// whoever raises it and handed, one at a time and in order, to the consumer (the
// state machine) on the worker thread. An event whose handling throws is logged and
// dropped; the worker goes on with the next one.

#include <memory>

#include "qzrpc/StateMachine.h"

namespace ovet::lib::qzrpc {

class EventQueueWorker : public RegistrarEventConsumerI {
 public:
  enum EventTypeEnum : int {
    kStart = 0,
    kStop = 1,
    kRegister = 2,
    kHeartbeatTimeout = 3,
    kRegisterTimeout = 4,
    kRegisterReplyMessage = 5,
    kRequestMessage = 6,
    kReplyMessage = 7,
    kEndOfWork = 8,
  };
  // Packages waiting beyond this many are dropped with a warning, so that a flood
  // from a peer cannot exhaust memory; events without data are always queued.
  static constexpr std::size_t kMaxPendingPackages = 1024;

  class EventI {
   public:
    virtual ~EventI() = default;
    [[nodiscard]] virtual EventTypeEnum GetType() const = 0;
    [[nodiscard]] virtual std::unique_ptr<data::DataI> ReleaseData() = 0;
  };

  // Starts the worker thread; consumer must outlive the worker.
  explicit EventQueueWorker(RegistrarEventConsumerI& consumer);
  // Stop(), so the consumer always receives a final StopEvent.
  ~EventQueueWorker() override;
  EventQueueWorker(const EventQueueWorker&) = delete;
  EventQueueWorker& operator=(const EventQueueWorker&) = delete;

  void StartEvent() override;
  void StopEvent() override;
  void RegisterEvent() override;
  void HeartbeatTimeoutEvent() override;
  void RegisterTimeoutEvent() override;
  void RegisterReplyMessageEvent() override;
  void RequestMessageEvent(std::unique_ptr<data::DataI> data) override;
  void ReplyMessageEvent(std::unique_ptr<data::DataI> data) override;

  // Queues Stop and the end of work, then waits for the worker thread to end. Later
  // calls return at once. Must not be called on the worker thread.
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ovet::lib::qzrpc
