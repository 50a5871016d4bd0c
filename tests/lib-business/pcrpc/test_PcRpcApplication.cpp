// The application service and its callback interface through their stubs, on the
// application test bench: the offered and the running application, the PC's
// registration for results, the ISO log block, and requests that carry too little.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AppBench.h"
#include "PcRpcSupport.h"
#include "balance/system/device/SYS_TrovanelleNetMngr.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_SystemParameter.h"

namespace PcRpcTest {
namespace {

using namespace BalanceBusiness;
using bindings_test::Console;
using bindings_test::LogTexts;

// What the PC-connection manager asks of the server: running, a node registered.
class RunningServer final : public SYS_PcRpcServer_I {
 public:
  bool Start(int32_t) override { return true; }
  void Stop() override {}
  bool IsRunning() override { return true; }
  bool IsRPCNodeRegisted() override { return true; }
  bool DiscoverStart(uint16_t) override { return true; }
  void DiscoverStop() override {}
  void SendApplicationResultData(uint32_t, const std::string&, uint16_t, uint16_t) override {}
  void ChangeCurrentApplication(uint32_t) override {}
  void ChangeLastAdjustemntStatus() override {}
  void ChangeServiceStatus() override {}
  void ChangeBalanceUser(bool, const std::string&) override {}
};

class ApplicationService : public AppTest::AppBench {
 protected:
  void SetUp() override {
    AppBench::SetUp();
    if (HasFatalFailure()) return;
    InstallTestApplications();
    SYS_TrovanelleNetMngr_C::SetServer(&m_server);
  }
  void TearDown() override {
    SYS_TrovanelleNetMngr_C::Instance()->UpdateRegisterToSendResult(false);
    SYS_TrovanelleNetMngr_C::SetServer(nullptr);
    AppBench::TearDown();
  }
  static void Selectable(uint32_t mask) {
    XP0322 selectable{mask, 0};
    ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(322, &selectable, 0, "S{m;n19}"), 0);
  }
  // The reply of GetApplications: tag 0x8B, count 15, the numbers.
  static std::string List(const std::vector<unsigned>& numbers) {
    std::string hex = "8b0f";
    for (size_t n = 0; n < 15; ++n)
      hex += n < numbers.size() ? Hx(Args(static_cast<uint16_t>(numbers[n]))).substr(2) : "ff00";
    return hex;
  }

