// The secure commands: service access codes, secure groups per connection, list replies.
#include <string>
#include <vector>

#include "CommandFixture.h"

namespace ReliabilityTest {
namespace {

using namespace SecurityCore;
using Lines_t = std::vector<std::string>;

using ASecureCommand = CommandManagerTest;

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

std::string line(const Secure& secure, const std::string& parameters) {
  return std::string(secure.word) + " " + parameters;
}

TEST_F(ASecureCommand, OpensAndClosesItsGroupUnderEveryStateMask) {
  CMD_SetOperatingModeAccess(true);
  constexpr int kConnection = 2;
  for (const auto& secure : kSecure) {
    for (uint16_t mask : kStateMasks) {
      SCOPED_TRACE(std::string(secure.word) + " under mask " + std::to_string(mask));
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
      EXPECT_EQ(Lines(kConnection, line(secure, std::string(secure.code) + "1").c_str()), refused);
      EXPECT_EQ(Lines(kConnection, line(secure, std::string(secure.code) + " ").c_str()), refused);
      EXPECT_EQ(Lines(kConnection, line(secure, "1234").c_str()), refused);
      EXPECT_EQ(Lines(kConnection, line(secure, "0").c_str()), refused) << "closing a closed group";
      EXPECT_FALSE(CMD_IsRightsAccessible(kConnection, secure.bit));

      EXPECT_EQ(Lines(kConnection, line(secure, secure.code).c_str()), done);
      EXPECT_EQ(CMD_GetConnectionAccessRight(kConnection), secure.bit);
      EXPECT_TRUE(CMD_IsRightsAccessible(kConnection, secure.bit));
      EXPECT_FALSE(CMD_IsRightsAccessible(secure.bit)) << "the rights word itself is not touched";
      EXPECT_EQ(Lines(kConnection, line(secure, secure.code).c_str()), done) << "opening an open group";

      EXPECT_EQ(Lines(kConnection, line(secure, "0").c_str()), done);
      EXPECT_EQ(CMD_GetConnectionAccessRight(kConnection), 0);
      EXPECT_EQ(Lines(kConnection, line(secure, "0").c_str()), refused);
    }
  }
}

TEST_F(ASecureCommand, RefusesEverythingWithoutOperatingModeAccessOrServiceSoftware) {
  CMD_EnableAccessRight(kWorkingMask);
  for (const auto& secure : kSecure) {
    SCOPED_TRACE(secure.word);
    EXPECT_EQ(Lines(1, line(secure, secure.code).c_str()), Lines_t{"ES"});
    EXPECT_EQ(Lines(1, secure.word), Lines_t{"ES"});
  }
  EXPECT_EQ(CMD_GetConnectionAccessRight(1), 0);
}

TEST_F(ASecureCommand, KeepsXpClosedOnAnApprovedBalanceWithoutOperatingModeAccess) {
  CMD_EnableAccessRight(kWorkingMask);
  CMD_SetIsApprovedBalance(true);
  CMD_SetPiveConnected(true);
  EXPECT_EQ(Lines(1, "XP0000 6381"), Lines_t{"ES"});
  EXPECT_FALSE(CMD_IsRightsAccessible(1, 2));
  EXPECT_EQ(Lines(1, "XM0000 6382"), Lines_t{"XM0000 A"});
  EXPECT_TRUE(CMD_IsRightsAccessible(1, 8));
  // With operating-mode access the approved balance no longer matters.
  CMD_SetOperatingModeAccess(true);
  EXPECT_EQ(Lines(1, "XP0000 6381"), Lines_t{"XP0000 A"});
}

TEST_F(ASecureCommand, ListsTheOpenEntriesOfItsGroupByteExact) {
  CMD_SetOperatingModeAccess(true);
  CMD_EnableAccessRight(kWorkingMask);
  EXPECT_EQ(Lines(2, "XA0000"), Lines_t{"ES"}) << "a closed group has no list";
  EXPECT_EQ(Lines(2, "XA0000 6383"), Lines_t{"XA0000 A"});
  // Level 4 is never listed; XA0004 needs right 8. The secure entry has right 1.
  EXPECT_EQ(Lines(2, "XA0000"), (Lines_t{"XA0000 B 0 \"XA0000\"", "XA0000 B 0 \"XA0001\"", "XA0000 A 0 \"XA0002\""}));
  EXPECT_EQ(Lines(2, "XM0000 6382"), Lines_t{"XM0000 A"});
  EXPECT_EQ(Lines(2, "XA0000   "), (Lines_t{"XA0000 B 0 \"XA0000\"", "XA0000 B 0 \"XA0001\"", "XA0000 B 0 \"XA0002\"",
                                            "XA0000 A 1 \"XA0004\""}));
  EXPECT_EQ(Lines(2, "XM0000"), (Lines_t{"XM0000 B 0 \"XM0000\"", "XM0000 B 0 \"XM0001\"", "XM0000 A 2 \"XM1070\""}));
  EXPECT_EQ(Lines(2, "XM0000 0"), Lines_t{"XM0000 A"});
  EXPECT_EQ(Lines(2, "XM0000"), Lines_t{"ES"});
}

TEST_F(ASecureCommand, ListsTwoOpenEntriesAsLinesBAndA) {
  CMD_EnableAccessRight(4);
  EXPECT_EQ(Lines(1, "XA0001"), Lines_t{"XA0001 A"});  // a lookup makes a current entry
  manager.HandleListCommand(1, "XA0000", CMD_GROUP_XA, -1);
  EXPECT_EQ(channel.TakeLines(1), (Lines_t{"XA0000 B 0 \"XA0001\"", "XA0000 A 0 \"XA0002\""}));
}

TEST_F(ASecureCommand, LeavesTheLevelOutOfListsOfEntriesWithoutOne) {
  CMD_EnableAccessRight(kWorkingMask);
  EXPECT_EQ(Lines(1, "XD0"), Lines_t{"XD0 A"});
  manager.HandleListCommand(1, "XD", CMD_GROUP_XD, 3);
  EXPECT_EQ(channel.TakeLines(1), (Lines_t{"XD B \"XD0\"", "XD A \"XD1\""}));
}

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
  EXPECT_EQ(Lines(5, "XA0000 0"), Lines_t{"ES"});
  EXPECT_FALSE(CMD_IsRightsAccessible(5, 4));
  EXPECT_TRUE(CMD_IsRightsAccessible(2, 4));

