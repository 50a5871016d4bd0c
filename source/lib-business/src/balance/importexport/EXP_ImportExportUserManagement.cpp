#include "balance/importexport/EXP_ImportExportUserManagement.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "balance/importexport/EXP_ImportExportCommonHandlers.h"
#include "balance/importexport/EXP_ImportStage.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/importexport/EXP_ImportExportUserManagement";

using Handlers = EXP_ImportExportCommonHandlers_C;
using Utilities::UTL_Attribute_ST;
using Utilities::UTL_XmlNode_C;

constexpr uint16_t kGeneralSettings = 60027;
constexpr size_t kUserManagementOn = 13;
constexpr uint16_t kAutomaticLogout = 60220;
constexpr uint16_t kGroupList = 60221;
constexpr uint16_t kUserList = 60222;

// A user record of 60222.
constexpr size_t kInUse = 0;
constexpr size_t kPasswordRequired = 1;
constexpr size_t kUserName = 2;
constexpr size_t kFirstName = 91;
constexpr size_t kLastName = 180;
constexpr size_t kNameSize = 89;
constexpr size_t kPasswordHash = 269;
constexpr size_t kPasswordHashSize = 61;
constexpr size_t kAssignedGroup = 332;
constexpr size_t kUserLanguage = 428;
constexpr size_t kUserRecordSize = sizeof(CFG_UserList_ST::users[0]);
constexpr size_t kUsers = std::extent_v<decltype(CFG_UserList_ST::users)>;
constexpr size_t kGroups = std::extent_v<decltype(CFG_UserGroupList_ST::groups)>;
static_assert(kUserRecordSize == 432 && kUserLanguage + sizeof(int32_t) == kUserRecordSize);
static_assert(kPasswordHash + kPasswordHashSize <= kAssignedGroup);

// The group records' right bytes with their elements, applications first: the
// export's order. The names are the file format's, spelling included ("Desity",
// "RunAppliactionList", "UserMangement"): other balances read them so.
struct Right {
  size_t byte;
  const char* element;
};
constexpr Right kApplicationRights[] = {
    {108, "Weighing"},        {106, "Counting"},         {100, "CheckWeighing"},
    {101, "DynamicWeighing"}, {104, "PercentWeighing"},  {103, "Formulation"},
    {105, "Totaling"},        {99, "BackWeighing"},      {109, "DifferentialWeighing"},
    {110, "Desity"},          {111, "IntervalWeighing"}, {107, "PipetteCheck"},
    {102, "FactorWeighing"},
};
constexpr Right kOtherRights[] = {
    {90, "RunAdjustments"},  {91, "RunTests"},          {93, "ConfigureApplication"}, {98, "CancelResults"},
    {97, "ShowActivityLog"}, {94, "QualityManagement"}, {96, "UserManagement"},       {95, "General"},
};
// Byte 111 is the group record's valid byte, not a right: the file names it, but it is
// never read back into a group.
constexpr size_t kGroupValid = offsetof(CFG_UserGroup_ST, valid);
static_assert(kGroupValid == 111 && sizeof(CFG_UserGroup_ST) == 112);

constexpr const char* kAssignedGroupComment =
    "AssignedGroup 0:Administrator;1:LabManager;2:QualityManagers;3:Operators";

int32_t I32(const uint8_t* bytes, size_t at) {
  int32_t value = 0;
  std::memcpy(&value, bytes + at, sizeof value);
  return value;
}

void PutI32(uint8_t* bytes, size_t at, int32_t value) { std::memcpy(bytes + at, &value, sizeof value); }

// The current value of an item for the export; false when the store cannot answer.
bool Current(uint16_t id, BALTypes& value) {
  uint32_t length = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(id, value, length);
  return length != 0;
}

std::string Numbered(const char* name, size_t n) { return name + std::to_string(n); }

// The text of the first attribute, which the file's readers take whatever its name.
bool FirstAttribute(const std::vector<UTL_Attribute_ST>& attributes, std::string& value) {
  if (attributes.empty()) return false;
  value = attributes.front().value;
  return true;
}

void ReadText(const UTL_XmlNode_C& node, const char* name, uint8_t* field, size_t size) {
  std::string text;
  if (node.GetValueByName(name, text)) Handlers::copyText(field, size, text);
}

void ReadRights(const UTL_XmlNode_C& node, const Right* rights, size_t count, CFG_UserGroup_ST& group) {
  auto* bytes = reinterpret_cast<uint8_t*>(&group);
  for (size_t i = 0; i < count; ++i) {
    if (rights[i].byte == kGroupValid) continue;
    std::string text;
    if (node.GetValueByName(rights[i].element, text)) bytes[rights[i].byte] = Handlers::stringValueToBool(text) ? 1 : 0;
  }
}

bool WriteRights(UTL_XmlNode_C& node, const Right* rights, size_t count, const CFG_UserGroup_ST& group) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&group);
  bool ok = true;
  for (size_t i = 0; i < count; ++i) ok = node.BuildBoolNode(rights[i].element, bytes[rights[i].byte] != 0) && ok;
  return ok;
}

