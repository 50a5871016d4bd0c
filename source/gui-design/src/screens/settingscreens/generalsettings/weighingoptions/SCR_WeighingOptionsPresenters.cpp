/*
 * Drives the weighing-options list and its levelling page by copying settings from the snapshot
 * into members, changing the members on clicks and writing them back in saveInSnapshot(). Row
 * numbers tie the parts together: the number a row is created with selects the action in
 * contentItemClicked() and the text to refresh in updateCheckboxStatus(). A click reports its
 * change through valueChanged() and leaves the snapshot alone. Rights and the level-control
 * behaviour are asked for again at the click, because they may differ from what was true when the
 * rows were drawn.
 */
#include "screens/settingscreens/generalsettings/weighingoptions/SCR_WeighingOptionsPresenters.h"

#include "balanceinterface/UI_BalanceAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/weighingoptions/weighingprofile/SCR_WeighingProfileScreens.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_WeighingOptionsSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/weighingoptions/SCR_WeighingOptionsPresenters.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
namespace WP = WeighingProfileScreens;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }

constexpr unsigned char kTopLevel = 1;
constexpr unsigned char kRestrictionLevel = 2;
// The levelControl() answer at which the levelling row is drawn with State_AN and its click
// refused.
constexpr unsigned short kForcedLeveling = 2;
// Row numbers are identities, not positions: levelling has number 3 but is created first, ahead of
// the profiles with number 0.
constexpr int kProfilesItem = 0;
constexpr int kTestWeightsItem = 1;
constexpr int kLevelingItem = 3;
constexpr int kReminderItem = 4;
constexpr int kExpiredItem = 5;
constexpr int kServiceItem = 6;

}  // namespace

// ================================================================ the top level (304)

SCR_WeighingOptionsTopLevelPresenter_C::SCR_WeighingOptionsTopLevelPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, kTopLevel, SettingsType_E_WeighingOptions) {}

// The flags are loaded here and once more when the rows are built, so the list shows the
// snapshot's values at that moment.
void SCR_WeighingOptionsTopLevelPresenter_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  readFlags();
}

// When the cast gives null, the three flags keep their earlier values, which are 0 on a new
// presenter.
void SCR_WeighingOptionsTopLevelPresenter_C::readFlags() {
  auto* snapshot = WP::Cast(m_pCurrentSnapshot, "readFlags");
  if (snapshot == nullptr) return;
  m_calibrationReminder = snapshot->getCalibrationReminderOnOff() ? 1 : 0;
  m_calibrationExpired = snapshot->getCalibrationExpiredOnOff() ? 1 : 0;
  m_serviceReminder = snapshot->getServiceReminderOnOff() ? 1 : 0;
}

// Starting from 0 makes a missing balance access count as "not forced", so the levelling row then
// stays selectable.
unsigned short SCR_WeighingOptionsTopLevelPresenter_C::levelControl() {
  unsigned short behaviour = 0;
  if (auto* balance = GUI_ScreenUtility_C::getBalanceAccessInstance(); balance != nullptr)
    (void)balance->GetInclinationControlBehavior(behaviour);  // always answers
  return behaviour;
}

void SCR_WeighingOptionsTopLevelPresenter_C::setTitleBar() { showTitleBar("settings_quality_header_dark"); }

void SCR_WeighingOptionsTopLevelPresenter_C::setContentTitle() { showContentTitle(tr("Weighing / Quality")); }

void SCR_WeighingOptionsTopLevelPresenter_C::setActionBar() { showTopLevelActionBar(); }

QString SCR_WeighingOptionsTopLevelPresenter_C::toLocalStringOnOff(bool on) const {
  return on ? tr("Active") : tr("Inactive");
}

void SCR_WeighingOptionsTopLevelPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  auto* snapshot = WP::Cast(m_pCurrentSnapshot, "createGenericContentItems");
  if (snapshot == nullptr) return;
  // Kept, without ownership, for updateCheckboxStatus(), which rewrites the texts of one row in
  // place instead of building the list again. It is set only after both null checks have passed.
  m_container = container;
  readFlags();
  auto* users = GUI_UserManagement_C::Instance();
  // Remembered so that a click on the expired row follows the form in which the row was drawn. The
  // quality-management right, in contrast, is asked for afresh at the click.
  m_userManagement = users->isActived() ? 1 : 0;

  const auto leveling = snapshot->getLevelingRestrictionsOption();
  QString levelingText = tr("Inactive");
  // warningOn decides first and optional only refines it: warningOn 0 reads "Inactive" whatever
  // optional holds, 1 with optional 1 reads "Optional leveling", and 1 with optional 0 reads
  // "Forced leveling".
  if (leveling.warningOn != 0) levelingText = leveling.optional != 0 ? tr("Optional leveling") : tr("Forced leveling");
  createLabelValueNewItem(container, kLevelingItem, tr("Leveling warning"), levelingText,
                          levelControl() == kForcedLeveling ? State_AN : State_AE);
  createLeftIconLabelRightIconNewItem(container, kProfilesItem, "settings_weighing_general_header",
                                      tr("Weighing profiles"), "drill_down_header", true, State_AE);
  createLeftIconLabelRightIconNewItem(container, kTestWeightsItem, "weights_generic_header", tr("Test weights"),
                                      "drill_down_header", true, State_AE);
  createLabelAndMainlineSublineCheckboxNewItem(
      container, kReminderItem, tr("Calibration reminder"), toLocalStringOnOff(m_calibrationReminder != 0),
      m_calibrationReminder != 0 ? tr("Balance/Test weights") : QString(), m_calibrationReminder != 0, State_AE);
  const QString expiredMain = toLocalStringOnOff(m_calibrationExpired != 0);
  const QString expiredSub = m_calibrationExpired != 0 ? tr("Block balance") : tr("No action");
  // The expired row takes one of three forms. Without user management it reads "Inactive / Not
  // available" whatever the stored flag says, yet keeps State_AE because its click opens an
  // explaining message. With the right it is a checkbox; without the right it shows the real
  // setting in State_AN.
  if (m_userManagement == 0) {
    createLabelAndMainlineSublineItem(container, kExpiredItem, tr("Calibration expired"), tr("Inactive"),
                                      tr("Not available"), State_AE);
  } else if (users->canConfigureQualityManagement()) {
    createLabelAndMainlineSublineCheckboxNewItem(container, kExpiredItem, tr("Calibration expired"), expiredMain,
                                                 expiredSub, m_calibrationExpired != 0, State_AE);
  } else {
    createLabelAndMainlineSublineItem(container, kExpiredItem, tr("Calibration expired"), expiredMain, expiredSub,
                                      State_AN);
  }
  createLabelValueCheckboxIconNewItem(container, kServiceItem, tr("Service reminder"),
                                      toLocalStringOnOff(m_serviceReminder != 0), m_serviceReminder != 0, State_AE);
}

// Rows either open a page or flip a flag; the tab is only logged. An item number without a case is
// ignored.
void SCR_WeighingOptionsTopLevelPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  switch (item) {
    case kProfilesItem:
      Screens()->showScreen(WP::kEditorPage, true);
      return;
    case kTestWeightsItem:
      Screens()->showScreen(320, true);
      return;
    case kLevelingItem:
      // The built-in forced levelling keeps its restriction; the row is only shown.
      if (levelControl() == kForcedLeveling) {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "leveling warning not selectable: forced leveling");
        return;
      }
      Screens()->showScreen(305, true);
      return;
    case kReminderItem:
    case kServiceItem:
      updateCheckboxStatus(item);
      return;
    case kExpiredItem:
      // This test must come before the one for the right: without user management the user gets a
      // message screen, while a missing right ends in a log line alone.
      if (m_userManagement == 0) {
        SCR_MessagePresenter_C::Instance()->showCalibrationExpiredNotAvailiableScreen();
        return;
      }
      if (!GUI_UserManagement_C::Instance()->canConfigureQualityManagement()) {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                          "calibration expired not changed: no quality management right");
        return;
      }
      updateCheckboxStatus(item);
      return;
    default:
      return;
  }
}

// Flips one flag in the members and refreshes its row. Both the item and the container are checked
// before the flip, so a refused call leaves flag and screen in agreement. For example, the
// reminder going from 0 to 1 shows "Active" with the subline "Balance/Test weights", and going
// back to 0 shows "Inactive" with an empty subline.
void SCR_WeighingOptionsTopLevelPresenter_C::updateCheckboxStatus(int item) {
  if (item != kReminderItem && item != kExpiredItem && item != kServiceItem) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "ItemIndex %d is wrong.", item);
    return;
  }
  if (m_container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                      "###container is not available for SCR_WeighingOptionsTopLevelPresenter_C!!! ");
    return;
  }
  if (item == kReminderItem) {
    m_calibrationReminder = m_calibrationReminder != 0 ? 0 : 1;
    const bool on = m_calibrationReminder != 0;
    updateRightMainAndSublineText(m_container, item, toLocalStringOnOff(on),
                                  on ? tr("Balance/Test weights") : QString());
  } else if (item == kExpiredItem) {
    m_calibrationExpired = m_calibrationExpired != 0 ? 0 : 1;
    const bool on = m_calibrationExpired != 0;
    updateRightMainAndSublineText(m_container, item, toLocalStringOnOff(on),
                                  on ? tr("Block balance") : tr("No action"));
  } else {
    // The service row was created with a single value text and no subline, hence the different
    // update call.
    m_serviceReminder = m_serviceReminder != 0 ? 0 : 1;
    updateListItemValueText(m_container, item, toLocalStringOnOff(m_serviceReminder != 0));
  }
  valueChanged();
}

