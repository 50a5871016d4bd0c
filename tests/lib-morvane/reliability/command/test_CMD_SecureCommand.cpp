// The secure commands: service access codes, secure groups per connection, list replies.
#include <atomic>
#include <string>
#include <vector>

#include "CommandFixture.h"
#include "LogMessages.h"
#include "SecretScan.h"

namespace ReliabilityTest {
namespace {

using namespace SecurityCore;
using Lines_t = std::vector<std::string>;

using ASecureCommand = CommandManagerTest;

// One secure command: the word to send, the code that opens its group, the right the group gives
// to a connection, and the group for the access code functions.
struct Secure {
  const char* word;
  const char* code;
  uint16_t bit;
  CMD_CommandGroup_E group;
};

constexpr Secure kSecure[] = {
    {"XP0000", "6381", 2, CMD_GROUP_XP},  {"XM0000", "6382", 8, CMD_GROUP_XM}, {"XA0000", "6383", 4, CMD_GROUP_XA},
    {"XU0000", "6384", 16, CMD_GROUP_XU}, {"ZZ00", "6390", 32, CMD_GROUP_ZZ},
};

// Adds the parameters unchanged, so a trailing blank in a test reaches the command as typed.
std::string line(const Secure& secure, const std::string& parameters) {
  return std::string(secure.word) + " " + parameters;
}

// Goes through refusal, opening, opening again, closing and closing again for each secure word and
// state mask. The masks that contain right 1 must not contain a right from the table, or the
// checks for a closed group would find it open through the rights word.
TEST_F(ASecureCommand, OpensAndClosesItsGroupUnderEveryStateMask) {
  CMD_SetOperatingModeAccess(true);
  constexpr int kConnection = 2;
  for (const auto& secure : kSecure) {
    for (uint16_t mask : kStateMasks) {
      SCOPED_TRACE(std::string(secure.word) + " under mask " + std::to_string(mask));
      // Without the reset, rights left by the previous mask, and groups still open on the
      // connection, would carry over into this round.
      CMD_Reset_AccessRight();
      CMD_EnableAccessRight(mask);
      const Lines_t done{std::string(secure.word) + " A"};
      const Lines_t refused{"ES"};
      if ((mask & 1) == 0) {
        // The secure commands themselves need right 1.
        EXPECT_EQ(Lines(kConnection, line(secure, secure.code).c_str()), refused);
        EXPECT_EQ(CMD_GetConnectionAccessRight(kConnection), 0);
        continue;
      }
      // The code must match exactly: one more digit or even a trailing blank makes it wrong.
      EXPECT_EQ(Lines(kConnection, line(secure, std::string(secure.code) + "1").c_str()), refused);
      EXPECT_EQ(Lines(kConnection, line(secure, std::string(secure.code) + " ").c_str()), refused);
      EXPECT_EQ(Lines(kConnection, line(secure, "1234").c_str()), refused);
      EXPECT_EQ(Lines(kConnection, line(secure, "0").c_str()), refused) << "closing a closed group";
      EXPECT_FALSE(CMD_IsRightsAccessible(kConnection, secure.bit));
      // Three wrong codes lock the connection out for a while; a new connection may try at once.
      manager.ConnectionClosed(kConnection);

      EXPECT_EQ(Lines(kConnection, line(secure, secure.code).c_str()), done);
      // The connection's own word holds just the bit of the opened group, for instance 4 after
      // XA0000, and none of the rights from the state mask.
      EXPECT_EQ(CMD_GetConnectionAccessRight(kConnection), secure.bit);
      EXPECT_TRUE(CMD_IsRightsAccessible(kConnection, secure.bit));
      EXPECT_FALSE(CMD_IsRightsAccessible(secure.bit)) << "the rights word itself is not touched";
      EXPECT_EQ(Lines(kConnection, line(secure, secure.code).c_str()), done) << "opening an open group";

      EXPECT_EQ(Lines(kConnection, line(secure, "0").c_str()), done);
      EXPECT_EQ(CMD_GetConnectionAccessRight(kConnection), 0);
      // Closing works once. The second "0" finds the group closed and is refused, as it was before
      // the group had been opened.
      EXPECT_EQ(Lines(kConnection, line(secure, "0").c_str()), refused);
    }
  }
}

// The working mask alone is not enough: with neither of the two conditions met, even the right
// code gets ES, and so does the bare word that would ask for a list.
TEST_F(ASecureCommand, RefusesEverythingWithoutOperatingModeAccessOrServiceSoftware) {
  CMD_EnableAccessRight(kWorkingMask);
  for (const auto& secure : kSecure) {
    SCOPED_TRACE(secure.word);
    EXPECT_EQ(Lines(1, line(secure, secure.code).c_str()), Lines_t{"ES"});
    EXPECT_EQ(Lines(1, secure.word), Lines_t{"ES"});
  }
  EXPECT_EQ(CMD_GetConnectionAccessRight(1), 0);
}

// The connected service software can open groups without operating-mode access, but on an approved
// balance XP is excepted. The same connection therefore gets XM, right 8, and not XP, right 2.
TEST_F(ASecureCommand, KeepsXpClosedOnAnApprovedBalanceWithoutOperatingModeAccess) {
  CMD_EnableAccessRight(kWorkingMask);
  CMD_SetIsApprovedBalance(true);
  CMD_SetPiveConnected(true);
  CMD_SetPiveChannel(1);
  EXPECT_EQ(Lines(1, "XP0000 6381"), Lines_t{"ES"});
  EXPECT_FALSE(CMD_IsRightsAccessible(1, 2));
  EXPECT_EQ(Lines(1, "XM0000 6382"), Lines_t{"XM0000 A"});
  EXPECT_TRUE(CMD_IsRightsAccessible(1, 8));
  // With operating-mode access the approved balance no longer matters.
  CMD_SetOperatingModeAccess(true);
  EXPECT_EQ(Lines(1, "XP0000 6381"), Lines_t{"XP0000 A"});
}

// Every line but the last of a list carries B and the last carries A, so the host knows when the
// list is complete. The number is the level of the entry.
TEST_F(ASecureCommand, ListsTheOpenEntriesOfItsGroupByteExact) {
  CMD_SetOperatingModeAccess(true);
  CMD_EnableAccessRight(kWorkingMask);
  EXPECT_EQ(Lines(2, "XA0000"), Lines_t{"ES"}) << "a closed group has no list";
  EXPECT_EQ(Lines(2, "XA0000 6383"), Lines_t{"XA0000 A"});
  // Level 4 is never listed; XA0004 needs right 8. The secure entry has right 1.
  EXPECT_EQ(Lines(2, "XA0000"), (Lines_t{"XA0000 B 0 \"XA0000\"", "XA0000 B 0 \"XA0001\"", "XA0000 A 0 \"XA0002\""}));
  // Opening XM adds right 8 to this connection, which already has right 4. The next XA list
  // therefore gains XA0004, and the line of XA0002 changes from A to B because it is no longer the
  // last.
  EXPECT_EQ(Lines(2, "XM0000 6382"), Lines_t{"XM0000 A"});
  // Parameters made of blanks alone count as none, so this asks for the list instead of trying a
  // code.
  EXPECT_EQ(Lines(2, "XA0000   "), (Lines_t{"XA0000 B 0 \"XA0000\"", "XA0000 B 0 \"XA0001\"", "XA0000 B 0 \"XA0002\"",
                                            "XA0000 A 1 \"XA0004\""}));
  EXPECT_EQ(Lines(2, "XM0000"), (Lines_t{"XM0000 B 0 \"XM0000\"", "XM0000 B 0 \"XM0001\"", "XM0000 A 2 \"XM1070\""}));
  EXPECT_EQ(Lines(2, "XM0000 0"), Lines_t{"XM0000 A"});
  EXPECT_EQ(Lines(2, "XM0000"), Lines_t{"ES"});
}

// Right 4 is given without right 1 here. That drops the XA0000 entry from the list and leaves
// exactly two lines, one with B and one with A.
TEST_F(ASecureCommand, ListsTwoOpenEntriesAsLinesBAndA) {
  CMD_EnableAccessRight(4);
  EXPECT_EQ(Lines(1, "XA0001"), Lines_t{"XA0001 A"});  // a lookup makes a current entry
  // Called directly because the secure command that normally asks for the list would itself be
  // refused without right 1.
  manager.HandleListCommand(1, "XA0000", CMD_GROUP_XA, -1);
  EXPECT_EQ(channel.TakeLines(1), (Lines_t{"XA0000 B 0 \"XA0001\"", "XA0000 A 0 \"XA0002\""}));
}

TEST_F(ASecureCommand, LeavesTheLevelOutOfListsOfEntriesWithoutOne) {
  CMD_EnableAccessRight(kWorkingMask);
  EXPECT_EQ(Lines(1, "XD0"), Lines_t{"XD0 A"});
  // The reply lines start with the word passed in, XD, and not with the name of the current entry,
  // XD0.
  manager.HandleListCommand(1, "XD", CMD_GROUP_XD, 3);
  EXPECT_EQ(channel.TakeLines(1), (Lines_t{"XD B \"XD0\"", "XD A \"XD1\""}));
}

// The XD entries are open under this mask, so the refusal comes from the missing current entry and
// not from missing rights.
TEST_F(ASecureCommand, ListsNothingAfterAnUnknownWord) {
  CMD_EnableAccessRight(kWorkingMask);
  EXPECT_EQ(Lines(1, "FOO"), Lines_t{"ES"});  // the current entry is now none
  manager.HandleListCommand(1, "XD", CMD_GROUP_XD, -1);
  EXPECT_EQ(channel.TakeLines(1), Lines_t{"ES"});
}

TEST_F(ASecureCommand, OpensTheGroupOnlyForTheConnectionThatTypedTheCode) {
  CMD_SetOperatingModeAccess(true);
  CMD_EnableAccessRight(kWorkingMask);
  EXPECT_EQ(Lines(2, "XA0000 6383"), Lines_t{"XA0000 A"});
  EXPECT_EQ(Lines(2, "XA0001"), Lines_t{"XA0001 A"});

  EXPECT_EQ(Lines(5, "XA0001"), Lines_t{"ES"});
  EXPECT_EQ(Lines(5, "XA0000"), Lines_t{"ES"});
  // A connection can't close a group that another one opened; the attempt is refused and
  // connection 2 keeps its right.
  EXPECT_EQ(Lines(5, "XA0000 0"), Lines_t{"ES"});
  EXPECT_FALSE(CMD_IsRightsAccessible(5, 4));
  EXPECT_TRUE(CMD_IsRightsAccessible(2, 4));

  // Rights end with the connection, so the next peer that gets the same number has to type the
  // code itself.
  manager.ConnectionClosed(2);
  EXPECT_EQ(Lines(2, "XA0001"), Lines_t{"ES"});
  EXPECT_EQ(CMD_GetConnectionAccessRight(2), 0);
}

TEST_F(ASecureCommand, GroupsCloseWhenTheMainProgramResetsOrDisablesRights) {
  CMD_SetOperatingModeAccess(true);
  CMD_EnableAccessRight(kWorkingMask);
  EXPECT_EQ(Lines(2, "XM0000 6382"), Lines_t{"XM0000 A"});
  EXPECT_EQ(Lines(3, "XU0000 6384"), Lines_t{"XU0000 A"});
  // Disabling right 8 also takes it from the connection that opened XM with a code, while the
  // group with right 16 on connection 3 stays open.
  CMD_DisableAccessright(8);
  EXPECT_FALSE(CMD_IsRightsAccessible(2, 8));
  EXPECT_TRUE(CMD_IsRightsAccessible(3, 16));
  CMD_Reset_AccessRight();
  EXPECT_FALSE(CMD_IsRightsAccessible(3, 16));
  // Enabling the rights again does not bring back the groups opened before the reset; the code has
  // to be typed again.
  CMD_EnableAccessRight(kWorkingMask);
  EXPECT_EQ(Lines(3, "XU0001"), Lines_t{"ES"});
}

// Right 8 is in the shared rights word here, so the group is open without a code. Closing it on
// connection 4 removes the right from that word, and connection 6 loses XM too.
TEST_F(ASecureCommand, ClosesAGroupTheMainProgramGrantedToAll) {
  CMD_SetPiveConnected(true);
  CMD_SetPiveChannel(4);
  CMD_EnableAccessRight(kWorkingMask | 8);
  EXPECT_EQ(Lines(4, "XM0001"), Lines_t{"XM0001 A"});
  EXPECT_EQ(Lines(4, "XM0000 0"), Lines_t{"XM0000 A"});
  EXPECT_FALSE(CMD_IsRightsAccessible(8));
  EXPECT_EQ(Lines(6, "XM0001"), Lines_t{"ES"});
}

TEST_F(ASecureCommand, GivesTheServiceToolsAccessToItsOwnLineAlone) {
  CMD_EnableAccessRight(kWorkingMask);
  CMD_SetPiveConnected(true);
  CMD_SetPiveChannel(1);
  EXPECT_EQ(Lines(2, "XM0000 6382"), Lines_t{"ES"}) << "another host's line";
  EXPECT_FALSE(CMD_IsRightsAccessible(2, 8));
  EXPECT_EQ(Lines(1, "XM0000 6382"), Lines_t{"XM0000 A"});
  // The next peer on that connection is not the tool.
  manager.ConnectionClosed(1);
  EXPECT_FALSE(CMD_PiveConnected(1));
  EXPECT_EQ(Lines(1, "XU0000 6384"), Lines_t{"ES"});
  CMD_SetPiveChannel(-1);
  EXPECT_EQ(Lines(1, "XU0000 6384"), Lines_t{"ES"}) << "connected, but on no channel";
  // The channel is now -1, the same number as the one asked for, yet it must not match: -1 stands
  // for no channel.
  EXPECT_FALSE(CMD_PiveConnected(-1));
}

// A code is text of exactly four digits, which is why "0427" keeps its leading zero and "427" is
// refused. A refused value leaves the previous code in force, and a group without a secure
// command, such as XD, accepts none.
TEST_F(ASecureCommand, UsesTheConfiguredAccessCodes) {
  for (const auto& secure : kSecure) EXPECT_EQ(CMD_GetServiceAccessCode(secure.group), secure.code);
  EXPECT_EQ(CMD_GetServiceAccessCode(CMD_GROUP_STANDARD), "");

  TestSupport::RegisterAccessCode("0427");
  ASSERT_TRUE(CMD_SetServiceAccessCode(CMD_GROUP_XP, "0427"));
  EXPECT_EQ(CMD_GetServiceAccessCode(CMD_GROUP_XP), "0427");
  for (const char* bad : {"", "427", "04270", "04a7", " 427", "-427"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(CMD_SetServiceAccessCode(CMD_GROUP_XP, bad));
  }
  EXPECT_FALSE(CMD_SetServiceAccessCode(CMD_GROUP_XP, nullptr));
  EXPECT_FALSE(CMD_SetServiceAccessCode(CMD_GROUP_XD, "1234"));
  EXPECT_EQ(CMD_GetServiceAccessCode(CMD_GROUP_XP), "0427");

  CMD_SetOperatingModeAccess(true);
  CMD_EnableAccessRight(kWorkingMask);
  // The replaced code stops working at once. This is one wrong code on connection 1, still below
  // the three that start a lock-out, so the next line is not delayed.
  EXPECT_EQ(Lines(1, "XP0000 6381"), Lines_t{"ES"});
  EXPECT_EQ(Lines(1, "XP0000 0427"), Lines_t{"XP0000 A"});
  EXPECT_EQ(Lines(1, "XM0000 6382"), Lines_t{"XM0000 A"}) << "other groups keep their codes";

  CMD_ResetServiceAccessCodes();
  EXPECT_EQ(CMD_GetServiceAccessCode(CMD_GROUP_XP), "6381");
}

// Covers a right code, a wrong one, one with a character too many, and lines on other connection
// numbers, since each may take a different path to a log message.
TEST_F(ASecureCommand, NeverLogsItsParameters) {
  CMD_SetOperatingModeAccess(true);
  CMD_EnableAccessRight(kWorkingMask);
  ::testing::internal::CaptureStdout();
  (void)Lines(1, "XP0000 6381");
  (void)Lines(1, "XP0000 9876");
  (void)Lines(1, "XP0000 6381x");
  (void)Lines(12, "XP0000 6381");
  (void)Lines(-1, "XM0000 6382");
  const std::string log = ::testing::internal::GetCapturedStdout();
  const std::string messages = TestSupport::LogMessages(log);
  for (const char* secret : {"6381", "9876", "6382"}) EXPECT_EQ(messages.find(secret), std::string::npos) << log;
}

}  // namespace
}  // namespace ReliabilityTest

namespace ReliabilityTest {
namespace {

// The time stands still until a test moves it, so waits can be checked to the millisecond without
// sleeping. It is not set back between tests; they only add to it and rely on differences.
std::atomic<int64_t> g_nowMs{1000000};
int64_t fakeNow() { return g_nowMs.load(); }

// Runs the command manager on the fake clock, with operating-mode access and the working mask set
// so that a refusal comes from the code or the wait. The clock is removed before the base fixture
// tears down.
class ACodeLockout : public CommandManagerTest {
 protected:
  void SetUp() override {
    CommandManagerTest::SetUp();
    manager.InstallLockoutClock(&fakeNow);
    CMD_SetOperatingModeAccess(true);
    CMD_EnableAccessRight(kWorkingMask);
  }
  void TearDown() override {
    manager.InstallLockoutClock(nullptr);
    CommandManagerTest::TearDown();
  }
};

// The third wrong code starts a wait of 1 s, and each further one doubles it. A code sent during a
// wait is refused even if right, but neither counts as wrong nor prolongs the wait: after the
// refused tries at 0 and 999 ms, the wrong code at 1000 ms is the fourth and costs 2 s.
TEST_F(ACodeLockout, DelaysCodesAfterThreeWrongOnesDoublingPerConnection) {
  struct Step {
    int64_t advanceMs;  // before the line
    int connection;
    const char* line;  // nullptr: the connection closes
    const char* reply;
    // True just for the wrong codes that start a wait; a line refused while waiting must not log
    // the lock-out again.
    bool lockoutLogged;
  };
  const Step steps[] = {
      {0, 3, "XP0000 1111", "ES", false},
      {0, 3, "XP0000 2222", "ES", false},
      {0, 3, "XP0000 3333", "ES", true},  // third wrong code: 1 s
      {0, 3, "XP0000 6381", "ES", false},
      {0, 4, "XP0000 6381", "XP0000 A", false},  // another connection is not delayed
      {999, 3, "XP0000 6381", "ES", false},
      {1, 3, "XP0000 4444", "ES", true},  // fourth: 2 s
      {1999, 3, "XP0000 6381", "ES", false},
      {1, 3, "XP0000 5555", "ES", true},  // fifth: 4 s
      {3999, 3, "XP0000 6381", "ES", false},
      {1, 3, "XP0000 6381", "XP0000 A", false},  // a right code starts the count again
      {0, 3, "XP0000 1111", "ES", false},
      {0, 3, "XP0000 2222", "ES", false},
      {0, 3, "XP0000 3333", "ES", true},
      {0, 3, "XM0000 6382", "ES", false},  // every secure word waits
      {0, 3, nullptr, "", false},          // closing ends the lock-out
      {0, 3, "XM0000 6382", "XM0000 A", false},
  };
  int index = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE("step " + std::to_string(index++) + ": " + (step.line ? step.line : "close"));
    g_nowMs += step.advanceMs;
    if (step.line == nullptr) {
      manager.ConnectionClosed(step.connection);
      continue;
    }
    // Capturing around a single line ties the message to the step that caused it.
    testing::internal::CaptureStdout();
    const Lines_t replies = Lines(step.connection, step.line);
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_EQ(replies, Lines_t{step.reply});
    EXPECT_EQ(console.find("locked for") != std::string::npos, step.lockoutLogged) << console;
    // Position 7 skips a word of six characters and the blank, so "XP0000 1111" leaves "1111". A
    // step with a shorter word such as ZZ00 would need another position.
    EXPECT_EQ(TestSupport::LogMessages(console).find(std::string(step.line).substr(7)), std::string::npos)
        << "the code is logged: " << console;
  }
}

// Doubling from 1 s at the third wrong code gives 256 s at the eleventh; the twelfth would give
// 512 s and is held at 300 s. Thirty rounds go far beyond that point, so a missing cap or an
// overflow would show.
TEST_F(ACodeLockout, WaitIsCappedAtFiveMinutes) {
  for (int i = 0; i < 30; ++i) {
    // Each wrong code is tried as soon as the previous wait is over.
    g_nowMs += 300000;
    testing::internal::CaptureStdout();
    EXPECT_EQ(Lines(5, "XU0000 0000"), Lines_t{"ES"});
    (void)testing::internal::GetCapturedStdout();
  }
  // One millisecond before the end of the last wait the right code is still refused. That try must
  // not start a new wait, or the next line would fail.
  g_nowMs += 299999;
  EXPECT_EQ(Lines(5, "XU0000 6384"), Lines_t{"ES"});
  g_nowMs += 1;
  EXPECT_EQ(Lines(5, "XU0000 6384"), Lines_t{"XU0000 A"});
}

}  // namespace
}  // namespace ReliabilityTest
