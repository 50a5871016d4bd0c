/*
 * Drives the PC link against a fake RPC server and checks the trace of what the link did.
 * FakeServer writes into the call log inherited from the state fixture, where balance events land
 * too, so one comparison covers both and their order. Each test starts the server and, where its
 * path needs it, registers a receiver for results. The log is cleared between steps so that a
 * comparison holds just the calls of the step before it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "StateFixture.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "balance/system/device/SYS_TrovanelleNetMngr.h"
#include "balance/utils/UTL_DataOwner.h"

using namespace BalanceBusiness;
using namespace BusinessTest;

namespace {

// The two status queries answer from public flags without logging, so the link may ask them any
// number of times without upsetting an exact comparison.
class FakeServer : public SYS_PcRpcServer_I {
 public:
  explicit FakeServer(CallLog& log) : m_log(log) {}
  bool Start(int32_t connection) override {
    m_log.Record("Start " + std::to_string(connection));
    // A refused start leaves running false, so IsRunning agrees with the result the link was
    // given.
    running = startResult;
    return startResult;
  }
  void Stop() override {
    m_log.Record("Stop");
    running = false;
  }
  bool IsRunning() override { return running; }
  bool IsRPCNodeRegisted() override { return nodeRegistered; }
  bool DiscoverStart(uint16_t port) override {
    m_log.Record("DiscoverStart " + std::to_string(port));
    return true;
  }
  void DiscoverStop() override { m_log.Record("DiscoverStop"); }
  void SendApplicationResultData(uint32_t type, const std::string& chunk, uint16_t index, uint16_t count) override {
    m_log.Record("Result " + std::to_string(type) + " " + std::to_string(chunk.size()) + " " + std::to_string(index) +
                 "/" + std::to_string(count));
  }
  void ChangeCurrentApplication(uint32_t type) override { m_log.Record("Application " + std::to_string(type)); }
  void ChangeLastAdjustemntStatus() override { m_log.Record("Adjustment"); }
  void ChangeServiceStatus() override { m_log.Record("Service"); }
  void ChangeBalanceUser(bool userManagement, const std::string& name) override {
    m_log.Record(std::string("User ") + (userManagement ? "1 " : "0 ") + name);
  }
  bool running{false};
  bool nodeRegistered{true};
  bool startResult{true};

 private:
  CallLog& m_log;
};

class PcLink : public StateFixture {
 protected:
  void SetUp() override {
    StateFixture::SetUp();
    if (HasFatalFailure()) return;
    // The fake has to be in place before Init, and the log is cleared last so that calls made
    // during set-up don't count in a test.
    SYS_TrovanelleNetMngr_C::SetServer(&m_server);
    link()->Init();
    m_log.Clear();
  }
  void TearDown() override {
    // The link is reached through Instance() and is not owned by the fixture, so its registration
    // is withdrawn here and the server pointer is cleared before m_server is destroyed.
    link()->UpdateRegisterToSendResult(false);
    link()->Uninit();
    SYS_TrovanelleNetMngr_C::SetServer(nullptr);
    StateFixture::TearDown();
  }
  static SYS_TrovanelleNetMngr_C* link() { return SYS_TrovanelleNetMngr_C::Instance(); }
  // Bytes that aren't listed are zero: {{0, 1}, {8, 2}} sets byte 0 to 1, byte 8 to 2 and leaves
  // the rest empty.
  static void Put(uint16_t id, std::initializer_list<std::pair<size_t, uint8_t>> bytes) {
    auto value = std::make_unique<BALTypes>();
    std::memset(value->bytes, 0, sizeof value->bytes);
    for (const auto& [at, byte] : bytes) value->bytes[at] = byte;
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(id, value.get()), 1);
  }
  void Registered() {
    ASSERT_TRUE(link()->StartServer(8001, 5));
    link()->UpdateRegisterToSendResult(true);
    m_log.Clear();
  }
  FakeServer m_server{m_log};
};

TEST_F(PcLink, ResultsGoOutInChunksOf180) {
  Registered();
  // The closing line break is not sent: 181 characters plus CR LF give chunks of 180 and 1, not
  // 180 and 3. Chunk numbers count from 1.
  EXPECT_TRUE(link()->SendXMLResultData(7, std::string(181, 'x') + "\r\n"));
  EXPECT_EQ(m_log.Calls("Result"), (std::vector<std::string>{"Result 7 180 1/2", "Result 7 1 2/2"}));
  m_log.Clear();
  EXPECT_FALSE(link()->SendXMLResultData(7, "\r\n"));
  EXPECT_TRUE(m_log.Calls("Result").empty());
}

TEST_F(PcLink, NothingIsSentWithoutRegistration) {
  // The server runs and the fake reports a registered node, but no receiver has registered for
  // results, and that alone makes the calls below fail.
  ASSERT_TRUE(link()->StartServer(8001, 5));
  EXPECT_FALSE(link()->SendXMLResultData(7, "abc"));
  EXPECT_FALSE(link()->IsNodeConnected());
  EXPECT_FALSE(link()->ChangeApplication(3));
  EXPECT_TRUE(m_log.Calls("Result").empty());
}

TEST_F(PcLink, StartAndStopRaiseTheirEvents) {
  EXPECT_TRUE(link()->StartServer(8001, 5));
  EXPECT_EQ(m_log.Calls(), (std::vector<std::string>{"OnBalanceEvent 140", "Start 5", "DiscoverStart 8001"}));
  m_log.Clear();
  link()->StopServer();
  // Stopping undoes the start in reverse: discovery ends before the server does, and the event
  // comes last.
  EXPECT_EQ(m_log.Calls(), (std::vector<std::string>{"DiscoverStop", "Stop", "OnBalanceEvent 141"}));
  m_server.startResult = false;
  m_log.Clear();
  EXPECT_FALSE(link()->StartServer(8001, 5));
  EXPECT_TRUE(m_log.Calls("DiscoverStart").empty());
}

TEST_F(PcLink, RegistrationEvents) {
  ASSERT_TRUE(link()->StartServer(8001, 5));
  m_log.Clear();
  link()->UpdateRegisterToSendResult(true);
  EXPECT_EQ(m_log.Calls(), (std::vector<std::string>{"User 0 ---", "OnBalanceEvent 139"}));
  m_log.Clear();
  // With byte 0 at 1 and byte 8 at 2 in this item, the same registration raises event 142 after
  // 139.
  Put(60241, {{0, 1}, {8, 2}});
  link()->UpdateRegisterToSendResult(true);
  EXPECT_EQ(m_log.Calls("OnBalanceEvent"), (std::vector<std::string>{"OnBalanceEvent 139", "OnBalanceEvent 142"}));
  EXPECT_TRUE(link()->IsNodeConnected());
  m_log.Clear();
  link()->UpdateRegisterToSendResult(false);
  EXPECT_EQ(m_log.Calls(), std::vector<std::string>{"OnBalanceEvent 140"});
  EXPECT_FALSE(link()->IsNodeConnected());
}

TEST_F(PcLink, NotificationsWhileConnected) {
  Registered();
  EXPECT_TRUE(link()->ChangeApplication(3));
  link()->NotifyAdjustmentState();
  link()->NotifyServiceState();
  link()->HandleUserInformationChanged(true, "");
  // An empty name goes out as three dashes, a real one unchanged.
  link()->HandleUserInformationChanged(true, "Ada");
  EXPECT_EQ(m_log.Calls(),
            (std::vector<std::string>{"Application 3", "Adjustment", "Service", "User 1 ---", "User 1 Ada"}));
  m_log.Clear();
  // The restart is queued for the business message thread (the device manager's tests
  // follow it there); nothing runs on the caller's thread.
  link()->ResetServer();
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  EXPECT_TRUE(m_log.Calls().empty());
  SYS_DeviceManager_C::DestroyInstance();
}

}  // namespace
