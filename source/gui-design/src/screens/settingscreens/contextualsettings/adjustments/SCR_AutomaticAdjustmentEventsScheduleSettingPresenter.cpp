/*
 * Edits the automatic internal adjustment on two tabs, working on member copies of the events, the
 * schedule switch and the day mask. initializeData seeds the copies, the click handlers change
 * them and call valueChanged, and saveInSnapshot writes them back. The switches of the three start
 * times have no copy: they are read from and written to the snapshot directly. The list is rebuilt
 * on a tab change, while single edits update only the affected rows through the remembered
 * container.
 */
#include "screens/settingscreens/contextualsettings/adjustments/SCR_AutomaticAdjustmentEventsScheduleSettingPresenter.h"

#include <bit>

#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/SCR_AdjustmentTestSettingDataHandler.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_AdjustmentTestSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/adjustments/"
    "SCR_AutomaticAdjustmentEventsScheduleSettingPresenter.cpp";
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr int kInternal = 1;  // the accessors' kind of the internal adjustment
// Seven low bits, one for each weekday, bit 0 being Monday and bit 6 Sunday.
constexpr unsigned char kAllDays = 127;
// Item numbers on the schedule tab: 0 to 2 are the start times, 3 the section title and 4 to 10
// the days. buildSchedule and the click handlers have to agree on them.
constexpr int kSectionItem = 3;
constexpr int kFirstDayItem = 4;
// Indexed by the row of the start time, so row 1 (start time 2) opens page 166.
constexpr int kStartTimePages[] = {165, 166, 167};

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_AdjustmentTestSettingDataHandler_C* Adjustment() { return SCR_AdjustmentTestSettingDataHandler_C::Instance(); }
QString Icon(const char* name) { return GUI_ScreenManager_C::getIconImagePath(QString::fromLatin1(name)); }

}  // namespace

SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C::SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C(
    int page, unsigned char level)
    : SCR_ContextualSettingPresenter_C(page, level, SettingsType_E_AdjustmentTest) {}

// The result can be null, so callers test it before use; function is the name of the calling
// method.
SCR_AdjustmentTestSettingSnapshot_C* SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C::snapshot(
    const char* function) const {
  return currentSnapshotAs<SCR_AdjustmentTestSettingSnapshot_C>(function);
}

void SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C::initializeData() {
  SCR_ContextualSettingPresenter_C::initializeData();
  auto* s = snapshot("initializeData");
  if (s == nullptr) return;
  // With the automatic adjustment off the page shows the schedule and the events off:
  // the copies start as shown, so that a save derives the switch from what the user saw.
  const bool automatic = s->getAutomaticAdjustOnOff();
  m_contentOn = automatic && s->getAdjustmentSheduleOnOff(kInternal);
  m_temperature = automatic && s->getTemperature();
  m_leveling = automatic && s->getLeveling();
  m_powerOn = automatic && s->getPowerOn();
  // The days are taken even with the automatic adjustment off, so the earlier choice is still
  // there when the schedule is switched on.
  m_mask = s->getTestScheduleWeekdaySelectedList(kInternal);
}

// Bit 7 is ignored. For example, 127 gives All, 5 (Monday and Wednesday) gives Part and 0 gives
// None.
GUI_QMLDefinitions_C::QML_SelectAllState_E SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C::selectState(
    unsigned char mask) {
  if ((mask & kAllDays) == kAllDays) return QML_SelectAllState_E_All;
  return (mask & kAllDays) != 0 ? QML_SelectAllState_E_Part : QML_SelectAllState_E_None;
}

// A mask of 21 (Monday, Wednesday, Friday) gives "(3)". The cast is needed because std::popcount
// takes only unsigned types and the masked value is an int.
QString SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C::sectionTitleText(unsigned char mask) {
  return tr("Preferred days") + QStringLiteral(" (") +
         QString::number(std::popcount(static_cast<unsigned>(mask & kAllDays))) + QStringLiteral(")");
}

// Asks the snapshot rather than a copy, so a time switched by contentNestCheckBoxClicked counts at
// once.
bool SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C::anyTime(SCR_AdjustmentTestSettingSnapshot_C& s) const {
  for (int i = 0; i < 3; ++i) {
    if (s.getTimeOnOff(kInternal, i)) return true;
  }
  return false;
}

