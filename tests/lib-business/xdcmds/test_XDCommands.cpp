#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "SandboxRoot.h"
#include "balance/usercommands/CHT_CommandProvider.h"
#include "balance/usercommands/CMD_XDBalanceCommands.h"
#include "balance/utils/UTL_DataOwner.h"
#include "command/CMD_ChannelManager.h"
#include "command/CMD_CommandEntry.h"
#include "command/CMD_CommandMngr.h"
#include "device/storage/DEV_NVMemoryStorage.h"

using BalanceBusiness::CMD_XDWeight_C;
using Kind = CMD_XDWeight_C::Kind;

namespace {

class LineChannel : public SecurityCore::CMD_ChannelManager_I {
 public:
  void SendRemoteCommand(int, const std::string&, const std::string&) override {}
  void SendCommandData(int, const std::string& text) override { Note(text); }
  void SendCommandDataAndEOL(int, const std::string& text) override { Note(text + "\r\n"); }
  std::string Take() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string all;
    for (const auto& line : m_lines) all += line;
    m_lines.clear();
    return all;
  }

 private:
  void Note(std::string text) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.push_back(std::move(text));
  }
  std::mutex m_mutex;
  std::vector<std::string> m_lines;
};

class XDCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(PlatformCore::DEV_NVMemoryStorage_I::Init());
    SecurityCore::CMD_CommandMngr_C::Instance()->InstallCommandChannelHandler(&channel);
  }
  void TearDown() override {
    PlatformCore::DEV_NVMemoryStorage_I::Uninit();
    SecurityCore::CMD_CommandMngr_C::Instance()->InstallCommandChannelHandler(nullptr);
    BalanceBusiness::CMD_XD12_C::SetFlag(false);
  }
  // Runs one command as the business manager does: its own lines, or the status code.
  std::pair<int, std::string> Run(const char* word, const char* parameters = "") {
    BalanceBusiness::CHT_CommandProvider_C provider;
    auto command = provider.CreateCommand(word);
    if (!command) return {-1, {}};
    const int code = command->Process(1, parameters);
    return {code, channel.Take()};
  }

  TestSupport::SandboxRoot root;
  LineChannel channel;
};

Utilities::WP_WEIGHT_tRoundedWeight Rounded(uint32_t status, bool stable, uint32_t kind = 1) {
  Utilities::WP_WEIGHT_tRoundedWeight rounded{};
  rounded.value = 100.0;
  rounded.resolution = 0.01;
  rounded.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(status);
  rounded.weightKind = kind;
  rounded.stable = stable ? 1 : 0;
  rounded.decimalPlaces = 2;
  return rounded;
}

}  // namespace

TEST(XDWeightLine, LayoutAndRefusals) {
  struct Case {
    const char* word;
    Kind kind;
    uint32_t status;
    bool stable;
    uint32_t valueKind;
    const char* weight;
    bool refused;
    const char* expected;
  };
  const Case cases[] = {
      {"XD4", Kind::kStable, 5, true, 1, "100.00", false, "XD4 S 100.00 g 2 1 0 0"},
      {"XD4", Kind::kStable, 5, false, 1, "100.00", true, ""},
      {"XD5", Kind::kAny, 5, false, 1, "100.01", false, "XD5 D 100.01 g 2 1 0 0"},
      {"XD3", Kind::kApplication, 5, false, 2, "100.01", false, "XD3 D 100.01 g 2 1 0 2"},
      {"XD2", Kind::kUnit2, 3, true, 1, "", false, "XD2 +"},
      {"XD2", Kind::kUnit2, 4, false, 1, "", true, ""},
      {"XD5", Kind::kAny, 1, false, 1, "", false, "XD5 -"},
      {"XD5", Kind::kAny, 5, true, 3, "100.00", false, "XD5 S 100.00 g 2 1 -1 3"},
  };
  for (const auto& c : cases) {
    const auto line =
        CMD_XDWeight_C::Line(c.word, c.kind, Rounded(c.status, c.stable, c.valueKind), c.weight, "g", 1, false, 0);
    EXPECT_EQ(line.refused, c.refused) << c.expected;
    EXPECT_EQ(line.text, c.expected);
  }
}

