/*
 * Lets the user edit one profile's calibration certificate, with one presenter for the switch and
 * ID and one for the two dates. Both find the profile from the editor tab that opened them, load
 * its values from the current snapshot, write edits back in saveInSnapshot, and commit on Confirm
 * or discard on Back. They never call each other: the tab number passes through the shared
 * regular-screen data handler, and everything else through the snapshot. setTabIndex has to run
 * before the other set-up steps, because it fixes the profile they read.
 */
#include "screens/settingscreens/generalsettings/weighingoptions/weighingprofile/SCR_WeighingProfileCalibrationPresenters.h"

#include <QStringList>
#include <string>

#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/weighingoptions/weighingprofile/SCR_WeighingProfileScreens.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_WeighingOptionsSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/weighingoptions/weighingprofile/"
    "SCR_WeighingProfileCalibrationPresenters.cpp";
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
namespace WP = WeighingProfileScreens;
using Date = SCR_WeighingOptionsSettingSnapshot_C::Date;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_KeyboardDataHandler_C* Keys() { return SCR_KeyboardDataHandler_C::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }
SCR_SnapshotManager_C* Snapshots() { return SCR_SnapshotManager_C::Instance(); }

constexpr unsigned char kEditorLevel = 3;
constexpr int kIdLength = 32;
// 32 characters of up to four UTF-8 bytes each make 128 bytes, so the two limits belong together
// and should change together.
constexpr uint8_t kIdBytes = 128;
constexpr int kFirstYear = 2020;
constexpr int kLastYear = 2037;
constexpr int kChineseDateFormat = 6;

// The level-1 pages write the business layer at once: the right is asked again there.
bool MayApply(bool fromMessage, const char* what) {
  // Level-3 pages pass without a question. On false the Confirm handlers return before
  // commitAndLeave, so the page stays open with the user's input.
  if (!fromMessage || GUI_UserManagement_C::Instance()->canConfigureQualityManagement()) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%s not saved: no quality management right", what);
  return false;
}

}  // namespace

// ================================================================ the ID (316, 317)

SCR_WeighingProfileCalibrationIDPresenter_C::SCR_WeighingProfileCalibrationIDPresenter_C(int page, unsigned char level)
    : SCR_AlphaKeyboardBase_C(page, level, SettingsType_E_WeighingOptions), m_entry(1, kIdLength, kIdBytes) {}

// Level 3 makes fromMessage() false, so this constructor is for the page below the profile editor;
// a page opened from a message has to pass its level itself.
SCR_WeighingProfileCalibrationIDPresenter_C::SCR_WeighingProfileCalibrationIDPresenter_C(int page)
    : SCR_WeighingProfileCalibrationIDPresenter_C(page, kEditorLevel) {}

void SCR_WeighingProfileCalibrationIDPresenter_C::setTabIndex() {
  Keys()->set_alphaKeyBoardTabIndex(QML_KeyEvent_E_Regular_Tab1);
  // The profile is worked out once here. The loading and saving methods index the snapshot with
  // it, so none of them may run earlier.
  m_profile = WP::ProfileOfUpperTab();
}

// Besides the title, this loads the ID and the switch from the snapshot. setupScreen starts the
// text entry with what is left in m_entry here, so this must have run by then. Without a usable
// snapshot both keep their former values and the title is still shown.
void SCR_WeighingProfileCalibrationIDPresenter_C::setContentTitle() {
  auto* snapshot = WP::Cast(m_pCurrentSnapshot, "setContentTitle");
  if (snapshot != nullptr) {
    std::string id;
    snapshot->getWeighingProfileCalibrationID(m_profile, id);
    m_entry.setText(WP::Text(id));
    m_on = snapshot->isWeighingProfileCalibrationOnOff(m_profile);
  }
  auto* keys = Keys();
  keys->set_AlphaKeyboardContentTitleType(QML_ContentTitleType_E_WithOneControl);
  keys->set_AlphaKeyboardContentTitleMainText(tr("Calibration certificate identification"));
  Data()->setContentTitleControl1Type(QML_ContentTitleControlType_E_OnOff);
  Data()->SetContentOnoffChanged(m_on);
}

