/*
 * Runs the pages that edit the date, the time, their formats and the clock switch, and holds the
 * text and snapshot helpers they share with the list page. A page loads its picker, rows or switch
 * from the level-2 copy; user input changes the page's own state, calls valueChanged(), and
 * saveInSnapshot() writes that state into the copy. The date, time and format pages also call
 * startFollowingClock() during setup, after which followClock() updates the copy and lets
 * showClock() redraw the page. Hiding the page stops the follower before the container goes.
 */
#include "screens/settingscreens/generalsettings/datetimelanguage/SCR_SettingsDateTimePresenters.h"

#include <algorithm>
#include <string>

#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_DateTimeLanguageSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/datetimelanguage/"
    "SCR_SettingsDateTimePresenters.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

// Formats 0 to 6. The number is at once the format's enum value, its row and its bit in the mask
// of offered formats.
constexpr int kDateFormats = 7;
constexpr int kTimeFormats = 4;  // format 4 is kept in the record but not offered

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

// The content tabs are taken as one unbroken range from Tab1 to Tab4; createContentItems() ignores
// calls for other keys.
bool ContentTab(GUI_QMLDefinitions_C::QML_KeyEvent_E tab) {
  return tab >= GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab1 &&
         tab <= GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab4;
}

}  // namespace

// ---------------------------------------------------------------- shared

SCR_DateTimeLanguageSnapshot_C* DateTimeLanguageSnapshot(SCR_BasicSnapshot_C* snapshot, const char* function) {
  // A missing copy and a copy of another area give different log lines, so the log tells the two
  // cases apart. Callers only have to test for null.
  if (snapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", function);
    return nullptr;
  }
  auto* dateTime = dynamic_cast<SCR_DateTimeLanguageSnapshot_C*>(snapshot);
  if (dateTime == nullptr)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", function);
  return dateTime;
}

void SetDateTimeLanguageTitleBar() {
  Data()->set_titleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("language_time_header_dark")));
  Data()->set_titleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

void ShowTimePickerTexts(const SCR_TimePicker_C& picker) {
  auto* data = Data();
  // QStringList::value() gives an empty string past the end of the list, so a picker with fewer
  // texts clears the column instead of reading out of range.
  const QStringList texts = picker.getPickerBarValue();
  data->set_pickerItem1Value(texts.value(0));
  data->set_pickerItem2Value(texts.value(1));
  const QString icon = picker.getDotIcon();
  // An empty icon name is passed on as an empty string and not turned into an image path, which
  // leaves the dot without a picture.
  data->set_pickerBarDotIcon(icon.isEmpty() ? QString() : GUI_ScreenManager_C::getIconImagePath(icon));
  data->set_pickerBarAMPMText(picker.getAMPMText());
}

QString BalanceDateText(BalanceInterface::UI_SettingAccess_I* access, const SCR_DateTimeLanguageSnapshot_C& snapshot,
                        BalanceInterface::DateFormat_E format) {
  // Starts zeroed, so the formatter gets defined fields whatever the copy fills in. The
  // formatter's result is ignored: the caller gets the text as the call left it.
  Utilities::SYS_Date_ST date{};
  snapshot.getBalanceDate(date);
  std::string text;
  if (access != nullptr) (void)access->FormatDateToString(text, date, format);
  return QString::fromStdString(text);
}

QString BalanceTimeText(BalanceInterface::UI_SettingAccess_I* access, const SCR_DateTimeLanguageSnapshot_C& snapshot,
                        BalanceInterface::TimeFormat_E format) {
  Utilities::SYS_Time_ST time{};
  snapshot.getBalanceTime(time);
  std::string text;
  // The format is the caller's, not the copy's, which lets the format list write the same time
  // once per row.
  if (access != nullptr) (void)access->FormatTimeToString(text, time, format, false);
  return QString::fromStdString(text);
}

SCR_SettingsDateTimeEditBase_C::SCR_SettingsDateTimeEditBase_C(int page)
    : SCR_SettingBasePresenter_C(page, 2, SettingsType_E_DateTimeLanguage, false) {}

void SCR_SettingsDateTimeEditBase_C::setTitleBar() { SetDateTimeLanguageTitleBar(); }

void SCR_SettingsDateTimeEditBase_C::setNormalTitle(const QString& text) {
  Data()->setContentTitleType(QML_ContentTitleType_E_Normal);
  Data()->setContentTitleMainText(text);
}

