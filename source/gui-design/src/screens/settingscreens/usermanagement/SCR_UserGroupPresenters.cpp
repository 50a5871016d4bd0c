/*
 * Shows and edits one user group over three screens: its rights, its name and the applications it
 * may run. The group is picked by the shared index in SCR_UserManagerDataHandler_C, which
 * initializeData turns into m_group and the later steps rely on. Values are read from the current
 * SCR_UserManagermentSnapshot_C, shown through the data handlers and written back to that
 * snapshot, while the confirm step is handed to the base class. Two tables tie rows to flags and
 * setters, so drawing, counting and toggling share the same mapping. Before a toggle writes, it
 * passes the user-management check and the protection of group 0.
 */
#include "screens/settingscreens/usermanagement/SCR_UserGroupPresenters.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstring>
#include <iterator>
#include <string>

#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_GroupRights.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerDataHandler.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerPresenter.h"
#include "screens/workscreens/SCR_ActivityAreaDataHandler.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/usermanagement/SCR_UserGroupPresenters.cpp";
using D = GUI_QMLDefinitions_C;
using Snapshot = SCR_UserManagermentSnapshot_C;
using Record = BalanceBusiness::CFG_UserManagement_Group_ST;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

// Screen numbers opened from the rows of page 240; they match the default page arguments of the
// two presenter constructors.
constexpr int kGroupNamePage = 241;
constexpr int kRunApplicationsPage = 242;
// Also the fallback of GroupIndex, so a bad index lands on the group that refuses edits.
constexpr int kAdministrators = 0;
// Rows 0 and 1 of page 240 open other pages, so a right's index in kRights and m_rights is its row
// minus 2.
constexpr int kFirstRightRow = 2;

SCR_RegularScreenDataHandler_C* Regular() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_UserManagerDataHandler_C* Users() { return SCR_UserManagerDataHandler_C::Instance(); }
QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

// Limits the shared index to 0 up to kGroups - 1. A value such as -1 or kGroups becomes group 0,
// whose edits Editable refuses, so a stray index cannot change another group.
int GroupIndex() {
  const int group = Users()->editGroupIndex();
  return group >= 0 && group < Snapshot::kGroups ? group : kAdministrators;
}

// Takes a byte position counted from the same origin as GroupRights::kRunApplications and
// subtracts that constant to index the rights array. Byte 0 answers false before the subtraction,
// so it can stand for a flag that does not exist.
bool RightOn(const Record& record, size_t byte) {
  return byte != 0 && record.rights[byte - GroupRights::kRunApplications] != 0;
}

// The administrators' group keeps its rights, its name and its run flags: a refused
// edit is logged once and changes nothing.
bool Editable(int group, const char* function) {
  if (group != kAdministrators) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%s refused: group 0 is protected", function);
  return false;
}

// The rights of page 240, rows 2 to 9 in order.
struct Right_ST {
  // Position of the flag, in the form RightOn expects.
  size_t byte;
  // Member pointers let one loop and one toggle serve all eight rights: store writes the flag for
  // a group into the snapshot, show sends it to the QML data handler.
  void (Snapshot::*store)(int, bool);
  void (SCR_UserManagerDataHandler_C::*show)(bool);
};
// The order is a contract: entry i belongs to row i + 2, to m_rights[i] and to the literal row
// numbers in the update...OnOff methods. Moving an entry without changing those makes a click
// switch a different right.
const Right_ST kRights[] = {
    {GroupRights::kRunAdjustments, &Snapshot::setRunAdjustmentsOnOff,
     &SCR_UserManagerDataHandler_C::set_runAdjustments},
    {GroupRights::kRunTests, &Snapshot::setRunTestsOnOff, &SCR_UserManagerDataHandler_C::set_runTests},
    {GroupRights::kConfigureApplications, &Snapshot::setConfigApplicationsOnOff,
     &SCR_UserManagerDataHandler_C::set_configApplications},
    {GroupRights::kCancelResults, &Snapshot::setCancelResultsOnOff, &SCR_UserManagerDataHandler_C::set_cancelResults},
    {GroupRights::kShowActivityLog, &Snapshot::setShowActivityLogOnOff,
     &SCR_UserManagerDataHandler_C::set_showActivityLog},
    {GroupRights::kQualityManagement, &Snapshot::setQualityManagementOnOff,
     &SCR_UserManagerDataHandler_C::set_qualityManagement},
    {GroupRights::kUserManagement, &Snapshot::setUserManagementOnOff,
     &SCR_UserManagerDataHandler_C::set_userManagement},
    {GroupRights::kGeneralSettings, &Snapshot::setGeneralSettingOnOff,
     &SCR_UserManagerDataHandler_C::set_generalSetting},
};
// m_rights in the header has exactly 8 places and is filled by looping over this table, so a ninth
// entry would write past its end. Change both together, along with the update methods.
static_assert(std::size(kRights) == 8);

