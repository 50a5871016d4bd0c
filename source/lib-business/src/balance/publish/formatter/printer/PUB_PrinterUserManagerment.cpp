/*
 * Builds the user-management section of a printout as text lines appended to the caller's list.
 * FormatUserManagerment fetches the logout setting, the group list and the user list into one
 * Data_ST, then hands that same copy to the header, general, users and groups steps, whose order
 * is the order on paper. Users are filtered, sorted by name and re-read by their record number,
 * while groups keep their stored order. When the fetch yields nothing, no line is added, not even
 * the heading.
 */
#include "balance/publish/formatter/printer/PUB_PrinterUserManagerment.h"

#include <QCoreApplication>
#include <QString>
#include <cstring>

#include "balanceinterface/UI_InterfaceProvider.h"
#include "common/UTL_Text.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {

using F = PUB_PrinterFormatter_C;
using U = PUB_PrinterUserManagerment_C;
using Lines = U::Lines;

constexpr const char* kSrc = "source/lib-business/src/balance/publish/formatter/printer/PUB_PrinterUserManagerment";
constexpr const char* kContext = "PUB_PrinterUserManagerment_C";
constexpr uint16_t kAutoLogout = 60220;
constexpr uint16_t kGroupList = 60221;
constexpr uint16_t kUserList = 60222;
// Only the first 88 bytes of a name take part in the case-blind comparison; CompareNames settles
// what is left on the full bytes.
constexpr size_t kSortedPrefix = 88;
constexpr const char* kNone = "---";

// Right bytes of a group record, as the user management reads them.
constexpr size_t kRightsStart = 89;
// These numbers are not direct indexes into rights: Right() subtracts kRightsStart first, so 90
// reads rights[1] and 98 reads rights[9].
constexpr size_t kRunAdjustments = 90;
constexpr size_t kRunTests = 91;
constexpr size_t kConfigureApplications = 93;
constexpr size_t kQualityManagement = 94;
constexpr size_t kGeneralConfiguration = 95;
constexpr size_t kUserManagement = 96;
constexpr size_t kShowHistory = 97;
constexpr size_t kCancelResults = 98;

// The context passed here has to match the literal in the QT_TRANSLATE_NOOP marks, because Qt
// looks up a translation by context and source text together. The marks repeat the literal since
// the extraction tool reads source text and cannot follow kContext.
std::string Tr(const char* source) { return F::Translate(kContext, source); }
std::string OnOff(bool on) {
  return on ? Tr(QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "Active"))
            : Tr(QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "Inactive"));
}
void Line(Lines& lines, const std::string& left, const std::string& right) {
  F::FormatAlignedText(lines, left, right, 0, 0);
}
// N is deduced from the array type, so FieldText gets the real field width. A plain pointer does
// not compile here, which rules out a wrong size.
template <size_t N>
std::string Text(const char (&field)[N]) {
  return F::FieldText(field, N);
}

// Copies the stored bytes into a local record, so the fields can be read whatever the alignment of
// the source. There is no range check: index must be below kUsers.
CFG_UserManagement_User_ST User(const U::Data_ST& data, size_t index) {
  CFG_UserManagement_User_ST user;
  std::memcpy(static_cast<void*>(&user), data.userList.users[index], sizeof user);
  return user;
}

// A null group means no right at all, which is how a missing group list turns into "Inactive"
// lines. The byte must be kRightsStart or higher, or the subtraction wraps around.
bool Right(const CFG_UserManagement_Group_ST* group, size_t byte) {
  return group != nullptr && group->rights[byte - kRightsStart] != 0;
}

// Orders by unsigned byte value over the common length, then puts the shorter string first: "Ann"
// against "Anna" has three equal bytes and gives -1. The result is always -1, 0 or 1.
int CompareBytes(const std::string& a, const std::string& b) {
  const int result = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
  if (result != 0) return result < 0 ? -1 : 1;
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// The conversion works in place on a C string, hence the writable copy and the added terminator.
// The result takes the original length, which leaves that terminator out.
std::string Lowered(const std::string& text) {
  std::vector<char> copy(text.begin(), text.end());
  copy.push_back('\0');
  (void)Utilities::UTL_String_to_lowercase(copy.data());
  return std::string(copy.data(), text.size());
}

// Names that differ only in case still get a fixed order through the second comparison. "anna" and
// "Anna" are equal once lowered, then 'a' (0x61) against 'A' (0x41) gives 1, so "Anna" comes
// first.
int CompareNames(const std::string& a, const std::string& b) {
  const int lowered = CompareBytes(Lowered(a.substr(0, kSortedPrefix)), Lowered(b.substr(0, kSortedPrefix)));
  return lowered != 0 ? lowered : CompareBytes(a, b);
}

}  // namespace

