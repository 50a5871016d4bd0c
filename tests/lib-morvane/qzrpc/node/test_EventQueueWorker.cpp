#include <gtest/gtest.h>

#include <stdexcept>

#include "NodeTestSupport.h"
#include "qzrpc/EventQueueWorker.h"

using ovet::lib::qzrpc::EventQueueWorker;
using ovet::lib::qzrpc::RegistrarEventConsumerI;
using qzrpc_test::DataPtr;
using qzrpc_test::EventLog;

namespace {

class Consumer : public RegistrarEventConsumerI {
 public:
  void StartEvent() override { Note("start"); }
  void StopEvent() override { Note("stop"); }
  void RegisterEvent() override { Note("register"); }
  void HeartbeatTimeoutEvent() override { Note("heartbeat-timeout"); }
  void RegisterTimeoutEvent() override { Note("register-timeout"); }
  void RegisterReplyMessageEvent() override { Note("register-reply"); }
  void RequestMessageEvent(DataPtr data) override {
    lastData = data.get();
    Note("request");
  }
  void ReplyMessageEvent(DataPtr data) override {
    lastData = data.get();
    Note("reply");
  }

  void Note(const std::string& event) {
    if (event == throwOn) {
      throwOn.clear();
      throw std::runtime_error("consumer failed");
    }
    log.Add(event);
  }

  EventLog log;
  std::string throwOn;
  std::atomic<const ovet::lib::qzrpc::data::DataI*> lastData{nullptr};
};

TEST(EventQueueWorker, HandsEventsInQueueOrderAndAFinalStop) {
  Consumer consumer;
  {
    EventQueueWorker worker(consumer);
    worker.StartEvent();
    worker.RegisterEvent();
    worker.StopEvent();
    worker.HeartbeatTimeoutEvent();
    worker.RegisterTimeoutEvent();
    worker.RegisterReplyMessageEvent();
  }
  const std::vector<std::string> expected{"start",          "register", "stop", "heartbeat-timeout", "register-timeout",
                                          "register-reply", "stop"};
  EXPECT_EQ(consumer.log.Events(), expected);
}

TEST(EventQueueWorker, HandsTheConsumerTheVeryDataQueued) {
  Consumer consumer;
  EventQueueWorker worker(consumer);
  auto request = qzrpc_test::MakePacket(ovet::lib::qzrpc::data::DataI::kHbtReq);
  const auto* raw = request.get();
  worker.RequestMessageEvent(std::move(request));
  ASSERT_TRUE(consumer.log.WaitForEvent("request"));
  EXPECT_EQ(consumer.lastData.load(), raw);
  auto reply = qzrpc_test::MakePacket(ovet::lib::qzrpc::data::DataI::kHbtRep);
  raw = reply.get();
  worker.ReplyMessageEvent(std::move(reply));
  ASSERT_TRUE(consumer.log.WaitForEvent("reply"));
  EXPECT_EQ(consumer.lastData.load(), raw);
}

// A throwing consumer used to end the worker thread, and with it every later event.
TEST(EventQueueWorker, AThrowingEventIsDroppedAndTheNextOnesHandled) {
  Consumer consumer;
  consumer.throwOn = "register";
  qzrpc_test::LogCapture capture;
  {
    EventQueueWorker worker(consumer);
    worker.StartEvent();
    worker.RegisterEvent();
    worker.RegisterEvent();
  }
  const std::vector<std::string> expected{"start", "register", "stop"};
  EXPECT_EQ(consumer.log.Events(), expected);
  EXPECT_NE(capture.Take().find("EventQueueWorker: event 2 dropped: consumer failed"), std::string::npos);
}

// Holds the worker in its first package until released.
class BlockingConsumer : public Consumer {
 public:
  void RequestMessageEvent(DataPtr) override {
    std::unique_lock<std::mutex> lock(mutex);
    if (!held) {
      held = true;
      changed.notify_all();
      changed.wait_for(lock, qzrpc_test::kWait, [this] { return released; });
    }
    ++handled;
  }
  std::mutex mutex;
  std::condition_variable changed;
  bool held = false;
  bool released = false;
  std::atomic<std::size_t> handled{0};
};

TEST(EventQueueWorker, PackagesBeyondTheBoundAreDroppedButStopStillComes) {
  using ovet::lib::qzrpc::data::DataI;
  BlockingConsumer consumer;
  qzrpc_test::LogCapture capture;
  {
    EventQueueWorker worker(consumer);
    worker.RequestMessageEvent(qzrpc_test::MakePacket(DataI::kHbtReq));
    {
      std::unique_lock<std::mutex> lock(consumer.mutex);
      ASSERT_TRUE(consumer.changed.wait_for(lock, qzrpc_test::kWait, [&] { return consumer.held; }));
    }
    for (std::size_t i = 0; i < EventQueueWorker::kMaxPendingPackages + 5; ++i)
      worker.RequestMessageEvent(qzrpc_test::MakePacket(DataI::kHbtReq));
    {
      std::lock_guard<std::mutex> lock(consumer.mutex);
      consumer.released = true;
    }
    consumer.changed.notify_all();
  }
  EXPECT_EQ(consumer.handled, EventQueueWorker::kMaxPendingPackages + 1);
  EXPECT_EQ(consumer.log.Events(), std::vector<std::string>{"stop"});
  EXPECT_NE(capture.Take().find("EventQueueWorker: queue full, package dropped"), std::string::npos);
}

TEST(EventQueueWorker, StopTwiceReturns) {
  Consumer consumer;
  EventQueueWorker worker(consumer);
  worker.Stop();
  worker.Stop();
  EXPECT_EQ(consumer.log.Count("stop"), 1u);
}

}  // namespace
