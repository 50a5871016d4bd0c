// The values the system setting commands derive from the host's numbers and texts,
// and the refusals and cancels that hang on the application state, through the
// command core with stub applications.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../mcmds/StubApplication.h"
#include "CommandCoreFixture.h"
#include "StateFixture.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/hardwaremanagement/SYS_KeyControlMngr.h"
#include "balance/system/reminders/SYS_InternalAdjustmentTrigger.h"
#include "balance/usercommands/CHT_SystemCommands.h"
#include "balance/utils/UTL_DataOwner.h"

namespace {

using namespace BalanceBusiness;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// Below 10 percent the level is 10, which reads back as 100, so the low end does not survive a
// round trip. From 10 on the percentage is rounded half up to a ten and the level is the tens
// minus one: 14 becomes 10 and level 0, 15 becomes 20 and level 1, 95 becomes 100 and level 9.
TEST(SystemCommandValues, ScreenLevelsBeepsAndLight) {
  struct Row {
    uint32_t percent, level, reported;
  } rows[] = {{0, 10, 100}, {5, 10, 100}, {9, 10, 100}, {10, 0, 10},  {14, 0, 10},
              {15, 1, 20},  {50, 4, 50},  {94, 8, 90},  {95, 9, 100}, {100, 9, 100}};
  for (const auto& row : rows) {
    EXPECT_EQ(CHT_ScreenLevelOfPercent(row.percent), row.level) << row.percent;
    EXPECT_EQ(CHT_PercentOfScreenLevel(row.level), row.reported) << row.percent;
  }
  // A level beyond the table reads as full brightness. The beep levels below do the opposite:
  // level 4 is past their last step and gives 0.
  EXPECT_EQ(CHT_PercentOfScreenLevel(200), 100u);
  EXPECT_THAT((std::vector<uint32_t>{CHT_PercentOfBeepLevel(0), CHT_PercentOfBeepLevel(1), CHT_PercentOfBeepLevel(2),
                                     CHT_PercentOfBeepLevel(3), CHT_PercentOfBeepLevel(4)}),
              ElementsAre(0u, 30u, 60u, 100u, 0u));
  // Rounding to tens is half up here too, but small values may reach zero: 4 gives 0, 5 gives 10,
  // 24 gives 20 and 25 gives 30.
  EXPECT_THAT((std::vector<uint32_t>{CHT_RoundedLightBrightness(0), CHT_RoundedLightBrightness(4),
                                     CHT_RoundedLightBrightness(5), CHT_RoundedLightBrightness(24),
                                     CHT_RoundedLightBrightness(25), CHT_RoundedLightBrightness(100)}),
              ElementsAre(0u, 0u, 10u, 20u, 30u, 100u));
}

TEST(SystemCommandValues, AddressesAndMasks) {
  for (const char* good : {"192.168.1.20", "0.0.0.0", "255.255.255.255", "10.0.0.1"})
    EXPECT_TRUE(CHT_IsIPv4Address(good)) << good;
  // The whole text has to be the address: a space at either end, a sign, a prefix length, a
  // missing or fifth part, or a part above 255 makes it fail.
  for (const char* bad : {"", "300.1.1.1", "192.168.1", "192.168.1.1.1", "192.168.1.x", " 192.168.1.1", "192.168.1.1 ",
                          "1.2.3.4/24", "-1.2.3.4"})
    EXPECT_FALSE(CHT_IsIPv4Address(bad)) << bad;
  // A mask is a run of ones from the top bit down, followed by zeros only. 252 is 11111100 in
  // binary and passes as the last part; the two extremes, no ones and all ones, pass as well.
  for (const char* good :
       {"255.255.255.0", "255.255.0.0", "255.255.255.252", "255.255.255.255", "0.0.0.0", "128.0.0.0"})
    EXPECT_TRUE(CHT_IsIPv4Mask(good)) << good;
  for (const char* bad : {"255.0.255.0", "255.255.255.1", "0.255.255.255", "255.255.256.0", "mask"})
    EXPECT_FALSE(CHT_IsIPv4Mask(bad)) << bad;
}

TEST(SystemCommandValues, LastErrorTable) {
  // The code looked up and the number shown are separate values, since code 103 is reported as
  // number 101.
  struct Row {
    uint32_t code, number;
    const char* text;
  } rows[] = {{0, 0, "No error"},
              {103, 101, "Battery backup lost"},
              {102, 102, "Type data damaged"},
              {105, 105, "Communication with weighing bridge is not possible"},
              {200, 200, "Leveling sensor error"}};
  for (const auto& row : rows) {
    uint32_t number = 999;
    const char* text = nullptr;
    ASSERT_TRUE(CHT_LastErrorText(row.code, number, text)) << row.code;
    EXPECT_EQ(number, row.number);
    EXPECT_STREQ(text, row.text);
  }
  uint32_t number = 0;
  const char* text = nullptr;
  // 101 is unknown as a code although it is the number shown for code 103, so a reported number
  // cannot be fed back into the lookup.
  for (uint32_t unknown : {1u, 101u, 201u, 0xFFFFFFFFu}) EXPECT_FALSE(CHT_LastErrorText(unknown, number, text));
}

// The tests share process-wide singletons, so whatever SetUp changes in them TearDown has to put
// back, or the next test starts with this one's applications, trigger or work screen flag.
class SystemCommands : public BusinessTest::CommandCoreFixture<0x041> {
 protected:
  void SetUp() override {
    CommandCoreFixture::SetUp();
    // A fatal assertion in the base SetUp leaves only that function, so without this check the
    // code below would go on with a half-built command core.
    if (HasFatalFailure()) return;
    // The recorder is given the address of a member of this fixture. TearDown sets it back to
    // null, because the pointer would dangle once the test object is destroyed.
    SYS_CallRecorder::Set(&m_log);
    McmdsTest::Stub().Clear();
    APP_ApplicationManager_C::Instance()->Reset();
    ASSERT_TRUE(McmdsTest::InstallStubApplications());
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(true);
  }
  void TearDown() override {
    SYS_InternalAdjustmentTrigger_C::Uninit();
    APP_ApplicationManager_C::Instance()->Reset();
    APP_ApplicationProvider_C::ResetFactories();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);
    SYS_CallRecorder::Set(nullptr);
    CommandCoreFixture::TearDown();
  }
  BusinessTest::CallLog m_log;
};