void PUB_PrinterUserManagerment_C::FormatUserManagerment(Lines& lines) {
  const std::unique_ptr<Data_ST> data = FetchData();
  if (!data) return;
  Format_UserManagerment_Header(lines);
  Format_General_Tab(*data, lines);
  Format_Users_Tab(*data, lines);
  Format_Groups_Tab(*data, lines);
}

// The caller owns the result, but settingAccess inside it is a borrowed pointer to the provider's
// interface.
std::unique_ptr<PUB_PrinterUserManagerment_C::Data_ST> PUB_PrinterUserManagerment_C::FetchData() {
  auto* access = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
  if (access == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_settingAccess = nullptr.");
    return nullptr;
  }
  auto data = std::make_unique<Data_ST>();
  data->settingAccess = access;
  auto value = std::make_unique<BALTypes>();
  // One buffer serves all three reads, so it is cleared each time; otherwise an item that could
  // not be read would show bytes of the item before it. The read result is ignored, and an
  // untouched buffer then counts as zeros: logout off, and a group list whose check is 0. The size
  // must not exceed the buffer.
  const auto read = [&](uint16_t id, void* into, size_t size) {
    std::memset(value->bytes, 0, sizeof value->bytes);
    (void)access->GetUserSettingData(id, *value);
    std::memcpy(into, value->bytes, size);
  };
  uint8_t logout[2] = {};
  read(kAutoLogout, logout, sizeof logout);
  // The first byte is the switch and the second the minutes: {1, 5} means a logout after 5
  // minutes, {0, 5} means none.
  data->autoLogoutOn = logout[0] != 0;
  data->autoLogoutMinutes = logout[1];
  read(kGroupList, &data->groupList, sizeof data->groupList);
  read(kUserList, &data->userList, sizeof data->userList);
  return data;
}

void PUB_PrinterUserManagerment_C::Format_UserManagerment_Header(Lines& lines) {
  lines.push_back(Tr(QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "USER MANAGEMENT SETTINGS")));
}

void PUB_PrinterUserManagerment_C::Format_General_Tab(const Data_ST& data, Lines& lines) {
  lines.push_back(Tr(QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "General")));
  // Qt puts the minutes in place of %n and uses the number to pick the plural form of the
  // translation. This is why the text goes to QCoreApplication directly instead of through Tr,
  // which takes no number.
  const std::string value = data.autoLogoutOn
                                ? QCoreApplication::translate("PUB_PrinterUserManagerment_C", "Wait %n minute(s)",
                                                              nullptr, data.autoLogoutMinutes)
                                      .toStdString()
                                : Tr(QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "Inactive"));
  Line(lines, "- " + Tr(QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "Automatic logout")), value);
}

void PUB_PrinterUserManagerment_C::Format_Users_Tab(const Data_ST& data, Lines& lines) {
  lines.push_back(Tr(QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "Users")));
  std::vector<UserNameGroup_ST> list;
  getUserNameGroupList(data, list);
  sortUserList(list);
  // Each record once, in sorted order, even when two records share a name.
  for (const UserNameGroup_ST& entry : list) {
    // entry.index is the record's place in the store, not its place in the sorted list, so sorting
    // does not detach a name from its other fields.
    const CFG_UserManagement_User_ST user = User(data, entry.index);
    const std::string first = Text(user.firstName);
    const std::string last = Text(user.lastName);
    std::string group;
    // The index comes from getUserNameGroupList and is below kUsers, so the range check in there
    // passes and group is always set.
    getUserGroupName(data, entry.index, group);
    Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "User name")), entry.name);
    Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "First name")), first.empty() ? kNone : first);
    Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "Last name")), last.empty() ? kNone : last);
    Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "Active")),
         user.active != 0 ? Tr(QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "ON"))
                          : Tr(QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "OFF")));
    Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "Assigned group")), group);
    Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "User language")),
         getLanguageName(static_cast<SYS_MUTIL_LANGUAGE_TYPE_E>(user.language)));
    Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "Password")), OnOff(user.passwordOn != 0));
  }
}