// One user element into record (a copy of the default list's slot); false when the
// user is not to be taken.
bool ReadUser(const UTL_XmlNode_C& user, const std::vector<UTL_Attribute_ST>& attributes, size_t n, uint8_t* record) {
  std::string value;
  int32_t number = 0;
  if (Handlers::readIntNode(user, "AssignedGroup", number)) {
    // Only the four groups: a number beyond them is the host commands' unrestricted group.
    if (number < 0 || number >= static_cast<int32_t>(kGroups)) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                   "User%u not imported: assigned group %d is none of the four",
                                   static_cast<unsigned>(n), number);
      return false;
    }
    PutI32(record, kAssignedGroup, number);
  }
  if (FirstAttribute(attributes, value)) record[kInUse] = Handlers::stringValueToBool(value) ? 1 : 0;
  ReadText(user, "UserName", record + kUserName, kNameSize);
  ReadText(user, "FirstName", record + kFirstName, kNameSize);
  ReadText(user, "LastName", record + kLastName, kNameSize);
  if (Handlers::readIntNode(user, "UserLanguage", number)) PutI32(record, kUserLanguage, number);
  std::vector<UTL_Attribute_ST> passwordAttributes;
  std::string hash;
  if (user.GetValueWithAttributeByName("PassWord", hash, passwordAttributes)) {
    if (FirstAttribute(passwordAttributes, value))
      record[kPasswordRequired] = Handlers::stringValueToBool(value) ? 1 : 0;
    Handlers::copyText(record + kPasswordHash, kPasswordHashSize, hash);
  }
  return true;
}
}  // namespace

int EXP_ImportExportUserManagement_C::exportSettings(UTL_XmlNode_C& root) {
  UTL_XmlNode_C group;
  if (!root.BuildEmptyNode(group, kGroupName)) return 1;
  (void)createUserManagementOnOffStructure(group);
  (void)createGeneralStructure(group);
  (void)createUserListStructure(group);
  (void)createGroupListStructure(group);
  return 0;
}

int EXP_ImportExportUserManagement_C::importSettings(const UTL_XmlNode_C& root, EXP_ImportStage_C& stage) {
  UTL_XmlNode_C group;
  if (!root.GetNodeByName(group, kGroupName)) return 1;
  readUserManagementOnOffStructure(group, stage);
  readGeneralStructure(group, stage);
  readUserListStructure(group, stage);
  readGroupListStructure(group, stage);
  return 0;
}

bool EXP_ImportExportUserManagement_C::createUserManagementOnOffStructure(UTL_XmlNode_C& group) {
  auto value = std::make_unique<BALTypes>();
  if (!Current(kGeneralSettings, *value)) return false;
  return group.BuildBoolNode("UserMangement", value->bytes[kUserManagementOn] != 0);
}

void EXP_ImportExportUserManagement_C::readUserManagementOnOffStructure(const UTL_XmlNode_C& group,
                                                                        EXP_ImportStage_C& stage) {
  auto value = std::make_unique<BALTypes>();
  if (!stage.GetUserData(kGeneralSettings, *value)) return;
  std::string text;
  if (group.GetValueByName("UserMangement", text))
    value->bytes[kUserManagementOn] = Handlers::stringValueToBool(text) ? 1 : 0;
  (void)stage.SetUserData(kGeneralSettings, *value);
}

bool EXP_ImportExportUserManagement_C::createGeneralStructure(UTL_XmlNode_C& group) {
  auto value = std::make_unique<BALTypes>();
  UTL_XmlNode_C general;
  if (!Current(kAutomaticLogout, *value) || !group.BuildEmptyNode(general, "General")) return false;
  (void)general.BuildComment("Wait time in minutes:rang[1,60]");
  return general.BuildStringNodeWithSimpleAttribute("AutomaticLogout", std::to_string(value->bytes[1]), "IsEnabled",
                                                    Handlers::boolValueToString(value->bytes[0] != 0));
}

void EXP_ImportExportUserManagement_C::readGeneralStructure(const UTL_XmlNode_C& group, EXP_ImportStage_C& stage) {
  UTL_XmlNode_C general;
  if (!group.GetNodeByName(general, "General")) return;
  auto value = std::make_unique<BALTypes>();
  if (!stage.GetUserData(kAutomaticLogout, *value)) return;
  std::string text;
  std::vector<UTL_Attribute_ST> attributes;
  if (general.GetValueWithAttributeByName("AutomaticLogout", text, attributes)) {
    std::string enabled;
    if (FirstAttribute(attributes, enabled)) value->bytes[0] = Handlers::stringValueToBool(enabled) ? 1 : 0;
    int32_t minutes = 0;
    // One byte: a number beyond it is no wait time either.
    if (Handlers::stringValueToInt(text, minutes) && minutes >= 0 && minutes <= 255)
      value->bytes[1] = static_cast<uint8_t>(minutes);
  }
  (void)stage.SetUserData(kAutomaticLogout, *value);
}

