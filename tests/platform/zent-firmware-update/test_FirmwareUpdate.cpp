// libzent-firmware-update in front of a RAUC installer played on the test bus, and
// its handler set on a fake client.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>

#include "RaucMock.h"
#include "SandboxRoot.h"
#include "zent-firmware-update/FirmwareUpdate.h"

using namespace std::chrono_literals;
namespace fw = qz::zent::firmware_update;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

// One booted slot, one inactive top-level slot and one inactive child slot. The two inactive ones
// differ in boot-status, bad against good, so a result shows which of them was used.
constexpr const char* kThreeSlots = R"({"Slots": [
  ["rootfs.0", {"state": "booted", "boot-status": "good"}],
  ["rootfs.1", {"state": "inactive", "boot-status": "bad"}],
  ["appfs.1", {"state": "inactive", "boot-status": "good", "parent": "rootfs.1"}]]})";

// Returns the text of a library exception, or "no exception" so that a call which wrongly succeeds
// fails the comparison with a readable value. Exceptions of other types pass through and fail the
// test.
template <class Call>
std::string failureText(Call&& call) {
  try {
    call();
  } catch (const fw::Exception& e) {
    return e.what();
  }
  return "no exception";
}

// Records events; optionally unregisters itself from the client on the first one.
class RecordingHandler final : public fw::UpdateEvent {
 public:
  // The handler keeps itself as a weak pointer, since a shared one would keep it alive forever.
  // The client is a plain pointer and must outlive the events sent to this handler.
  void unregisterFrom(fw::RaucClient* client, std::weak_ptr<UpdateEvent> self) {
    m_client = client;
    m_self = std::move(self);
  }
  void OnComplete(int32_t result) override { record("complete " + std::to_string(result)); }
  void OnProgress(int32_t percentage, const std::string& message) override {
    record("progress " + std::to_string(percentage) + " " + message);
  }
  std::vector<std::string> events() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events;
  }
  // Needed where events come from the bus on another thread. Returns false when the timeout passes
  // with fewer than count events.
  bool waitFor(size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return m_events.size() >= count; });
  }

 private:
  void record(const std::string& event) {
    // Unregistering comes before the event is stored. Once a test sees the event, the handler is
    // already gone from the client and the handler count can be checked without another wait. The
    // mutex is not yet held, so the client is never called under it.
    if (m_client) {
      if (auto self = m_self.lock()) m_client->UnregisterEventHandler(self);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.push_back(event);
    m_changed.notify_all();
  }
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<std::string> m_events;
  fw::RaucClient* m_client{nullptr};
  std::weak_ptr<UpdateEvent> m_self;
};

// Fills in the installer calls with fixed values. Registering, counting and notifying handlers
// come from the base class, so those are tested here without a bus.
class FakeClient final : public fw::RaucClient {
 public:
  std::pair<std::string, std::string> GetActiveSlotStatus() override { return {"good", "rootfs.0"}; }
  std::string GetCompatible() override { return "fake"; }
  std::pair<std::string, std::string> GetOtherSlotStatus() override { return {"good", "rootfs.1"}; }
  std::map<std::string, std::string> InspectBundle(const std::string&) override { return {}; }
  void Install(const std::string&) override {}
  std::pair<std::string, std::string> Mark(const std::string&, const std::string&) override { return {}; }
};

class FirmwareUpdateClient : public ::testing::Test {
 protected:
  // Relative paths given to the library resolve inside the sandbox from here on. The working
  // directory belongs to the whole process, so the destructor puts the old one back, and does so
  // before the sandbox member is destroyed.
  FirmwareUpdateClient() : m_previous(std::filesystem::current_path()) {
    std::filesystem::current_path(sandbox.folder());
  }
  ~FirmwareUpdateClient() override { std::filesystem::current_path(m_previous); }

  TestSupport::SandboxRoot sandbox;
  TestSupport::DbusTestBus bus;

 private:
  std::filesystem::path m_previous;
};

}  // namespace