// The applications of page 242: type, row, label, icon and the flag's setter (none for
// weighing, which is shown and never changed).
struct Application_ST {
  // Compared with the numeric value of APP_ApplicationType_E, which is not the row: type 11 sits
  // in row 2 and type 2 in row 4.
  uint32_t type;
  int row;
  // Stored untranslated, since QT_TRANSLATE_NOOP just marks the text for extraction.
  // createItemWithAppType translates it when the row is built, and must use the same context
  // string or the lookup finds no translation.
  const char* label;
  const char* icon;
  // A null pointer marks a row that cannot be changed; toggle has to test it before calling
  // through it.
  void (Snapshot::*store)(int, bool);
};
// Row numbers need not be continuous or unique. Row 10 has no entry, so a click there finds
// nothing. Types 12 and 13 share row 12, its label and its setter, so looking up row 12 yields
// type 12 but writes the same flag for either type.
const Application_ST kApplications[] = {
    {0, 0, QT_TRANSLATE_NOOP("HMI::SCR_UserEditRunApplicationsPresenter_C", "Weighing"), "weighing_header", nullptr},
    {1, 1, QT_TRANSLATE_NOOP("HMI::SCR_UserEditRunApplicationsPresenter_C", "Counting"), "counting_header",
     &Snapshot::setRunCountingOnOff},
    {11, 2, QT_TRANSLATE_NOOP("HMI::SCR_UserEditRunApplicationsPresenter_C", "Check weighing"), "check_weighing_header",
     &Snapshot::setRunCheckWeighingOnOff},
    {4, 3, QT_TRANSLATE_NOOP("HMI::SCR_UserEditRunApplicationsPresenter_C", "Dynamic weighing"),
     "dynamic_weighing_header", &Snapshot::setRunDynamicWeighingOnOff},
    {2, 4, QT_TRANSLATE_NOOP("HMI::SCR_UserEditRunApplicationsPresenter_C", "Percent weighing"),
     "percent_weighing_header", &Snapshot::setRunPercentWeighingOnOff},
    {3, 5, QT_TRANSLATE_NOOP("HMI::SCR_UserEditRunApplicationsPresenter_C", "Formulation"), "formulation_header",
     &Snapshot::setRunFormulationOnOff},
    {19, 6, QT_TRANSLATE_NOOP("HMI::SCR_UserEditRunApplicationsPresenter_C", "Totaling"), "totaling_header",
     &Snapshot::setRunTotalingOnOff},
    {26, 7, QT_TRANSLATE_NOOP("HMI::SCR_UserEditRunApplicationsPresenter_C", "Back weighing"), "back_weighing_header",
     &Snapshot::setRunBackWeighingOnOff},
    {9, 8, QT_TRANSLATE_NOOP("HMI::SCR_UserEditRunApplicationsPresenter_C", "Differential weighing"),
     "differential_weighing_header", &Snapshot::setRunDiffWeighingOnOff},
    {7, 9, QT_TRANSLATE_NOOP("HMI::SCR_UserEditRunApplicationsPresenter_C", "Density"), "density_header",
     &Snapshot::setRunDensityOnOff},
    {10, 11, QT_TRANSLATE_NOOP("HMI::SCR_UserEditRunApplicationsPresenter_C", "Pipette check"), "pipette_check_header",
     &Snapshot::setRunPipetteCheckOnOff},
    {12, 12, QT_TRANSLATE_NOOP("HMI::SCR_UserEditRunApplicationsPresenter_C", "Factor weighing"),
     "factor_weighing_header", &Snapshot::setRunFactorWeighingOnOff},
    {13, 12, QT_TRANSLATE_NOOP("HMI::SCR_UserEditRunApplicationsPresenter_C", "Factor weighing"),
     "factor_weighing_header", &Snapshot::setRunFactorWeighingOnOff},
};

