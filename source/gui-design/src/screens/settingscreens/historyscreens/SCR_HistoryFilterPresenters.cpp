/*
 * Lets the user narrow a history list by date or by user name, over four pages that share one
 * filter held in the history data handler. The choice page leads to the date range or the name
 * list, and the date range page opens a picker for one of its ends. The picker writes its date
 * straight into the shared filter, while Apply and Reset also run the history query before
 * leaving. The filter must therefore be stored before requery() is called, since the query gets no
 * filter as an argument.
 */
#include "screens/settingscreens/historyscreens/SCR_HistoryFilterPresenters.h"

#include <algorithm>
#include <utility>

#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/historyscreens/SCR_HistoryDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_DateTimeLanguageSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/historyscreens/SCR_HistoryFilterPresenters.cpp";
// The service list is the odd one out on these pages: its people are called service technicians,
// and the device's user accounts are not mixed into its names.
constexpr uint32_t kServiceHistory = BalanceBusiness::CFG_HISTORY_SERVICE;

using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

SCR_HistoryDataHandler_C* History() { return SCR_HistoryDataHandler_C::Instance(); }
SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }

// The filter's value field says which history list is being filtered. It is not the filter's kind
// field, which says how it is filtered: 0 for no filter, 1 by date, 2 by user.
uint32_t HistoryKind() { return History()->getHistoryFilter().value; }

// Strictly later, so equal dates give false and a one-day range is left as it is. The first field
// that differs decides: for 1 March 2024 against 28 February 2024 the years match, 3 > 2 gives
// true, and the days are not compared.
bool Later(const Utilities::SYS_Date_ST& a, const Utilities::SYS_Date_ST& b) {
  if (a.year != b.year) return a.year > b.year;
  if (a.month != b.month) return a.month > b.month;
  return a.day > b.day;
}

void LogKey(GUI_QMLDefinitions_C::QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
}

void LogClick(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
}

// Logs under the name createGenericContentItems, so it fits only callers that are that method.
bool ContainerReady(QObject* container) {
  if (container != nullptr) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "container is null, function: %s", "createGenericContentItems");
  return false;
}

// The two centre icons of the date and user pages: Reset, and back to the choice.
void ResetAndBackIcons() {
  auto* data = Data();
  data->set_ActionBarTwoCenter21IconSource(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("reset_action_center_21")));
  data->set_ActionBarTwoCenter22IconSource(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("back_action_center_22")));
  data->set_ActionBarTwoCenter21IconState(GUI_QMLDefinitions_C::State_AE);
  data->set_ActionBarTwoCenter22IconState(GUI_QMLDefinitions_C::State_AE);
}

}  // namespace

// ---------------------------------------------------------------- shared

void SCR_HistoryFilterPageBase_C::CancelButtonHandler() { Screens()->goToPreviousScreen(); }

// Title and icon are written twice, to the presenter's own properties and to the shared screen
// data. Both need the same values, so change them together.
void SCR_HistoryFilterPageBase_C::showTitle(const char* icon, const QString& text) {
  setTitleIcons(icon);
  setSharedTitleIcons(icon);
  set_ContentTitleType(QML_ContentTitleType_E_Normal);
  set_ContentTitleMainText(text);
  Data()->setContentTitleType(QML_ContentTitleType_E_Normal);
  Data()->setContentTitleMainText(text);
}

// Call set_SaveButtonActive() first: the shared action bar gets the value SaveButtonActive() has
// at this moment, and a later change would not reach it from here.
void SCR_HistoryFilterPageBase_C::showActionBar(int top, int center, int bottom) {
  set_ActionBarTopType(top);
  set_ActionBarCenterType(center);
  set_ActionBarBottomColor(QML_ActionBarBottomColor_E_GreenButton);
  set_ActionBarBottomType(bottom);
  setSharedActionBar(top, center, QML_ActionBarBottomColor_E_GreenButton, bottom, SaveButtonActive());
}