bool EXP_ImportExportUserManagement_C::createUserListStructure(UTL_XmlNode_C& group) {
  auto value = std::make_unique<BALTypes>();
  UTL_XmlNode_C list;
  if (!Current(kUserList, *value) || !group.BuildEmptyNode(list, "UserList")) return false;
  const auto* users = reinterpret_cast<const CFG_UserList_ST*>(value->bytes);
  for (size_t i = 0; i < kUsers; ++i) {
    const uint8_t* record = users->users[i];
    if (record[kInUse] == 0) continue;
    UTL_XmlNode_C user;
    (void)list.BuildEmptyNodeWithSimpleAttribute(user, Numbered("User", i + 1), "IsEnabled",
                                                 std::to_string(record[kInUse]));
    (void)user.BuildStringNode("UserName", Handlers::fieldText(record + kUserName, kNameSize));
    (void)user.BuildStringNode("FirstName", Handlers::fieldText(record + kFirstName, kNameSize));
    (void)user.BuildStringNode("LastName", Handlers::fieldText(record + kLastName, kNameSize));
    (void)user.BuildComment(kAssignedGroupComment);
    (void)user.BuildIntNode("AssignedGroup", I32(record, kAssignedGroup));
    (void)user.BuildComment(Handlers::kLanguageComment);
    (void)user.BuildIntNode("UserLanguage", I32(record, kUserLanguage));
    (void)user.BuildStringNodeWithSimpleAttribute("PassWord",
                                                  Handlers::fieldText(record + kPasswordHash, kPasswordHashSize),
                                                  "IsEnabled", std::to_string(record[kPasswordRequired]));
  }
  return true;
}

void EXP_ImportExportUserManagement_C::readUserListStructure(const UTL_XmlNode_C& group, EXP_ImportStage_C& stage) {
  UTL_XmlNode_C list;
  if (!group.GetNodeByName(list, "UserList")) return;
  // The default list, not the current one: every user of the balance gives way to the
  // users of the file.
  auto defaults = std::make_unique<BALTypes>();
  if (!EXP_ImportStage_C::GetDefaultUserData(kUserList, *defaults)) return;
  auto value = std::make_unique<BALTypes>();
  std::memcpy(value->bytes, defaults->bytes, sizeof value->bytes);
  auto* users = reinterpret_cast<CFG_UserList_ST*>(value->bytes);
  const auto* defaultUsers = reinterpret_cast<const CFG_UserList_ST*>(defaults->bytes);
  for (size_t i = 0; i < kUsers; ++i) {
    UTL_XmlNode_C user;
    std::vector<UTL_Attribute_ST> attributes;
    if (!list.GetNodeWithAttributeByName(user, Numbered("User", i + 1), attributes)) continue;
    uint8_t record[kUserRecordSize];
    std::memcpy(record, defaultUsers->users[i], kUserRecordSize);
    if (ReadUser(user, attributes, i + 1, record)) std::memcpy(users->users[i], record, kUserRecordSize);
  }
  (void)stage.SetUserData(kUserList, *value);
}

bool EXP_ImportExportUserManagement_C::createGroupListStructure(UTL_XmlNode_C& group) {
  auto value = std::make_unique<BALTypes>();
  UTL_XmlNode_C list;
  if (!Current(kGroupList, *value) || !group.BuildEmptyNode(list, "GroupList")) return false;
  const auto* groups = reinterpret_cast<const CFG_UserGroupList_ST*>(value->bytes);
  for (size_t i = 0; i < kGroups; ++i) {
    const CFG_UserGroup_ST& record = groups->groups[i];
    UTL_XmlNode_C element;
    UTL_XmlNode_C applications;
    (void)list.BuildEmptyNode(element, Numbered("Group", i + 1));
    (void)element.BuildStringNode("GroupName", Handlers::fieldText(record.name, sizeof record.name));
    (void)element.BuildEmptyNode(applications, "RunAppliactionList");
    (void)WriteRights(applications, kApplicationRights, std::size(kApplicationRights), record);
    (void)WriteRights(element, kOtherRights, std::size(kOtherRights), record);
  }
  return true;
}

void EXP_ImportExportUserManagement_C::readGroupListStructure(const UTL_XmlNode_C& group, EXP_ImportStage_C& stage) {
  UTL_XmlNode_C list;
  if (!group.GetNodeByName(list, "GroupList")) return;
  auto value = std::make_unique<BALTypes>();
  if (!stage.GetUserData(kGroupList, *value)) return;
  auto* groups = reinterpret_cast<CFG_UserGroupList_ST*>(value->bytes);
  for (size_t i = 0; i < kGroups; ++i) {
    UTL_XmlNode_C element;
    if (!list.GetNodeByName(element, Numbered("Group", i + 1))) continue;
    CFG_UserGroup_ST& record = groups->groups[i];
    std::string name;
    if (element.GetValueByName("GroupName", name)) Handlers::copyText(record.name, sizeof record.name, name);
    UTL_XmlNode_C applications;
    if (element.GetNodeByName(applications, "RunAppliactionList"))
      ReadRights(applications, kApplicationRights, std::size(kApplicationRights), record);
    ReadRights(element, kOtherRights, std::size(kOtherRights), record);
  }
  (void)stage.SetUserData(kGroupList, *value);
}

}  // namespace BalanceBusiness
