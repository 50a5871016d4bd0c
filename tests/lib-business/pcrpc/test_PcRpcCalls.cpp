// The balance's calls to the PC through the proxies of its registered node, with the
// PC in memory: what the one-way procedures put on the line, and how a two-way call
// ends (a value, the PC's exception, silence while a second call of the procedure
// waits its turn, a short reply), and a reply nobody waits for.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "PcServerFixture.h"

namespace PcRpcTest {
namespace {

using namespace BalanceBusiness;
using namespace std::chrono_literals;
using bindings_test::Console;
using bindings_test::FromHex;
using bindings_test::Hx;
using bindings_test::LogTexts;

constexpr unsigned kApplication = 208;
constexpr unsigned kApplicationCallback = 224;

std::string Str(const qz::RequestResult& result) {
  return std::to_string(result.GetType()) + "/" + std::to_string(result.GetId());
}

class PcCalls : public PcServerFixture {
 protected:
  void SetUp() override {
    PcServerFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(Registered());
    proxies = server()->GetNodeProxies(std::byte{20});
    ASSERT_NE(proxies, nullptr);
    // Short, so that a silent PC costs little; generous enough for a loaded machine.
    proxies->application.SetResponseTimeout(700ms);
  }
  std::shared_ptr<RPCServer::NodeProxies> proxies;
};

TEST_F(PcCalls, OneWayProceduresSendTheirArgumentsAsTheyAreTagged) {
  proxies->applicationCallback.CurrentApplicationChanged(PlatformCore::Applications_Density);
  ASSERT_TRUE(link->WaitPackages(kApplicationCallback, 0, 1));
  const auto changed = link->PackagesOf(kApplicationCallback, 0).at(0);
  EXPECT_EQ(changed.msgType, qz::data::DataI::kOneWay);
  EXPECT_EQ(Hx(changed.args), "060a00");

  std::tuple<std::array<unsigned char, 180>, PlatformCore::Applications, unsigned short, unsigned short> block{};
  const std::string text(40, 'x');
  std::copy(text.begin(), text.end(), std::get<0>(block).begin());
  std::get<1>(block) = PlatformCore::Applications_CheckWeighing;
  std::get<2>(block) = 2;
  std::get<3>(block) = 3;
  proxies->applicationCallback.ApplicationResult(block);
  ASSERT_TRUE(link->WaitPackages(kApplicationCallback, 1, 1));
  const auto result = link->PackagesOf(kApplicationCallback, 1).at(0);
  std::string bytes;
  for (char c : text) bytes += Hx({static_cast<std::byte>(c)});
  EXPECT_EQ(Hx(result.args), "8928" + bytes + "060200" + "0b0200" + "0b0300") << "40 bytes counted, not 180";
}

TEST_F(PcCalls, ATwoWayCallEndsWithTheValueOrThePcsException) {
  link->SetResponder([](const Received& request) -> std::optional<std::unique_ptr<qz::data::DataI>> {
    return Reply(request, FromHex("060600"));
  });
  PlatformCore::Applications current{};
  EXPECT_EQ(Str(proxies->application.GetCurrentApplication(current)), "0/0");
  EXPECT_EQ(current, PlatformCore::Applications_Formulation);

  link->SetResponder([](const Received& request) -> std::optional<std::unique_ptr<qz::data::DataI>> {
    return Exception(request, 1024);
  });
  EXPECT_EQ(Str(proxies->application.GetCurrentApplication(current)), "2/1024");
  EXPECT_EQ(current, PlatformCore::Applications_Formulation) << "an exception writes no result";

  // A reply of 3 values: the other 12 stay zero.
  link->SetResponder([](const Received& request) -> std::optional<std::unique_ptr<qz::data::DataI>> {
    return Reply(request, FromHex("8b03 0100 0600 0300"));
  });
  std::array<unsigned short, 15> applications;
  applications.fill(0xEEEE);
  EXPECT_EQ(Str(proxies->application.GetApplications(applications)), "0/0");
  EXPECT_EQ(applications, (std::array<unsigned short, 15>{1, 6, 3}));
}

TEST_F(PcCalls, ASilentPcTimesTheCallOutWhileTheNextCallOfTheProcedureWaits) {
  // When each request reaches the PC. The first call's return and the second call's send
  // both follow the release of the procedure, in either order, so the order is shown by
  // time: the first call waits at least its time-out after its start before the second
  // may go out.
  std::mutex arrivalsMutex;
  std::vector<std::chrono::steady_clock::time_point> arrivals;
  link->SetResponder([&](const Received& request) -> std::optional<std::unique_ptr<qz::data::DataI>> {
    std::lock_guard<std::mutex> lock(arrivalsMutex);
    if (request.intf == kApplication) arrivals.push_back(std::chrono::steady_clock::now());
    return std::nullopt;
  });
  PlatformCore::Applications current{};
  const auto started = std::chrono::steady_clock::now();
  auto first = std::async(std::launch::async, [&] { return Str(proxies->application.GetCurrentApplication(current)); });
  ASSERT_TRUE(link->WaitPackages(kApplication, 1, 1));
  PlatformCore::Applications other{};
  auto second = std::async(std::launch::async, [&] { return Str(proxies->application.GetCurrentApplication(other)); });
  EXPECT_EQ(first.get(), "2/1");
  EXPECT_EQ(second.get(), "2/1");
  std::lock_guard<std::mutex> lock(arrivalsMutex);
  ASSERT_EQ(arrivals.size(), 2u);
  EXPECT_GE(arrivals[1] - started, 700ms) << "the second request went out while the first call still waited";
}

TEST_F(PcCalls, AReplyNobodyWaitsForIsLoggedAndDropped) {
  Console console;
  link->Send(*qzrpc_test::MakeProc(qz::data::DataI::kResponse, 10, 20, kApplication, 0, FromHex("8b00"), 5));
  // A call afterwards is answered normally: the stray reply changed nothing.
  link->SetResponder([](const Received& request) -> std::optional<std::unique_ptr<qz::data::DataI>> {
    return Reply(request, FromHex("060100"));
  });
  PlatformCore::Applications current{};
  EXPECT_EQ(Str(proxies->application.GetCurrentApplication(current)), "0/0");
  const auto warnings = LogTexts(console.Take(), "WARN");
  EXPECT_TRUE(Has(warnings, "GetApplicationsCallback::OnTwoWayResponse(): "));
  EXPECT_TRUE(Has(warnings, "No request found for sequence number "));
  EXPECT_TRUE(Has(warnings, "5"));
}

}  // namespace
}  // namespace PcRpcTest
