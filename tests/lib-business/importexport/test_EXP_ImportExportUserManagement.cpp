// The user-management group: what the file carries of users, groups and the automatic
// logout, and what an import makes of a file that says otherwise.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <pugixml.hpp>
#include <regex>
#include <string>
#include <vector>

#include "ImportExportFixture.h"
#include "UserManagementRecords.h"

namespace BusinessTest {
namespace {

using BalanceBusiness::CFG_UserGroupList_ST;
using BalanceBusiness::CFG_UserList_ST;

using General = std::array<uint8_t, 14>;
using Logout = std::array<uint8_t, 2>;

constexpr size_t kGroupOffset = 332;
constexpr size_t kLanguageOffset = 428;

// Fixture for checks on what is stored after an import. Usually a test puts records into the store
// and RoundTrip exports, edits and imports them in one call; tests that need the path of the file
// or the log call these steps themselves.
class UserManagementGroup : public ImportExportFixture {
 protected:
  // Exports the group from the store, lets edit change the file's text, checksums it
  // again and imports it with user management only.
  void RoundTrip(const std::function<void(std::string&)>& edit, const std::function<void()>& between = {}) {
    const std::string path = Export("users.vke", false, true, false, false);
    Rewrite(path, edit);
    // The file is written by now, so between can change the store without changing the file, and a
    // value the import keeps then differs from one it takes. Left empty, the step is skipped.
    if (between) between();
    // The import answers false when it succeeds. A failed ASSERT leaves RoundTrip, not the test
    // that called it, so the caller's checks still run.
    ASSERT_FALSE(IE::importSettings(kUsb, false, true, false, false, path));
    ASSERT_EQ(m_events.Take().back(), 94u);
  }
  // The element names directly below the element at the path of the exported file.
  std::vector<std::string> Names(const std::string& path, const char* element) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(path.c_str()));
    // A path that leads to no element yields an empty list, since a null pugixml node has no
    // children. Names stay in document order, so comparing lists checks the order of the elements
    // as well.
    std::vector<std::string> names;
    for (pugi::xml_node child : doc.first_element_by_path(element).children())
      if (child.type() == pugi::node_element) names.emplace_back(child.name());
    return names;
  }
};

TEST_F(UserManagementGroup, OnlyTheUsersInUseAreWrittenAndTheyReplaceAllUsers) {
  Store(kUsers, ThreeUsers());
  const std::string path = Export("users.vke", false, true, false, false);
  // The element's number is the slot plus one: slots 0, 1 and 4 are in use, which gives User1,
  // User2 and User5, and the free slots leave a gap instead of moving User5 up.
  EXPECT_EQ(Names(path, "Export/UserManagementSettings/UserList"),
            (std::vector<std::string>{"User1", "User2", "User5"}));
  EXPECT_EQ(
      Names(path, "Export/UserManagementSettings/UserList/User2"),
      (std::vector<std::string>{"UserName", "FirstName", "LastName", "AssignedGroup", "UserLanguage", "PassWord"}));

  // A balance with eight other users.
  CFG_UserList_ST other = DefaultUsers();
  // Slots 0 to 7 are filled, so the import has to overwrite 0, 1 and 4 and empty 2, 3, 5, 6 and 7.
  // An import that just merged the users of the file would leave some behind.
  for (size_t slot = 0; slot < 8; ++slot)
    PutUser(other, slot, {"user" + std::to_string(slot), "", "", 2, 0, false, Hash('z')});
  Store(kUsers, other);
  ASSERT_FALSE(IE::importSettings(kUsb, false, true, false, false, path));

  const CFG_UserList_ST users = Record<CFG_UserList_ST>(kUsers);
  const CFG_UserList_ST expected = ThreeUsers();
  for (size_t slot = 0; slot < 21; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(std::memcmp(users.users[slot], expected.users[slot], sizeof users.users[slot]), 0);
  }
  EXPECT_EQ(users.check, BalanceBusiness::SYS_MemStorageMngr_C::kUserListCheck);
  EXPECT_EQ(UserName(users, 1), "anna");
  // The ampersand and the opening angle bracket must be escaped in XML, so this text shows that
  // they come back unchanged after export and import.
  EXPECT_EQ(Text(users.users[4] + 180, 89), "Peters & Sons <QA>");
  EXPECT_EQ(UserInt(users, 4, kLanguageOffset), 21);
}

TEST_F(UserManagementGroup, APasswordSwitchedOffAndAnEmptyHashAreTaken) {
  Store(kUsers, ThreeUsers());
  RoundTrip([](std::string& t) {
    Replace(t, "<PassWord IsEnabled=\"1\">" + Hash('b') + "</PassWord>", "<PassWord IsEnabled=\"0\"></PassWord>");
  });
  const CFG_UserList_ST users = Record<CFG_UserList_ST>(kUsers);
  EXPECT_EQ(users.users[1][1], 0);
  // The hash takes bytes 269 to 329, 61 in all. Each has to be zero, so nothing of the old hash
  // remains behind the empty text.
  for (size_t i = 269; i < 330; ++i) EXPECT_EQ(users.users[1][i], 0) << i;
  EXPECT_EQ(UserHash(users, 0), Hash('a'));
  EXPECT_EQ(users.users[0][1], 1);
}