TEST_F(SystemCommands, TheUserMessageWaitsForTheApplication) {
  ASSERT_TRUE(McmdsTest::Run(APP_TYPE_WEIGHING));
  McmdsTest::Stub().processing = true;
  EXPECT_EQ(Send("D \"text\""), std::vector<std::string>{"D I"});
  EXPECT_THAT(m_log.Calls("On_UserMessage"), testing::IsEmpty());
  McmdsTest::Stub().processing = false;
  EXPECT_EQ(Send("D \"text\""), std::vector<std::string>{"D A"});
  // The text has 17 characters. The application gets the last 16, so the leading 0 is dropped, and
  // the reply is R instead of A to tell the host that the text was cut.
  EXPECT_EQ(Send("D \"0123456789abcdefX\""), std::vector<std::string>{"D R"});
  EXPECT_THAT(m_log.Calls("On_UserMessage"), ElementsAre("On_UserMessage text", "On_UserMessage 123456789abcdefX"));
}

TEST_F(SystemCommands, ResetCancelsTheApplicationsTriggeredAdjustment) {
  ASSERT_TRUE(McmdsTest::Run(APP_TYPE_WEIGHING));
  // Without the trigger nothing is cancelled or reset, and no trigger is made.
  SYS_InternalAdjustmentTrigger_C::Uninit();
  // Mode 3 is the marker for this test: it stays at 3 as long as the command resets nothing and
  // goes to 1 once the reset has run.
  ASSERT_TRUE(SYS_KeyControlMngr_C::GetInstance()->SetMode(3));
  EXPECT_EQ(Send("@"), std::vector<std::string>{"@ I"});
  // Existing only looks, while Instance makes the trigger if there is none. Checking with Instance
  // would create what the command must not create.
  EXPECT_EQ(SYS_InternalAdjustmentTrigger_C::Existing(), nullptr);
  EXPECT_EQ(SYS_KeyControlMngr_C::GetInstance()->GetMode(), 3);
  // A trigger without its adjustment object: the same.
  ASSERT_EQ(SYS_InternalAdjustmentTrigger_C::Instance()->getTriggerClassPoint(), nullptr);
  EXPECT_EQ(Send("@"), std::vector<std::string>{"@ I"});
  SYS_InternalAdjustmentTrigger_C::Instance()->Init();
  // Only calls caused by the next command may count, so those recorded during Init are dropped.
  m_log.Clear();
  const auto lines = Send("@");
  ASSERT_EQ(lines.size(), 1u);
  // A result of 0 from rfind with start 0 means that the line begins with this text; the remainder
  // of the reply is left open.
  EXPECT_EQ(lines[0].rfind("I4 A", 0), 0u) << lines[0];
  EXPECT_THAT(m_log.Calls("TriggeredAdjustment"), Contains("TriggeredAdjustment::setCancelManual 1"));
  EXPECT_THAT(m_log.Calls(), Contains("ExitStandBy"));
  EXPECT_EQ(SYS_KeyControlMngr_C::GetInstance()->GetMode(), 1);
  EXPECT_EQ(Send("@ 0"), std::vector<std::string>{"@ L"});
}

}  // namespace