// Returns a pointer into the static table, valid for the whole run, or nullptr for a type that has
// no row here. Both callers skip such a type.
const Application_ST* ApplicationOfType(uint32_t type) {
  for (const auto& application : kApplications)
    if (application.type == type) return &application;
  return nullptr;
}

// The first entry with the row wins, which for row 12 is type 12.
const Application_ST* ApplicationOfRow(int row) {
  for (const auto& application : kApplications)
    if (application.row == row) return &application;
  return nullptr;
}

// Without an access object the list stays empty, so callers can loop over the result with no null
// check of their own.
std::vector<BalanceInterface::UI_SettingAccess_I::AppType> Offered(BalanceInterface::UI_SettingAccess_I* access) {
  std::vector<BalanceInterface::UI_SettingAccess_I::AppType> offered;
  if (access != nullptr) (void)access->GetSelectableApplications(offered);  // an empty list says enough
  return offered;
}

}  // namespace

// ---------------------------------------------------------------- page 240

SCR_UserManagementGroupTopLevelPresenter_C::SCR_UserManagementGroupTopLevelPresenter_C(int page)
    : SCR_SettingBasePresenter_C(page, 1, SettingsType_E_UserManagement, false) {}

// m_group is fixed here for the visit; a later change of editGroupIndex does not move this page to
// another group until initializeData runs again.
void SCR_UserManagementGroupTopLevelPresenter_C::initializeData() {
  SCR_SettingBasePresenter_C::initializeData();
  m_group = GroupIndex();
}

void SCR_UserManagementGroupTopLevelPresenter_C::setupScreen() {
  SCR_SettingBasePresenter_C::setupScreen();
  setGroupContentItems();
}

// Reloads the whole page from the snapshot, not from the values shown before. If the snapshot or
// the group's record is missing, it returns before touching the data handler, so the former texts
// and flags stay.
void SCR_UserManagementGroupTopLevelPresenter_C::setGroupContentItems() {
  auto* snapshot = SCR_UserSnapshot(m_pCurrentSnapshot, kSrc, "setGroupContentItems");
  if (snapshot == nullptr) return;
  const Record* record = snapshot->getGroupData(m_group);
  if (record == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "groupInfo is null, function: %s", "setGroupContentItems");
    return;
  }
  auto* users = Users();
  // The name is a fixed-size char field that may fill its space without a terminating zero, so
  // strnlen stops at the field's size instead of reading into the next member.
  users->set_groupName(QString::fromUtf8(record->name, static_cast<int>(strnlen(record->name, sizeof record->name))));
  // m_rights must be loaded together with the display, because toggle flips m_rights and does not
  // read the record again.
  for (size_t i = 0; i < std::size(kRights); ++i) {
    m_rights[i] = RightOn(*record, kRights[i].byte);
    (users->*kRights[i].show)(m_rights[i]);
  }
  std::vector<std::string> names;
  snapshot->getGroupAssignedUsers(m_group, names);
  QStringList shown;
  for (const auto& name : names) shown << Utf8(name);
  users->set_assignedUserNameList(shown.join(QStringLiteral(", ")));
  // Counts the offered applications known to the table and those the group may run. With types 0,
  // 1 and 7 offered and 0 and 1 allowed, allowed is 2 and offered is 3, giving " (2/3)"; three of
  // three gives the "(All)" text. An empty offer leaves both at 0, which also counts as equal.
  int offered = 0;
  int allowed = 0;
  for (auto type : Offered(m_settingAccess)) {
    const Application_ST* application = ApplicationOfType(static_cast<uint32_t>(type));
    // A type without a row of page 242 has no flag to count.
    if (application == nullptr) continue;
    ++offered;
    if (RightOn(*record, GroupRights::ApplicationByte(application->type))) ++allowed;
  }
  users->set_runApplicationNum(allowed == offered ? QStringLiteral(" ") + tr("(All)")
                                                  : QStringLiteral(" (%1/%2)").arg(allowed).arg(offered));
}

