/*
 * Covers the pairing agent from both ends: the mock sends Agent1 requests as BlueZ would, and a
 * FakeManager behind AuthenticationAdaptor records and answers them. CallAgent returns the agent's
 * reply as text or throws its error, so a test compares what BlueZ gets with what the manager saw.
 * Registration is checked through the mock's call log, cleared where only later calls matter.
 * Several tests also make sure that the PIN does not turn up in errors or printed output.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sdbus-c++/sdbus-c++.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "BluezMock.h"
#include "SecretScan.h"
#include "zent-bluetooth/AuthenticationAdaptor.h"
#include "zent-bluetooth/Exception.h"

namespace bt = qz::zent::bluetooth;
using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;
using TestSupport::BluezMock;
using TestSupport::DbusTestBus;

namespace {

// The path of the device the fixture adds: its address with underscores for colons, below hci0.
constexpr const char* kDevice = "/org/bluez/hci0/dev_AA_BB_CC_DD_EE_FF";
// The pairing secrets of the tests: the PIN and passkey the manager answers, and the
// PIN, passkey and confirmation number BlueZ shows.
constexpr const char* kPin = "8264";
// The two PINs and the three numbers all differ, so a value passed to the wrong request shows up
// in the comparison.
constexpr uint32_t kPasskey = 917356;
constexpr const char* kShownPin = "3907";
constexpr uint32_t kShownPasskey = 482913;
constexpr uint32_t kConfirmed = 605142;

// Records every request with the device's name and address; refuses on demand.
class FakeManager : public bt::IAuthorizationManager {
 public:
  // Chooses what a request throws after it is recorded: the library's own exception, a plain
  // standard one, or an sdbus::Error.
  enum class Refusal { None, Library, Standard, Binding };

  void OnRequestCancelled() override { Record("cancel"); }
  std::string OnPinCodeRequest(const bt::IDeviceInfo& info) override {
    // With a refusal set, Record throws and the PIN is not returned.
    Record("pin", info);
    return kPin;
  }
  void OnShowPinCodeRequest(const bt::IDeviceInfo& info, const std::string& pin) override {
    Record("show-pin " + pin, info);
  }
  uint32_t OnPasskeyRequest(const bt::IDeviceInfo& info) override {
    Record("passkey", info);
    return kPasskey;
  }
  void OnShowPasskeyRequest(const bt::IDeviceInfo& info, unsigned passkey) override {
    Record("show-passkey " + std::to_string(passkey), info);
  }
  void OnConfirmationRequest(const bt::IDeviceInfo& info, unsigned passkey) override {
    Record("confirm " + std::to_string(passkey), info);
  }
  void OnAuthorizationRequest(const bt::IDeviceInfo& info) override { Record("authorize", info); }
  void OnServiceAuthRequest(const bt::IDeviceInfo& info, const std::string& uuid) override {
    Record("service " + uuid, info);
  }

  std::vector<std::string> seen() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_seen;
  }
  // Atomic because the test sets it while requests are handled on another thread.
  std::atomic<Refusal> refusal{Refusal::None};

 private:
  // Gives lines like "pin | Strip printer | AA:BB:CC:DD:EE:FF", so the device's name and address
  // are checked with every such request.
  void Record(const std::string& what, const bt::IDeviceInfo& info) {
    Record(what + " | " + info.GetName() + " | " + info.GetAddress());
  }
  // Records first and refuses second, so a refused request still appears in seen().
  void Record(const std::string& what) {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_seen.push_back(what);
    }
    switch (refusal.load()) {
      case Refusal::None:
        return;
      case Refusal::Library:
        // This text and the next contain the PIN, so an agent that passed the manager's message on
        // would be caught.
        throw bt::RequestRejectedException(std::string("wrong PIN ") + kPin);
      case Refusal::Standard:
        throw std::runtime_error(std::string("PIN ") + kPin + " out of range");
      case Refusal::Binding:
        throw sdbus::Error("org.bluez.Error.Canceled", "operator cancelled");
    }
  }

  std::mutex m_mutex;
  std::vector<std::string> m_seen;
};

// Wraps the path as a D-Bus object path, not a string, to match the "o" in the request signatures.
sdbus::Variant Path(const char* path) { return sdbus::Variant(sdbus::ObjectPath(path)); }

// Returns "no error" when the call succeeds, so an answer where a refusal was due fails the
// comparison. Exceptions other than sdbus::Error pass through.
std::string ErrorNameOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const sdbus::Error& e) {
    return e.getName();
  }
  return "no error";
}

// The secrets are registered before any test builds its agent. One adapter with one device is
// enough, since the requests all name kDevice.
class AgentTest : public ::testing::Test {
 protected:
  AgentTest() : bus(TestSupport::BluezBusOptions()), bluez(bus) {
    TestSupport::RegisterBluetoothPin(kPin);
    TestSupport::RegisterBluetoothPin(kShownPin);
    for (uint32_t passkey : {kPasskey, kShownPasskey, kConfirmed}) TestSupport::RegisterBluetoothPasskey(passkey);
    bluez.AddAdapter("hci0");
    bluez.AddDevice("hci0", "AA:BB:CC:DD:EE:FF", "Strip printer");
  }

  DbusTestBus bus;
  BluezMock bluez;
};

}  // namespace

TEST(AgentWithoutBluez, PrintsOneLineAndRegistersOnceBluezIsUp) {
  DbusTestBus bus(TestSupport::BluezBusOptions());
  testing::internal::CaptureStdout();
  // Built while nobody owns org.bluez: the constructor must not throw, and reports the failed
  // registration in a single printed line.
  auto agent = std::make_unique<bt::AuthenticationAdaptor>();
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;

  try {
    // Unlike the constructor, an explicit registration reports its failure by throwing.
    agent->SetAuthorizationManager(std::make_shared<FakeManager>());
    ADD_FAILURE() << "registration without BlueZ succeeded";
  } catch (const bt::OperationFailedException& e) {
    EXPECT_THAT(e.what(), StartsWith("[qz.zent.bluetooth.OperationFailedException] ["));
  }

  BluezMock bluez(bus);
  // The same agent object recovers: setting a manager tries the registration again, and this time
  // BlueZ is there.
  agent->SetAuthorizationManager(std::make_shared<FakeManager>());
  EXPECT_THAT(bluez.mock().calls("RegisterAgent"), ElementsAre("RegisterAgent \"/test/agent\" \"KeyboardDisplay\""));
  EXPECT_THAT(bluez.mock().calls("RequestDefaultAgent"), ElementsAre("RequestDefaultAgent \"/test/agent\""));
}

TEST_F(AgentTest, RegistersAsTheDefaultKeyboardDisplayAgent) {
  bt::AuthenticationAdaptor agent;
  EXPECT_THAT(bluez.mock().callLog(), testing::IsSupersetOf({"RegisterAgent \"/test/agent\" \"KeyboardDisplay\"",
                                                             "RequestDefaultAgent \"/test/agent\""}));
  // IsSupersetOf ignores order, so the positions in the log are compared separately: an agent has
  // to be registered before it can be made the default.
  const auto log = bluez.mock().callLog();
  const auto reg = std::find(log.begin(), log.end(), "RegisterAgent \"/test/agent\" \"KeyboardDisplay\"");
  const auto def = std::find(log.begin(), log.end(), "RequestDefaultAgent \"/test/agent\"");
  EXPECT_LT(reg, def);
}

// Requests that return a value must bring back the manager's, the passkey as decimal text
// "917356"; those without one come back as "". The manager's log then shows the order and the
// arguments.
TEST_F(AgentTest, ForwardsTheNineRequestsWithTheDevicesNameAndAddress) {
  bt::AuthenticationAdaptor agent;
  auto manager = std::make_shared<FakeManager>();
  agent.SetAuthorizationManager(manager);

  EXPECT_EQ(bluez.CallAgent("RequestPinCode", "o", {Path(kDevice)}), kPin);
  EXPECT_EQ(bluez.CallAgent("DisplayPinCode", "os", {Path(kDevice), sdbus::Variant(std::string(kShownPin))}), "");
  EXPECT_EQ(bluez.CallAgent("RequestPasskey", "o", {Path(kDevice)}), std::to_string(kPasskey));
  // The signature "ouq" stands for an object path, a uint32 and a uint16. The last value, 5, does
  // not appear in the log because the manager's method takes just the passkey.
  EXPECT_EQ(bluez.CallAgent("DisplayPasskey", "ouq",
                            {Path(kDevice), sdbus::Variant(kShownPasskey), sdbus::Variant(uint16_t{5})}),
            "");
  EXPECT_EQ(bluez.CallAgent("RequestConfirmation", "ou", {Path(kDevice), sdbus::Variant(kConfirmed)}), "");
  EXPECT_EQ(bluez.CallAgent("RequestAuthorization", "o", {Path(kDevice)}), "");
  EXPECT_EQ(bluez.CallAgent("AuthorizeService", "os",
                            {Path(kDevice), sdbus::Variant(std::string("00001101-0000-1000-8000-00805f9b34fb"))}),
            "");
  EXPECT_EQ(bluez.CallAgent("Cancel", "", {}), "");

  const std::string device = " | Strip printer | AA:BB:CC:DD:EE:FF";
  EXPECT_THAT(manager->seen(), ElementsAre("pin" + device, std::string("show-pin ") + kShownPin + device,
                                           "passkey" + device, "show-passkey " + std::to_string(kShownPasskey) + device,
                                           "confirm " + std::to_string(kConfirmed) + device, "authorize" + device,
                                           "service 00001101-0000-1000-8000-00805f9b34fb" + device, "cancel"));
}

TEST_F(AgentTest, RefusalsAndFailuresOfTheManagerAreRejectedWithoutThePin) {
  bt::AuthenticationAdaptor agent;
  auto manager = std::make_shared<FakeManager>();
  agent.SetAuthorizationManager(manager);

  // Both kinds of exception must reach BlueZ as the same Rejected error, with none of the
  // manager's text that holds the PIN.
  for (auto refusal : {FakeManager::Refusal::Library, FakeManager::Refusal::Standard}) {
    manager->refusal = refusal;
    try {
      bluez.CallAgent("RequestPinCode", "o", {Path(kDevice)});
      ADD_FAILURE() << "refusal answered";
    } catch (const sdbus::Error& e) {
      EXPECT_EQ(e.getName(), "org.bluez.Error.Rejected");
      EXPECT_THAT(e.getMessage(), Not(HasSubstr(kPin)));
    }
  }
  // The binding's own error reaches BlueZ as it is.
  manager->refusal = FakeManager::Refusal::Binding;
  EXPECT_EQ(ErrorNameOf([&] { bluez.CallAgent("RequestAuthorization", "o", {Path(kDevice)}); }),
            "org.bluez.Error.Canceled");

  // The agent lives on.
  manager->refusal = FakeManager::Refusal::None;
  // Three refusals in a row must not have ended the agent or its event loop.
  EXPECT_EQ(bluez.CallAgent("RequestPasskey", "o", {Path(kDevice)}), std::to_string(kPasskey));
}

// No manager is set. Requests for a value get an empty PIN or passkey 0, and notices are simply
// acknowledged, while requests that ask for consent must be refused.
TEST_F(AgentTest, WithoutAManagerOnlyTheHarmlessDefaultsAreAnswered) {
  bt::AuthenticationAdaptor agent;
  EXPECT_EQ(bluez.CallAgent("RequestPinCode", "o", {Path(kDevice)}), "");
  EXPECT_EQ(bluez.CallAgent("RequestPasskey", "o", {Path(kDevice)}), "0");
  EXPECT_EQ(bluez.CallAgent("DisplayPasskey", "ouq",
                            {Path(kDevice), sdbus::Variant(uint32_t{1}), sdbus::Variant(uint16_t{0})}),
            "");
  EXPECT_EQ(bluez.CallAgent("Cancel", "", {}), "");
  // An empty reply would grant these.
  EXPECT_EQ(ErrorNameOf([&] {
              bluez.CallAgent("RequestConfirmation", "ou", {Path(kDevice), sdbus::Variant(kConfirmed)});
            }),
            "org.bluez.Error.Rejected");
  EXPECT_EQ(ErrorNameOf([&] { bluez.CallAgent("RequestAuthorization", "o", {Path(kDevice)}); }),
            "org.bluez.Error.Rejected");
  EXPECT_EQ(ErrorNameOf([&] {
              bluez.CallAgent("AuthorizeService", "os", {Path(kDevice), sdbus::Variant(std::string("x"))});
            }),
            "org.bluez.Error.Rejected");
}

TEST_F(AgentTest, RequestsFromAnyoneButBluezAreRejected) {
  bt::AuthenticationAdaptor agent;
  auto manager = std::make_shared<FakeManager>();
  agent.SetAuthorizationManager(manager);

  const std::string agentName = bluez.AgentOwner();
  // A unique bus name starts with a colon. An empty name means that no agent is registered, and
  // the test stops, as there would be nobody to address.
  ASSERT_THAT(agentName, StartsWith(":"));
  // Talks to the agent directly under its unique name, past BlueZ. The bus options permit sending
  // Agent1 calls, so the refusal has to come from the agent's own check of the sender.
  auto intruder = sdbus::createProxy(agentName, bt::AuthenticationAdaptor::kAgentPath);
  EXPECT_EQ(ErrorNameOf([&] {
              std::string pin;
              intruder->callMethod("RequestPinCode")
                  .onInterface("org.bluez.Agent1")
                  .withArguments(sdbus::ObjectPath(kDevice))
                  .storeResultsTo(pin);
            }),
            "org.bluez.Error.Rejected");
  EXPECT_EQ(ErrorNameOf([&] { intruder->callMethod("Release").onInterface("org.bluez.Agent1"); }),
            "org.bluez.Error.Rejected");
  // The manager must not even have been asked.
  EXPECT_THAT(manager->seen(), IsEmpty());

  // Not released by the intruder: no new registration.
  bluez.mock().clearCalls();
  // Had the Release above been obeyed, this call would register the agent again, as it does after
  // a Release from BlueZ.
  agent.SetAuthorizationManager(manager);
  EXPECT_THAT(bluez.mock().calls("RegisterAgent"), IsEmpty());
}

TEST_F(AgentTest, RegistersAgainAfterRelease) {
  bt::AuthenticationAdaptor agent;
  auto manager = std::make_shared<FakeManager>();
  agent.SetAuthorizationManager(manager);
  bluez.mock().clearCalls();
  // The agent is still registered, so setting a manager again sends nothing to BlueZ.
  agent.SetAuthorizationManager(manager);
  EXPECT_THAT(bluez.mock().calls("RegisterAgent"), IsEmpty());

  // Sent from BlueZ's own connection, so the agent accepts it and forgets its registration. The
  // next manager set then repeats both steps, RegisterAgent and RequestDefaultAgent.
  EXPECT_EQ(bluez.CallAgent("Release", "", {}), "");
  agent.SetAuthorizationManager(manager);
  EXPECT_THAT(bluez.mock().calls("RegisterAgent"), ElementsAre("RegisterAgent \"/test/agent\" \"KeyboardDisplay\""));
  EXPECT_THAT(bluez.mock().calls("RequestDefaultAgent"), ElementsAre("RequestDefaultAgent \"/test/agent\""));
}

TEST_F(AgentTest, AnAgentKnownToBluezAlreadyCountsAsRegistered) {
  // Must precede the agent, whose constructor makes the first request. RegisterAgent has succeeded
  // by then, which leaves the agent known to BlueZ but not the default.
  bluez.FailRequestDefaultAgent(1);
  testing::internal::CaptureStdout();
  bt::AuthenticationAdaptor agent;
  EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("org.bluez.Error.Failed"));

  // RegisterAgent now answers AlreadyExists; the default request goes through.
  agent.SetAuthorizationManager(std::make_shared<FakeManager>());
  // Two in total: the one that failed in the constructor and the one made here.
  EXPECT_THAT(bluez.mock().calls("RequestDefaultAgent"), testing::SizeIs(2));
  EXPECT_EQ(bluez.CallAgent("RequestPasskey", "o", {Path(kDevice)}), std::to_string(kPasskey));
}

// Two threads keep asking for the PIN while the main thread swaps the manager 50 times. A request
// must be answered by whichever manager is set at that moment, or by the default when there is
// none.
TEST_F(AgentTest, ConcurrentRequestsWhileTheManagerIsReplaced) {
  testing::internal::CaptureStdout();
  {
    // The scope destroys the agent before the captured output is read, so anything it prints on
    // its way out is checked too.
    bt::AuthenticationAdaptor agent;
    agent.SetAuthorizationManager(std::make_shared<FakeManager>());
    std::atomic<bool> stop{false};
    std::atomic<int> answered{0};
    std::vector<std::thread> callers;
    std::mutex callerTurn;
    for (int i = 0; i < 2; ++i) {
      callers.emplace_back([&] {
        TestSupport::BluezMock* unused = nullptr;
        (void)unused;
        // Each caller has its own connection and proxy; the mutex alone is shared between them.
        auto connection = sdbus::createSystemBusConnection();
        auto proxy = sdbus::createProxy(*connection, "org.bluez", "/org/bluez");
        while (!stop) {
          // sdbus-c++ builds every variant on one shared pseudo bus, which is not safe
          // from two threads: the callers take turns, the manager swaps run beside them.
          std::lock_guard<std::mutex> turn(callerTurn);
          std::string answer;
          proxy->callMethod("CallAgent")
              .onInterface("org.bluez.Mock.Agent")
              .withArguments(std::string("RequestPinCode"), std::string("o"),
                             std::vector<sdbus::Variant>{Path(kDevice)})
              .storeResultsTo(answer);
          // Both are valid: the PIN from a manager, or the empty default while none is set.
          if (answer == kPin || answer.empty()) ++answered;
        }
      });
    }
    for (int i = 0; i < 50; ++i) {
      // Every fifth swap removes the manager: i = 4, 9, up to 49, so 10 of the 50.
      agent.SetAuthorizationManager(i % 5 == 4 ? nullptr : std::make_shared<FakeManager>());
      std::this_thread::sleep_for(2ms);
    }
    // Set before the joins, as the callers loop until they see it. They refer to locals of this
    // scope and must have ended before it closes.
    stop = true;
    for (auto& t : callers) t.join();
    // Shows that requests really ran beside the swaps.
    EXPECT_GT(answered.load(), 0);
  }
  EXPECT_THAT(testing::internal::GetCapturedStdout(), Not(HasSubstr(kPin)));
}
