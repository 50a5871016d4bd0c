/*
 * Builds the eight-row date, time and language list from the level-1 copy, opens the edit page
 * behind a tapped row and starts the commit. initializeData() caches three switches, Ethernet from
 * the stored settings and time zone and time synchronisation from the copy; the rows and the taps
 * are both decided by them. setupScreen() reads the clock into the copy and starts the follower,
 * which then calls followClock() to rewrite the first two rows until destoryContainerObject()
 * stops it. ConfirmButtonHandler() either drops an unchanged copy and goes back or, after checking
 * the right and the values, hands over to the busy page.
 */
#include "screens/settingscreens/generalsettings/datetimelanguage/SCR_SettingsDateTimeLangTopLevelPresenter.h"

#include <memory>
#include <string>

#include "balance/publish/formatter/printer/PUB_PrinterFormatHistory.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/datetimelanguage/SCR_SettingsDateTimePresenters.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_DateTimeLanguageSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/datetimelanguage/"
    "SCR_SettingsDateTimeLangTopLevelPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

// The stored item whose first byte initializeData() reads as the Ethernet switch: any non-zero
// value means on.
constexpr unsigned short kInterfaceItem = 60230;
constexpr int kApplyPage = 303;
// The edit pages of rows 0 to 7; row 5 (time synchronisation) is kept on the stack.
constexpr int kRowPages[] = {291, 292, 293, 294, 297, 298, 295, 296};
constexpr int kTimeSyncRow = 5;
// The one time format that shows the seconds.
constexpr auto kTimeWithSeconds = static_cast<BalanceInterface::TimeFormat_E>(4);

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

}  // namespace

// Works on level 1 of the area's copy; the edit pages work on level 2, so their changes arrive
// here before anything is committed.
SCR_SettingsDateTimeLangTopLevelPresenter_C::SCR_SettingsDateTimeLangTopLevelPresenter_C(int page)
    : SCR_SettingBasePresenter_C(page, 1, SettingsType_E_DateTimeLanguage, false) {}

void SCR_SettingsDateTimeLangTopLevelPresenter_C::initializeData() {
  SCR_SettingBasePresenter_C::initializeData();
  // The stored interface settings, not an edit copy of them.
  m_ethernetOn = false;
  if (m_settingAccess != nullptr) {
    auto record = std::make_unique<BalanceBusiness::BALTypes>();
    // A return of 0 counts as no record, and the flag then keeps the false set above rather than a
    // value from an earlier visit.
    if (m_settingAccess->GetUserSettingData(kInterfaceItem, *record) != 0) m_ethernetOn = record->bytes[0] != 0;
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_settingAccess is null, function: %s", "initializeData");
  }
  // Both flags are cleared first, so a missing copy, or one of another area, leaves them off: row
  // 5 is then not built and Date and Time stay selectable.
  m_timeZoneOn = false;
  m_timeSyncOn = false;
  if (auto* current = dynamic_cast<SCR_DateTimeLanguageSnapshot_C*>(m_pCurrentSnapshot.get())) {
    current->getTimeZoneOnOff(m_timeZoneOn);
    current->getTimeSyncOnOff(m_timeSyncOn);
  }
}

void SCR_SettingsDateTimeLangTopLevelPresenter_C::setupScreen() {
  SCR_SettingBasePresenter_C::setupScreen();
  auto* current = dynamic_cast<SCR_DateTimeLanguageSnapshot_C*>(m_pCurrentSnapshot.get());
  if (current == nullptr) return;
  // Back from an edit page, the rows are built anew from a clock read now.
  (void)current->followClock();
  // The format is read at each setup because page 296 may have changed it. The follower is told
  // whether seconds show: true for format 4, false for formats 0 to 3.
  BalanceInterface::TimeFormat_E format{};
  current->getTimeFormat(format);
  m_clock.start(format == kTimeWithSeconds);
}

void SCR_SettingsDateTimeLangTopLevelPresenter_C::destoryContainerObject() {
  // Stopped before the base class takes the container down, so that no clock change writes into
  // rows that are going away.
  m_clock.stop();
  SCR_SettingBasePresenter_C::destoryContainerObject();
}