void SCR_WeighingProfileCalibrationIDPresenter_C::setupScreen() {
  SCR_AlphaKeyboardBase_C::setupScreen();
  const QString hint = tr("1...32 characters");
  m_entry.start(m_entry.text(), m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified(), hint);
  auto* keys = Keys();
  // start() sets the plain title; this page has its switch.
  keys->set_AlphaKeyboardContentTitleType(QML_ContentTitleType_E_WithOneControl);
  keys->set_AlphaKeyboardTitleBarTopIcon(WP::Icon("settings_weighing_profile_header_dark"));
  keys->set_AlphaKeyboardTitleBarTopBottomIcon(WP::Icon(""));
  keys->set_alphaKeyBoardTabNumber(3);
  keys->set_alphaKeyBoardTab1Icon(WP::Icon("generic_ID_tab"));
  keys->set_alphaKeyBoardTab2Icon(WP::Icon("date_tab"));
  keys->set_alphaKeyBoardTab3Icon(WP::Icon("date_tab"));
  keys->set_alphaKeyBoardTab1Text(tr("ID"));
  keys->set_alphaKeyBoardTab2Text(tr("Date"));
  keys->set_alphaKeyBoardTab3Text(tr("Next date"));
  if (m_entry.text().isEmpty()) {
    keys->set_alphaKeyBoardInputSubValue(hint);
    keys->set_alphaKeyBoardInputValidationStatus(false);
    // Blinking asks for input, so it is kept for the switched-on case, the one in which
    // checkCurrentValueValid demands an ID.
    if (m_on) keys->setAlphaInputBlinking(true);
  }
  keys->set_alphaKeyBoardContentOnOff(m_on);
  keys->set_alphaKeyBoardTabActive(m_on);
  // Both key handlers drop keys until this is set; a key taken earlier would change the entry
  // before start() has given it its text and hint.
  m_started = true;
}

void SCR_WeighingProfileCalibrationIDPresenter_C::contentTitleOnOffSwitch(bool on) {
  auto* snapshot = WP::Cast(m_pCurrentSnapshot, "contentTitleOnOffSwitch");
  if (snapshot == nullptr) return;
  m_on = on;
  Data()->SetContentOnoffChanged(on);
  auto* keys = Keys();
  keys->set_alphaKeyBoardTabActive(on);
  keys->set_alphaKeyBoardContentOnOff(on);
  // Switched off, any text is valid, even an empty one; switched on, at least one character is
  // needed. This is the same rule as in checkCurrentValueValid, and the two must stay in step.
  const bool valid = !on || !m_entry.text().isEmpty();
  keys->set_alphaKeyBoardInputValidationStatus(valid);
  keys->set_alphaKeyBoardInputSubValue(valid ? QString() : tr("1...32 characters"));
  if (on) {
    BalanceInterface::SystemDateTime_ST now{};
    if (m_settingAccess == nullptr || !m_settingAccess->GetSystemDateTime(now))
      SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "GetSystemDateTime failed, function: %s",
                        "contentTitleOnOffSwitch");
    // Each switch to on replaces both stored dates: 15 March 2025 gives 15 March 2025 and 15 March
    // 2026, while 29 February 2028 gives 28 February 2029 as the next date. Switching off leaves
    // the dates in the snapshot as they are.
    const Date today = now.clock.date;
    Date next = today;
    ++next.year;
    // 29 February has no day in the next year: the last day of that February.
    if (next.month == 2 && next.day == 29) next.day = 28;
    snapshot->setWeighingProfileCalibrationDate(m_profile, today);
    snapshot->setWeighingProfileNextCalibrationDate(m_profile, next);
  }
  valueChanged();
}

void SCR_WeighingProfileCalibrationIDPresenter_C::alphaKeyHandle(QChar key) {
  if (!m_started) return;
  // A key the entry refuses changes nothing, so it must not be reported as a change either.
  if (m_entry.add(key)) valueChanged();
}

void SCR_WeighingProfileCalibrationIDPresenter_C::inputBarKeyHandle(int key) {
  if (!m_started) return;
  if (SCR_TextEntry_C::isEraseKey(key)) m_entry.erase(key);
  valueChanged();
}

