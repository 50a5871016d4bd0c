// The manager's event queue, seen from inside: while the notification worker is busy,
// the event-loop thread's events are queued up to the bound and the rest refused.
#include <gtest/gtest.h>

#include <future>

#include "NmManagerProxy.h"
#include "NmMockFixture.h"

using namespace std::chrono_literals;
using namespace NetworkTest;
using qz::zent::network::LinkStatusNotification;
using qz::zent::network::libs::NmManagerProxy;

namespace {

// Holds the notification worker inside its callback until the test sets release. Both promises are
// single use, so one object can take one LinkStatusChanged call.
class BlockingLink : public LinkStatusNotification {
 public:
  ~BlockingLink() override { Unregister(); }
  void LinkStatusChanged(const std::string&, bool) override {
    entered.set_value();
    release.get_future().wait();
  }
  std::promise<void> entered;
  std::promise<void> release;
};

}  // namespace

class EventQueue : public NmMockTest {};

TEST_F(EventQueue, RefusesAndCountsEventsBeyondItsBound) {
  // Starts with 0x1, up but without carrier, so that the later 0x10001 is a change to link up and
  // reaches the callback.
  const std::string id = addDevice("1", "end0", 1, 0x1);
  auto own = sdbus::createSystemBusConnection();
  {
    NmManagerProxy manager(*own);
    own->enterEventLoopAsync();
    BlockingLink link;
    manager.RegisterNotification(&link);
    setDevice(id, {{"InterfaceFlags", sdbus::Variant(uint32_t{0x10001})}});
    ASSERT_EQ(link.entered.get_future().wait_for(10s), std::future_status::ready);

    // The event being handled has already left the queue, so the whole capacity is free for the
    // flood: it fills, and exactly 100 are refused.
    const uint32_t flood = NmManagerProxy::kEventQueueCapacity + 100;
    proxy("/org/freedesktop")->callMethod("EmitStateChanges").onInterface(kMockInterface).withArguments(id, flood);
    EXPECT_TRUE(Eventually([&] { return manager.DroppedEvents() >= 100; }));
    EXPECT_EQ(manager.DroppedEvents(), 100u);
    link.release.set_value();
    EXPECT_TRUE(manager.IsLinkUp(id));
    // The worker stops while link, which it calls into, still exists.
    manager.StopWorker();
    own->leaveEventLoop();
  }
}