TEST_F(UserManagementGroup, AUserOfNoneOfTheFourGroupsIsNotTaken) {
  Store(kUsers, ThreeUsers());
  std::string log;
  const std::string path = Export("users.vke", false, true, false, false);
  Rewrite(path, [](std::string& t) {
    Replace(t, "<AssignedGroup>1</AssignedGroup>", "<AssignedGroup>7</AssignedGroup>");
    Replace(t, "<AssignedGroup>3</AssignedGroup>", "<AssignedGroup>-1</AssignedGroup>");
    Replace(t, "<AssignedGroup>0</AssignedGroup>", "<AssignedGroup>x</AssignedGroup>");  // no number: as absent
  });
  log = Captured([&] { ASSERT_FALSE(IE::importSettings(kUsb, false, true, false, false, path)); });
  EXPECT_NE(log.find("WARN EXP_ImportExportUserManagement:"), std::string::npos) << log;
  EXPECT_NE(log.find("User2 not imported: assigned group 7 is none of the four"), std::string::npos) << log;
  EXPECT_NE(log.find("User5 not imported: assigned group -1"), std::string::npos) << log;
  const CFG_UserList_ST users = Record<CFG_UserList_ST>(kUsers);
  const CFG_UserList_ST defaults = DefaultUsers();
  // The slot of a refused user holds the default record, not the user stored before the import,
  // since the import replaces the whole list.
  EXPECT_EQ(std::memcmp(users.users[1], defaults.users[1], sizeof users.users[1]), 0);
  EXPECT_EQ(std::memcmp(users.users[4], defaults.users[4], sizeof users.users[4]), 0);
  EXPECT_EQ(UserName(users, 0), "Administrator");
  EXPECT_EQ(UserHash(users, 0), Hash('a'));
  EXPECT_EQ(UserInt(users, 0, kGroupOffset), 0);
}

TEST_F(UserManagementGroup, TextsLongerThanTheirFieldsAreCutAtAWholeCharacter) {
  Store(kUsers, ThreeUsers());
  // The name field takes bytes 2 to 90 of the record, 89 bytes, of which the last is the
  // terminator. Of the 88 left, 87 go to the n's, so just the first byte of the ä would fit and
  // the character is dropped whole.
  const std::string longName = std::string(87, 'n') + "\xC3\xA4" + "rest";  // ä at bytes 87 and 88
  RoundTrip([&](std::string& t) {
    Replace(t, "<UserName>anna</UserName>", "<UserName>" + longName + "</UserName>");
    Replace(t, Hash('b'), Hash('b') + "overlong");
  });
  const CFG_UserList_ST users = Record<CFG_UserList_ST>(kUsers);
  EXPECT_EQ(UserName(users, 1), std::string(87, 'n'));
  for (size_t i = 2 + 87; i < 91; ++i) EXPECT_EQ(users.users[1][i], 0) << i;
  EXPECT_EQ(UserHash(users, 1), Hash('b'));
  EXPECT_EQ(users.users[1][329], 0);
}

TEST_F(UserManagementGroup, AutomaticLogoutAndTheSwitchAreStoredAsTheFileHasThem) {
  struct Row {
    const char* element;
    Logout expected;
  };
  // The switch and the number are judged separately: in the last row 7 is taken though the
  // attribute is missing, and 300, above the 255 a byte can hold, leaves 15 in place.
  const Row rows[] = {
      {"<AutomaticLogout IsEnabled=\"1\">0</AutomaticLogout>", {1, 0}},
      {"<AutomaticLogout IsEnabled=\"0\">99</AutomaticLogout>", {0, 99}},
      {"<AutomaticLogout IsEnabled=\"1\">x</AutomaticLogout>", {1, 15}},    // no number: kept
      {"<AutomaticLogout IsEnabled=\"1\">300</AutomaticLogout>", {1, 15}},  // no byte: kept
      {"<AutomaticLogout>7</AutomaticLogout>", {1, 7}},                     // no attribute: switch kept
  };
  for (const Row& row : rows) {
    // Set anew for each row, or a kept value could not be told: after the second row the store
    // holds 0 and 99, and the row with x would keep 99 instead of 15.
    Store(kLogout, Logout{1, 15});
    RoundTrip(
        [&](std::string& t) { Replace(t, "<AutomaticLogout IsEnabled=\"1\">15</AutomaticLogout>", row.element); });
    EXPECT_EQ(Record<Logout>(kLogout), row.expected) << row.element;
  }

  General general = Record<General>(kGeneral);
  general[13] = 1;
  Store(kGeneral, general);
  RoundTrip([](std::string& t) { Replace(t, "<UserMangement>1</UserMangement>", "<UserMangement>0</UserMangement>"); });
  EXPECT_EQ(Record<General>(kGeneral)[13], 0);
  general[13] = 1;
  Store(kGeneral, general);
  RoundTrip([](std::string& t) { Replace(t, "<UserMangement>1</UserMangement>", ""); });
  EXPECT_EQ(Record<General>(kGeneral), general);
}