// The ID tab belongs to this page and just stays selected. The two date tabs lead to one date
// page, 319 when opened from a message and 318 otherwise, so the snapshot level stays the same
// across the tabs. Other keys are ignored.
void SCR_WeighingProfileCalibrationIDPresenter_C::handleTabItemClick(QML_KeyEvent_E tab) {
  if (tab == QML_KeyEvent_E_Regular_Tab1) {
    Keys()->set_alphaKeyBoardTabIndex(tab);
    return;
  }
  if (tab != QML_KeyEvent_E_Regular_Tab2 && tab != QML_KeyEvent_E_Regular_Tab3) return;
  // The date page reads this number in its setTabIndex to choose between its two dates, so it has
  // to be stored before the page is shown.
  Data()->setTabIndex(tab);
  Screens()->showScreen(fromMessage() ? 319 : 318, false);
}

void SCR_WeighingProfileCalibrationIDPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  // The full-text page takes its title, text and origin from the keyboard data handler, so these
  // are filled before showScreen. Keys other than this one go to the base class.
  if (key == QML_KeyEvent_E_InputControlMore) {
    auto* keys = Keys();
    keys->set_inputControlMoreScreenCenterTitleStr(tr("Calibration certificate identification"));
    keys->set_inputControlMoreString(m_entry.text());
    keys->set_inputControlMoreFromShortcut(fromMessage());
    Screens()->showScreen(455, false);
    return;
  }
  SCR_AlphaKeyboardBase_C::handleKeyEvent(key);
}

bool SCR_WeighingProfileCalibrationIDPresenter_C::checkCurrentValueValid() {
  return !m_on || !m_entry.text().isEmpty();
}

void SCR_WeighingProfileCalibrationIDPresenter_C::saveInSnapshot() {
  auto* snapshot = WP::Cast(m_pCurrentSnapshot, "saveInSnapshot");
  if (snapshot == nullptr) return;
  // The ID is stored whatever the switch says, so switching the certificate off does not by itself
  // lose the text.
  snapshot->setWeighingProfileCalibrationID(m_profile, WP::Utf8(m_entry.text()));
  snapshot->setWeighingProfileCalibrationOnOff(m_profile, m_on);
  // Dates never set are stored as the getters show them.
  Date date{};
  snapshot->getWeighingProfileCalibrationDate(m_profile, date);
  snapshot->setWeighingProfileCalibrationDate(m_profile, date);
  snapshot->getWeighingProfileNextCalibrationDate(m_profile, date);
  snapshot->setWeighingProfileNextCalibrationDate(m_profile, date);
}

void SCR_WeighingProfileCalibrationIDPresenter_C::leave() {
  if (fromMessage()) {
    Screens()->goToWorkScreen();
  } else {
    Screens()->goToPreviousScreen();
  }
}

void SCR_WeighingProfileCalibrationIDPresenter_C::leaveAfterSave() { leave(); }

// The order of the checks matters. An unmodified page leaves at once, even with an ID missing,
// because nothing would be written. After a change the ID is checked first, then the right, and
// only then is the snapshot committed.
void SCR_WeighingProfileCalibrationIDPresenter_C::ConfirmButtonHandler() {
  if (m_pCurrentSnapshot == nullptr || !m_pCurrentSnapshot->isModified()) {
    Snapshots()->discardCurrentParameterData();
    leave();
    return;
  }
  if (checkAllValuesValid() != 0) {
    // The page stays open with Save inactive, so the user can enter the missing ID or go back.
    Keys()->set_AlphaKeyboardSaveButtonActive(false);
    return;
  }
  if (!MayApply(fromMessage(), "calibration certificate")) return;
  commitAndLeave();
}

void SCR_WeighingProfileCalibrationIDPresenter_C::BackButtonHandler() {
  Snapshots()->discardCurrentParameterData();
  leave();
}

// ================================================================ the dates (318, 319)

SCR_WeighingProfileCalibrationDatePresenter_C::SCR_WeighingProfileCalibrationDatePresenter_C(int page,
                                                                                             unsigned char level)
    : SCR_SettingBasePresenter_C(page, level, SettingsType_E_WeighingOptions, false) {}

SCR_WeighingProfileCalibrationDatePresenter_C::SCR_WeighingProfileCalibrationDatePresenter_C(int page)
    : SCR_WeighingProfileCalibrationDatePresenter_C(page, kEditorLevel) {}

SCR_WeighingProfileCalibrationDatePresenter_C::~SCR_WeighingProfileCalibrationDatePresenter_C() {
  // The flag lives in the shared data handler and outlasts this page; left true, it would still be
  // set for the next page that shows a picker.
  Data()->set_isPickerChineseUnit(false);
}

