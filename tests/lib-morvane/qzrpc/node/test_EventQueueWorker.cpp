/*
 * Queues events from the test's thread and checks what the worker's own thread hands to the
 * consumer: the order, the same data objects, and survival of a consumer that throws. Destroying a
 * running worker handles what is still queued and adds a stop event, so tests that compare the
 * whole log do it after the worker's scope has closed.
 */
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
    // Stored before the event is logged, since a test waits for the log entry and then compares.
    // For comparison only: the handler lets go of the data on return.
    lastData = data.get();
    Note("request");
  }
  void ReplyMessageEvent(DataPtr data) override {
    lastData = data.get();
    Note("reply");
  }

  // Throws before logging, so a failed event leaves no entry, and clears throwOn first, so it
  // fails once. Set throwOn before the worker exists, because the worker's thread reads it.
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
  // Six events were queued; the seventh, the last stop, comes from the destructor.
  const std::vector<std::string> expected{"start",          "register",         "stop", "heartbeat-timeout",
                                          "register-timeout", "register-reply", "stop"};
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
  // Of the two register events the first is lost and the second logged.
  const std::vector<std::string> expected{"start", "register", "stop"};
  EXPECT_EQ(consumer.log.Events(), expected);
  EXPECT_NE(capture.Take().find("EventQueueWorker: event 2 dropped: consumer failed"), std::string::npos);
}

TEST(EventQueueWorker, StopTwiceReturns) {
  Consumer consumer;
  EventQueueWorker worker(consumer);
  worker.Stop();
  worker.Stop();
  // Read without waiting: Stop returns after the stop event has been handled.
  EXPECT_EQ(consumer.log.Count("stop"), 1u);
}

}  // namespace
