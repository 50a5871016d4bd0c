/*
 * Runs two tabs that edit one shared test snapshot, one through a time picker and one through a
 * number keyboard. Setup reads the start time or reminder from the snapshot into members and
 * pushes them to the data handlers; each accepted key updates the members, refreshes the display
 * and calls valueChanged(), and saveInSnapshot() writes the members back. The time tab reads the
 * reminder too, because it decides there whether Confirm is possible. Both Confirm handlers run
 * the same sequence of checks, and their order matters.
 */
#include "screens/settingscreens/contextualsettings/tests/testschedule/SCR_TestScheduleTabPresenters.h"

#include "balanceinterface/UI_SettingAccess.h"
#include "common/UTL_Math.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/contextualsettings/tests/testschedule/SCR_TestScheduleSettingPresenter.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_TestSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

// Source path passed with __LINE__ to the debug messages below.
constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/tests/testschedule/"
    "SCR_TestScheduleTabPresenters.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;
using namespace TestSchedule;

// Key numbers of the input bar as inputBarKeyHandle() receives them: 1 removes the last character,
// 2 clears the whole text.
constexpr int kDel = 1;
constexpr int kFastDel = 2;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_KeyboardDataHandler_C* Keys() { return SCR_KeyboardDataHandler_C::Instance(); }
QString Icon(const char* name) { return GUI_ScreenManager_C::getIconImagePath(QString::fromLatin1(name)); }

// The tabs only replace each other; leaving goes to the test's top level, kept on the stack.
void ShowTopLevel() { GUI_ScreenManager_C::Instance()->showScreen(TopLevelPage(), true); }

// Shared by Back and by a Confirm without changes. The snapshot data is discarded before the page
// changes, and the user is not asked.
void LeaveWithoutSaving() {
  SCR_SnapshotManager_C::Instance()->discardCurrentParameterData();
  ShowTopLevel();
}

}  // namespace

// ---------------------------------------------------------------- 153 start time

SCR_TestScheduleTimeSettingPresenter_C::SCR_TestScheduleTimeSettingPresenter_C(int page)
    : SCR_ContextualSettingPresenter_C(page, 2, SettingsType_E_RoutineTest) {}

// Gives the current snapshot as the test type, with the caller's name passed along. The result can
// be null, so callers test it before use.
SCR_TestSettingSnapshot_C* SCR_TestScheduleTimeSettingPresenter_C::snapshot(const char* function) const {
  return currentSnapshotAs<SCR_TestSettingSnapshot_C>(function);
}

// The picker is filled after the base setup and is switched visible here.
void SCR_TestScheduleTimeSettingPresenter_C::setupScreen() {
  SCR_ContextualSettingPresenter_C::setupScreen();
  Data()->set_pickerVisible(true);
  setupTimePicker();
}

// The bar texts come from the picker after each change, so hour, minute and AM/PM text stay in
// step. QStringList::value() gives an empty string for a missing entry, where an index operator
// would be out of range.
void SCR_TestScheduleTimeSettingPresenter_C::showPicker() {
  auto* data = Data();
  const QStringList values = m_picker.getPickerBarValue();
  data->set_pickerItem1Value(values.value(0));
  data->set_pickerItem2Value(values.value(1));
  data->set_pickerBarAMPMText(m_picker.getAMPMText());
}

// Time format and start time are loaded independently: if the clock cannot be read the picker
// keeps its present format, and without a snapshot it keeps its present time. The picker is shown
// only after both steps, so the texts match the format and the time.
void SCR_TestScheduleTimeSettingPresenter_C::setupTimePicker() {
  if (settingAccessReady("setupTimePicker")) {
    BalanceInterface::SystemDateTime_ST clock;
    if (m_settingAccess->GetSystemDateTime(clock)) m_picker.setTimeFormat(clock.timeFormat);
  }
  if (auto* s = snapshot("setupTimePicker")) {
    const Utilities::SYS_Time_ST start = s->getTestScheduleStartTime();
    m_picker.setTimeValue(start.hour, start.minute);
  }
  showPicker();
  Data()->set_pickerBarDotIcon(GUI_ScreenManager_C::getIconImagePath(m_picker.getDotIcon()));
}

void SCR_TestScheduleTimeSettingPresenter_C::setTabIndex() {
  setCurrentTabIndex(QML_KeyEvent_E_Regular_Tab2);
  Data()->setTabIndex(QML_KeyEvent_E_Regular_Tab2);
}

void SCR_TestScheduleTimeSettingPresenter_C::setContentTitle() {
  auto* data = Data();
  data->setContentTitleMainText(tr("Start time"));
  data->setContentTitleType(QML_ContentTitleType_E_Normal);
  data->setContentTitleControl1Type(0);
}