void SCR_WeighingProfileCalibrationDatePresenter_C::setTabIndex() {
  auto* data = Data();
  const int tab = data->getTabIndex();
  // The ID tab is the other page's; a date page shows one of its two dates.
  m_tab = tab == QML_KeyEvent_E_Regular_Tab3 ? QML_KeyEvent_E_Regular_Tab3 : QML_KeyEvent_E_Regular_Tab2;
  setCurrentTabIndex(m_tab);
  data->setTabIndex(m_tab);
  m_profile = WP::ProfileOfUpperTab();
  // Cleared first, so that without a usable snapshot the ID counts as missing and Confirm stays
  // blocked. The ID is only read on this page; it decides whether Save is allowed.
  m_id.clear();
  bool on = false;
  if (auto* snapshot = WP::Cast(m_pCurrentSnapshot, "setTabIndex"); snapshot != nullptr) {
    std::string id;
    snapshot->getWeighingProfileCalibrationID(m_profile, id);
    m_id = WP::Text(id);
    on = snapshot->isWeighingProfileCalibrationOnOff(m_profile);
  }
  m_contentOn = on;
  data->SetContentOnoffChanged(on);
  data->set_tabItemNumber(3);
  data->set_tabItem1Icon(WP::Icon("generic_ID_tab"));
  data->set_tabItem2Icon(WP::Icon("date_tab"));
  data->set_tabItem3Icon(WP::Icon("date_tab"));
  data->set_tabItem1Text(tr("ID"));
  data->set_tabItem2Text(tr("Date"));
  data->set_tabItem3Text(tr("Next date"));
  // The warning on the ID tab points to the reason why Save is inactive here: the ID is missing
  // and has to be entered on the other page.
  data->set_tabItem1BottomIcon(m_id.isEmpty() ? WP::Icon("warning_modifier_tab") : QString());
  data->set_titleBarActive(true);
  data->set_titleBarTopIcon(WP::Icon("settings_weighing_profile_header_dark"));
  data->set_titleBarTopBottomIcon(WP::Icon(""));
}

// The title depends on m_tab, so handleTabItemClick calls this again after each change between the
// two dates.
void SCR_WeighingProfileCalibrationDatePresenter_C::setContentTitle() {
  Data()->setContentTitleType(QML_ContentTitleType_E_Normal);
  Data()->setContentTitleMainText(m_tab == m_nextTab ? tr("Next calibration date") : tr("Calibration date"));
}

// Only the picker of the shown tab is prepared. The other one gets its year range, format and
// value in handleTabItemClick when its tab is touched.
void SCR_WeighingProfileCalibrationDatePresenter_C::setupScreen() {
  SCR_SettingBasePresenter_C::setupScreen();
  SCR_DatePicker_C* picker = currentPicker();
  picker->setYearRange(kFirstYear, kLastYear);
  setupDatePicker(picker);
}

// The address of the picker decides which date is loaded: m_next takes the next calibration date,
// any other picker the calibration date. The value comes from the snapshot on each call, so a tab
// change shows what the snapshot holds and not what the picker held before.
void SCR_WeighingProfileCalibrationDatePresenter_C::setupDatePicker(SCR_DatePicker_C* picker) {
  auto* snapshot = WP::Cast(m_pCurrentSnapshot, "setupDatePicker");
  if (snapshot == nullptr || picker == nullptr) return;
  BalanceInterface::SystemDateTime_ST now{};
  if (m_settingAccess != nullptr) (void)m_settingAccess->GetSystemDateTime(now);  // the default format otherwise
  picker->setDateFormat(now.dateFormat);
  Date date{};
  if (picker == &m_next) {
    snapshot->getWeighingProfileNextCalibrationDate(m_profile, date);
  } else {
    snapshot->getWeighingProfileCalibrationDate(m_profile, date);
  }
  picker->setDateValue(date.day, date.month, date.year);
  Data()->set_isPickerChineseUnit(static_cast<int>(now.dateFormat) == kChineseDateFormat);
  showPicker();
}

void SCR_WeighingProfileCalibrationDatePresenter_C::showPicker() {
  const SCR_DatePicker_C* picker = currentPicker();
  const QStringList columns = picker->getPickerBarValue();
  auto* data = Data();
  // value() gives an empty text for an index past the end, so a picker with fewer than three
  // columns leaves the rest blank.
  data->set_pickerItem1Value(columns.value(0));
  data->set_pickerItem2Value(columns.value(1));
  data->set_pickerItem3Value(columns.value(2));
  data->set_pickerBarDotIcon(picker->getDotIcon());
}