// The query result is dropped, so true means only that a query was made, not that it found records
// or succeeded.
bool SCR_HistoryFilterPageBase_C::requery(const char* function) {
  if (m_settingAccess == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_settingAccess is null, function: %s", function);
    return false;
  }
  (void)SCR_QueryHistory(*m_settingAccess);
  return true;
}

// ---------------------------------------------------------------- 390, the choice

void SCR_HistoryFilterChoicePresenter_C::setTitleBar() {}

void SCR_HistoryFilterChoicePresenter_C::setContentTitle() { showTitle("filter_header_dark", tr("Filter")); }

// The button is active from the start because one of the two radio rows is preselected, so Next
// has a page to go to.
void SCR_HistoryFilterChoicePresenter_C::setActionBar() {
  set_SaveButtonActive(true);
  showActionBar(QML_ActionBarTop_E_BlueXButton, QML_ActionBarCenter_E_NoneIconCenter, QML_ActionBarBottom_E_GreenNext);
}

void SCR_HistoryFilterChoicePresenter_C::createGenericContentItems(QObject* container) {
  if (!ContainerReady(container)) return;
  m_container = container;
  // Preselects the row that matches the filter in force: type 2 ticks the user row, while types 0
  // and 1 tick the date row. The choice is stored at once, so Next works without a tap on either
  // row.
  const int choice = History()->getHistoryFilterType() == 2 ? 1 : 0;
  History()->set_historyFilterChoice(choice);
  createValueRightRadioNewItem(container, 0, tr("By date"), choice == 0, State_AE);
  createValueRightRadioNewItem(container, 1,
                               HistoryKind() == kServiceHistory ? tr("By service technician") : tr("By user"),
                               choice == 1, State_AE);
}

void SCR_HistoryFilterChoicePresenter_C::contentItemClicked(int tab, int item) {
  LogClick(tab, item);
  contentRadioClicked(item);
}

// Only the choice is remembered here. The filter itself stays untouched until one of the following
// pages changes it, so leaving with the X button keeps the old filter.
void SCR_HistoryFilterChoicePresenter_C::contentRadioClicked(int item) {
  if (item == 0 || item == 1) History()->set_historyFilterChoice(item);
}

void SCR_HistoryFilterChoicePresenter_C::ConfirmButtonHandler() {
  Screens()->showScreen(History()->historyFilterChoice() == 1 ? 392 : 391, false);
}

// ---------------------------------------------------------------- 391, the date range

bool SCR_HistoryFilterTimePresenter_C::twoCentreIcons() const {
  // The choice page is offered only where the lists offer it: with user management on.
  return HistoryKind() != BalanceBusiness::CFG_HISTORY_SOFTWARE && GUI_UserManagement_C::Instance()->isActived();
}

void SCR_HistoryFilterTimePresenter_C::setTitleBar() {}

void SCR_HistoryFilterTimePresenter_C::setContentTitle() { showTitle("date_header_dark", tr("Filter by date")); }

// The centre layout chosen here must agree with handleKeyEvent(), which asks twoCentreIcons()
// again to decide which key means Reset.
void SCR_HistoryFilterTimePresenter_C::setActionBar() {
  auto* data = Data();
  const bool two = twoCentreIcons();
  if (two) {
    ResetAndBackIcons();
  } else {
    data->set_ActionBarOneCenterIconSource(
        GUI_ScreenManager_C::getIconImagePath(QStringLiteral("reset_action_center_1")));
    data->set_ActionBarOneCenterIconState(State_AE);
  }
  set_SaveButtonActive(true);
  showActionBar(QML_ActionBarTop_E_BlueXButton,
                two ? QML_ActionBarCenter_E_TwoIconCenter : QML_ActionBarCenter_E_OneIconCenter,
                QML_ActionBarBottom_E_GreenApply);
}