void SCR_TestScheduleTimeSettingPresenter_C::setTitleBar() {
  auto* data = Data();
  data->set_titleBarTopIcon(Icon("management_header_dark"));
  data->set_titleBarTopBottomIcon(Icon("settings_modifier_header_dark"));
  // The title bar follows the schedule switch stored in the snapshot; this tab has no switch of
  // its own.
  if (auto* s = snapshot("setTitleBar")) data->set_titleBarActive(s->isTestScheduleOn());
}

// Loads m_reminder, which both validity checks below rely on, so it has to run before them. The
// picker cannot change the reminder, so one read per setup is enough. The save button is set after
// the base call so that this state is the one that stays.
void SCR_TestScheduleTimeSettingPresenter_C::setActionBar() {
  SCR_ContextualSettingPresenter_C::setActionBar();
  auto* s = snapshot("setActionBar");
  m_reminder = s != nullptr ? s->getTestScheduleReminderTime() : 0;
  // 0 stands for no reminder. The warning then sits on tab 3, where the reminder is entered; an
  // empty string removes the mark.
  Data()->set_tabItem3BottomIcon(m_reminder == 0 ? Icon("warning_modifier_tab") : QString());
  Data()->set_saveButtonActive(m_reminder != 0);
}

// The check comes before the picker is touched, so a refused key leaves time and display as they
// were.
void SCR_TestScheduleTimeSettingPresenter_C::handlePickerKeyClicked(QML_PickerIndex_E picker, QML_PickerKey_E key) {
  if (!mayConfigure("handlePickerKeyClicked")) return;
  m_picker.handlePickerChanged(picker, key);
  showPicker();
  valueChanged();
}

void SCR_TestScheduleTimeSettingPresenter_C::handleTabItemClick(QML_KeyEvent_E tab) {
  if (tab == QML_KeyEvent_E_Regular_Tab1) {
    GUI_ScreenManager_C::Instance()->showScreen(kFrequencyPage, true);  // the stacked page comes back
  } else if (tab == QML_KeyEvent_E_Regular_Tab3) {
    GUI_ScreenManager_C::Instance()->showScreen(kNotificationPage, false);
  } else {
    // A tap on the tab already open only marks it as current again.
    setTabIndex();
  }
}

void SCR_TestScheduleTimeSettingPresenter_C::saveInSnapshot() {
  auto* s = snapshot("saveInSnapshot");
  if (s == nullptr) return;
  // Value-initialised, so fields other than hour and minute are zero and not left undefined.
  Utilities::SYS_Time_ST start{};
  start.hour = m_picker.getHourValue();  // 24-hour form in every time format
  start.minute = m_picker.getMinuteValue();
  s->setTestScheduleStartTime(start);
}

// Keeps the save button as Confirm will answer: inactive without a reminder.
bool SCR_TestScheduleTimeSettingPresenter_C::checkCurrentValueValid() { return m_reminder != 0; }

// Returns 0 for valid and 1 for invalid, the opposite sense of checkCurrentValueValid().
int SCR_TestScheduleTimeSettingPresenter_C::checkAllValuesValid() { return m_reminder == 0 ? 1 : 0; }

// Checks in order: no snapshot means there is nothing to save, so it just leaves; a changed
// snapshot needs permission; a missing reminder blocks even an unchanged snapshot; an unchanged
// one is discarded; only a changed and valid one is committed.
void SCR_TestScheduleTimeSettingPresenter_C::ConfirmButtonHandler() {
  if (m_pCurrentSnapshot == nullptr) {
    ShowTopLevel();
    return;
  }
  const bool modified = m_pCurrentSnapshot->isModified();
  if (modified && !mayConfigure("ConfirmButtonHandler")) return;
  // Stays on the page with the save button off. Back and Cancel do not run this check, so they
  // remain ways out.
  if (checkAllValuesValid() != 0) {
    Data()->set_saveButtonActive(false);
    return;
  }
  if (!modified) {
    LeaveWithoutSaving();
    return;
  }
  commitAndLeave();
}

// Sends the page to the test's top level after a save, the same target as the other exits.
void SCR_TestScheduleTimeSettingPresenter_C::leaveAfterSave() { ShowTopLevel(); }

// Cancel asks through the discard message and hands it the target page; Back below discards at
// once.
void SCR_TestScheduleTimeSettingPresenter_C::CancelButtonHandler() {
  SCR_MessagePresenter_C::Instance()->showConfirmDiscardMessageScreen(TopLevelPage(), true);
}

void SCR_TestScheduleTimeSettingPresenter_C::BackButtonHandler() { LeaveWithoutSaving(); }

// ---------------------------------------------------------------- 154 reminder

SCR_TestScheduleReminderSettingPresenter_C::SCR_TestScheduleReminderSettingPresenter_C(int page)
    : SCR_NumberKeyboardBase_C(page, 2, SettingsType_E_RoutineTest) {}