// The title uses the name list of the snapshot. With no snapshot, or an index beyond the list, the
// title is empty instead of reading outside the vector.
void SCR_UserManagementGroupTopLevelPresenter_C::setContentTitle() {
  std::vector<std::string> names;
  if (auto* snapshot = SCR_UserSnapshot(m_pCurrentSnapshot, kSrc, "setContentTitle")) snapshot->getGroupNameList(names);
  Regular()->setContentTitleType(QML_ContentTitleType_E_Normal);
  Regular()->setContentTitleMainText(static_cast<size_t>(m_group) < names.size() ? Utf8(names[m_group]) : QString());
  Regular()->setContentTitleControl1Type(0);
}

void SCR_UserManagementGroupTopLevelPresenter_C::setTitleBar() {
  auto* regular = Regular();
  regular->set_tabItemNumber(0);
  regular->set_titleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("user_group_header_dark")));
  regular->set_titleBarTopBottomIcon(QString());
}

// The bar depends on whether the snapshot holds changes: unmodified gives Back and OK, modified
// gives X and Confirm. The save button is active in both cases, since OK is also the way out of an
// unchanged page.
void SCR_UserManagementGroupTopLevelPresenter_C::setActionBar() {
  auto* regular = Regular();
  const bool modified = m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified();
  regular->SetActionBarTopTypeChanged(modified ? D::QML_ActionBarTop_E_BlueXButton : D::QML_ActionBarTop_E_BackButton);
  regular->SetActionBarCenterTypeChanged(D::QML_ActionBarCenter_E_NoneIconCenter);
  regular->SetActionBarBottomColorChanged(D::QML_ActionBarBottomColor_E_GreenButton);
  regular->SetActionBarBottomTypeChanged(modified ? D::QML_ActionBarBottom_E_GreenConfirm
                                                  : D::QML_ActionBarBottom_E_GreenOk);
  set_SaveButtonActive(true);
  regular->set_saveButtonActive(true);
}

// Sends a click on by row: 0 opens the name page, 1 the applications page, 2 to 9 flip a right,
// and other numbers do nothing. For group 0 the name page stays shut, while the applications page
// still opens because its rows are locked there.
void SCR_UserManagementGroupTopLevelPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  if (!SCR_MayManageUsers("contentItemClicked")) return;
  if (item == 0) {
    if (Editable(m_group, "contentItemClicked")) GUI_ScreenManager_C::Instance()->showScreen(kGroupNamePage, false);
  } else if (item == 1) {
    GUI_ScreenManager_C::Instance()->showScreen(kRunApplicationsPage, false);
  } else if (item >= kFirstRightRow && item < kFirstRightRow + static_cast<int>(std::size(kRights))) {
    toggle(item);
  }
}