  manager.ConnectionClosed(2);
  EXPECT_EQ(Lines(2, "XA0001"), Lines_t{"ES"});
  EXPECT_EQ(CMD_GetConnectionAccessRight(2), 0);
}

TEST_F(ASecureCommand, GroupsCloseWhenTheMainProgramResetsOrDisablesRights) {
  CMD_SetOperatingModeAccess(true);
  CMD_EnableAccessRight(kWorkingMask);
  EXPECT_EQ(Lines(2, "XM0000 6382"), Lines_t{"XM0000 A"});
  EXPECT_EQ(Lines(3, "XU0000 6384"), Lines_t{"XU0000 A"});
  CMD_DisableAccessright(8);
  EXPECT_FALSE(CMD_IsRightsAccessible(2, 8));
  EXPECT_TRUE(CMD_IsRightsAccessible(3, 16));
  CMD_Reset_AccessRight();
  EXPECT_FALSE(CMD_IsRightsAccessible(3, 16));
  CMD_EnableAccessRight(kWorkingMask);
  EXPECT_EQ(Lines(3, "XU0001"), Lines_t{"ES"});
}

TEST_F(ASecureCommand, ClosesAGroupTheMainProgramGrantedToAll) {
  CMD_SetPiveConnected(true);
  CMD_EnableAccessRight(kWorkingMask | 8);
  EXPECT_EQ(Lines(4, "XM0001"), Lines_t{"XM0001 A"});
  EXPECT_EQ(Lines(4, "XM0000 0"), Lines_t{"XM0000 A"});
  EXPECT_FALSE(CMD_IsRightsAccessible(8));
  EXPECT_EQ(Lines(6, "XM0001"), Lines_t{"ES"});
}

TEST_F(ASecureCommand, UsesTheConfiguredAccessCodes) {
  for (const auto& secure : kSecure) EXPECT_EQ(CMD_GetServiceAccessCode(secure.group), secure.code);
  EXPECT_EQ(CMD_GetServiceAccessCode(CMD_GROUP_STANDARD), "");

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
  EXPECT_EQ(Lines(1, "XP0000 6381"), Lines_t{"ES"});
  EXPECT_EQ(Lines(1, "XP0000 0427"), Lines_t{"XP0000 A"});
  EXPECT_EQ(Lines(1, "XM0000 6382"), Lines_t{"XM0000 A"}) << "other groups keep their codes";

  CMD_ResetServiceAccessCodes();
  EXPECT_EQ(CMD_GetServiceAccessCode(CMD_GROUP_XP), "6381");
}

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
  for (const char* secret : {"6381", "9876", "6382"}) EXPECT_EQ(log.find(secret), std::string::npos) << log;
}

}  // namespace
}  // namespace ReliabilityTest
