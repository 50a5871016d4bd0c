// The dispatcher of received KVEL lines and the manager's reply functions.
#include <string>
#include <vector>

#include "CommandFixture.h"

namespace ReliabilityTest {
namespace {

using namespace SecurityCore;
using Lines_t = std::vector<std::string>;

using ADispatcher = CommandManagerTest;

struct LineRow {
  const char* what;
  uint16_t rights;
  const char* line;
  int result;
  Lines_t replies;
};

TEST_F(ADispatcher, AnswersEachLineAsTheTableSays) {
  const LineRow rows[] = {
      {"rights 0 keeps even unknown words silent", 0, "FOO", 1, {}},
      {"rights 0 keeps known words silent", 0, "S", 1, {}},
      {"a 13-character word is dropped", kWorkingMask, "ABCDEFGHIJKLM", 0, {}},
      {"a 13-character word with parameters too", kWorkingMask, "ABCDEFGHIJKLM 1", 0, {}},
      {"a 12-character word is looked up", kWorkingMask, "ABCDEFGHIJKL", 1, {"ABCDEFGHIJKL A"}},
      {"blanks only", kWorkingMask, "   ", 0, {"ES"}},
      {"the empty line", kWorkingMask, "", 0, {"ES"}},
      {"an unknown word", kWorkingMask, "FOO 1", 0, {"ES"}},
      {"words are case-sensitive", kWorkingMask, "s", 0, {"ES"}},
      {"leading blanks are skipped", kWorkingMask, "   S", 1, {"S A"}},
      {"a closed command", 577, "Z", 1, {"ES"}},
      {"an open command", 256, "Z", 1, {"Z A"}},
      {"a common command replying itself", kWorkingMask, "ECHO  a b ", 1, {"ECHO A \"a b \""}},
      {"an unknown kind is common", kWorkingMask, "ODD", 1, {"ODD A"}},
      {"a business command", kWorkingMask, "K 3", 1, {"K A"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    CMD_Reset_AccessRight();
    CMD_EnableAccessRight(row.rights);
    int result = -1;
    EXPECT_EQ(Lines(3, row.line, &result), row.replies);
    EXPECT_EQ(result, row.result);
  }
}

TEST_F(ADispatcher, TurnsReplyCodesIntoReplyLines) {
  const struct {
    const char* line;
    Lines_t replies;
  } rows[] = {
      {"RC 0", {}},         {"RC 1", {"RC A"}},   {"RC 2", {"RC B"}}, {"RC 3", {"RC C"}}, {"RC 4", {"RC E"}},
      {"RC 5", {"RC E 1"}}, {"RC 6", {"RC E 2"}}, {"RC 7", {"RC I"}}, {"RC 8", {"RC L"}}, {"RC 9", {"RC R"}},
      {"RC 10", {"S I"}},   {"RC 11", {"S L"}},   {"RC 12", {"ES"}},  {"RC 13", {}},      {"RC -1", {}},
  };
  CMD_EnableAccessRight(kWorkingMask);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    int result = -1;
    EXPECT_EQ(Lines(4, row.line, &result), row.replies);
    EXPECT_EQ(result, 1);
  }
}

TEST_F(ADispatcher, PassesParametersWithoutLeadingBlanks) {
  CMD_EnableAccessRight(kWorkingMask);
  (void)Lines(2, "  RC    7  x");
  ASSERT_EQ(common.calls.size(), 1u);
  EXPECT_EQ(common.calls[0], (Call{2, "RC", "7  x"}));
}

TEST_F(ADispatcher, AnswersElForAClosedCommandInStandby) {
  CMD_EnableAccessRight(577);
  common.standby = true;
  EXPECT_EQ(Lines(1, "Z"), Lines_t{"EL"});
  EXPECT_TRUE(common.calls.empty());
}

TEST_F(ADispatcher, OffersEveryLineToTheBeforeHookFirst) {
  CMD_EnableAccessRight(kWorkingMask);
  user.before = [](const char* line) { return std::string(line).rfind("S", 0) == 0; };
  int result = -1;
  EXPECT_EQ(Lines(1, "S", &result), Lines_t{});
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Lines(1, "FOO"), Lines_t{"ES"});
  EXPECT_EQ(user.beforeLines, (std::vector<std::string>{"S", "FOO"}));
  EXPECT_TRUE(common.calls.empty());
}

TEST_F(ADispatcher, OffersUnknownWordsToTheAfterHook) {
  CMD_EnableAccessRight(kWorkingMask);
  user.after = true;
  int result = -1;
  EXPECT_EQ(Lines(1, " FOO 12", &result), Lines_t{});
  EXPECT_EQ(result, 1);
  EXPECT_EQ(user.afterLines, std::vector<std::string>{" FOO 12"});
}

TEST_F(ADispatcher, PassesModuleCommandsOnUnchanged) {
  CMD_EnableAccessRight(kWorkingMask);
  const struct {
    const char* line;
    const char* sent;
  } rows[] = {{"D ABC", "D ABC"}, {"D", "D"}, {"D   ABC  x", "D ABC  x"}, {"D  ", "D"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(manager.ProcessCommand(6, row.line, CMD_COMMANDSET_KVEL), 1);
    EXPECT_EQ(channel.Take(), (std::vector<Sent>{{Sent::Remote, 6, "D", row.sent}}));
  }
  EXPECT_TRUE(user.calls.empty());
}

TEST_F(ADispatcher, HandsModuleCommandsWithFollowUpToTheBusinessLayer) {
  CMD_EnableAccessRight(kWorkingMask);
  user.code = CMD_REPLY_B;
  EXPECT_EQ(manager.ProcessCommand(6, "DW 7", CMD_COMMANDSET_KVEL), 1);
  EXPECT_EQ(channel.Take(), (std::vector<Sent>{{Sent::Remote, 6, "DW", "DW 7"}, {Sent::DataEOL, 6, "", "DW B"}}));
  EXPECT_EQ(user.calls, std::vector<Call>{(Call{6, "DW", "7"})});
}

TEST_F(ADispatcher, AnswersEsWhileTheHandlersAreMissing) {
  CMD_EnableAccessRight(kWorkingMask);
  manager.InstallCommonCommandHandler(nullptr);
  manager.InstallUserCommandHandler(nullptr);
  EXPECT_EQ(Lines(1, "S"), Lines_t{"ES"});
  EXPECT_EQ(Lines(1, "K"), Lines_t{"ES"});
  EXPECT_EQ(manager.ProcessCommand(1, "DW 1", CMD_COMMANDSET_KVEL), 1);
  EXPECT_EQ(channel.Take(), (std::vector<Sent>{{Sent::Remote, 1, "DW", "DW 1"}})) << "sent on, no follow-up";
  EXPECT_FALSE(manager.getLevelingStates());
  user.outOfLevel = true;
  manager.InstallUserCommandHandler(&user);
  EXPECT_TRUE(manager.getLevelingStates());
}

TEST_F(ADispatcher, IgnoresOtherCommandSets) {
  CMD_EnableAccessRight(kWorkingMask);
  EXPECT_EQ(manager.ProcessCommand(1, "S", static_cast<CMD_CommandSet_E>(1)), 0);
  EXPECT_TRUE(channel.Take().empty());
  EXPECT_EQ(manager.ProcessCommand(1, nullptr, CMD_COMMANDSET_KVEL), 0);
}

TEST_F(ADispatcher, RefusesConnectionIdsOutsideTheTwelve) {
  CMD_EnableAccessRight(kWorkingMask);
  for (int connection : {-1, -100, 12, 1000}) {
    SCOPED_TRACE(connection);
    EXPECT_EQ(manager.ProcessCommand(connection, "S", CMD_COMMANDSET_KVEL), 0);
    EXPECT_EQ(manager.ProcessSecuretCommand(connection, "XP0000", "6381"), CMD_REPLY_ES);
    manager.ReplyCommandStringWithEOL(connection, "x");
    manager.ReplyCommandStatusWithEOL(connection, "S", 'A');
    manager.HandleListCommand(connection, "XA0000", CMD_GROUP_XA, -1);
    manager.ConnectionClosed(connection);
    EXPECT_FALSE(CMD_IsRightsAccessible(connection, kWorkingMask));
  }
  EXPECT_TRUE(common.calls.empty());
  EXPECT_TRUE(channel.Take().empty());
  EXPECT_EQ(Lines(11, "S"), Lines_t{"S A"});
  EXPECT_EQ(Lines(0, "S"), Lines_t{"S A"});
}

TEST_F(ADispatcher, FindsEntriesByTheirExactName) {
  const CMD_CommandEntry* entry = manager.FindCommandEntryByName("XM1070");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->group, CMD_GROUP_XM);
  EXPECT_EQ(entry->level, 2);
  EXPECT_EQ(manager.FindCommandEntryByName("XM107"), nullptr);
  EXPECT_EQ(manager.FindCommandEntryByName(nullptr), nullptr);
  // The entry stays put while the list grows.
  for (int i = 0; i < 200; ++i) manager.AddOneCommandInList({0, CMD_GROUP_STANDARD, CMD_KIND_COMMON, 1, "FILL"});
  EXPECT_EQ(manager.FindCommandEntryByName("XM1070"), entry);
  EXPECT_STREQ(entry->name, "XM1070");
}

TEST_F(ADispatcher, ChecksGroupLevelAndRightOfAnEntry) {
  const CMD_CommandEntry* entry = manager.FindCommandEntryByName("XM1070");
  CMD_EnableAccessRight(8);
  EXPECT_TRUE(manager.IsValidCommand(entry, -1, -1));
  EXPECT_TRUE(manager.IsValidCommand(entry, CMD_GROUP_XM, 2));
  EXPECT_FALSE(manager.IsValidCommand(entry, CMD_GROUP_XA, -1));
  EXPECT_FALSE(manager.IsValidCommand(entry, -1, 1));
  EXPECT_FALSE(manager.IsValidCommand(nullptr, -1, -1));
  CMD_DisableAccessright(8);
  EXPECT_FALSE(manager.IsValidCommand(entry, -1, -1));
}

using TheReplyFunctions = CommandManagerTest;

TEST_F(TheReplyFunctions, BuildAndSendByteExact) {
  const struct {
    const char* what;
    std::function<void(CMD_CommandMngr_C&)> build;
    std::vector<Sent> sent;
  } rows[] = {
      {"pieces then EOL",
       [](auto& m) {
         m.ReplyCommandStatus(5, "SIR", 'S');
         m.ReplyCommandSpaceString(5, "12.5");
         m.ReplyCommandQuotedString(5, "g");
         m.ReplyCommandString(5, "!");
         m.ReplyCommandEOL(5);
       },
       {{Sent::DataEOL, 5, "", "SIR S 12.5\"g\"!"}}},
      {"status space",
       [](auto& m) {
         m.ReplyCommandStatusSpace(5, "I4", 'A');
         m.ReplyCommandStringWithEOL(5, "\"B123\"");
       },
       {{Sent::DataEOL, 5, "", "I4 A \"B123\""}}},
      {"status replaces what was there",
       [](auto& m) {
         m.ReplyCommandString(5, "junk");
         m.ReplyCommandStatusWithEOL(5, "Z", 'A');
       },
       {{Sent::DataEOL, 5, "", "Z A"}}},
      {"space string with EOL",
       [](auto& m) {
         m.ReplyCommandString(5, "S S");
         m.ReplyCommandSpaceStringWithEOL(5, "100.00 g");
       },
       {{Sent::DataEOL, 5, "", "S S 100.00 g"}}},
      {"status, space, text",
       [](auto& m) { m.ReplyCommandStatusSpaceStringWithEOL(5, "I2", 'A', "x y"); },
       {{Sent::DataEOL, 5, "", "I2 A x y"}}},
      {"status, space, quoted text",
       [](auto& m) { m.ReplyCommandStatusSpaceQStringWithEOL(5, "I2", 'A', "x y"); },
       {{Sent::DataEOL, 5, "", "I2 A \"x y\""}}},
      {"without EOL",
       [](auto& m) {
         m.ReplyCommandString(5, "ab");
         m.ReplyCommandStringWithoutEOL(5, "cd");
         m.ReplyCommandStringWithEOL(5, "");
       },
       {{Sent::Data, 5, "", "abcd"}, {Sent::DataEOL, 5, "", ""}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    row.build(manager);
    EXPECT_EQ(channel.Take(), row.sent);
  }
}

TEST_F(TheReplyFunctions, KeepOneBufferPerConnection) {
  manager.ReplyCommandString(1, "one");
  manager.ReplyCommandString(2, "two");
  manager.ReplyCommandEOL(2);
  manager.ReplyCommandEOL(1);
  EXPECT_EQ(channel.Take(), (std::vector<Sent>{{Sent::DataEOL, 2, "", "two"}, {Sent::DataEOL, 1, "", "one"}}));
}

TEST_F(TheReplyFunctions, ClearTheBufferWithoutAChannel) {
  manager.InstallCommandChannelHandler(nullptr);
  manager.ReplyCommandStringWithEOL(7, "lost");
  manager.InstallCommandChannelHandler(&channel);
  manager.ReplyCommandStringWithEOL(7, "kept");
  EXPECT_EQ(channel.TakeLines(7), Lines_t{"kept"});
}

TEST_F(TheReplyFunctions, CutAnOverLongReplyAndLogItWithoutItsText) {
  const std::string text(300, 'a');
  ::testing::internal::CaptureStdout();
  manager.ReplyCommandString(9, "b");
  manager.ReplyCommandString(9, text.c_str());
  manager.ReplyCommandString(9, "more");
  manager.ReplyCommandEOL(9);
  const std::string log = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(channel.TakeLines(9), Lines_t{"b" + std::string(254, 'a')});
  EXPECT_NE(log.find("too long"), std::string::npos) << log;
  EXPECT_EQ(log.find("aaaa"), std::string::npos) << log;

  // One call that overflows, then a fresh reply at full length.
  manager.ReplyCommandStatusSpaceQStringWithEOL(9, "I2", 'A', text.c_str());
  manager.ReplyCommandStringWithEOL(9, std::string(255, 'c').c_str());
  EXPECT_EQ(channel.TakeLines(9), (Lines_t{"I2 A \"" + std::string(249, 'a'), std::string(255, 'c')}));
}

TEST_F(TheReplyFunctions, AreClearedWhenTheConnectionCloses) {
  manager.ReplyCommandString(4, "half a reply");
  manager.ConnectionClosed(4);
  manager.ReplyCommandStringWithEOL(4, "new");
  EXPECT_EQ(channel.TakeLines(4), Lines_t{"new"});
}

TEST_F(TheReplyFunctions, TakeNullTextsAsEmpty) {
  manager.ReplyCommandString(3, nullptr);
  manager.ReplyCommandStatusSpaceQStringWithEOL(3, nullptr, 'A', nullptr);
  EXPECT_EQ(channel.TakeLines(3), Lines_t{" A \"\""});
}

}  // namespace
}  // namespace ReliabilityTest
