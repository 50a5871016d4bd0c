/*
 * Follows a host name from the client through a separately started service process to the mocked
 * NetworkManager, and errors back along the same path. Two things are observed: the mock's call
 * log and the text the service writes to its error output. That text arrives from another process,
 * so tests wait for it before counting its lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "NmMockFixture.h"
#include "zent-network/NetworkManager.h"

using namespace std::chrono_literals;
using namespace NetworkTest;
using qz::zent::network::NetworkManager;
using qz::zent::network::OperationFailedException;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// Counts matches that do not overlap, since the search resumes behind each one: "aa" occurs once
// in "aaa". part must not be empty, or the search would not advance.
size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

}  // namespace

class NetworkService : public NmMockTest {
 protected:
  // Called by each test that needs it rather than by the fixture, so that a test can also run with
  // no service on the bus.
  TestSupport::ServiceProcess& startService() { return bus.startService(ZENT_NETWORK_SERVICE, "com.qz.zent.network"); }
};

TEST_F(NetworkService, SavesTheHostNameThroughNetworkManager) {
  auto& service = startService();
  NetworkManager client;
  client.SaveHostname("balance-01");
  EXPECT_THAT(nm.calls("SaveHostname"), ::testing::ElementsAre("SaveHostname \"balance-01\""));
  ASSERT_TRUE(Eventually([&] { return service.errorText().find("balance-01") != std::string::npos; }));
  // Matches the complete line with its colour codes, and requires that it was written just once.
  EXPECT_EQ(Count(service.errorText(), "\033[35mReceived hostname: balance-01\n\033[0m"), 1u);
}

TEST_F(NetworkService, ARefusalCarriesNetworkManagersErrorName) {
  // Overrides SaveHostname before the service starts. The error name then has to survive two hops,
  // from NetworkManager to the service and on to the client.
  nm.addMethod(
      "org.freedesktop.NetworkManager.Settings", "SaveHostname", "s", "",
      "raise dbus.exceptions.DBusException('bad name', name='org.freedesktop.NetworkManager.Settings.InvalidHostname')",
      kSettingsPath);
  startService();
  NetworkManager client;
  try {
    client.SaveHostname("-");
    ADD_FAILURE() << "refusal reported as success";
  } catch (const OperationFailedException& e) {
    EXPECT_THAT(e.what(), HasSubstr("org.freedesktop.NetworkManager.Settings.InvalidHostname"));
  }
}

TEST_F(NetworkService, AStoppedServiceIsReportedAsUnknown) {
  NetworkManager client;
  try {
    // The error expected is the bus's own, so the client must send the 255-character name instead
    // of rejecting it itself.
    client.SaveHostname(std::string(255, 'a'));
    ADD_FAILURE() << "no service, but success";
  } catch (const OperationFailedException& e) {
    EXPECT_THAT(e.what(),
                StartsWith("qz.zent.network.OperationFailedException [org.freedesktop.DBus.Error.ServiceUnknown]"));
  }
}

TEST_F(NetworkService, TracesProfilesAddedAndRemoved) {
  auto& service = startService();
  // Answered only once the service's loop runs, so its settings proxy listens by then.
  NetworkManager client;
  client.SaveHostname("balance-01");
  const std::string profile = addConnection(Profile("end0", "auto"));
  proxy(profile)->callMethod("Delete").onInterface("org.freedesktop.NetworkManager.Settings.Connection");
  const std::string added =
      "==== virtual void qz::zent::network::services::NmSettingsProxy::onNewConnection(const sdbus::ObjectPath&)\n";
  const std::string removed =
      "==== virtual void qz::zent::network::services::NmSettingsProxy::onConnectionRemoved(const sdbus::ObjectPath&)\n";
  // Waiting for the removal is enough: it is signalled after the addition, and D-Bus keeps the
  // order of one sender's messages, so both traces can be counted.
  EXPECT_TRUE(Eventually([&] { return service.errorText().find(removed) != std::string::npos; }));
  EXPECT_EQ(Count(service.errorText(), added), 1u);
  EXPECT_EQ(Count(service.errorText(), removed), 1u);
}