TEST_F(UserManagementGroup, GroupsKeepWhatTheFileDoesNotSay) {
  CFG_UserGroupList_ST groups = DefaultGroups();
  std::strcpy(groups.groups[1].name, "Lab staff");
  Store(kGroups, groups);
  // No GroupList: the balance's groups stay, whatever they were changed to meanwhile.
  CFG_UserGroupList_ST changed = groups;
  std::strcpy(changed.groups[0].name, "Chief");
  // The rights begin at byte 89 of a group's record, so index 110 - 89 = 21 is byte 110. The loops
  // below count in record bytes the same way.
  changed.groups[3].rights[110 - 89] = 1;
  RoundTrip([](std::string& t) { t = std::regex_replace(t, std::regex("<GroupList>[\\s\\S]*</GroupList>"), ""); },
            [&] { Store(kGroups, changed); });
  const CFG_UserGroupList_ST kept = Record<CFG_UserGroupList_ST>(kGroups);
  EXPECT_EQ(std::memcmp(&kept, &changed, sizeof changed), 0);

  // Group 2 without its application list keeps its own application rights, not those
  // of the group before it; group 3 takes a renamed group and one right.
  Store(kGroups, groups);
  RoundTrip(
      [](std::string& t) {
        // The groups use the same element names, so each search starts at its group's own tag;
        // from the start of the text it would hit Group1.
        const size_t group2 = t.find("<Group2>");
        const size_t from = t.find("<RunAppliactionList>", group2);
        const size_t to = t.find("</RunAppliactionList>", group2) + std::strlen("</RunAppliactionList>");
        t.erase(from, to - from);
        // Searched after the erase, which has moved the text behind it. The replacements that
        // follow lie behind this position, so it stays valid for both.
        const size_t group3 = t.find("<Group3>");
        t.replace(t.find("<GroupName>", group3), std::strlen("<GroupName>Quality manager</GroupName>"),
                  "<GroupName>QA</GroupName>");
        t.replace(t.find("<RunTests>0</RunTests>", group3), std::strlen("<RunTests>0</RunTests>"),
                  "<RunTests>1</RunTests>");
      },
      [&] {
        CFG_UserGroupList_ST without = groups;
        // Cleared after the export, so that the balance's own rights are zeros and can be
        // recognised after the import.
        for (size_t byte = 99; byte <= 110; ++byte) without.groups[1].rights[byte - 89] = 0;
        Store(kGroups, without);
      });
  const CFG_UserGroupList_ST after = Record<CFG_UserGroupList_ST>(kGroups);
  for (size_t byte = 99; byte <= 110; ++byte) EXPECT_EQ(after.groups[1].rights[byte - 89], 0) << byte;
  EXPECT_STREQ(after.groups[2].name, "QA");
  EXPECT_EQ(after.groups[2].rights[91 - 89], 1);
  EXPECT_STREQ(after.groups[1].name, "Lab staff");
}

TEST_F(UserManagementGroup, IntervalWeighingIsTheValidByteAndNeverRead) {
  const std::string path = Export("users.vke", false, true, false, false);
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file(path.c_str()));
  EXPECT_STREQ(doc.first_element_by_path("Export/UserManagementSettings/GroupList/Group4/RunAppliactionList/"
                                         "IntervalWeighing")
                   .child_value(),
               "1");
  EXPECT_EQ(
      Names(path, "Export/UserManagementSettings/GroupList/Group1"),
      (std::vector<std::string>{"GroupName", "RunAppliactionList", "RunAdjustments", "RunTests", "ConfigureApplication",
                                "CancelResults", "ShowActivityLog", "QualityManagement", "UserManagement", "General"}));
  // regex_replace changes each match, so the element reads 0 wherever it was 1. If the import read
  // it, valid would turn to 0 below.
  RoundTrip([](std::string& t) {
    t = std::regex_replace(t, std::regex("<IntervalWeighing>1</IntervalWeighing>"),
                           "<IntervalWeighing>0</IntervalWeighing>");
  });
  const CFG_UserGroupList_ST groups = Record<CFG_UserGroupList_ST>(kGroups);
  for (const auto& group : groups.groups) EXPECT_EQ(group.valid, 1);
}

}  // namespace
}  // namespace BusinessTest