  RunningServer m_server;
  ServedInterfaces m_served;
};

TEST_F(ApplicationService, TheOfferedApplicationsAreTheSelectableTypesInAscendingOrderAsPcNumbers) {
  XP0322 probe{};
  ASSERT_FALSE(ADP_SystemParameter_I::GetAllSelectableApplication(probe)) << "a fresh sandbox has no selection";
  EXPECT_EQ(m_served.Application(0), List({})) << "unreadable: fifteen 255";
  const struct {
    uint32_t mask;
    std::vector<unsigned> list;
  } rows[] = {
      {(1u << 0) | (1u << 1) | (1u << 11), {0, 1, 2}},
      {(1u << 1) | (1u << 3) | (1u << 4), {1, 6, 3}},             // by type, not by number
      {(1u << 27) | (1u << 26), {8, 0}},                          // production is listed as 0
      {0xF0000000u | (1u << 19), {7}},                            // 28 and above are never looked at
      {0xFFFFu, {0, 1, 4, 6, 3, 0, 0, 10, 0, 9, 0, 2, 5, 0, 0}},  // 16 types: the 15 lowest
      {0, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.mask);
    Selectable(row.mask);
    EXPECT_EQ(m_served.Application(0), List(row.list));
  }
}

TEST(ApplicationNumbers, EveryTypeTheTableListsAndZeroForTheRest) {
  const struct {
    uint32_t type;
    unsigned number;
  } rows[] = {{0, 0},  {1, 1},   {2, 4},   {3, 6},   {4, 3},   {5, 0},  {7, 10}, {9, 9},  {11, 2},
              {12, 5}, {17, 12}, {19, 7},  {26, 8},  {27, 0},  {28, 0}, {29, 0}, {31, 0}, {33, 11},
              {39, 0}, {40, 11}, {41, 11}, {44, 11}, {47, 11}, {48, 0}, {53, 0}, {55, 0}};
  for (const auto& row : rows) {
    PlatformCore::Applications number = static_cast<PlatformCore::Applications>(99);
    EXPECT_TRUE(application::AppID_BL2QTV(static_cast<APP_ApplicationType_E>(row.type), number));
    EXPECT_EQ(number, row.number) << row.type;
  }
}

TEST_F(ApplicationService, TheCurrentApplicationIsTheRunningTypesPcNumber) {
  EXPECT_EQ(m_served.Application(1), "060000") << "nothing runs";
  const struct {
    APP_ApplicationType_E type;
    int number;
    const char* reply;
  } rows[] = {{APP_TYPE_CHECK_WEIGHING, 2, "060200"},
              {APP_TYPE_INTERNAL_ADJUSTMENT, 11, "060b00"},
              {APP_TYPE_PRODUCTION, 0, "060000"},
              {APP_TYPE_BACK_WEIGHING, 8, "060800"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.type);
    manager()->ActivateApplication(row.type, APP_START_NORMAL);
    ASSERT_EQ(manager()->GetActiveApplicationType(), row.type);
    Console console;
    EXPECT_EQ(m_served.Application(1), row.reply);
    const auto info = LogTexts(console.Take(), "INFO");
    const std::string line = "[RPC server] GetCurrentApplication:" + std::to_string(row.number);
    EXPECT_NE(std::find(info.begin(), info.end(), line), info.end());
  }
}

TEST_F(ApplicationService, RegisteringForResultsAnswersTrueUnderTheRequestsSequenceNumber) {
  auto* link = SYS_TrovanelleNetMngr_C::Instance();
  ASSERT_FALSE(link->IsRegisterToSendResult());
  for (unsigned char seq : {0, 9, 15}) {
    EXPECT_EQ(m_served.Call(PlatformCore::application::kIntfId, 2, FromHex("0701"), seq), "0701");
    EXPECT_TRUE(link->IsRegisterToSendResult());
  }
  Console console;
  EXPECT_EQ(m_served.Application(2, FromHex("0700")), "0701") << "true whatever the switch";
  EXPECT_FALSE(link->IsRegisterToSendResult());
  const auto recd = LogTexts(console.Take(), "RECD");
  EXPECT_NE(std::find(recd.begin(), recd.end(), "[RPC server] RegisterSendResult: 0"), recd.end());
}

// What the port then logs is shown on the wire (test_PcRpcWire.cpp).
TEST_F(ApplicationService, ARequestWithoutItsArgumentRunsOutOfBytesWithoutReply) {
  auto* link = SYS_TrovanelleNetMngr_C::Instance();
  EXPECT_EQ(m_served.Application(2), "out of bounds");
  EXPECT_EQ(m_served.Application(2, FromHex("07")), "out of bounds");
  EXPECT_FALSE(link->IsRegisterToSendResult()) << "the switch is not touched";
  // The dispatcher goes on serving.
  EXPECT_EQ(m_served.Application(2, FromHex("0701")), "0701");
}

TEST_F(ApplicationService, TheIsoLogBlockIsAllZero) {
  EXPECT_EQ(m_served.Application(3), "89b4" + std::string(360, '0') +
                                         "0b0000"
                                         "0b0000");
}

TEST_F(ApplicationService, UnknownProceduresAndInterfacesAreNotAnswered) {
  EXPECT_EQ(m_served.Application(4), "no reply");
  EXPECT_EQ(m_served.Call(0x99, 0), "no reply");
}

TEST_F(ApplicationService, TheCallbackProceduresOnlyLog) {
  Console console;
  const auto intf = PlatformCore::applicationcallback::kIntfId;
  EXPECT_EQ(m_served.Call(intf, 0, FromHex("060900"), 1, data::DataI::kOneWay), "no reply");
  EXPECT_EQ(m_served.Call(intf, 1, FromHex("8903616263 060900 0b0100 0b0100"), 2, data::DataI::kOneWay), "no reply");
  auto info = LogTexts(console.Take(), "INFO");
  std::erase_if(info, [](const std::string& line) { return line.rfind("[RPC server]", 0) != 0; });
  EXPECT_EQ(info, (std::vector<std::string>{"[RPC server] CurrentApplicationChanged(9)",
                                            "[RPC server] ApplicationResult(...)"}));
}

}  // namespace
}  // namespace PcRpcTest
