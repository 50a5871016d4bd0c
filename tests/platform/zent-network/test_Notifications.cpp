/*
 * Changes properties of mock NetworkManager devices and checks which link and IPv4 callbacks the
 * client facade delivers. Handlers run on a notification thread and put what they receive into a
 * locked recorder, while the test thread waits for a number of events before it goes on. The
 * waiting matters because the worker reads the state it finds when it handles a change, so two
 * quick changes can look like one or none. To prove that something is not reported, the tests
 * follow it with a change that is, and then compare the whole list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "NmMockFixture.h"
#include "zent-network/NetworkManager.h"

using namespace std::chrono_literals;
using namespace NetworkTest;
using qz::zent::network::IpStatusNotification;
using qz::zent::network::Ipv4Status;
using qz::zent::network::LinkStatusNotification;
using qz::zent::network::NetworkManager;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Waits on what a notification thread records.
template <typename Event>
class Recorded {
 public:
  // Called on the notification thread. The event is stored under the same mutex that the waiting
  // predicate reads, so a wake-up cannot be lost between the check and the wait.
  void add(Event e) {
    std::lock_guard lock(m_mutex);
    m_events.push_back(std::move(e));
    m_changed.notify_all();
  }
  // The count is the total since construction, not since the last wait: after waitFor(1),
  // waitFor(2) needs one more event. Events already recorded count too, so it may return at once.
  // False means the timeout passed first.
  bool waitFor(size_t count, std::chrono::milliseconds timeout = 10s) {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return m_events.size() >= count; });
  }
  // Returns a copy, so the caller can go through it while further events arrive.
  std::vector<Event> events() {
    std::lock_guard lock(m_mutex);
    return m_events;
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<Event> m_events;
};

class LinkRecorder : public LinkStatusNotification {
 public:
  // Detaches here and not in a base class, whose destructor would run after the recorder's storage
  // is gone and this override no longer applies.
  ~LinkRecorder() override { Unregister(); }
  void LinkStatusChanged(const std::string& id, bool up) override { seen.add({id, up}); }
  Recorded<std::pair<std::string, bool>> seen;
};

class IpRecorder : public IpStatusNotification {
 public:
  ~IpRecorder() override { Unregister(); }
  void Ipv4StatusChanged(const std::string& id, const Ipv4Status& status) override { seen.add({id, status}); }
  Recorded<std::pair<std::string, Ipv4Status>> seen;
};

class ThrowingLink : public LinkStatusNotification {
 public:
  ~ThrowingLink() override { Unregister(); }
  void LinkStatusChanged(const std::string&, bool) override { throw std::runtime_error("observer broke"); }
};

}  // namespace

// The helpers write properties on the mock objects. The last two name the IP4Config interface
// because their first argument is the path of a configuration object and not of a device.
class Notifications : public NmMockTest {
 protected:
  void flags(const std::string& id, uint32_t value) { setDevice(id, {{"InterfaceFlags", sdbus::Variant(value)}}); }
  void ip4Config(const std::string& id, const std::string& path) {
    setDevice(id, {{"Ip4Config", sdbus::Variant(sdbus::ObjectPath(path))}});
  }
  void nameServers(const std::string& config, const std::vector<uint32_t>& servers) {
    setDevice(config, {{"Nameservers", sdbus::Variant(servers)}}, "org.freedesktop.NetworkManager.IP4Config");
  }
  void addresses(const std::string& config, const std::vector<std::vector<uint32_t>>& list) {
    setDevice(config, {{"Addresses", sdbus::Variant(list)}}, "org.freedesktop.NetworkManager.IP4Config");
  }
};

TEST_F(Notifications, RegistrationRules) {
  NetworkManager client;
  LinkRecorder link;
  client.RegisterNotification(&link);
  try {
    // The handler is attached to this same facade, which gives a different exception and text from
    // being attached to another one.
    client.RegisterNotification(&link);
    ADD_FAILURE() << "registered twice";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Handler already registered");
  }
  // The cast selects the overload, since a bare nullptr would fit both handler types.
  EXPECT_THROW(client.RegisterNotification(static_cast<LinkStatusNotification*>(nullptr)), std::invalid_argument);
  EXPECT_THROW(client.RegisterNotification(static_cast<IpStatusNotification*>(nullptr)), std::invalid_argument);

  // Attached to another facade: refused, and this facade never calls it.
  NetworkManager other;
  // std::invalid_argument derives from std::logic_error and would land in this catch as well, so
  // the text is what tells the two refusals apart.
  try {
    other.RegisterNotification(&link);
    ADD_FAILURE() << "attached twice";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "A handler is already attached");
  }
  try {
    // The handler is still attached at this point, yet the expected text is about the empty
    // function, so that check has to come before the one for an existing attachment.
    link.Attach({});
    ADD_FAILURE() << "empty function attached";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Attach a nullptr is not allowed");
  }
}

TEST_F(Notifications, LinkChangesAreSentOnceAndOnlyOnChange) {
  // Starts with flags 0x1, which counts as link down, so the later 0x10001 is a real change.
  const std::string id = addDevice("1", "end0", 1, 0x1);
  NetworkManager client;
  LinkRecorder link;
  client.RegisterNotification(&link);
  setDevice(id, {{"State", sdbus::Variant(uint32_t{30})}});  // link unchanged
  flags(id, 0x10001);                                        // cable plugged in
  // Each check reads the flags anew, so wait before the next change.
  ASSERT_TRUE(link.seen.waitFor(1));
  flags(id, 0x10003);  // lower-up alone changes nothing
  flags(id, 0x1);      // pulled
  ASSERT_TRUE(link.seen.waitFor(2));
  setDevice(id, {{"State", sdbus::Variant(uint32_t{20})}});
  flags(id, 0x10001);
  ASSERT_TRUE(link.seen.waitFor(3));
  // A report for a State change or for 0x10003 would add an entry among these three, so the exact
  // list also proves the silence in between.
  EXPECT_THAT(link.seen.events(), ElementsAre(std::pair{id, true}, std::pair{id, false}, std::pair{id, true}));
}

TEST_F(Notifications, Ipv4ChangesFollowTheConfigurationObject) {
  const std::string id = addDevice("1", "end0");
  const std::string first = addIp4Config("1", {{Wire(192, 168, 1, 20), 24, 0}}, "192.168.1.1", {Wire(192, 168, 1, 2)});
  const std::string second = addIp4Config("2", {{Wire(10, 0, 0, 5), 8, 0}}, "10.0.0.1", {});
  NetworkManager client;
  IpRecorder ip;
  LinkRecorder link;
  client.RegisterNotification(&ip);
  client.RegisterNotification(&link);

  ip4Config(id, first);
  ASSERT_TRUE(ip.seen.waitFor(1));
  addresses(first, {{Wire(192, 168, 1, 20), 24, 0}});  // renewal, same values
  nameServers(first, {Wire(192, 168, 1, 3)});          // name servers alone
  ASSERT_TRUE(ip.seen.waitFor(2));
  ip4Config(id, second);  // replaced object
  ASSERT_TRUE(ip.seen.waitFor(3));
  nameServers(second, {Wire(10, 0, 0, 53)});  // a change on the new object is seen
  ASSERT_TRUE(ip.seen.waitFor(4));
  nameServers(first, {Wire(1, 1, 1, 1)});  // the old object is no longer followed
  // The path "/" means that the device has no configuration object. It is reported once, as method
  // 0 with no interfaces, and repeating it must add no sixth event.
  ip4Config(id, "/");
  ASSERT_TRUE(ip.seen.waitFor(5));
  ip4Config(id, "/");
  flags(id, 0x1);  // a link change as the end marker
  ASSERT_TRUE(link.seen.waitFor(1));

  const auto events = ip.seen.events();
  // Stops the test on a wrong count, because the lines below index up to events[4].
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].first, id);
  EXPECT_EQ(events[0].second.method, 1u);
  ASSERT_EQ(events[0].second.interfaces.size(), 1u);
  // The mock was given the address in wire form, while the callback delivers it in host form.
  EXPECT_EQ(events[0].second.interfaces[0].address, Host(192, 168, 1, 20));
  EXPECT_THAT(events[1].second.nameServers, ElementsAre(Host(192, 168, 1, 3)));
  EXPECT_EQ(events[2].second.interfaces[0].address, Host(10, 0, 0, 5));
  EXPECT_THAT(events[3].second.nameServers, ElementsAre(Host(10, 0, 0, 53)));
  EXPECT_EQ(events[4].second.method, 0u);
  EXPECT_THAT(events[4].second.interfaces, IsEmpty());
  EXPECT_THAT(link.seen.events(), ElementsAre(std::pair{id, false}));
}

TEST_F(Notifications, ADestroyedHandlerIsNotCalledAndAThrowingOneIsReported) {
  const std::string id = addDevice("1", "end0", 1, 0x1);
  // Declared before the handlers and so destroyed after them, which lets each one unregister while
  // the facade still exists.
  NetworkManager client;
  LinkRecorder kept;
  {
    // Destroyed at the end of the block while registered. The changes that follow must not reach
    // it.
    LinkRecorder gone;
    client.RegisterNotification(&gone);
  }
  ThrowingLink thrower;
  LinkRecorder marker;
  client.RegisterNotification(&thrower);
  client.RegisterNotification(&marker);
  ::testing::internal::CaptureStderr();
  // Each change is handled before the next: the worker reads the state it finds,
  // so a flap faster than that is one change or none.
  flags(id, 0x10001);
  ASSERT_TRUE(marker.seen.waitFor(1));
  flags(id, 0x1);
  ASSERT_TRUE(marker.seen.waitFor(2));
  // Joins after the thrower has already failed twice, so an event here shows that the exceptions
  // did not end the notification thread.
  client.RegisterNotification(&kept);
  flags(id, 0x10001);
  // The throwing one may come before or after the kept one.
  EXPECT_TRUE(Eventually([&] { return !kept.seen.events().empty(); }));
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(errors, HasSubstr("observer broke"));
  EXPECT_TRUE(client.IsLinkUp(id));
}

TEST_F(Notifications, AHandlerMayOutliveTheFacade) {
  addDevice("1", "end0");
  LinkRecorder link;
  IpRecorder ip;
  {
    NetworkManager client;
    client.RegisterNotification(&link);
    client.RegisterNotification(&ip);
  }
  // The first facade is gone while both handlers live on. Had it left the link handler attached,
  // the registration below would throw.
  NetworkManager again;
  again.RegisterNotification(&link);  // detached by the first facade, so free again
}

TEST_F(Notifications, ALinkCallbackMayAskTheFacadeWhileDevicesComeAndGo) {
  const std::string id = addDevice("1", "end0", 1, 0x1);
  NetworkManager client;
  // Calls back into the facade from inside a callback. An answer is recorded only after that query
  // has returned or thrown, so a deadlock would leave no answers and the test would fail by
  // timeout.
  struct Asking : LinkStatusNotification {
    explicit Asking(NetworkManager& c) : client(c) {}
    ~Asking() override { Unregister(); }
    void LinkStatusChanged(const std::string& adapter, bool up) override {
      try {
        client.IsLinkUp(adapter);  // answered although the notification thread is busy with us
      } catch (const std::exception&) {
      }
      answers.add(up);
    }
    NetworkManager& client;
    Recorded<bool> answers;
  } asking(client);
  client.RegisterNotification(&asking);
  for (int i = 0; i < 20; ++i) {
    // Even steps raise the link and odd ones drop it. Step 19 leaves it down, so the final 0x10001
    // after the loop is again a change.
    flags(id, i % 2 ? 0x1 : 0x10001);
    const std::string extra = addDevice("x" + std::to_string(i), "dummy" + std::to_string(i), 22);
    removeDevice(extra);
  }
  // Toggles read while later ones are queued may fold together; the last state is up.
  flags(id, 0x10001);
  EXPECT_TRUE(Eventually(
      [&] {
        const auto answers = asking.answers.events();
        return !answers.empty() && answers.back();
      },
      60s));
}
