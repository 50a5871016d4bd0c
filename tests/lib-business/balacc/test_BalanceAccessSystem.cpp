// The balance access's system side on the bench: the pop-up flag follows every shown
// pop-up, key presses reach the stored count in batches, the service-due answer has
// its fallback date, the inclination behaviour its fallback value, and a service test
// is answered on the host's channel only when its command word is a plain one.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "AppBench.h"
#include "balance/applications/APP_StateData.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "command/CMD_ChannelManager.h"
#include "command/CMD_CommandMngr.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/SYS_Debug.h"

namespace AppTest {
namespace {
using namespace BalanceBusiness;
using BalanceInterface::IMP_BalanceAccess_C;

// The host side of the command channel: every line the command manager sends.
class RecordingHost : public SecurityCore::CMD_ChannelManager_I {
 public:
  // Text sent through this call is dropped, so an expectation on Take() says nothing about it.
  void SendRemoteCommand(int, const std::string&, const std::string&) override {}
  void SendCommandData(int connection, const std::string& text) override { Add(connection, text); }
  // The line end becomes part of the recorded text, which is why the expected lines below end in
  // "\r\n".
  void SendCommandDataAndEOL(int connection, const std::string& text) override { Add(connection, text + "\r\n"); }
  std::vector<std::string> Take() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The exchange hands the lines out and empties the list under one lock, so a Take() returns
    // just what was sent since the Take() before it.
    return std::exchange(m_sent, {});
  }

 private:
  void Add(int connection, const std::string& text) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The connection stands in front of the text: "XU0001 I\r\n" sent on connection 2 is kept as
    // "2:XU0001 I\r\n", so one string comparison checks the channel too.
    m_sent.push_back(std::to_string(connection) + ":" + text);
  }
  std::mutex m_mutex;
  std::vector<std::string> m_sent;
};

class BalanceAccessSystem : public AppBench {
 protected:
  void SetUp() override {
    AppBench::SetUp();
    // A fatal assertion in the base SetUp merely returns from that function; without this check
    // the handler would be installed on a bench that did not start.
    if (HasFatalFailure()) return;
    auto* commands = SecurityCore::CMD_CommandMngr_C::Instance();
    m_previousChannel = commands->GetCommandChannelManager();
    commands->InstallCommandChannelHandler(&m_host);
  }
  void TearDown() override {
    // The command manager is a singleton and outlives the fixture. It must get its former handler
    // back before m_host is destroyed with the test.
    SecurityCore::CMD_CommandMngr_C::Instance()->InstallCommandChannelHandler(m_previousChannel);
    auto* access = IMP_BalanceAccess_C::Instance();
    // The pop-up state also outlives the test, so types 0 to 3 are hidden here even if the test
    // stopped halfway with one shown.
    for (int type = 0; type < 4; ++type) access->HidePopUpScreen(static_cast<CFG_PopUpScreenType_E>(type));
    AppBench::TearDown();
  }
  // Copies exactly size bytes and leaves the rest of the zeroed command as it is. A size that
  // fills the field leaves no terminator, and a longer one, such as the 10 of the line-break row,
  // is cut to the field's length.
  static ServiceTest_ST Test(const char* name, size_t size, uint32_t state) {
    ServiceTest_ST test{};
    std::memcpy(test.command, name, std::min(size, sizeof test.command));
    test.channel = 2;
    test.state = state;
    return test;
  }
  // A failed read counts as 0, so a count not yet stored and a stored 0 look alike. The test
  // therefore compares with the value it read at its start.
  static uint32_t StoredKeyPresses() {
    uint32_t value = 0;
    const int status = PlatformCore::DEV_NVMemoryStorage_I::ReadNVSystemData(11016, &value, 0, "m99999999");
    return status == 0 ? value : 0;
  }

  RecordingHost m_host;
  SecurityCore::CMD_ChannelManager_I* m_previousChannel{nullptr};
};

TEST_F(BalanceAccessSystem, ThePopUpFlagStaysSetUntilTheLastPopUpIsHidden) {
  auto* access = IMP_BalanceAccess_C::Instance();
  auto* store = UTL_DataOwner_C::Instance();
  const auto type = [](int n) { return static_cast<CFG_PopUpScreenType_E>(n); };
  EXPECT_TRUE(access->ShowPopUpScreen(type(1)));
  EXPECT_TRUE(access->ShowPopUpScreen(type(2)));
  EXPECT_TRUE(access->HidePopUpScreen(type(1)));
  EXPECT_TRUE(store->IsPopupScreenShow());
  // Type 2 is still shown here. The refused type 9 must leave nothing behind, or hiding type 2
  // next would not clear the flag.
  EXPECT_FALSE(access->ShowPopUpScreen(type(9))) << "no such pop-up";
  EXPECT_TRUE(access->HidePopUpScreen(type(2)));
  EXPECT_FALSE(store->IsPopupScreenShow());
}