QString SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C::timeText(SCR_AdjustmentTestSettingSnapshot_C& s,
                                                                          int index) const {
  return s.getTimeOnOff(kInternal, index) ? GUI_ScreenUtility_C::formatTimeString(s.getTime(index)) : tr("Inactive");
}

// ---------------------------------------------------------------- titles

void SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C::setTitleBar() {
  auto* data = Data();
  data->set_titleBarTopIcon(Icon("management_header_dark"));
  data->set_titleBarTopBottomIcon(Icon("settings_modifier_header_dark"));
  // Takes away the warning mark of the schedule tab; handleTabItemClick sets it again when the
  // schedule is incomplete.
  data->set_tabItem2BottomIcon(QString());
  auto* s = snapshot("setTitleBar");
  if (s == nullptr) return;
  const bool automatic = s->getAutomaticAdjustOnOff();
  Adjustment()->set_adjustmentEventsIcon(Icon(automatic && anyEvent() ? "start_events_tab" : "start_events_OFF_tab"));
  Adjustment()->set_adjustmentSheduleIcon(Icon(automatic && m_contentOn ? "time_tab" : "time_OFF_tab"));
}

void SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C::setContentTitle() {
  auto* data = Data();
  // The title data is shared by both tabs, so the events tab has to reset the type and the
  // control, or the schedule's on/off switch would stay in the title.
  if (getCurrentTabIndex() != QML_KeyEvent_E_Regular_Tab2) {
    data->setContentTitleType(QML_ContentTitleType_E_Normal);
    data->setContentTitleControl1Type(0);
    data->setContentTitleMainText(tr("Planning - Start events"));
    return;
  }
  data->setContentTitleMainText(tr("Planning - Schedule"));
  data->setContentTitleType(6);          // one control
  data->setContentTitleControl1Type(1);  // the on/off switch
  auto* s = snapshot("setContentTitle");
  if (s == nullptr) return;
  data->SetContentOnoffChanged(s->getAutomaticAdjustOnOff() && m_contentOn);
}

void SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C::handleTabItemClick(QML_KeyEvent_E tab) {
  // Only the two tabs, the schedule's only while its tab is shown; RegularScreenData has
  // moved the tab already.
  const bool shown =
      tab == QML_KeyEvent_E_Regular_Tab1 || (tab == QML_KeyEvent_E_Regular_Tab2 && Data()->tabItemNumber() == 2);
  if (!shown) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "tab %d is not operable, function: %s", static_cast<int>(tab),
                      "handleTabItemClick");
    // The tab has moved by now, so both the presenter's index and the screen's index go back to
    // the last accepted tab; resetting only one would leave the list and the tab bar apart.
    setCurrentTabIndex(m_shownTab);
    Data()->setTabIndex(m_shownTab);
    return;
  }
  // Remembered only for an accepted tab, which makes it the place a later refused click returns
  // to.
  m_shownTab = tab;
  SCR_ContextualSettingPresenter_C::handleTabItemClick(tab);
  Data()->setTabIndex(tab);
  QString warning;
  // Going to the events tab hides the schedule, so a schedule that is on but lacks a day or a time
  // is marked on its tab. This is the same condition for which checkAllValuesValid returns 2. In
  // the other cases the empty string removes the mark.
  if (tab == QML_KeyEvent_E_Regular_Tab1 && m_contentOn) {
    auto* s = snapshot("handleTabItemClick");
    if (s != nullptr && ((m_mask & kAllDays) == 0 || !anyTime(*s))) warning = Icon("warning_modifier_tab");
  }
  Data()->set_tabItem2BottomIcon(warning);
  if (m_container == nullptr) return;
  // The two tabs use the same container and overlapping item numbers, so the old rows must go
  // before the new ones are built.
  removeAllItems(m_container.data());
  // Records the list as this tab's container and builds it.
  SCR_ContextualSettingPresenter_C::createContentItems(m_container.data(), tab);
}

// ---------------------------------------------------------------- list

void SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C::createGenericContentItems(QObject* container) {
  auto* s = snapshot("createGenericContentItems");
  if (s == nullptr || !settingAccessReady("createGenericContentItems")) return;
  // Without an adjustable time there are no tabs and only the events are offered;
  // handleTabItemClick accepts the schedule tab only while this number is 2.
  Data()->set_tabItemNumber(m_settingAccess->GetKorbIsTimeAdjustable() ? 2 : 0);
  // Kept for the row updates after an edit. As a QPointer it turns null when the list object is
  // destroyed, which handleTabItemClick tests before rebuilding.
  m_container = container;
  if (getCurrentTabIndex() == QML_KeyEvent_E_Regular_Tab2) {
    buildSchedule(*s);
  } else {
    buildEvents(*s);
  }
}