void PUB_PrinterUserManagerment_C::Format_Groups_Tab(const Data_ST& data, Lines& lines) {
  lines.push_back(Tr(QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "Groups")));
  std::vector<BalanceInterface::UI_SettingAccess_I::AppType> applications;
  // Without an interface the list stays empty and the application heading is followed directly by
  // the other rights.
  if (data.settingAccess != nullptr) (void)data.settingAccess->GetSelectableApplications(applications);
  for (int g = 0; g < static_cast<int>(kGroups); ++g) {
    const CFG_UserManagement_Group_ST& group = data.groupList.groups[g];
    Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "Group name")), Text(group.name));
    std::vector<std::string> users;
    getGroupAssignedUsers(data, g, users);
    std::string joined;
    // The separator goes in front of every name but the first, so two members give "Anna, Ben"
    // with no comma at the end. Members appear in stored order, not in the sorted order of the
    // users part.
    for (const std::string& name : users) joined += (joined.empty() ? "" : ", ") + name;
    Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "Assigned users")),
         users.empty() ? kNone : joined);
    // An empty right side makes this line and the next one headings for the rights below them.
    Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "Activity permissions")), "");
    Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "Run applications")), "");
    // Without a valid group list no record is handed on: every application reads Inactive.
    const CFG_UserManagement_Group_ST* record = getGroupData(data, g);
    // The selectable applications decide which lines appear and in which order; the group only
    // decides between Active and Inactive. All groups therefore show the same applications.
    for (const auto application : applications) {
      std::string left;
      std::string right;
      getLeftAndRighString(application, record, left, right);
      Line(lines, left, right);
    }
    Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "Run adjustments")),
         OnOff(Right(&group, kRunAdjustments)));
    Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "Run tests")), OnOff(Right(&group, kRunTests)));
    Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "Configure applications")),
         OnOff(Right(&group, kConfigureApplications)));
    Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "Cancel results")),
         OnOff(Right(&group, kCancelResults)));
    Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "Show history")),
         OnOff(Right(&group, kShowHistory)));
    Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "General configuration permissions")), "");
    Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "Quality management")),
         OnOff(Right(&group, kQualityManagement)));
    Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "User management")),
         OnOff(Right(&group, kUserManagement)));
    Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "General")),
         OnOff(Right(&group, kGeneralConfiguration)));
  }
}

void PUB_PrinterUserManagerment_C::getUserNameGroupList(const Data_ST& data, std::vector<UserNameGroup_ST>& list) {
  list.clear();
  // A list whose check value does not match is not read at all, and the users part then consists
  // of its heading only.
  if (data.userList.check != SYS_MemStorageMngr_C::kUserListCheck) return;
  for (size_t i = 0; i < kUsers; ++i) {
    const CFG_UserManagement_User_ST user = User(data, i);
    std::string name = Text(user.userName);
    // An empty user name marks a slot to leave out. The loop goes on because used slots may follow
    // an empty one.
    if (name.empty()) continue;
    // The index fits a byte because kUsers is 21.
    list.push_back({std::move(name), static_cast<uint8_t>(user.group), static_cast<uint8_t>(i)});
  }
}

void PUB_PrinterUserManagerment_C::sortUserList(std::vector<UserNameGroup_ST>& list) {
  if (list.size() > 1) sortUserListByName(list);
}

// A bubble sort: each pass moves the largest remaining name to the end, so the next pass can stop
// one earlier. Swapping only on a result above 0 keeps equal names in stored order. With at most
// 21 users it takes 210 comparisons. For example, b, A, a becomes A, a, b after the first pass.
void PUB_PrinterUserManagerment_C::sortUserListByName(std::vector<UserNameGroup_ST>& list) {
  const size_t n = list.size();
  // The n > 1 test comes first because n is unsigned: for an empty list n - 1 would wrap to a huge
  // number of passes.
  for (size_t pass = 0; n > 1 && pass < n - 1; ++pass)
    for (size_t k = 0; k + 1 < n - pass; ++k)
      if (CompareNames(list[k].name, list[k + 1].name) > 0) std::swap(list[k], list[k + 1]);
}