// Row 0 is the start and row 1 the end of the range. contentItemClicked() and resetFilterTime()
// rely on these row numbers.
void SCR_HistoryFilterTimePresenter_C::createGenericContentItems(QObject* container) {
  if (!ContainerReady(container)) return;
  m_container = container;
  const auto& filter = History()->getHistoryFilter();
  createLabelValueNewItem(container, 0, tr("From date"), GUI_ScreenUtility_C::formatDateString(filter.first.date),
                          State_AE);
  createLabelValueNewItem(container, 1, tr("To date"), GUI_ScreenUtility_C::formatDateString(filter.last.date),
                          State_AE);
}

void SCR_HistoryFilterTimePresenter_C::contentItemClicked(int tab, int item) {
  LogClick(tab, item);
  if (item != 0 && item != 1) return;
  // The row number doubles as the marker for the picker page: 0 edits the start date, 1 the end
  // date. It has to be set before the page is shown, because the picker reads it while it is set
  // up.
  History()->set_historyFilterTimeStartOrEnd(item);
  Screens()->showScreen(393, false);
}

void SCR_HistoryFilterTimePresenter_C::ConfirmButtonHandler() {
  auto* history = History();
  // Marks the filter as a date filter. The picker stores dates without doing so, which is why a
  // picked date takes effect only with Apply.
  history->setFilterType(1);
  // Taken by value on purpose of the swap below: the copy still holds both old dates after the
  // first setter has overwritten the stored start.
  const BalanceBusiness::CFG_HistoryFilter_ST filter = history->getHistoryFilter();
  // The two ends are picked separately, so they can arrive in reverse. From 10 May to 1 May
  // becomes start 1 May and end 10 May, and the query then sees an ordered range.
  if (Later(filter.first.date, filter.last.date)) {
    history->setHistoryFilterStartTime(filter.last.date);
    history->setHistoryFilterEndTime(filter.first.date);
  }
  (void)requery("ConfirmButtonHandler");
  Screens()->goToPreviousScreen();
}

// The history type is read before the filter goes back to its defaults and written again
// afterwards, so that the query still addresses the list the user came from. The rows are then
// refreshed from the default dates.
void SCR_HistoryFilterTimePresenter_C::resetFilterTime() {
  auto* history = History();
  BalanceBusiness::CFG_HistoryAndLogType_E kind{};
  history->getFilterHistoryCategory(kind);
  history->setHistoryFilterDefault();
  history->setFilterHistoryType(kind);
  const auto& filter = history->getHistoryFilter();
  updateListItemValueText(m_container, 0, GUI_ScreenUtility_C::formatDateString(filter.first.date));
  updateListItemValueText(m_container, 1, GUI_ScreenUtility_C::formatDateString(filter.last.date));
  (void)requery("resetFilterTime");
}

void SCR_HistoryFilterTimePresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  LogKey(key);
  const bool two = twoCentreIcons();
  // Reset has a different key in each layout: Center1 when its icon stands alone, Center21 when
  // the back icon is beside it. A key that does not belong to the current layout falls through to
  // the base class.
  if ((key == QML_KeyEvent_E_ActionBarCenter1 && !two) || (key == QML_KeyEvent_E_ActionBarCenter21 && two)) {
    resetFilterTime();
    Screens()->goToPreviousScreen();
    return;
  }
  if (key == QML_KeyEvent_E_ActionBarCenter22 && two) {
    Screens()->showScreen(390, false);
    return;
  }
  SCR_HistoryFilterPageBase_C::handleKeyEvent(key);
}

// ---------------------------------------------------------------- 392, the user names

std::vector<std::string> SCR_HistoryFilterUserPresenter_C::userNameListUnique(const std::vector<std::string>& names) {
  std::vector<std::string> unique;
  unique.reserve(names.size());
  for (const std::string& name : names) {
    // Keeps the first occurrence and the incoming order: Bob, Ann, Bob becomes Bob, Ann. The
    // linear search makes the cost grow with the square of the number of names.
    if (std::find(unique.begin(), unique.end(), name) == unique.end()) unique.push_back(name);
  }
  return unique;
}