SCR_TestScheduleReminderSettingPresenter_C::~SCR_TestScheduleReminderSettingPresenter_C() = default;

SCR_TestSettingSnapshot_C* SCR_TestScheduleReminderSettingPresenter_C::snapshot(const char* function) const {
  return currentSnapshotAs<SCR_TestSettingSnapshot_C>(function);
}

// Prepares limit, hint, value and text before the validator and the base setup. Without a snapshot
// it returns before any of that, so the keyboard is left untouched.
void SCR_TestScheduleReminderSettingPresenter_C::setupScreen() {
  auto* s = snapshot("setupScreen");
  if (s == nullptr) return;
  // The present m_upper goes in as the fallback and is kept for a frequency that has no limit.
  // With a limit of 24 the hint becomes "1...24".
  m_upper = ReminderUpperLimit(s->getTestScheduleFrequency(), m_upper);
  m_hint = QStringLiteral("1...") + QString::number(m_upper);
  m_value = s->getTestScheduleReminderTime();
  // A stored 0 is shown as an empty field with the blinking hint, not as the digit 0.
  m_text = m_value != 0 ? QString::number(m_value) : QString();
  auto* keys = Keys();
  keys->set_numberKeyBoardIsActive(true);
  keys->set_numberKeyBoardIsNumberActive(true);
  keys->set_numberKeyBoardWithCapture(false);
  keys->set_numberKeyBoardWithPlusMinus(false);
  keys->set_numberKeyBoardWithDot(false);
  keys->set_numberKeyBoardInputType(0);
  keys->set_numberKeyBoardInputValidationStatus(true);
  keys->set_numberKeyBoardInputHeadValue(m_text);
  // The validator holds its own current text, so on a repeated setup it must receive the new limit
  // and text; otherwise the next key would be added to the old entry.
  if (!m_validator) {
    m_validator = std::make_unique<SCR_NumberKeyboard_C>(QStringLiteral("1"), QString::number(m_upper), m_text, 0,
                                                         NumKeyBoardRangeType_E_Asymmetric);
  } else {
    m_validator->updateLowerUpperLimit(QStringLiteral("1"), QString::number(m_upper), m_text);
  }
  // Overrides the valid status set above: an empty field counts as invalid and shows the range.
  if (m_text.isEmpty()) {
    keys->set_numberKeyBoardInputValidationStatus(false);
    keys->setNumberInputBlinking(true, m_hint);
  } else {
    keys->set_numberKeyBoardInputSubValue(QString());
  }
  SCR_NumberKeyboardBase_C::setupScreen();
}

// The keyboard screen has its own tab index in the keyboard handler, so the index is set in both
// handlers.
void SCR_TestScheduleReminderSettingPresenter_C::setTabIndex() {
  setCurrentTabIndex(QML_KeyEvent_E_Regular_Tab3);
  Data()->setTabIndex(QML_KeyEvent_E_Regular_Tab3);
  Keys()->set_numberKeyBoardTabIndex(QML_KeyEvent_E_Regular_Tab3);
}

void SCR_TestScheduleReminderSettingPresenter_C::setContentTitle() {
  Keys()->set_NumberKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  Keys()->set_NumberKeyboardContentTitleMainText(tr("Notification - Hours before test"));
}

void SCR_TestScheduleReminderSettingPresenter_C::setTitleBar() {
  auto* keys = Keys();
  keys->set_NumberKeyboardTitleBarTopIcon(Icon("management_header_dark"));
  keys->set_NumberKeyboardTitleBarTopBottomIcon(Icon("settings_modifier_header_dark"));
  keys->set_numberKeyBoardTabNumber(3);
  keys->set_numberKeyBoardTabItem1Icon(Icon("date_tab"));
  keys->set_numberKeyBoardTabItem1Text(tr("Frequency"));
  keys->set_numberKeyBoardTabItem2Icon(Icon("time_tab"));
  keys->set_numberKeyBoardTabItem2Text(tr("Time"));
  keys->set_numberKeyBoardTabItem3Icon(Icon("notifications_tab"));
  keys->set_numberKeyBoardTabItem3Text(tr("Notification"));
  // Other keyboard pages leave their marks on the tabs.
  keys->set_numberKeyBoardTabItem1BottomIcon(QString());
  keys->set_numberKeyBoardTabItem2BottomIcon(QString());
  keys->set_numberKeyBoardTabItem3BottomIcon(QString());
  keys->set_numberKeyBoardTabActive(true);
}

// An empty or unreadable text gives 0, the value for no reminder: "48" becomes 48, "" becomes 0.
// Call it after each change of m_text, since saving and the range check use m_value.
void SCR_TestScheduleReminderSettingPresenter_C::readValue() {
  bool ok = false;
  const uint value = m_text.toUInt(&ok, 10);
  m_value = ok ? value : 0;
}