// Expects a row from 2 to 9 and does not check it; the range test in contentItemClicked and the
// fixed numbers below provide that. Row 5 gives index 3, which is the right to cancel results.
void SCR_UserManagementGroupTopLevelPresenter_C::toggle(int row) {
  // Checked here as well as in contentItemClicked, because the update...OnOff methods call toggle
  // directly.
  if (!SCR_MayManageUsers("toggle") || !Editable(m_group, "toggle")) return;
  auto* snapshot = SCR_UserSnapshot(m_pCurrentSnapshot, kSrc, "toggle");
  if (snapshot == nullptr) return;
  const size_t i = static_cast<size_t>(row - kFirstRightRow);
  // Flipped after the last possible refusal, so m_rights, the display and the snapshot change
  // together or not at all.
  m_rights[i] = !m_rights[i];
  (Users()->*kRights[i].show)(m_rights[i]);
  (snapshot->*kRights[i].store)(m_group, m_rights[i]);
  valueChanged();
}

// These entry points name their right by row number, following the order of kRights: 2 here
// reaches index 0, and 9 in the last one reaches index 7.
void SCR_UserManagementGroupTopLevelPresenter_C::updateRunAdjustmentsOnOff() { toggle(2); }
void SCR_UserManagementGroupTopLevelPresenter_C::updateRunTestsOnOff() { toggle(3); }
void SCR_UserManagementGroupTopLevelPresenter_C::updateConfigureApplicationsOnOff() { toggle(4); }
void SCR_UserManagementGroupTopLevelPresenter_C::updateCancelResultsOnOff() { toggle(5); }
void SCR_UserManagementGroupTopLevelPresenter_C::updateShowActivityLogOnOff() { toggle(6); }
void SCR_UserManagementGroupTopLevelPresenter_C::updateQualityManagementOnOff() { toggle(7); }
void SCR_UserManagementGroupTopLevelPresenter_C::updateUserManagementOnOff() { toggle(8); }
void SCR_UserManagementGroupTopLevelPresenter_C::updateGeneralSettingOnOff() { toggle(9); }

// A page without changes may be left by a user who lacks the right. With changes the right is
// asked again at this moment, and a refusal stops before the base class gets to handle the
// confirm.
void SCR_UserManagementGroupTopLevelPresenter_C::ConfirmButtonHandler() {
  if (m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified() && !SCR_MayManageUsers("ConfirmButtonHandler"))
    return;
  SCR_SettingBasePresenter_C::ConfirmButtonHandler();
}

void SCR_UserManagementGroupTopLevelPresenter_C::leaveAfterSave() {
  // The work screen and the activity area follow the new rights at once.
  SCR_WorkScreenDataHandler_C::Instance()->updateUserManagementAccess();
  SCR_ActivityAreaDataHandler_C::Instance()->UpdateAllApps();
  SCR_SettingBasePresenter_C::leaveAfterSave();
}

// ---------------------------------------------------------------- page 241

SCR_UserEditGroupNamePresenter_C::SCR_UserEditGroupNamePresenter_C(int page)
    : SCR_UserTextEntryPresenter_C(page, 2, {.minimum = 1, .masked = false, .normalTitleOnKey = true}) {}

void SCR_UserEditGroupNamePresenter_C::initializeData() {
  SCR_UserTextEntryPresenter_C::initializeData();
  m_group = GroupIndex();
  setLowestLevel(true);
}

// Reads the name through the snapshot's list by group index; a missing snapshot or an index
// outside the list starts the entry with empty text.
QString SCR_UserEditGroupNamePresenter_C::initialText() const {
  std::vector<std::string> names;
  if (auto* snapshot = SCR_UserSnapshot(m_pCurrentSnapshot, kSrc, "initializeData")) snapshot->getGroupNameList(names);
  return static_cast<size_t>(m_group) < names.size() ? Utf8(names[m_group]) : QString();
}

void SCR_UserEditGroupNamePresenter_C::setActionBar() {
  setBar(D::QML_ActionBarTop_E_BackButton, D::QML_ActionBarBottomColor_E_BlueButton,
         D::QML_ActionBarBottom_E_BlueConfirm);
}