// Works on its own copy, so the caller's list keeps its order. For example adam, Zoe, Ann comes
// back as Ann, Zoe, adam.
std::vector<std::string> SCR_HistoryFilterUserPresenter_C::userNameListSequence(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());  // byte-wise: upper case before lower case
  return names;
}

void SCR_HistoryFilterUserPresenter_C::setTitleBar() {}

void SCR_HistoryFilterUserPresenter_C::setContentTitle() {
  showTitle("user_header_dark",
            HistoryKind() == kServiceHistory ? tr("Filter by service technician") : tr("Filter by user"));
}

void SCR_HistoryFilterUserPresenter_C::setActionBar() {
  ResetAndBackIcons();
  // Apply starts active only when the stored filter already names someone. From then on
  // contentItemClicked() keeps it in step with the ticks.
  set_SaveButtonActive(!History()->getHistoryFilter().users.empty());
  showActionBar(QML_ActionBarTop_E_BlueXButton, QML_ActionBarCenter_E_TwoIconCenter, QML_ActionBarBottom_E_GreenApply);
}

void SCR_HistoryFilterUserPresenter_C::createGenericContentItems(QObject* container) {
  if (!ContainerReady(container)) return;
  if (m_settingAccess == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_settingAccess is null, function: %s",
                      "createGenericContentItems");
    return;
  }
  m_container = container;
  // The names come from up to two sources. The setting access supplies those for this history
  // type, and for lists other than service the user accounts are added, so an account can be
  // picked even if the first source lacks it.
  const uint32_t kind = HistoryKind();
  std::vector<std::string> names;
  (void)m_settingAccess->GetHistoryUserNameList(static_cast<BalanceBusiness::CFG_HistoryAndLogType_E>(kind), names);
  // Stays empty for the service list, which also keeps the "(me)" mark off its rows.
  std::string current;
  if (kind != kServiceHistory) {
    std::vector<std::string> users;
    GUI_UserManagement_C::Instance()->getUserNameList(users);
    names.insert(names.end(), users.begin(), users.end());
    (void)GUI_UserManagement_C::Instance()->getCurrentUser(current);
  }
  // The position in m_names is also the row number and the index into m_flags. Nothing may reorder
  // m_names after this point, or a tick would select another person.
  m_names = userNameListSequence(userNameListUnique(names));
  // Sized to the list: a restored history may hold any number of names.
  m_flags.assign(m_names.size(), 0);
  const auto& wanted = History()->getHistoryFilter().users;
  for (size_t n = 0; n < m_names.size(); ++n) {
    QString text = QString::fromStdString(m_names[n]);
    // The mark goes into the displayed text only. m_names keeps the plain name, which is what the
    // filter must hold to match again on the next visit.
    if (kind != kServiceHistory && !current.empty() && m_names[n] == current) text += tr(" (me)");
    // Restores the ticks from the stored filter. A name in the filter that is no longer listed
    // gets no row, and Apply then drops it because the selection is rebuilt from the rows.
    const bool ticked = std::find(wanted.begin(), wanted.end(), m_names[n]) != wanted.end();
    m_flags[n] = ticked ? 1 : 0;
    createValueCheckboxIconNewItem(container, static_cast<int>(n), text, ticked, State_AE);
  }
}

void SCR_HistoryFilterUserPresenter_C::contentItemClicked(int tab, int item) {
  LogClick(tab, item);
  if (item < 0 || static_cast<size_t>(item) >= m_flags.size()) return;
  // Flags hold just 0 or 1, so the exclusive or flips the tick. The search below for the value 1
  // depends on that.
  m_flags[static_cast<size_t>(item)] ^= 1;
  const bool any = std::find(m_flags.begin(), m_flags.end(), 1) != m_flags.end();
  // Without a tick there is nothing to apply, so unticking the last name disables the button;
  // Reset is the way to remove the filter.
  set_SaveButtonActive(any);
  Data()->set_saveButtonActive(any);
  updateListItemSelectedState(m_container, item, m_flags[static_cast<size_t>(item)] != 0);
}