SCR_DateTimeLanguageSnapshot_C* SCR_SettingsDateTimeEditBase_C::dateTimeSnapshot(const char* function) const {
  return DateTimeLanguageSnapshot(m_pCurrentSnapshot, function);
}

// The follower reports changes only, so the copy is brought up to date once here; otherwise the
// page would open with the time of the last read. Without a usable copy the follower still starts,
// and followClock() then does nothing.
void SCR_SettingsDateTimeEditBase_C::startFollowingClock() {
  if (auto* snapshot = dynamic_cast<SCR_DateTimeLanguageSnapshot_C*>(m_pCurrentSnapshot.get()))
    (void)snapshot->followClock();
  m_clock.start();
}

void SCR_SettingsDateTimeEditBase_C::followClock() {
  auto* snapshot = dynamic_cast<SCR_DateTimeLanguageSnapshot_C*>(m_pCurrentSnapshot.get());
  // The page is redrawn only when the copy reports that its clock moved; a null copy is passed
  // over without a log line, as this runs again and again.
  if (snapshot != nullptr && snapshot->followClock()) showClock(*snapshot);
}

void SCR_SettingsDateTimeEditBase_C::destoryContainerObject() {
  // Stopped first, so that showClock() cannot run on a container the base class is releasing.
  m_clock.stop();
  SCR_SettingBasePresenter_C::destoryContainerObject();
}

// ---------------------------------------------------------------- 291 date

SCR_SettingsDatePresenter_C::SCR_SettingsDatePresenter_C(int page) : SCR_SettingsDateTimeEditBase_C(page) {}

void SCR_SettingsDatePresenter_C::setupScreen() {
  setLowestLevel(true);
  SCR_SettingBasePresenter_C::setupScreen();
  Data()->set_pickerVisible(true);
  // The range is set before setupDatePicker() puts a value in, and matches the limits that method
  // clamps to.
  m_picker.setYearRange(kFirstYear, kLastYear);
  // Has to come before setupDatePicker(), which reads the date from the copy and would otherwise
  // show an older one.
  startFollowingClock();
  setupDatePicker(&m_picker);
}

// Once stepped, the copy holds the stepped date, which the picker shows again.
void SCR_SettingsDatePresenter_C::showClock(const SCR_DateTimeLanguageSnapshot_C& /*snapshot*/) {
  if (!m_stepped) setupDatePicker(&m_picker);
}

void SCR_SettingsDatePresenter_C::setContentTitle() { setNormalTitle(tr("Date")); }

// Fills whichever picker it is given from the copy; only the page's own picker is also written to
// the screen data. It runs at setup and, until the first step, at each clock change.
void SCR_SettingsDatePresenter_C::setupDatePicker(SCR_DatePicker_C* picker) {
  if (picker == nullptr) return;
  auto* snapshot = dateTimeSnapshot("setupDatePicker");
  if (snapshot == nullptr) return;
  BalanceInterface::DateFormat_E format{};
  snapshot->getDateFormat(format);
  // The format goes in ahead of the value, and both come from the copy, so the columns follow a
  // format that is not committed yet.
  picker->setDateFormat(format);
  Utilities::SYS_Date_ST date{};
  snapshot->getBalanceDate(date);
  // A clock outside the years offered shows the nearest one; it is stored only once
  // the user steps the picker.
  const int year = std::clamp<int>(date.year, kFirstYear, kLastYear);
  // Day and month pass unchanged and only the year is limited: 15 March 2019 is shown as 15 March
  // 2020, and a year of 2040 as 2037.
  picker->setDateValue(date.day, date.month, static_cast<unsigned short>(year));
  if (picker == &m_picker) showPickerTexts();
}

void SCR_SettingsDatePresenter_C::showPickerTexts() {
  auto* data = Data();
  const QStringList texts = m_picker.getPickerBarValue();
  data->set_pickerItem1Value(texts.value(0));
  data->set_pickerItem2Value(texts.value(1));
  data->set_pickerItem3Value(texts.value(2));
  const QString icon = m_picker.getDotIcon();
  data->set_pickerBarDotIcon(icon.isEmpty() ? QString() : GUI_ScreenManager_C::getIconImagePath(icon));
  // Format 6, the last of the seven, is the one shown with Chinese units; the flag is written each
  // time so that it also clears for formats 0 to 5.
  data->set_isPickerChineseUnit(static_cast<int>(m_picker.getDateFormat()) == 6);
}