TEST_F(BalanceAccessSystem, KeyPressesReachTheStoredCountOnTheThirtyFirst) {
  auto* access = IMP_BalanceAccess_C::Instance();
  const uint32_t before = StoredKeyPresses();
  // Thirty presses stay pending and the 31st stores them all at once, hence before + 31. This
  // works only when no press is pending from earlier; the test itself leaves one pending at its
  // end.
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(access->IncreaseNumberKeyPress());
  EXPECT_EQ(StoredKeyPresses(), before) << "not before the batch is full";
  ASSERT_TRUE(access->IncreaseNumberKeyPress());
  EXPECT_EQ(StoredKeyPresses(), before + 31);
  ASSERT_TRUE(access->IncreaseNumberKeyPress());
  EXPECT_EQ(StoredKeyPresses(), before + 31) << "the count starts over";
}

TEST_F(BalanceAccessSystem, ServiceDueWithoutAStoredDateIsTheFirstOfJanuary1970) {
  BalanceInterface::ServiceDueInfo_ST info{};
  // The preset 99 makes the 0 expected below a value the call must have written, though it answers
  // false.
  info.hours = 99;
  // No module answers: its operating time, and so the hours, are not available.
  EXPECT_FALSE(IMP_BalanceAccess_C::Instance()->GetServiceDueInfo(info));
  EXPECT_EQ(info.nextDue.day, 1);
  EXPECT_EQ(info.nextDue.month, 1);
  EXPECT_EQ(info.nextDue.year, 1970);
  EXPECT_EQ(info.hours, 0u);
}

TEST_F(BalanceAccessSystem, AnUnknownInclinationBehaviourIsReportedAsZero) {
  for (const uint16_t stored : {uint16_t{2}, uint16_t{3}}) {
    ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(379, &stored, 0, "n2"), 0);
    // The preset 7 is neither expected result: a stored 2 comes back as 2, a stored 3 as 0.
    unsigned short behavior = 7;
    EXPECT_TRUE(IMP_BalanceAccess_C::Instance()->GetInclinationControlBehavior(behavior));
    EXPECT_EQ(behavior, stored == 2 ? 2 : 0) << stored;
  }
}

TEST_F(BalanceAccessSystem, AServiceTestIsAnsweredOnlyWithAPlainCommandWord) {
  auto* access = IMP_BalanceAccess_C::Instance();
  struct Row {
    const char* what;
    ServiceTest_ST test;
    std::vector<std::string> sent;
  };
  const Row rows[] = {
      {"state 6", Test("XU0001", 6, 6), {"2:XU0001 E 1\r\n"}},
      {"state 2", Test("XU0001", 6, 2), {"2:XU0001 I\r\n"}},
      {"state 5", Test("XU0001", 6, 5), {"2:XU0001 E 2\r\n"}},
      {"no reply for state 1", Test("XU0001", 6, 1), {}},
      // The channel follows at once: read past the name, its byte 2 would refuse the word.
      {"eight characters, no terminator", Test("XU000000", 8, 4), {"2:XU000000 A\r\n"}},
      {"a line break", Test("XU\r\nXP0701", 10, 6), {}},
      {"a blank", Test("XU 1", 4, 6), {}},
      {"empty", Test("", 0, 6), {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    (void)m_host.Take();
    access->OnServiceTestStateChanged(row.test);
    // The whole list is compared straight after the call, so an empty row demands that nothing at
    // all was sent, and the answer has to be out before the call returns.
    EXPECT_EQ(m_host.Take(), row.sent);
  }
}

TEST_F(BalanceAccessSystem, LogsAreNotExportedWithoutAStick) {
  std::filesystem::create_directories(Utilities::getLogFilePath());
  std::ofstream(Utilities::getLogFilePath() + "/belsora.log") << "line\n";
  EXPECT_FALSE(IMP_BalanceAccess_C::Instance()->exportBalanceLog());
}

}  // namespace
}  // namespace AppTest