void SCR_SettingsDateTimeLangTopLevelPresenter_C::followClock() {
  auto* current = dynamic_cast<SCR_DateTimeLanguageSnapshot_C*>(m_pCurrentSnapshot.get());
  // The copy takes the new time even when no rows are there to show it. A false return means
  // nothing to redraw, and the rows keep their texts.
  if (current == nullptr || !current->followClock()) return;
  QObject* rows = tabContainer(QML_KeyEvent_E_Regular_Tab1);
  if (rows == nullptr) return;
  updateListItemValueText(rows, 0, dateText(*current));
  updateListItemValueText(rows, 1, timeText(*current));
}

// The format comes from the copy as well, so a format chosen on page 295 shows here before it is
// committed.
QString SCR_SettingsDateTimeLangTopLevelPresenter_C::dateText(const SCR_DateTimeLanguageSnapshot_C& snapshot) const {
  BalanceInterface::DateFormat_E format{};
  snapshot.getDateFormat(format);
  return BalanceDateText(m_settingAccess, snapshot, format);
}

QString SCR_SettingsDateTimeLangTopLevelPresenter_C::timeText(const SCR_DateTimeLanguageSnapshot_C& snapshot) const {
  BalanceInterface::TimeFormat_E format{};
  snapshot.getTimeFormat(format);
  return BalanceTimeText(m_settingAccess, snapshot, format);
}

void SCR_SettingsDateTimeLangTopLevelPresenter_C::setContentTitle() {
  Data()->setContentTitleType(QML_ContentTitleType_E_Normal);
  Data()->setContentTitleMainText(tr("Date / Time / Language"));
}

void SCR_SettingsDateTimeLangTopLevelPresenter_C::setTitleBar() { SetDateTimeLanguageTitleBar(); }

void SCR_SettingsDateTimeLangTopLevelPresenter_C::setActionBar() {
  // The base class fills the bar first; the settings below then override parts of it and would be
  // lost in the other order.
  SCR_SettingBasePresenter_C::setActionBar();
  if (m_pCurrentSnapshot == nullptr) return;
  // Unchanged: Back rather than the level's close key; the save button is always active.
  if (!m_pCurrentSnapshot->isModified()) Data()->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BackButton);
  Data()->set_saveButtonActive(true);
}

void SCR_SettingsDateTimeLangTopLevelPresenter_C::splitTimeZone(const QString& zone, QString& city, QString& region) {
  // Only the first slash splits: "America/New_York" gives region "America" and city "New York",
  // "America/Argentina/Buenos_Aires" gives city "Argentina/Buenos Aires". Without a slash both
  // parts get the whole text, so "UTC" gives "UTC" twice. Blanks replace underscores in the city
  // alone.
  const qsizetype slash = zone.indexOf(QLatin1Char('/'));
  region = slash < 0 ? zone : zone.left(slash);
  city = slash < 0 ? zone : zone.mid(slash + 1);
  city.replace(QLatin1Char('_'), QLatin1Char(' '));
  if (city == QLatin1String("Shanghai")) city = QStringLiteral("Beijing");
}