// Writes all three flags, not just the clicked one; untouched flags go back as readFlags() loaded
// them. This also preserves the stored expired flag while user management is off, although its row
// then reads "Inactive".
void SCR_WeighingOptionsTopLevelPresenter_C::saveInSnapshot() {
  auto* snapshot = WP::Cast(m_pCurrentSnapshot, "saveInSnapshot");
  if (snapshot == nullptr) return;
  snapshot->setCalibrationReminderOnOff(m_calibrationReminder != 0);
  snapshot->setCalibrationExpiredOnOff(m_calibrationExpired != 0);
  snapshot->setServiceReminderOnOff(m_serviceReminder != 0);
}

// The right is needed only when something was modified, so a user without it can still confirm an
// unchanged page. A refusal returns before the base handler runs and leaves the edits in the
// snapshot as they are.
void SCR_WeighingOptionsTopLevelPresenter_C::ConfirmButtonHandler() {
  // The level-1 commit reaches the business layer: the right may have gone meanwhile.
  if (m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified() &&
      !GUI_UserManagement_C::Instance()->canGeneralSettings()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "weighing options not saved: no general settings right");
    return;
  }
  SCR_OwnTitlePresenter_C::ConfirmButtonHandler();
}

// ================================================================ level restriction (305)

SCR_WeighingOptionsOutLevelRestriPresenter_C::SCR_WeighingOptionsOutLevelRestriPresenter_C(int page,
                                                                                           unsigned char level)
    : SCR_OwnTitlePresenter_C(page, level, SettingsType_E_WeighingOptions) {}

SCR_WeighingOptionsOutLevelRestriPresenter_C::SCR_WeighingOptionsOutLevelRestriPresenter_C(int page)
    : SCR_WeighingOptionsOutLevelRestriPresenter_C(page, kRestrictionLevel) {}

// Loads m_restriction and m_contentOn, from which createGenericContentItems() draws the rows.
// Without a snapshot the record keeps its zero start value.
void SCR_WeighingOptionsOutLevelRestriPresenter_C::setupScreen() {
  setLowestLevel(true);
  SCR_OwnTitlePresenter_C::setupScreen();
  showTitleBar("settings_quality_header_dark");
  auto* data = Data();
  data->setContentTitleControl1Type(QML_ContentTitleControlType_E_OnOff);
  auto* snapshot = WP::Cast(m_pCurrentSnapshot, "setupScreen");
  if (snapshot == nullptr) return;
  m_restriction = snapshot->getLevelingRestrictionsOption();
  m_contentOn = m_restriction.warningOn != 0;
  data->SetContentOnoffChanged(m_contentOn);
}

void SCR_WeighingOptionsOutLevelRestriPresenter_C::setContentTitle() {
  set_ContentTitleType(QML_ContentTitleType_E_WithOneControl);
  set_ContentTitleMainText(tr("Leveling warning"));
  Data()->setContentTitleType(ContentTitleType());
  Data()->setContentTitleMainText(ContentTitleMainText());
}

void SCR_WeighingOptionsOutLevelRestriPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  // Row 0 stands for optional == 1 and row 1 for optional == 0, the same pairing that
  // contentItemClicked() uses to write the field.
  createValueRightRadioNewItem(container, 0, tr("Optional leveling"), m_restriction.optional == 1, State_AE);
  createValueRightRadioNewItem(container, 1, tr("Forced leveling"), m_restriction.optional == 0, State_AE);
  // Follows the creation of the rows because it sets the state of the items in the list: State_AE
  // while the warning is on, State_IN while it is off.
  updateAllListItemStatus(m_contentOn ? State_AE : State_IN);
}

// Changes warningOn alone. The optional/forced choice stays in the record, so switching the
// warning off and on again brings back the same selection.
void SCR_WeighingOptionsOutLevelRestriPresenter_C::contentTitleOnOffSwitch(bool on) {
  m_contentOn = on;
  m_restriction.warningOn = on ? 1 : 0;
  notifyToChangeState();
  valueChanged();
}

void SCR_WeighingOptionsOutLevelRestriPresenter_C::contentItemClicked(int /*tab*/, int item) {
  m_restriction.optional = item == 0 ? 1 : 0;
  valueChanged();
}

// The whole record goes back, including the choice between optional and forced when the warning is
// off.
void SCR_WeighingOptionsOutLevelRestriPresenter_C::saveInSnapshot() {
  auto* snapshot = WP::Cast(m_pCurrentSnapshot, "saveInSnapshot");
  if (snapshot == nullptr) return;
  snapshot->setLevelingRestrictionsOption(m_restriction);
}

}  // namespace HMI