// m_stepped is raised before valueChanged(), because saveInSnapshot() stores nothing while it is
// false.
void SCR_SettingsDatePresenter_C::handlePickerKeyClicked(QML_PickerIndex_E picker, QML_PickerKey_E key) {
  m_picker.handlePickerChanged(picker, key);
  showPickerTexts();
  m_stepped = true;
  valueChanged();
}

void SCR_SettingsDatePresenter_C::saveInSnapshot() {
  auto* snapshot = dateTimeSnapshot("saveInSnapshot");
  // Without a step the copy is left alone: it keeps following the clock, and a year that was only
  // limited for display is not stored as the date.
  if (snapshot == nullptr || !m_stepped) return;
  snapshot->setBalanceDate(
      Utilities::SYS_Date_ST{m_picker.getDayValue(), m_picker.getMonthValue(), m_picker.getYearValue()});
}

// ---------------------------------------------------------------- 292 time

SCR_SettingsTimePresenter_C::SCR_SettingsTimePresenter_C(int page) : SCR_SettingsDateTimeEditBase_C(page) {}

void SCR_SettingsTimePresenter_C::setupScreen() {
  setLowestLevel(true);
  SCR_SettingBasePresenter_C::setupScreen();
  Data()->set_pickerVisible(true);
  // The copy reads the clock first, so the picker filled on the next line starts from the present
  // time.
  startFollowingClock();
  setupTimePicker(&m_picker);
}

// A stepped time is in the copy as the user set it: the copy no longer follows it.
void SCR_SettingsTimePresenter_C::showClock(const SCR_DateTimeLanguageSnapshot_C& /*snapshot*/) {
  setupTimePicker(&m_picker);
}

void SCR_SettingsTimePresenter_C::setContentTitle() { setNormalTitle(tr("Time")); }

// Loads the format and then the hour and minute from the copy. The screen texts are written only
// for the page's own picker, so another one can be filled without changing the display.
void SCR_SettingsTimePresenter_C::setupTimePicker(SCR_TimePicker_C* picker) {
  if (picker == nullptr) return;
  auto* snapshot = dateTimeSnapshot("setupTimePicker");
  if (snapshot == nullptr) return;
  BalanceInterface::TimeFormat_E format{};
  snapshot->getTimeFormat(format);
  picker->setTimeFormat(format);
  Utilities::SYS_Time_ST time{};
  snapshot->getBalanceTime(time);
  picker->setTimeValue(time.hour, time.minute);
  if (picker == &m_picker) showPickerTexts();
}

void SCR_SettingsTimePresenter_C::showPickerTexts() { ShowTimePickerTexts(m_picker); }

void SCR_SettingsTimePresenter_C::handlePickerKeyClicked(QML_PickerIndex_E picker, QML_PickerKey_E key) {
  // The time has two columns; a key for any other index changes nothing and does not count as an
  // edit.
  if (picker != QML_PickerIndex_E_1 && picker != QML_PickerIndex_E_2) return;
  m_picker.handlePickerChanged(picker, key);
  showPickerTexts();
  valueChanged();
}

void SCR_SettingsTimePresenter_C::saveInSnapshot() {
  auto* snapshot = dateTimeSnapshot("saveInSnapshot");
  if (snapshot == nullptr) return;
  // Only hour and minute come from the picker, and every other field stays zero. Each call with a
  // valid copy stores the picker's time, with no flag for a first step as on the date page.
  Utilities::SYS_Time_ST time{};
  time.hour = m_picker.getHourValue();
  time.minute = m_picker.getMinuteValue();
  snapshot->setBalanceTime(time);
}

// ---------------------------------------------------------------- 295, 296 formats

SCR_SettingsFormatListBase_C::SCR_SettingsFormatListBase_C(int page, int formats)
    : SCR_SettingsDateTimeEditBase_C(page), m_formats(formats) {}

// Shared by both format lists. The follower keeps the sample texts running; the rows themselves
// are made in createContentItems().
void SCR_SettingsFormatListBase_C::setupScreen() {
  setLowestLevel(true);
  SCR_SettingBasePresenter_C::setupScreen();
  startFollowingClock();
}