void SCR_WeighingProfileCalibrationDatePresenter_C::handlePickerKeyClicked(QML_PickerIndex_E column,
                                                                           QML_PickerKey_E key) {
  // With the certificate off the dates remain visible, but the picker keys have no effect.
  if (!m_contentOn) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "calibration certificate off: the dates are not edited");
    return;
  }
  // saveInSnapshot takes the date from the picker, so the picker must move before the change is
  // reported. All three columns are then redrawn, not just the touched one.
  currentPicker()->handlePickerChanged(column, key);
  valueChanged();
  showPicker();
}

void SCR_WeighingProfileCalibrationDatePresenter_C::handleTabItemClick(QML_KeyEvent_E tab) {
  if (tab == QML_KeyEvent_E_Regular_Tab1) {
    Keys()->set_alphaKeyBoardTabIndex(QML_KeyEvent_E_Regular_Tab1);
    Screens()->showScreen(fromMessage() ? 317 : 316, false);
    return;
  }
  if (tab != QML_KeyEvent_E_Regular_Tab2 && tab != QML_KeyEvent_E_Regular_Tab3) return;
  // currentPicker() and setContentTitle() both go by m_tab, so it has to change before either is
  // used. Moving between the two dates stays on this page; only the ID tab opens another one.
  m_tab = tab;
  setCurrentTabIndex(tab);
  Data()->setTabIndex(tab);
  setContentTitle();
  SCR_DatePicker_C* picker = currentPicker();
  picker->setYearRange(kFirstYear, kLastYear);
  setupDatePicker(picker);
}

void SCR_WeighingProfileCalibrationDatePresenter_C::setActionBar() {
  SCR_SettingBasePresenter_C::setActionBar();
  // Set after the base class has built the action bar, so that this state is the one that stands.
  // It depends on the ID alone, not on the switch.
  Data()->set_saveButtonActive(!m_id.isEmpty());
}

void SCR_WeighingProfileCalibrationDatePresenter_C::saveInSnapshot() {
  auto* snapshot = WP::Cast(m_pCurrentSnapshot, "saveInSnapshot");
  if (snapshot == nullptr) return;
  const SCR_DatePicker_C* picker = currentPicker();
  // The braces fill the date in the order day, month, year. Only the date of the shown tab is
  // stored; the other one keeps its value in the snapshot.
  const Date date{picker->getDayValue(), picker->getMonthValue(), picker->getYearValue()};
  if (m_tab == m_nextTab) {
    snapshot->setWeighingProfileNextCalibrationDate(m_profile, date);
  } else {
    snapshot->setWeighingProfileCalibrationDate(m_profile, date);
  }
}

int SCR_WeighingProfileCalibrationDatePresenter_C::checkAllValuesValid() { return m_id.isEmpty() ? 1 : 0; }

void SCR_WeighingProfileCalibrationDatePresenter_C::leaveAfterSave() {
  if (fromMessage()) {
    Screens()->goToWorkScreen();
  } else {
    // A saved certificate returns to the profile editor by its page number, whereas Back asks the
    // screen manager for the previous screen.
    Screens()->showScreen(WP::kEditorPage, true);
  }
}

void SCR_WeighingProfileCalibrationDatePresenter_C::ConfirmButtonHandler() {
  // Unlike on the ID page, this check comes before the one for changes: without an ID even an
  // untouched date page cannot be confirmed, and Back is the way out.
  if (m_id.isEmpty()) {
    Data()->set_saveButtonActive(false);
    return;
  }
  if (m_pCurrentSnapshot == nullptr || !m_pCurrentSnapshot->isModified()) {
    Snapshots()->discardCurrentParameterData();
    leaveAfterSave();
    return;
  }
  if (!MayApply(fromMessage(), "calibration dates")) return;
  commitAndLeave();
}

void SCR_WeighingProfileCalibrationDatePresenter_C::BackButtonHandler() {
  Snapshots()->discardCurrentParameterData();
  if (fromMessage()) {
    Screens()->goToWorkScreen();
  } else {
    Screens()->goToPreviousScreen();
  }
}

}  // namespace HMI