void SCR_HistoryFilterUserPresenter_C::ConfirmButtonHandler() {
  // Checked before anything is stored, so the filter does not change when no query can follow it.
  if (m_settingAccess == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_settingAccess is null, function: %s", "ConfirmButtonHandler");
    return;
  }
  // Starts from the stored filter so that its other fields, such as the dates and the history
  // type, are carried over. Only the names and the kind are replaced.
  BalanceBusiness::CFG_HistoryFilter_ST filter = History()->getHistoryFilter();
  filter.users.clear();
  for (size_t n = 0; n < m_flags.size() && n < m_names.size(); ++n) {
    if (m_flags[n] != 0) filter.users.push_back(m_names[n]);
  }
  // An empty selection means no filter (0) rather than a user filter (2) that names nobody.
  filter.kind = filter.users.empty() ? 0 : 2;
  History()->setHistoryFilter(filter);
  for (const std::string& name : filter.users)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "set<%s>", name.c_str());
  (void)requery("ConfirmButtonHandler");
  Screens()->goToPreviousScreen();
}

void SCR_HistoryFilterUserPresenter_C::resetFilterUser() {
  if (m_settingAccess == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_settingAccess is null, function: %s", "resetFilterUser");
    return;
  }
  // Only ticked rows are touched, which spares an update for the others. Flags and rows have to
  // change together, as the flags are what Apply reads.
  for (size_t n = 0; n < m_flags.size(); ++n) {
    if (m_flags[n] == 0) continue;
    m_flags[n] = 0;
    updateListItemSelectedState(m_container, static_cast<int>(n), false);
  }
  auto* history = History();
  BalanceBusiness::CFG_HistoryAndLogType_E kind{};
  history->getFilterHistoryCategory(kind);
  history->setHistoryFilterDefault();
  history->setFilterHistoryType(kind);
  (void)requery("resetFilterUser");
}

// This page has the two-icon layout in every case, so Center21 and Center22 need no check of the
// layout, unlike on the date range page.
void SCR_HistoryFilterUserPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  LogKey(key);
  if (key == QML_KeyEvent_E_ActionBarCenter21) {
    resetFilterUser();
    Screens()->goToPreviousScreen();
    return;
  }
  if (key == QML_KeyEvent_E_ActionBarCenter22) {
    Screens()->showScreen(390, false);
    return;
  }
  SCR_HistoryFilterPageBase_C::handleKeyEvent(key);
}

// ---------------------------------------------------------------- 393, the date picker

SCR_HistoryFilterSettingsDatePresenter_C::SCR_HistoryFilterSettingsDatePresenter_C(int page)
    : SCR_SettingBasePresenter_C(page, 2, SettingsType_E_DateTimeLanguage, false) {
  setLowestLevel(true);
}

SCR_HistoryFilterSettingsDatePresenter_C::~SCR_HistoryFilterSettingsDatePresenter_C() {
  // The screen data is shared and outlives this presenter, so the flag set by showPickerTexts()
  // has to be cleared for the next page that uses a picker.
  Data()->set_isPickerChineseUnit(false);
  // The snapshot was read for the date format only.
  SCR_SnapshotManager_C::Instance()->dropParameterSnapshotArray();
}

void SCR_HistoryFilterSettingsDatePresenter_C::setupScreen() {
  SCR_SettingBasePresenter_C::setupScreen();
  Data()->set_titleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("language_time_header_dark")));
  Data()->set_pickerVisible(true);
  Data()->set_titleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
  // The year range is set before setupDatePicker() hands over the date, so the picker knows its
  // limits, 2020 to 2037, when the value arrives.
  m_picker.setYearRange(2020, 2037);
  setupDatePicker(&m_picker);
}