// Rewrites the right-hand samples in place and leaves m_chosen alone, so a choice not yet
// confirmed survives a clock change. The current format is read only because readFormat() delivers
// it together with the mask.
void SCR_SettingsFormatListBase_C::showClock(const SCR_DateTimeLanguageSnapshot_C& snapshot) {
  QObject* rows = tabContainer(QML_KeyEvent_E_Regular_Tab1);
  if (rows == nullptr) return;
  int current = 0;
  unsigned short mask = 0;
  readFormat(snapshot, current, mask);
  for (int format = 0; format < m_formats; ++format) {
    // The same mask test as in createContentItems(), so that only rows that were created are
    // updated.
    if ((mask & (1U << format)) != 0) updateListItemRightValueText(rows, format, sampleText(snapshot, format));
  }
}

void SCR_SettingsFormatListBase_C::createContentItems(QObject* container, QML_KeyEvent_E tab) {
  if (!ContentTab(tab)) return;
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "###container is not available for createContentItems!!! ");
    return;
  }
  SCR_RegularBasePresenter_C::createContentItems(container, tab);
  auto* snapshot = dateTimeSnapshot("createContentItems");
  if (snapshot == nullptr) return;
  int current = 0;
  unsigned short mask = 0;
  readFormat(*snapshot, current, mask);
  // The copy's format is taken only while nothing is chosen (-1). When the rows are built again,
  // the user's choice stays marked.
  if (m_chosen < 0) m_chosen = current;
  for (int format = 0; format < m_formats; ++format) {
    // Formats not offered leave a gap in the numbering: with four formats and mask 0x0B (bits 0, 1
    // and 3), rows 0, 1 and 3 are built and row 2 is missing.
    if ((mask & (1U << format)) == 0) continue;
    // The row number is the format number. A stored time format 4 lies outside the loop's 0 to 3,
    // so no row is marked then, and m_chosen stays 4 until the user picks a row.
    createValueValueRightRadioNewItem(container, format, formatText(format), sampleText(*snapshot, format),
                                      format == m_chosen, State_AE);
  }
}

void SCR_SettingsFormatListBase_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  // The item is used directly as the format, so the range check also keeps m_chosen within the
  // list's formats.
  if (item < 0 || item >= m_formats) return;
  m_chosen = item;
  valueChanged();
}

SCR_SettingsDateFormatPresenter_C::SCR_SettingsDateFormatPresenter_C(int page)
    : SCR_SettingsFormatListBase_C(page, kDateFormats) {}

void SCR_SettingsDateFormatPresenter_C::setContentTitle() { setNormalTitle(tr("Date format")); }

void SCR_SettingsDateFormatPresenter_C::readFormat(const SCR_DateTimeLanguageSnapshot_C& snapshot, int& format,
                                                   unsigned short& mask) const {
  BalanceInterface::DateFormat_E value{};
  snapshot.getDateFormat(value);
  // Despite its name, getDateCount() delivers the mask of offered formats, which the list tests
  // bit by bit, and not a number of formats.
  snapshot.getDateCount(mask);
  format = static_cast<int>(value);
}

QString SCR_SettingsDateFormatPresenter_C::formatText(int format) const {
  return GUI_ScreenUtility_C::getDateFormatString(static_cast<BalanceInterface::DateFormat_E>(format));
}

QString SCR_SettingsDateFormatPresenter_C::sampleText(const SCR_DateTimeLanguageSnapshot_C& snapshot,
                                                      int format) const {
  // Uses the row's format in place of the copy's, so all rows show the same date, each in its own
  // way.
  return BalanceDateText(m_settingAccess, snapshot, static_cast<BalanceInterface::DateFormat_E>(format));
}

void SCR_SettingsDateFormatPresenter_C::saveInSnapshot() {
  auto* snapshot = dateTimeSnapshot("saveInSnapshot");
  // m_chosen is still -1 when the rows were never built; the copy then keeps the format it has.
  if (snapshot == nullptr || m_chosen < 0) return;
  snapshot->setDateFormat(static_cast<BalanceInterface::DateFormat_E>(m_chosen));
}

SCR_SettingsTimeFormatPresenter_C::SCR_SettingsTimeFormatPresenter_C(int page)
    : SCR_SettingsFormatListBase_C(page, kTimeFormats) {}

void SCR_SettingsTimeFormatPresenter_C::setContentTitle() { setNormalTitle(tr("Time format")); }