// Resets the keyboard's changed mark and input button value, then sets the hint and the save
// button from m_text, so that text must already hold its starting value. The hint appears just for
// an empty entry.
void SCR_UserEditGroupNamePresenter_C::finishSetup() {
  auto* keys = SCR_KeyboardDataHandler_C::Instance();
  keys->set_alphaKeyBoardContentOnOff(true);
  keys->set_alphaKeyBoardValueChanaged(false);
  keys->set_alphaKeyBoardInputButtonValue(QString());
  showHint(m_text.isEmpty());
  keys->set_UsPsSaveButtonActive(checkCurrentValueValid());
}

// Group 0 is refused here too, so the protection does not depend on page 240 having kept this page
// closed.
void SCR_UserEditGroupNamePresenter_C::saveInSnapshot() {
  if (!Editable(m_group, "saveInSnapshot")) return;
  auto* snapshot = SCR_UserSnapshot(m_pCurrentSnapshot, kSrc, "saveInSnapshot");
  if (snapshot == nullptr) return;
  // The byte array must outlive the string built from it. Its size counts UTF-8 bytes, not
  // characters: "ä" is one character and two bytes.
  const QByteArray name = m_text.toUtf8();
  snapshot->setGroupName(m_group, std::string(name.constData(), static_cast<size_t>(name.size())));
}

// The checks run in a fixed order: valid text, the user-management right, a snapshot, then a
// unique name. The base class gets the confirm after all four pass; a failure returns earlier and
// leaves the entry open.
void SCR_UserEditGroupNamePresenter_C::ConfirmButtonHandler() {
  auto* keys = SCR_KeyboardDataHandler_C::Instance();
  // The field blinks and the save button goes off, so the user has to change the text before
  // confirming again.
  if (!checkCurrentValueValid()) {
    keys->set_alphaKeyBoardInputValidationStatus(false);
    keys->setAlphaInputBlinking(true);
    keys->set_UsPsSaveButtonActive(false);
    return;
  }
  if (!SCR_MayManageUsers("ConfirmButtonHandler")) return;
  auto* snapshot = SCR_UserSnapshot(m_pCurrentSnapshot, kSrc, "ConfirmButtonHandler");
  if (snapshot == nullptr) return;
  const QByteArray name = m_text.toUtf8();
  // A name already in use is treated like invalid text, and in addition gets an explaining line
  // and a warning control in the title. handleKeyEvent answers the warning key with the full
  // message.
  if (!snapshot->checkGroupNameIsUnique(m_group, std::string(name.constData(), static_cast<size_t>(name.size())))) {
    keys->set_alphaKeyBoardInputSubValue(tr("1...22 characters - Unique name"));
    keys->set_alphaKeyBoardInputValidationStatus(false);
    keys->set_UsPsSaveButtonActive(false);
    keys->setAlphaInputBlinking(true);
    keys->set_ContentTitleType(D::QML_ContentTitleType_E_WithOneControl);
    Regular()->setContentTitleControl1Type(D::QML_ContentTitleControlType_E_ValueWarning);
    return;
  }
  // Takes back the title form that an earlier duplicate may have set, before the base class goes
  // on.
  keys->set_ContentTitleType(D::QML_ContentTitleType_E_Normal);
  SCR_UserTextEntryPresenter_C::ConfirmButtonHandler();
}

// Handles the warning key itself, passing the text as typed to the message screen; other keys go
// to the text entry base class.
void SCR_UserEditGroupNamePresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  if (key == D::QML_KeyEvent_E_WarningMessage) {
    SCR_MessagePresenter_C::Instance()->showExistingNameMessageScreen(m_text, false);
    return;
  }
  SCR_UserTextEntryPresenter_C::handleKeyEvent(key);
}

// ---------------------------------------------------------------- page 242