TEST(FirmwareUpdateHandlers, ARegisteredHandlerIsKeptOnceAndUnknownOnesChangeNothing) {
  auto client = std::make_shared<FakeClient>();
  fw::FirmwareUpdate update(client);
  auto handler = std::make_shared<RecordingHandler>();
  update.RegisterEventHandler(handler);
  update.RegisterEventHandler(handler);
  EXPECT_EQ(client->GetEventHandlerCount(), 1u);
  // A different object of the same type: handlers are told apart by identity, so this removes
  // nothing.
  update.UnregisterEventHandler(std::make_shared<RecordingHandler>());
  EXPECT_EQ(client->GetEventHandlerCount(), 1u);
  // The fake client calls its handlers directly on this thread, so the events can be compared
  // without waiting.
  client->NotifyProgressChanged(10, "Checking");
  client->NotifyComplete(0);
  EXPECT_THAT(handler->events(), ElementsAre("progress 10 Checking", "complete 0"));
}

TEST(FirmwareUpdateHandlers, AHandlerMayUnregisterItselfFromEitherEvent) {
  auto client = std::make_shared<FakeClient>();
  // Each of the two notifying methods has to cope with a handler that leaves the list while it is
  // being called, so both are tried, each with a new handler.
  for (const bool onProgress : {true, false}) {
    auto handler = std::make_shared<RecordingHandler>();
    handler->unregisterFrom(client.get(), handler);
    client->RegisterEventHandler(handler);
    if (onProgress)
      client->NotifyProgressChanged(5, "Starting");
    else
      client->NotifyComplete(1);
    EXPECT_EQ(client->GetEventHandlerCount(), 0u);
    EXPECT_EQ(handler->events().size(), 1u);
  }
}

TEST_F(FirmwareUpdateClient, FindsTheRunningAndTheOtherSlotAmongThree) {
  auto rauc = RaucTest::startRauc(bus, kThreeSlots);
  fw::FirmwareUpdate update;
  EXPECT_EQ(update.GetActiveSlotName(), "rootfs.0");
  EXPECT_TRUE(update.GetBootSlotStatus());
  // The child slot (with "parent") is passed over: the inactive top-level slot is bad.
  EXPECT_TRUE(update.DidUnexpectedSwitchHappen());
}

TEST_F(FirmwareUpdateClient, NoBootedSlotGivesNoNameAndARefusedMark) {
  auto rauc = RaucTest::startRauc(bus, R"({"Slots": [["rootfs.0", {"state": "inactive", "boot-status": "good"}],
                         ["rootfs.1", {"state": "inactive", "boot-status": "good"}]]})");
  fw::FirmwareUpdate update;
  EXPECT_EQ(update.GetActiveSlotName(), "");
  EXPECT_FALSE(update.GetBootSlotStatus());
  // An inactive top-level slot with a good status is there, so no switch is reported even though
  // no slot is booted.
  EXPECT_FALSE(update.DidUnexpectedSwitchHappen());
  EXPECT_THAT(failureText([&] { update.SetSlotBootStatus(true); }),
              StartsWith("[qz.zent.firmware-update.FirmwareUpdateException] [org.gtk.GDBus."));
  // The name of the booted slot is empty here and is sent as it is. The refusal comes from the
  // installer, and the library wraps it in its own exception.
  EXPECT_THAT(rauc->calls("Mark"), ElementsAre("Mark \"good\" \"\""));
}

TEST_F(FirmwareUpdateClient, NoInactiveTopLevelSlotCountsAsASwitch) {
  auto rauc = RaucTest::startRauc(bus, R"({"Slots": [["rootfs.0", {"state": "booted", "boot-status": "good"}],
                         ["appfs.0", {"state": "inactive", "boot-status": "good", "parent": "rootfs.0"}]]})");
  fw::FirmwareUpdate update;
  // The one inactive slot is a child and is passed over. Finding no other slot gives the same
  // answer as finding a bad one.
  EXPECT_TRUE(update.DidUnexpectedSwitchHappen());
}