// The time counterpart of the date version: getTimeCount() also delivers a mask. The format may be
// 4 here, although the list has rows for 0 to 3 only.
void SCR_SettingsTimeFormatPresenter_C::readFormat(const SCR_DateTimeLanguageSnapshot_C& snapshot, int& format,
                                                   unsigned short& mask) const {
  BalanceInterface::TimeFormat_E value{};
  snapshot.getTimeFormat(value);
  snapshot.getTimeCount(mask);
  format = static_cast<int>(value);
}

QString SCR_SettingsTimeFormatPresenter_C::formatText(int format) const {
  return GUI_ScreenUtility_C::getTimeFormatString(static_cast<BalanceInterface::TimeFormat_E>(format));
}

QString SCR_SettingsTimeFormatPresenter_C::sampleText(const SCR_DateTimeLanguageSnapshot_C& snapshot,
                                                      int format) const {
  return BalanceTimeText(m_settingAccess, snapshot, static_cast<BalanceInterface::TimeFormat_E>(format));
}

void SCR_SettingsTimeFormatPresenter_C::saveInSnapshot() {
  auto* snapshot = dateTimeSnapshot("saveInSnapshot");
  // A choice of -1 writes nothing. A format 4 taken over from the copy passes this test and is
  // written back unchanged if the user tapped no row.
  if (snapshot == nullptr || m_chosen < 0) return;
  snapshot->setTimeFormat(static_cast<BalanceInterface::TimeFormat_E>(m_chosen));
}

// ---------------------------------------------------------------- 294 show date / time

SCR_SettingsDateTimeWidgetPresenter_C::SCR_SettingsDateTimeWidgetPresenter_C(int page)
    : SCR_SettingsDateTimeEditBase_C(page) {}

// Reads the switch before setupScreen() and createContentItems() use it. Without a matching copy
// m_contentOn keeps the value it had.
void SCR_SettingsDateTimeWidgetPresenter_C::initializeData() {
  SCR_SettingBasePresenter_C::initializeData();
  if (auto* snapshot = dynamic_cast<SCR_DateTimeLanguageSnapshot_C*>(m_pCurrentSnapshot.get()))
    snapshot->getDateTimeWidgetOnOff(m_contentOn);
}

void SCR_SettingsDateTimeWidgetPresenter_C::setupScreen() {
  setLowestLevel(true);
  SCR_SettingBasePresenter_C::setupScreen();
  auto* data = Data();
  data->setContentTitleType(QML_ContentTitleType_E_WithOneControl);
  data->setContentTitleControl1Type(QML_ContentTitleControlType_E_OnOff);
  // Puts the title bar's switch in the position read from the copy, so that it agrees with the
  // panel, which takes its state from the same flag.
  data->SetContentOnoffChanged(m_contentOn);
}

void SCR_SettingsDateTimeWidgetPresenter_C::setContentTitle() {
  Data()->setContentTitleType(QML_ContentTitleType_E_WithOneControl);
  Data()->setContentTitleMainText(tr("Show date / time"));
}

void SCR_SettingsDateTimeWidgetPresenter_C::createContentItems(QObject* container, QML_KeyEvent_E tab) {
  if (!ContentTab(tab)) return;
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "###container is not available for createContentItems!!! ");
    return;
  }
  SCR_RegularBasePresenter_C::createContentItems(container, tab);
  // One state for the top, text and bottom of the panel, so the whole explanation changes its look
  // with the switch.
  const QML_ControlState_E state = m_contentOn ? State_AE : State_IN;
  createPanelItemTop(container, state);
  createPanelCenterHeadlineTexts(
      container, 0, tr("Show current date and time in defined formats in any work area (above the main value)."),
      state);
  createPanelItemBottom(container, state);
}

void SCR_SettingsDateTimeWidgetPresenter_C::contentTitleOnOffSwitch(bool isOn) {
  // The flag is set before the two calls, since the panel's state and saveInSnapshot() are both
  // taken from it.
  m_contentOn = isOn;
  notifyToChangeState();
  valueChanged();
}

void SCR_SettingsDateTimeWidgetPresenter_C::saveInSnapshot() {
  auto* snapshot = dateTimeSnapshot("saveInSnapshot");
  if (snapshot == nullptr) return;
  // Writes to the copy only; the list's row 3 shows the same setting as Active or Inactive.
  snapshot->setDateTimeWidgetOnOff(m_contentOn);
}

}  // namespace HMI