// Each language is given in its own spelling as UTF-8 bytes and does not go through Tr, so the
// printout language has no effect on it. A number without a case, such as 6, gives an empty right
// side.
std::string PUB_PrinterUserManagerment_C::getLanguageName(SYS_MUTIL_LANGUAGE_TYPE_E language) {
  switch (static_cast<int32_t>(language)) {
    case 0:
      return "English";
    case 1:
      return "Deutsch";
    // The literal is split because a hex escape takes in every hex digit that follows: joined, the
    // 'a' of "ais" would become part of \xA7. The splits before an 'e' further down have the same
    // reason.
    case 2:
      return "Fran\xC3\xA7"
             "ais";
    case 3:
      return "Espa\xC3\xB1ol";
    case 4:
      return "Italiano";
    case 5:
      // Five Latin letters and two Cyrillic ones, as the name has always been stored.
      return "Pycck\xD0\xB8\xD0\xB9";
    case 8:
      return "Polski";
    case 10:
      return "\xC4\x8C"
             "esky";
    case 11:
      return "Magyar";
    case 14:
      return "Nederlands";
    case 16:
      return "\xE4\xB8\xAD\xE6\x96\x87";
    case 17:
      return "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";
    case 18:
      return "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4";
    case 19:
      return "Portugu\xC3\xAAs";
    case 21:
      return "T\xC3\xBCrk\xC3\xA7"
             "e";
    default:
      return std::string();
  }
}

// An index out of range leaves name as the caller passed it, while a valid index always overwrites
// it, with "---" when the user's group number is 4 or more.
void PUB_PrinterUserManagerment_C::getUserGroupName(const Data_ST& data, int index, std::string& name) {
  if (index < 0 || index >= static_cast<int>(kUsers)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Index error");
    return;
  }
  const uint32_t group = User(data, static_cast<size_t>(index)).group;
  // A group index past the list names no group.
  name = group < kGroups ? Text(data.groupList.groups[group].name) : std::string(kNone);
}

// Scans every user slot and keeps the named ones whose group number equals the given one. The
// output is cleared before the checks, so a wrong group or a group list with check 0 gives an
// empty list, not old names.
void PUB_PrinterUserManagerment_C::getGroupAssignedUsers(const Data_ST& data, int group,
                                                         std::vector<std::string>& names) {
  names.clear();
  if (group < 0 || group >= static_cast<int>(kGroups)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Invalid group index.");
    return;
  }
  if (data.groupList.check == 0) return;
  for (size_t i = 0; i < kUsers; ++i) {
    const CFG_UserManagement_User_ST user = User(data, i);
    std::string name = Text(user.userName);
    if (!name.empty() && user.group == static_cast<uint32_t>(group)) names.push_back(std::move(name));
  }
}

// The pointer leads into data and is valid only as long as data lives. Callers have to accept
// null, as Right() does.
const CFG_UserManagement_Group_ST* PUB_PrinterUserManagerment_C::getGroupData(const Data_ST& data, int group) {
  if (group < 0 || group >= static_cast<int>(kGroups)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Invalid group index.");
    return nullptr;
  }
  if (data.groupList.check == 0) return nullptr;
  return &data.groupList.groups[group];
}

// Finds the application in a table that holds its label and the number of its right byte. Type 1
// gives "- Counting" and byte 106, which is rights[17]. Types 12 and 13 share both label and
// right.
void PUB_PrinterUserManagerment_C::getLeftAndRighString(APP_ApplicationType_E type,
                                                        const CFG_UserManagement_Group_ST* group, std::string& left,
                                                        std::string& right) {
  struct Row {
    uint32_t type;
    const char* name;
    size_t right;
  };
  // The labels are only marked for translation here, since a constexpr table cannot hold
  // translated text; Tr is applied to the row that matches. The highest byte, 110, needs rights to
  // have at least 22 entries.
  static constexpr Row kRows[] = {
      {0, QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "Weighing"), 108},
      {1, QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "Counting"), 106},
      {2, QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "Percent weighing"), 104},
      {3, QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "Formulation"), 103},
      {4, QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "Dynamic weighing"), 101},
      {7, QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "Density"), 110},
      {9, QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "Differential weighing"), 109},
      {10, QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "Pipette check"), 107},
      {11, QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "Check weighing"), 100},
      {12, QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "Factor weighing"), 102},
      {13, QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "Factor weighing"), 102},
      {19, QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "Totaling"), 105},
      {26, QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "Back weighing"), 99},
  };
  // Both outputs are set before the search, so a type without a row still yields a line: a bare
  // dash with "Inactive".
  left = "- ";
  right = Tr(QT_TRANSLATE_NOOP("PUB_PrinterUserManagerment_C", "Inactive"));
  for (const Row& row : kRows) {
    if (row.type != static_cast<uint32_t>(type)) continue;
    left += Tr(row.name);
    right = OnOff(Right(group, row.right));
    return;
  }
  // Type 18 has no row either, but is passed over without a debug message.
  if (static_cast<uint32_t>(type) != 18)
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                                 "Application ID does not support, function: %s, ApplicationID: %d",
                                 "getLeftAndRighString", static_cast<int>(type));
}

}  // namespace BalanceBusiness
