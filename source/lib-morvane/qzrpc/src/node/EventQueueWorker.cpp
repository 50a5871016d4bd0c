#include "qzrpc/EventQueueWorker.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

#include "qzrpc/common/TSQueue.h"
#include "system/SYS_Debug.h"

namespace ovet::lib::qzrpc {
namespace {

class Event : public EventQueueWorker::EventI {
 public:
  Event(EventQueueWorker::EventTypeEnum type, std::unique_ptr<data::DataI> data)
      : type_(type), data_(std::move(data)) {}
  [[nodiscard]] EventQueueWorker::EventTypeEnum GetType() const override { return type_; }
  [[nodiscard]] std::unique_ptr<data::DataI> ReleaseData() override { return std::move(data_); }

 private:
  EventQueueWorker::EventTypeEnum type_;
  std::unique_ptr<data::DataI> data_;
};

}  // namespace

struct EventQueueWorker::Impl {
  explicit Impl(RegistrarEventConsumerI& c) : consumer(c) {}

  void Push(EventTypeEnum type, std::unique_ptr<data::DataI> data = nullptr);
  void Worker();
  void Handle(EventI& event);

  RegistrarEventConsumerI& consumer;
  common::TSQueue<std::unique_ptr<EventI>> queue;
  std::atomic<std::size_t> pendingPackages{0};
  std::mutex stopMutex;
  bool stopping = false;
  std::thread thread;
};

void EventQueueWorker::Impl::Push(EventTypeEnum type, std::unique_ptr<data::DataI> data) {
  if (data != nullptr) {
    if (pendingPackages.load() >= kMaxPendingPackages) {
      Utilities::SYS_DEBUG_Format(Utilities::SYS_DEBUG_WARN, "EventQueueWorker: queue full, package dropped: {}",
                                  common::ByteUtil::ToHexString(data->GetBytes()));
      return;
    }
    ++pendingPackages;
  }
  queue.Push(std::make_unique<Event>(type, std::move(data)));
}

void EventQueueWorker::Impl::Handle(EventI& event) {
  switch (event.GetType()) {
    case kStart:
      consumer.StartEvent();
      break;
    case kStop:
      consumer.StopEvent();
      break;
    case kRegister:
      consumer.RegisterEvent();
      break;
    case kHeartbeatTimeout:
      consumer.HeartbeatTimeoutEvent();
      break;
    case kRegisterTimeout:
      consumer.RegisterTimeoutEvent();
      break;
    case kRegisterReplyMessage:
      consumer.RegisterReplyMessageEvent();
      break;
    case kRequestMessage:
      consumer.RequestMessageEvent(event.ReleaseData());
      break;
    case kReplyMessage:
      consumer.ReplyMessageEvent(event.ReleaseData());
      break;
    case kEndOfWork:
      break;
  }
}

void EventQueueWorker::Impl::Worker() {
  for (;;) {
    std::unique_ptr<EventI> event = queue.Pop();
    const EventTypeEnum type = event->GetType();
    if (type == kEndOfWork) return;
    if (type == kRequestMessage || type == kReplyMessage) --pendingPackages;
    // A failing stub, reply callback or observer must not end registration, heartbeat
    // and dispatch for good: the event is dropped and the next one handled.
    try {
      Handle(*event);
    } catch (const std::exception& e) {
      Utilities::SYS_DEBUG_Format(Utilities::SYS_DEBUG_WARN, "EventQueueWorker: event {} dropped: {}",
                                  static_cast<int>(type), e.what());
    } catch (...) {
      Utilities::SYS_DEBUG_Format(Utilities::SYS_DEBUG_WARN, "EventQueueWorker: event {} dropped",
                                  static_cast<int>(type));
    }
  }
}

EventQueueWorker::EventQueueWorker(RegistrarEventConsumerI& consumer) : impl_(std::make_unique<Impl>(consumer)) {
  impl_->thread = std::thread([impl = impl_.get()] { impl->Worker(); });
}

EventQueueWorker::~EventQueueWorker() { Stop(); }

void EventQueueWorker::StartEvent() { impl_->Push(kStart); }
void EventQueueWorker::StopEvent() { impl_->Push(kStop); }
void EventQueueWorker::RegisterEvent() { impl_->Push(kRegister); }
void EventQueueWorker::HeartbeatTimeoutEvent() { impl_->Push(kHeartbeatTimeout); }
void EventQueueWorker::RegisterTimeoutEvent() { impl_->Push(kRegisterTimeout); }
void EventQueueWorker::RegisterReplyMessageEvent() { impl_->Push(kRegisterReplyMessage); }
void EventQueueWorker::RequestMessageEvent(std::unique_ptr<data::DataI> data) {
  impl_->Push(kRequestMessage, std::move(data));
}
void EventQueueWorker::ReplyMessageEvent(std::unique_ptr<data::DataI> data) {
  impl_->Push(kReplyMessage, std::move(data));
}

void EventQueueWorker::Stop() {
  {
    std::lock_guard<std::mutex> lock(impl_->stopMutex);
    if (impl_->stopping) return;
    impl_->stopping = true;
  }
  impl_->Push(kStop);
  impl_->Push(kEndOfWork);
  if (impl_->thread.get_id() == std::this_thread::get_id()) {
    impl_->thread.detach();  // the worker ends when it reaches the end mark
    return;
  }
  impl_->thread.join();
}

}  // namespace ovet::lib::qzrpc