TEST_F(FirmwareUpdateClient, ASlotWithoutStateIsMapAt) {
  auto rauc = RaucTest::startRauc(bus, R"({"Slots": [["rootfs.0", {"boot-status": "good"}]]})");
  fw::FirmwareUpdate update;
  // The text "map::at" comes from the standard library's exception for a missing key, here
  // "state". The library passes it on in its own exception type, so callers need to catch no
  // other.
  EXPECT_EQ(failureText([&] { (void)update.GetActiveSlotName(); }),
            "[qz.zent.firmware-update.FirmwareUpdateException] map::at");
  EXPECT_EQ(failureText([&] { (void)update.DidUnexpectedSwitchHappen(); }),
            "[qz.zent.firmware-update.FirmwareUpdateException] map::at");
}

TEST_F(FirmwareUpdateClient, MarksTheSlots) {
  auto rauc = RaucTest::startRauc(bus, kThreeSlots);
  fw::FirmwareUpdate update;
  update.SwitchPrimarySlot();
  update.SetSlotBootStatus(false);
  // Switching sends the word "other" and leaves the choice of slot to the installer, while setting
  // the boot status sends the name of the booted slot.
  EXPECT_THAT(rauc->calls("Mark"), ElementsAre("Mark \"active\" \"other\"", "Mark \"bad\" \"rootfs.0\""));
  EXPECT_EQ(update.GetCompatible(), "belsora-terminal");
}

TEST_F(FirmwareUpdateClient, InstallsARelativePathAsAbsoluteAndRefusesAMissingOne) {
  auto rauc = RaucTest::startRauc(bus);
  std::filesystem::create_directory("rel");
  sandbox.writeFile("/rel/x.raucb", "bundle");
  fw::FirmwareUpdate update;
  // The working directory is the sandbox folder, so the file written as /rel/x.raucb there is the
  // one that rel/x.raucb names. The installer must receive the full path.
  const std::string absolute = std::filesystem::current_path().string() + "/rel/x.raucb";
  update.Install("rel/x.raucb");
  EXPECT_THAT(rauc->calls("Install"), ElementsAre("Install \"" + absolute + "\""));

  // Empties the log of the successful install, so that the last check can show that neither
  // refused path led to a call.
  rauc->clearCalls();
  const std::string missing = std::filesystem::current_path().string() + "/rel/missing.raucb";
  EXPECT_EQ(failureText([&] { update.Install("rel/missing.raucb"); }),
            "[qz.zent.firmware-update.InvalidArgumentException] bundle not found" + missing);
  // An empty path is refused as illegal, with a different text from that for a missing file.
  EXPECT_EQ(failureText([&] { update.Install(""); }),
            "[qz.zent.firmware-update.InvalidArgumentException] illegal path: ");
  EXPECT_THAT(rauc->callLog(), IsEmpty());
}

// An empty failure text means that the call should succeed and expected is compared. Otherwise the
// failure holds the whole exception text and expected is not looked at.
struct BundleCase {
  const char* parameters;
  fw::BundleInfo expected;
  const char* failure;
};