TEST(XDWeightLine, ApprovalValue) {
  struct Case {
    bool approved;
    uint32_t kind;
    int32_t mode;
    int value;
  };
  const Case cases[] = {{false, 3, 2, -1},   {false, 6, 0, -1},    {false, 8, 5, -1},     {true, 3, 0, 0},
                        {false, 1, 1, -1},   {true, 1, 2, 1},      {true, 1, 5, 10},      {true, 1, 8, 100},
                        {true, 1, 11, 1000}, {true, 1, 14, 10000}, {true, 1, 17, 100000}, {true, 1, 3, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(CMD_XDWeight_C::ApprovalValue(c.approved, c.kind, c.mode), c.value) << c.kind << " " << c.mode;
  }
}

TEST_F(XDCommands, IdentityTexts) {
  EXPECT_EQ(Run("XD9"), std::make_pair(int{SecurityCore::CMD_REPLY_NONE}, std::string("XD9 A \"Balance\"\r\n")));
  EXPECT_EQ(Run("XD9", "1").first, SecurityCore::CMD_REPLY_ES);
  const auto xd10 = Run("XD10");
  EXPECT_EQ(xd10.second.rfind("XD10 A \"", 0), 0u) << xd10.second;
  EXPECT_EQ(Run("XD11"), std::make_pair(int{SecurityCore::CMD_REPLY_NONE}, std::string()));
}

TEST_F(XDCommands, ManufacturerTextDefaultsAndIsStored) {
  EXPECT_EQ(Run("XD6").second, "XD6 A \"QUORBEL PRALDE\"\r\n");
  EXPECT_EQ(Run("XD6", "\"ACME\"").first, SecurityCore::CMD_REPLY_A);
  EXPECT_EQ(Run("XD6").second, "XD6 A \"ACME\"\r\n");
  EXPECT_EQ(Run("XD6", "\"this text is far too long\"").first, SecurityCore::CMD_REPLY_L);
  EXPECT_EQ(Run("XP0332").first, -1) << "XP0332 is a platform command, not a business one";
}

TEST_F(XDCommands, FlagLivesInMemoryOnly) {
  EXPECT_EQ(Run("XD12").second, "XD12 A 0\r\n");
  EXPECT_EQ(Run("XD12", "1").first, SecurityCore::CMD_REPLY_A);
  EXPECT_EQ(Run("XD12").second, "XD12 A 1\r\n");
  EXPECT_EQ(Run("XD12", "x").first, SecurityCore::CMD_REPLY_L);
  EXPECT_EQ(Run("XD12", "2").first, SecurityCore::CMD_REPLY_L);
  EXPECT_EQ(Run("XD12").second, "XD12 A 1\r\n");
  EXPECT_EQ(Run("XD12", "0").first, SecurityCore::CMD_REPLY_A);
  EXPECT_EQ(Run("XD12").second, "XD12 A 0\r\n");
}

TEST_F(XDCommands, AdjustmentTriggersRefuseWritesAndBusyScreens) {
  for (const char* word : {"XD7", "XD8"}) {
    EXPECT_EQ(Run(word, "1").first, SecurityCore::CMD_REPLY_ES) << word;
    // Not in the work screen: the adjustment is not started.
    BalanceBusiness::UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);
    EXPECT_EQ(Run(word).first, SecurityCore::CMD_REPLY_I) << word;
  }
}

TEST_F(XDCommands, AdjustmentByHostSwitchedOffAnswersI) {
  auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
  ASSERT_TRUE(owner->SetUserDataAs<uint8_t>(61156, 0));
  owner->SetWorkScreenFlag(true);
  EXPECT_EQ(Run("XD7").first, SecurityCore::CMD_REPLY_I);
  EXPECT_EQ(Run("XD8").first, SecurityCore::CMD_REPLY_I);
  owner->SetWorkScreenFlag(false);
}