// Reloads the event copies from the snapshot, all off while the automatic adjustment is off, then
// builds the rows. The item numbers stay fixed at 0, 1 and 2 even when a row is left out, so
// contentItemClicked need not know which rows precede an item.
void SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C::buildEvents(SCR_AdjustmentTestSettingSnapshot_C& s) {
  if (s.getAutomaticAdjustOnOff()) {
    m_temperature = s.getTemperature();
    m_leveling = s.getLeveling();
    m_powerOn = s.getPowerOn();
  } else {
    m_temperature = m_leveling = m_powerOn = false;
  }
  QObject* container = m_container.data();
  // Governs the temperature and power-on rows only; leveling stays operable in either case. The
  // three flags are stored because contentItemClicked uses them to refuse clicks on rows that are
  // absent or inoperable.
  m_eventsOperable = m_settingAccess->GetKorbIsTemperatureOn();
  const QML_ControlState_E moduleState = m_eventsOperable ? State_AE : State_AN;
  m_temperatureShown = m_settingAccess->GetTemperKorbIsEnable();
  m_powerOnShown = m_settingAccess->GetPowerOnKorbIsEnable();
  if (m_temperatureShown)
    createValueCheckboxIconNewItem(container, 0, tr("Start after temperature change"), m_temperature, moduleState);
  createValueCheckboxIconNewItem(container, 1, tr("Start after leveling"), m_leveling, State_AE);
  if (m_powerOnShown) createValueCheckboxIconNewItem(container, 2, tr("Start after power-on"), m_powerOn, moduleState);
}

void SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C::buildSchedule(SCR_AdjustmentTestSettingSnapshot_C& s) {
  m_mask = s.getTestScheduleWeekdaySelectedList(kInternal);
  QObject* container = m_container.data();
  for (int i = 0; i < 3; ++i) {
    createLabelValueCheckboxControlNewItem(container, i,
                                           tr("Start time") + QStringLiteral(" ") + QString::number(i + 1),
                                           timeText(s, i), s.getTimeOnOff(kInternal, i), State_AE);
  }
  createContentTitleSectionWithSelectItem(container, kSectionItem, sectionTitleText(m_mask), State_AE,
                                          selectState(m_mask));
  const QString days[] = {tr("Monday"), tr("Tuesday"),  tr("Wednesday"), tr("Thursday"),
                          tr("Friday"), tr("Saturday"), tr("Sunday")};
  // Row 4 + d shows bit d of the mask: with a mask of 5 the rows 4 (Monday) and 6 (Wednesday) are
  // ticked.
  for (int d = 0; d < 7; ++d)
    createValueCheckboxIconNewItem(container, kFirstDayItem + d, days[d], (m_mask >> d) & 1, State_AE);
  // Has to come last, since it sets the state of rows that must already exist; the rows above are
  // all created as operable.
  updateAllListItemStatus(s.getAutomaticAdjustOnOff() && m_contentOn ? State_AE : State_IN);
}

// ---------------------------------------------------------------- edits

void SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  if (tab == QML_KeyEvent_E_Regular_Tab1) {
    // Stays null for an unknown, hidden or inoperable item, and then nothing is changed or
    // reported.
    bool* copy = nullptr;
    if (item == 0 && m_temperatureShown && m_eventsOperable) copy = &m_temperature;
    if (item == 1) copy = &m_leveling;
    if (item == 2 && m_powerOnShown && m_eventsOperable) copy = &m_powerOn;
    if (copy == nullptr) return;
    *copy = !*copy;
    // The automatic switch is not asked here, unlike in setTitleBar, because saveInSnapshot
    // derives that switch as on as soon as one event is on.
    Adjustment()->set_adjustmentEventsIcon(Icon(anyEvent() ? "start_events_tab" : "start_events_OFF_tab"));
    valueChanged();
    return;
  }
  if (tab != QML_KeyEvent_E_Regular_Tab2 || !m_contentOn) return;  // the schedule's items are inactive while it is off
  if (item >= 0 && item < 3) {
    if (mayConfigure("contentItemClicked")) GUI_ScreenManager_C::Instance()->showScreen(kStartTimePages[item], false);
    return;
  }
  if (item < kFirstDayItem || item > kFirstDayItem + 6) return;
  // Flips the bit of the clicked day: item 6 flips bit 2, Wednesday, so a mask of 5 becomes 1. The
  // cast brings the promoted result back to a byte.
  m_mask = static_cast<unsigned char>(m_mask ^ (1u << (item - kFirstDayItem)));
  // The day count and the select-all box both derive from the mask, so they are refreshed after it
  // has changed.
  updatePreferredDaysNumber(kSectionItem);
  updateSelectAllControlState();
  valueChanged();
}

void SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C::updatePreferredDaysNumber(int item) {
  updateContentTitleSectionText(m_container.data(), item, sectionTitleText(m_mask));
}

void SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C::updateSelectAllControlState() {
  updateContentTitleSectionSelectState(m_container.data(), kSectionItem, selectState(m_mask));
}

// Handles the checkbox inside a start time row, items 0 to 2. The row's text is refreshed after
// the snapshot is written, because timeText reads the switch there and shows either the time or
// "Inactive".
void SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C::contentNestCheckBoxClicked(int item, bool checked) {
  if (getCurrentTabIndex() != QML_KeyEvent_E_Regular_Tab2) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                      "tab index must be wrong. internal adjustment schedule only has nested checkbox in tab2!");
    return;
  }
  auto* s = snapshot("contentNestCheckBoxClicked");
  if (s == nullptr || item < 0 || item > 2 || !m_contentOn) return;
  s->setTimeOnOff(kInternal, item, checked);
  updateListItemValueText(m_container.data(), item, timeText(*s, item));
  valueChanged();
}

// All sets the seven days; both other states clear them. The day rows are updated one by one, as
// they do not follow the mask by themselves.
void SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C::handleSelectAllClicked(int /*index*/,
                                                                                     QML_SelectAllState_E state) {
  if (getCurrentTabIndex() != QML_KeyEvent_E_Regular_Tab2 || !m_contentOn) return;
  const bool all = state == QML_SelectAllState_E_All;
  m_mask = all ? kAllDays : 0;
  for (int d = 0; d < 7; ++d) updateListItemSelectedState(m_container.data(), kFirstDayItem + d, all);
  updatePreferredDaysNumber(kSectionItem);
  updateSelectAllControlState();
  valueChanged();
}

void SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C::contentTitleOnOffSwitch(bool isOn) {
  if (getCurrentTabIndex() != QML_KeyEvent_E_Regular_Tab2) return;
  // From here on the start time, day and select-all handlers take or refuse clicks according to
  // this flag.
  m_contentOn = isOn;
  Adjustment()->set_adjustmentSheduleIcon(Icon(isOn ? "time_tab" : "time_OFF_tab"));
  notifyToChangeState();
  Adjustment()->set_adjustmengScheduleOnOff(isOn);
  valueChanged();
}

void SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C::saveInSnapshot() {
  auto* s = snapshot("saveInSnapshot");
  if (s == nullptr) return;
  if (getCurrentTabIndex() == QML_KeyEvent_E_Regular_Tab2) {
    s->setAdjustmentSheduleOnOff(kInternal, m_contentOn);
    s->setTestScheduleWeekdaySelectedList(kInternal, m_mask);
  } else {
    s->setTemperature(m_temperature);
    s->setLeveling(m_leveling);
    s->setPowerOn(m_powerOn);
  }
  // The automatic adjustment has no control of its own on this page: it is on when the schedule or
  // at least one event is on. With the schedule off and only leveling ticked it is on; with
  // leveling unticked as well it goes off.
  s->setAutomaticAdjustOnOff(m_contentOn || anyEvent());
}

bool SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C::checkCurrentValueValid() {
  return checkAllValuesValid() == 0;
}

// Returns 0 when the values can be accepted and 2 when the schedule is on without a day or without
// a start time. A schedule that is off is not examined, so an empty mask is accepted then. Two
// active times with a mask of 0 still give 2.
int SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C::checkAllValuesValid() {
  if (!m_contentOn) return 0;
  auto* s = snapshot("checkAllValuesValid");
  if (s == nullptr) return 0;
  return ((m_mask & kAllDays) == 0 || !anyTime(*s)) ? 2 : 0;
}

}  // namespace HMI