void SCR_SettingsDateTimeLangTopLevelPresenter_C::createContentItems(QObject* container, QML_KeyEvent_E tab) {
  if (tab < QML_KeyEvent_E_Regular_Tab1 || tab > QML_KeyEvent_E_Regular_Tab4) return;
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "###container is not available for createContentItems!!! ");
    return;
  }
  SCR_RegularBasePresenter_C::createContentItems(container, tab);
  auto* current = DateTimeLanguageSnapshot(m_pCurrentSnapshot, "createContentItems");
  if (current == nullptr) return;

  // The state only affects how the two rows look; contentItemClicked() refuses their taps with the
  // same clockFromNetwork() test, so the two places have to change together.
  const QML_ControlState_E clockState = clockFromNetwork() ? State_AN : State_AE;
  BalanceInterface::DateFormat_E dateFormat{};
  BalanceInterface::TimeFormat_E timeFormat{};
  current->getDateFormat(dateFormat);
  current->getTimeFormat(timeFormat);
  createLabelValueNewItem(container, 0, tr("Date"), dateText(*current), clockState);
  createLabelValueNewItem(container, 1, tr("Time"), timeText(*current), clockState);

  // A language mode without a name in the utility is shown as English; the copy itself is not
  // changed.
  QString language = GUI_ScreenUtility_C::getLanguageName(current->getLanguageMode());
  if (language.isEmpty()) language = QStringLiteral("English");
  createLabelValueNewItem(container, 2, tr("System language"), language, State_AE);

  bool widget = false;
  current->getDateTimeWidgetOnOff(widget);
  createLabelValueNewItem(container, 3, tr("Show date / time"), widget ? tr("Active") : tr("Inactive"), State_AE);

  // With the time zone off there is no row 5, but the format rows keep the numbers 6 and 7. The
  // numbers must not close up, since contentItemClicked() uses them as the index into kRowPages.
  if (m_timeZoneOn) {
    QString city;
    QString region;
    splitTimeZone(QString::fromStdString(current->getTimeZoneType()), city, region);
    createLabelAndMainlineSublineItem(container, 4, tr("Time zone"), city, region, State_AE);
    // Ethernet off wins over the copy's switch: with synchronisation on and Ethernet off the row
    // reads "Not available", not "Active".
    const QString sync = !m_ethernetOn ? tr("Not available") : (m_timeSyncOn ? tr("Active") : tr("Inactive"));
    createLabelValueNewItem(container, kTimeSyncRow, tr("Time synchronization"), sync, State_AE);
  } else {
    createLabelValueNewItem(container, 4, tr("Time zone"), tr("Inactive"), State_AE);
  }
  createLabelValueNewItem(container, 6, tr("Date format"), GUI_ScreenUtility_C::getDateFormatString(dateFormat),
                          State_AE);
  createLabelValueNewItem(container, 7, tr("Time format"), GUI_ScreenUtility_C::getTimeFormatString(timeFormat),
                          State_AE);
}

void SCR_SettingsDateTimeLangTopLevelPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  // Also the bounds check for kRowPages, which has the entries 0 to 7.
  if (tab != QML_KeyEvent_E_Regular_Tab1 || item < 0 || item > 7) return;
  if (item <= 1 && clockFromNetwork()) return;  // shown, not selectable
  auto* screens = GUI_ScreenManager_C::Instance();
  if (item == kTimeSyncRow) {
    // With the time zone on and Ethernet off a message explains the tap instead of page 298
    // opening.
    if (!m_timeZoneOn || m_ethernetOn)
      screens->showScreen(kRowPages[item], true);
    else
      SCR_MessagePresenter_C::Instance()->showTimeSynchronizationMessageScreen();
    return;
  }
  // The pages are not in row order: row 4 opens 297, while row 6 opens 295 and row 7 opens 296.
  screens->showScreen(kRowPages[item], false);
}

void SCR_SettingsDateTimeLangTopLevelPresenter_C::ConfirmButtonHandler() {
  if (m_pCurrentSnapshot == nullptr) {
    GUI_ScreenManager_C::Instance()->goToPreviousScreen();
    return;
  }
  // Nothing to commit: the level's copy is discarded and the pointer cleared before leaving,
  // because this presenter stays alive and must not keep using a discarded copy.
  if (!m_pCurrentSnapshot->isModified()) {
    SCR_SnapshotManager_C::Instance()->discardCurrentParameterData();
    m_pCurrentSnapshot = nullptr;
    GUI_ScreenManager_C::Instance()->goToPreviousScreen();
    return;
  }
  // A refusal is only logged: the page stays open and the copy keeps its edits.
  if (!GUI_UserManagement_C::Instance()->canGeneralSettings()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%s refused without the right", "ConfirmButtonHandler");
    return;
  }
  // Any result but 0 means an invalid value: the save button goes inactive and the page stays.
  // setActionBar() activates the button again when it next runs.
  if (checkAllValuesValid() != 0) {
    Data()->set_saveButtonActive(false);
    return;
  }
  // The copy is neither discarded nor cleared here, since page 303 comes back to this list with
  // the edits kept when the commit fails.
  GUI_ScreenManager_C::Instance()->showScreen(kApplyPage, true);
}

}  // namespace HMI