void SCR_HistoryFilterSettingsDatePresenter_C::setTitleBar() {}

void SCR_HistoryFilterSettingsDatePresenter_C::setContentTitle() {
  Data()->setContentTitleType(QML_ContentTitleType_E_Normal);
  Data()->setContentTitleMainText(History()->historyFilterTimeStartOrEnd() != 0 ? tr("To Date") : tr("From Date"));
}

// Only a null picker ends the setup. If the snapshot is missing or of another type, that is
// logged, the picker keeps the format it has, and the date is still loaded and shown.
void SCR_HistoryFilterSettingsDatePresenter_C::setupDatePicker(SCR_DatePicker_C* picker) {
  if (picker == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "datePicker is null, function: %s", "setupDatePicker");
    return;
  }
  if (m_pCurrentSnapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", "setupDatePicker");
  } else if (auto* snapshot = dynamic_cast<SCR_DateTimeLanguageSnapshot_C*>(m_pCurrentSnapshot.get());
             snapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", "setupDatePicker");
  } else {
    BalanceInterface::DateFormat_E format{};
    snapshot->getDateFormat(format);
    picker->setDateFormat(format);
  }
  const auto& filter = History()->getHistoryFilter();
  // The same marker that chose the heading chooses the date: non-zero takes the end of the range,
  // zero its start.
  const Utilities::SYS_Date_ST& date =
      History()->historyFilterTimeStartOrEnd() != 0 ? filter.last.date : filter.first.date;
  picker->setDateValue(date.day, date.month, date.year);
  showPickerTexts();
}

void SCR_HistoryFilterSettingsDatePresenter_C::showPickerTexts() {
  auto* data = Data();
  // QStringList::value() returns an empty string for an index past the end, so a list with fewer
  // than three parts leaves the remaining fields blank.
  const QStringList texts = m_picker.getPickerBarValue();
  data->set_pickerItem1Value(texts.value(0));
  data->set_pickerItem2Value(texts.value(1));
  data->set_pickerItem3Value(texts.value(2));
  data->set_pickerBarDotIcon(GUI_ScreenManager_C::getIconImagePath(m_picker.getDotIcon()));
  data->set_isPickerChineseUnit(static_cast<int>(m_picker.getDateFormat()) == 6);
}

void SCR_HistoryFilterSettingsDatePresenter_C::handlePickerKeyClicked(QML_PickerIndex_E picker, QML_PickerKey_E key) {
  // Once a picker key has been used the top button becomes the X. The change must reach m_picker
  // before showPickerTexts(), which reads the new values back from it.
  Data()->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BlueXButton);
  m_picker.handlePickerChanged(picker, key);
  showPickerTexts();
}

// Back and Cancel both return to the date range without writing, so the picked date is dropped and
// the stored one stays.
void SCR_HistoryFilterSettingsDatePresenter_C::BackButtonHandler() { Screens()->showScreen(391, false); }

void SCR_HistoryFilterSettingsDatePresenter_C::CancelButtonHandler() { Screens()->showScreen(391, false); }

void SCR_HistoryFilterSettingsDatePresenter_C::ConfirmButtonHandler() {
  // The braces fill the struct by position, so the order of these three calls must follow the
  // order of its fields.
  const Utilities::SYS_Date_ST date{m_picker.getDayValue(), m_picker.getMonthValue(), m_picker.getYearValue()};
  // Writes one end of the range and leaves the other alone. No query runs here and the order of
  // the two dates is not checked; both happen on Apply in the date range page.
  if (History()->historyFilterTimeStartOrEnd() != 0)
    History()->setHistoryFilterEndTime(date);
  else
    History()->setHistoryFilterStartTime(date);
  Screens()->showScreen(391, false);
}

}  // namespace HMI