SCR_UserEditRunApplicationsPresenter_C::SCR_UserEditRunApplicationsPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, 2, SettingsType_E_UserManagement, false) {}

void SCR_UserEditRunApplicationsPresenter_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  m_group = GroupIndex();
  setLowestLevel(true);
}

void SCR_UserEditRunApplicationsPresenter_C::setContentTitle() { showContentTitle(tr("Run applications")); }

void SCR_UserEditRunApplicationsPresenter_C::setTitleBar() { showTitleBar("user_group_header_dark"); }

// Builds the list from what the balance offers, so the sequence follows that list while the row
// numbers come from kApplications. The null checks return before m_rows is cleared, leaving the
// former state in place.
void SCR_UserEditRunApplicationsPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  auto* snapshot = SCR_UserSnapshot(m_pCurrentSnapshot, kSrc, "createGenericContentItems");
  if (snapshot == nullptr) return;
  const Record* record = snapshot->getGroupData(m_group);
  if (record == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "groupInfo is null, function: %s", "createGenericContentItems");
    return;
  }
  // createItemWithAppType appends, so without this a second build would keep old entries with
  // outdated flags beside the new ones.
  m_rows.clear();
  for (auto type : Offered(m_settingAccess)) createItemWithAppType(type, container, record);
}

// Adds one row, or nothing for a type outside the table. The entry put into m_rows is what later
// makes the row known to toggle and rowChecked.
void SCR_UserEditRunApplicationsPresenter_C::createItemWithAppType(BalanceBusiness::APP_ApplicationType_E type,
                                                                   QObject* container, const Record* group) {
  const Application_ST* application = ApplicationOfType(static_cast<uint32_t>(type));
  if (application == nullptr || container == nullptr || group == nullptr) return;
  const bool on = RightOn(*group, GroupRights::ApplicationByte(application->type));
  m_rows.push_back({application->row, on});
  // By index, not by the name the group has now: group 0 stays the administrators'.
  const bool locked = application->store == nullptr || m_group == kAdministrators;
  createLeftIconLabelCheckboxIconNewItem(
      container, application->row, application->icon,
      QCoreApplication::translate("HMI::SCR_UserEditRunApplicationsPresenter_C", application->label), on,
      locked ? State_AN : State_AE);
}

bool SCR_UserEditRunApplicationsPresenter_C::rowChecked(int row) const {
  for (const auto& shown : m_rows)
    if (shown.row == row) return shown.on;
  return false;
}

void SCR_UserEditRunApplicationsPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  toggle(item);
}

// Row 7, for instance, leads to type 26 and setRunBackWeighingOnOff. Row 0 has no setter, and row
// 10 has no entry, so both end here silently, before the checks that may log a refusal.
void SCR_UserEditRunApplicationsPresenter_C::toggle(int row) {
  const Application_ST* application = ApplicationOfRow(row);
  if (application == nullptr || application->store == nullptr) return;
  Row_ST* shown = nullptr;
  for (auto& candidate : m_rows)
    if (candidate.row == row) shown = &candidate;
  // A row in the table may still not be offered on this balance; then it was not built and has no
  // flag to flip.
  if (shown == nullptr) return;
  if (!SCR_MayManageUsers("toggle") || !Editable(m_group, "toggle")) return;
  auto* snapshot = SCR_UserSnapshot(m_pCurrentSnapshot, kSrc, "toggle");
  if (snapshot == nullptr) return;
  // The new state is kept in m_rows first, then that same value goes to the snapshot and the list,
  // so the three agree.
  shown->on = !shown->on;
  (snapshot->*application->store)(m_group, shown->on);
  // A missing container skips just the redraw; the flag is already in the snapshot and
  // valueChanged still runs.
  if (QObject* container = tabContainer(getCurrentTabIndex())) updateListItemSelectedState(container, row, shown->on);
  valueChanged();
}

}  // namespace HMI