// Works on a copy of the text. If the validator refuses the character, m_text and m_value stay
// unchanged and the hint blinks; only an accepted text is taken over.
void SCR_TestScheduleReminderSettingPresenter_C::numberKeyHandle(QChar key) {
  if (!m_validator) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_validator is null, function: %s", "numberKeyHandle");
    return;
  }
  if (!mayConfigure("numberKeyHandle")) return;
  QString shown = m_text;
  if (!m_validator->AddOneCharacter(key, shown)) {
    Keys()->setNumberInputBlinking(true, m_hint);
    return;
  }
  m_text = shown;
  readValue();
  auto* keys = Keys();
  keys->set_numberKeyBoardInputHeadValue(m_text);
  keys->set_numberKeyBoardInputSubValue(QString());
  keys->set_numberKeyBoardInputValidationStatus(true);
  valueChanged();
}

void SCR_TestScheduleReminderSettingPresenter_C::inputBarKeyHandle(int key) {
  if (!m_validator) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_validator is null, function: %s", "inputBarKeyHandle");
    return;
  }
  // Other keys are dropped before the permission check.
  if (key != kDel && key != kFastDel) return;
  if (!mayConfigure("inputBarKeyHandle")) return;
  auto* keys = Keys();
  if (key == kDel) {
    QString shown;
    m_validator->DelOneCharacterWithoutCheck(shown);
    // The new text is read back from the validator, not from the output argument, so both continue
    // from the same string.
    m_text = m_validator->getCurrentValue();
  } else {
    m_validator->DelAllCharacters();
    m_text.clear();
  }
  readValue();
  keys->set_numberKeyBoardInputHeadValue(m_text);
  // After a deletion only emptiness sets the status shown here; the range itself is tested in
  // checkCurrentValueValid().
  keys->set_numberKeyBoardInputValidationStatus(!m_text.isEmpty());
  keys->set_numberKeyBoardInputSubValue(m_text.isEmpty() ? m_hint : QString());
  valueChanged();
}

void SCR_TestScheduleReminderSettingPresenter_C::handleTabItemClick(QML_KeyEvent_E tab) {
  if (tab == QML_KeyEvent_E_Regular_Tab1) {
    GUI_ScreenManager_C::Instance()->showScreen(kFrequencyPage, true);
  } else if (tab == QML_KeyEvent_E_Regular_Tab2) {
    GUI_ScreenManager_C::Instance()->showScreen(kTimePage, false);
  } else {
    // Any other tab value, its own included, marks this tab again and keeps the entry.
    setTabIndex();
  }
}

// Every change goes into the copy, a cleared text as 0; Confirm refuses to hand it down.
void SCR_TestScheduleReminderSettingPresenter_C::saveInSnapshot() {
  if (auto* s = snapshot("saveInSnapshot")) s->setTestScheduleReminderTime(static_cast<unsigned short>(m_value));
}

// Both ends are included. With an upper limit of 24, "1" and "24" pass, while "", "0" and "25"
// fail.
bool SCR_TestScheduleReminderSettingPresenter_C::checkCurrentValueValid() {
  return !m_text.isEmpty() && Utilities::UTL_CompGE(m_value, 1) && Utilities::UTL_CompLE(m_value, m_upper);
}

int SCR_TestScheduleReminderSettingPresenter_C::checkAllValuesValid() { return checkCurrentValueValid() ? 0 : 1; }

// Same order as on the time tab, but validity is judged from the typed text and range, and the
// save button belongs to the keyboard handler.
void SCR_TestScheduleReminderSettingPresenter_C::ConfirmButtonHandler() {
  if (m_pCurrentSnapshot == nullptr) {
    ShowTopLevel();
    return;
  }
  const bool modified = m_pCurrentSnapshot->isModified();
  if (modified && !mayConfigure("ConfirmButtonHandler")) return;
  if (checkAllValuesValid() != 0) {
    Keys()->set_NumberKeyboardSaveButtonActive(false);
    return;
  }
  if (!modified) {
    LeaveWithoutSaving();
    return;
  }
  commitAndLeave();
}

// After a save this tab also goes to the test's top level.
void SCR_TestScheduleReminderSettingPresenter_C::leaveAfterSave() { ShowTopLevel(); }

void SCR_TestScheduleReminderSettingPresenter_C::CancelButtonHandler() {
  SCR_MessagePresenter_C::Instance()->showConfirmDiscardMessageScreen(TopLevelPage(), true);
}

void SCR_TestScheduleReminderSettingPresenter_C::BackButtonHandler() { LeaveWithoutSaving(); }

}  // namespace HMI