TEST_F(FirmwareUpdateClient, ReadsTheBundleInformation) {
  sandbox.writeFile("/b.raucb", "bundle");
  // A missing description and a version sent as the number 241 both give an empty field and no
  // error. An update entry of null makes the whole call fail.
  const BundleCase cases[] = {
      {R"({"Update": {"compatible": "belsora-terminal", "version": "2.4.1", "description": "Release"}})",
       {"belsora-terminal", "2.4.1", "Release"},
       ""},
      {R"({"Update": {"compatible": "belsora-terminal", "version": "2.4.1"}})", {"belsora-terminal", "2.4.1", ""}, ""},
      {R"({"Update": {"compatible": "belsora-terminal", "version": 241, "description": "d"}})",
       {"belsora-terminal", "", "d"},
       ""},
      {R"({"Update": null})",
       {},
       "[qz.zent.firmware-update.FirmwareUpdateException] InspectBundle fails due to invalid result"},
  };
  for (const auto& c : cases) {
    // The mock lives for one pass, so each case gets its own parameters and a call log without the
    // calls of earlier cases.
    auto rauc = RaucTest::startRauc(bus, c.parameters);
    fw::FirmwareUpdate update;
    if (*c.failure) {
      EXPECT_EQ(failureText([&] { (void)update.GetBundleInfo("b.raucb"); }), c.failure);
      continue;
    }
    const fw::BundleInfo info = update.GetBundleInfo("b.raucb");
    EXPECT_EQ(info.compatible, c.expected.compatible) << c.parameters;
    EXPECT_EQ(info.version, c.expected.version) << c.parameters;
    EXPECT_EQ(info.description, c.expected.description) << c.parameters;
    // Compares just the absolute path, as the logged call holds more text around it.
    EXPECT_THAT(rauc->calls("InspectBundle"), ElementsAre(HasSubstr(sandbox.folder() + "/b.raucb")));
  }
}

TEST_F(FirmwareUpdateClient, WithoutAnInstallerEveryCallCarriesTheDbusError) {
  // Creating the object works without an installer; the error appears with each call. Only the
  // start of the text is compared, which leaves the exact bus error open.
  fw::FirmwareUpdate update;
  for (const std::string& what :
       {failureText([&] { (void)update.GetCompatible(); }), failureText([&] { (void)update.GetActiveSlotName(); }),
        failureText([&] { update.SwitchPrimarySlot(); })}) {
    EXPECT_THAT(what, StartsWith("[qz.zent.firmware-update.FirmwareUpdateException] [org.freedesktop.DBus.Error."));
  }
}

TEST_F(FirmwareUpdateClient, ProgressAndCompletionReachTheHandlers) {
  auto rauc = RaucTest::startRauc(bus);
  fw::FirmwareUpdate update;
  auto handler = std::make_shared<RecordingHandler>();
  update.RegisterEventHandler(handler);
  // A change of another property reaches nobody.
  rauc->updateProperties("de.pengutronix.rauc.Installer", {{"Compatible", sdbus::Variant(std::string("other"))}});
  // Sent after the change of Compatible, so if that one were reported, it would stand first in the
  // list and the comparison would fail. The depth of 1 does not reach the handler, which gets
  // percentage and message.
  RaucTest::sendProgress(*rauc, 40, "Installing", 1);
  RaucTest::sendCompleted(*rauc, 0);
  ASSERT_TRUE(handler->waitFor(2, 10s));
  EXPECT_THAT(handler->events(), ElementsAre("progress 40 Installing", "complete 0"));
}

TEST_F(FirmwareUpdateClient, AHandlerUnregisteringOnTheSignalThreadDoesNotDeadlock) {
  auto rauc = RaucTest::startRauc(bus);
  auto client = std::make_shared<fw::RaucClientSdBus>();
  auto first = std::make_shared<RecordingHandler>();
  auto second = std::make_shared<RecordingHandler>();
  // Both handlers call back into the client on the thread that delivers the signal. If the client
  // held the lock of its handler list during that call, the thread would wait for itself and the
  // waits below would run out.
  first->unregisterFrom(client.get(), first);
  second->unregisterFrom(client.get(), second);
  client->RegisterEventHandler(first);
  RaucTest::sendProgress(*rauc, 10, "Checking", 1);
  ASSERT_TRUE(first->waitFor(1, 10s));
  // Registered after the first handler has removed itself, so the list must still work after that,
  // and the completion signal is covered as well as the progress signal.
  client->RegisterEventHandler(second);
  RaucTest::sendCompleted(*rauc, 0);
  ASSERT_TRUE(second->waitFor(1, 10s));
  EXPECT_EQ(client->GetEventHandlerCount(), 0u);
}
