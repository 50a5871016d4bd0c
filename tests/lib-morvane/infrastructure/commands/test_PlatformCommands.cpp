// The platform's command factory, the common command manager's dispatch and the
// parameter commands against a storage that refuses every read and write.

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "command/CMD_AccessRight.h"
#include "command/CMD_ChannelManager.h"
#include "command/CMD_CommandList.h"
#include "command/CMD_CommandMngr.h"
#include "command/CMD_CommonCommandMngr.h"
#include "command/CMD_CommonCommandProvider.h"
#include "command/CMD_ParameterCommands.h"

namespace {

using namespace SecurityCore;

// Collects what commands send so that tests can compare it. Both data calls land in one list
// without the connection number or a line end, so a test cannot tell them apart, and remote
// commands are dropped.
class RecordingChannel final : public CMD_ChannelManager_I {
 public:
  void SendRemoteCommand(int, const std::string&, const std::string&) override {}
  void SendCommandData(int, const std::string& text) override { Add(text); }
  void SendCommandDataAndEOL(int, const std::string& text) override { Add(text); }
  // Hands over the lines and empties the list in one locked step, so each check sees only what was
  // sent since the previous call.
  std::vector<std::string> Take() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::exchange(m_lines, {});
  }

 private:
  void Add(const std::string& text) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.push_back(text);
  }
  std::mutex m_mutex;
  std::vector<std::string> m_lines;
};

TEST(CommonCommandProvider, CreatesTheWordsThatHaveAClassAndNothingElse) {
  PlatformCore::CMD_CommonCommandProvider_C provider;
  const std::vector<std::string> withClass = {
      "I0",     "I5",     "I11",    "I26",    "I45",    "I46",    "I68",    "I70",    "XD0",    "XD1",    "S",
      "SI",     "SIR",    "SR",     "SU",     "SIU",    "SIRU",   "SNR",    "SNRU",   "SRU",    "SXIR",   "SUM",
      "SIUM",   "ST",     "UPD",    "Z",      "ZI",     "T",      "TA",     "TI",     "XM0002", "XM0007", "XM0008",
      "XM0021", "XM1015", "XM1016", "XM1021", "XM1022", "XM1039", "XM1040", "XM1062", "XM1063", "XM1080", "XM1081",
      "XM1113", "XP0301", "XP0302", "XP0303", "XP0304", "XP0306", "XP0314", "XP0318", "XP0319", "XP0322", "XP0332",
      "XP0358", "XP0366", "XP0375", "XP0378", "XP0379", "XP0381", "XP0382", "XP0384", "XP0385", "XP0386", "XP0387",
      "XP0391", "XP0908", "XP0930", "XP0936", "XP0942", "XP0945", "XP0946", "XP0957", "XP0969", "XP3109", "XA1009"};
  for (const auto& word : withClass) {
    auto command = provider.CreateCommand(word.c_str());
    ASSERT_NE(command, nullptr) << word;
    // Guards against a word being mapped to the wrong class, which a check for null alone would
    // miss.
    EXPECT_STREQ(command->GetCommandName(), word.c_str());
  }
  // Platform words of the list without a class, and words of other handlers.
  for (const char* word :
       {"XM0010", "XM0011", "XM0013", "XP0394", "XU0004", "ZZ01", "ZZ20", "I64", "I67", "C", "s", "XD2", ""}) {
    // Words match in full and by case: "s" gives nothing although "S" has a class.
    EXPECT_EQ(provider.CreateCommand(word), nullptr) << word;
  }
  EXPECT_EQ(provider.CreateCommand(nullptr), nullptr);
}

TEST(CommonCommandMngr, RefusesConnectionsBeyondElevenAndUnknownWordsAndListsEachWordOnce) {
  RecordingChannel channel;
  // Both managers are singletons and outlive this test, so the steps at the end undo what is set
  // here.
  auto* core = CMD_CommandMngr_C::Instance();
  core->Init();
  core->InstallCommandChannelHandler(&channel);
  auto* manager = PlatformCore::CMD_CommonCommandMngr_C::Instance();
  manager->Init();
  // Connection 12 is above the range, -1 is below it, and 3 is valid but carries an unknown word.
  // All three give the same reply.
  EXPECT_EQ(manager->ProcessCommandEvent(12, "XD1", ""), CMD_REPLY_ES);
  EXPECT_EQ(manager->ProcessCommandEvent(-1, "XD1", ""), CMD_REPLY_ES);
  EXPECT_EQ(manager->ProcessCommandEvent(3, "XU0004", ""), CMD_REPLY_ES);
  // A second start-up in the same process does not add the list again.
  manager->Release();
  manager->Init();
  CMD_EnableAccessRight(0x341);
  (void)core->ProcessCommand(3, "XD0");
  // One line for each listed word. Entries added twice by the second Init would raise the count
  // above 13.
  EXPECT_EQ(channel.Take().size(), 13u);
  (void)core->ProcessCommand(3, "XD1");
  EXPECT_EQ(channel.Take(), std::vector<std::string>{"XD1 A \"3.08\""});
  manager->Release();
  // The channel is a local object, so the singleton must let go of it before the test returns.
  core->InstallCommandChannelHandler(nullptr);
  CMD_Reset_AccessRight();
}

class RefusingStorage : public testing::Test {
 protected:
  // The storage is never initialised here: every read and write fails.
  void SetUp() override { CMD_CommandMngr_C::Instance()->InstallCommandChannelHandler(&channel); }
  // The channel is destroyed with the fixture, while the command manager lives on and would keep a
  // dangling pointer.
  void TearDown() override { CMD_CommandMngr_C::Instance()->InstallCommandChannelHandler(nullptr); }
  RecordingChannel channel;
};

TEST_F(RefusingStorage, AWriteTheStoreRefusesAnswersIAndReadsFollowTheirRules) {
  PlatformCore::CMD_XM1022_C write;
  EXPECT_EQ(write.Process(2, "1"), CMD_REPLY_I);
  PlatformCore::CMD_XM1022_C bad;
  // The value 2 is refused with L and not I, so the parameter's value decides the reply before the
  // failing store does.
  EXPECT_EQ(bad.Process(2, "2"), CMD_REPLY_L);
  PlatformCore::CMD_XP0304_C serial;
  EXPECT_EQ(serial.Process(2, "\"SN1\""), CMD_REPLY_I);
  // Without a storage nothing is stored: the defaults.
  PlatformCore::CMD_XM1022_C query;
  // A query sends its answer through the channel, so there is no further reply to return.
  EXPECT_EQ(query.Process(2, ""), CMD_REPLY_NONE);
  PlatformCore::CMD_XP0969_C digits;
  EXPECT_EQ(digits.Process(2, ""), CMD_REPLY_NONE);
  PlatformCore::CMD_XP0930_C state;
  EXPECT_EQ(state.Process(2, ""), CMD_REPLY_NONE);
  EXPECT_EQ(channel.Take(), (std::vector<std::string>{"XM1022 A 0", "XP0969 A  000", "XP0930 A 0"}));
}

}  // namespace
