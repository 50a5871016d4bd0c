/*
 * Runs the planning tab of the routine-test schedule (page 149) and holds the schedule rules that
 * the planning type list shares. initializeData copies the snapshot into members, the rows are
 * built from these copies, and saveInSnapshot writes back the on/off switch and the weekday mask.
 * The planning type, preferred day and occurrence are changed on list pages opened from here,
 * which write the snapshot themselves. The frequency decides which rows exist, and clicks are
 * checked against the same conditions. With the schedule switched off, the values count as valid
 * and the rows do not react.
 */
#include "screens/settingscreens/contextualsettings/tests/testschedule/SCR_TestScheduleSettingPresenter.h"

#include <bit>

#include "balance/applications/applicationbase/APP_ApplicationTypes.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_TestSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/tests/testschedule/"
    "SCR_TestScheduleSettingPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using namespace TestSchedule;

// Highest item id a click may carry. It also bounds the shift in updatePreferredDaysNumber, so it
// has to grow with the item ids.
constexpr int kLastItem = 8;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
QString Icon(const char* name) { return GUI_ScreenManager_C::getIconImagePath(QString::fromLatin1(name)); }

// Bits outside kAllDays are ignored. Monday and Wednesday alone (mask 0x05) give the partial
// state.
GUI_QMLDefinitions_C::QML_SelectAllState_E SelectState(unsigned char mask) {
  if ((mask & kAllDays) == kAllDays) return GUI_QMLDefinitions_C::QML_SelectAllState_E_All;
  return (mask & kAllDays) != 0 ? GUI_QMLDefinitions_C::QML_SelectAllState_E_Part
                                : GUI_QMLDefinitions_C::QML_SelectAllState_E_None;
}

}  // namespace

// ---------------------------------------------------------------- shared rules

namespace TestSchedule {

// Selects the layout with seven weekday checkboxes. A frequency that is neither weekly nor
// monthly, such as daily or quarterly, shows the planning type row alone.
bool IsWeekly(uint32_t frequency) {
  return frequency == BalanceBusiness::SCHEDULING_FREQUENCY_WEEKLY ||
         frequency == BalanceBusiness::SCHEDULING_FREQUENCY_TWO_WEEKS;
}

bool IsMonthly(uint32_t frequency) {
  return frequency == BalanceBusiness::SCHEDULING_FREQUENCY_MONTHLY ||
         frequency == BalanceBusiness::SCHEDULING_FREQUENCY_TWO_MONTHS;
}

// Picks the reminder and interval that go with a planning type. With 1 (weekly) loaded and a
// reminder of 10, choosing 3 (monthly) gives reminder 72 and interval 8, while choosing 1 again
// gives 10 and 1.
ReminderAndInterval_ST ReminderAndIntervalFor(int chosen, uint32_t loaded, uint16_t loadedReminder) {
  struct Row {
    uint16_t reminder;
    uint16_t interval;
  };
  // Daily to Yearly, by frequency.
  constexpr Row kTable[] = {{6, 1}, {6, 1}, {6, 1}, {72, 8}, {72, 8}, {168, 24}, {720, 24}, {720, 24}};
  // Guards the table index: -1 means no choice was made, and 8 can be stored but has no row. Both
  // return the default-constructed result.
  if (chosen < 0 || chosen >= static_cast<int>(std::size(kTable))) return {};
  const Row& row = kTable[chosen];
  // The stored frequency chosen again keeps the user's reminder.
  const uint16_t reminder = static_cast<uint32_t>(chosen) == loaded ? loadedReminder : row.reminder;
  return {reminder, true, row.interval};
}

// Each default reminder in ReminderAndIntervalFor lies within the limit for its frequency, for
// example 72 against 168 for monthly, so the two tables must be changed together. An unlisted
// frequency keeps the limit the caller passes in.
int ReminderUpperLimit(uint32_t frequency, int previous) {
  switch (frequency) {
    case BalanceBusiness::SCHEDULING_FREQUENCY_DAILY:
    case BalanceBusiness::SCHEDULING_FREQUENCY_WEEKLY:
    case BalanceBusiness::SCHEDULING_FREQUENCY_TWO_WEEKS:
      return 20;
    case BalanceBusiness::SCHEDULING_FREQUENCY_MONTHLY:
    case BalanceBusiness::SCHEDULING_FREQUENCY_TWO_MONTHS:
      return 168;
    case BalanceBusiness::SCHEDULING_FREQUENCY_QUARTERLY:
      return 720;
    case BalanceBusiness::SCHEDULING_FREQUENCY_HALF_YEARLY:
    case BalanceBusiness::SCHEDULING_FREQUENCY_YEARLY:
      return 2160;
    default:
      return previous;
  }
}

// Finds the routine-test screen for the running application. Whatever is neither the repeatability
// nor the eccentricity test leads to 115, the sensitivity screen.
int TopLevelPage() {
  const auto* model = GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  const uint32_t application = model != nullptr ? model->getCurrentApplication() : 0;
  if (application == BalanceBusiness::APP_TYPE_REPEATABILITY_TEST) return 120;
  if (application == BalanceBusiness::APP_TYPE_ECCENTRICITY_TEST) return 125;
  return 115;
}

}  // namespace TestSchedule

// ---------------------------------------------------------------- texts

QString SCR_TestScheduleSettingPresenter_C::sectionTitleText(unsigned char mask) {
  // Counts the set day bits for the title: mask 0x15 (Monday, Wednesday, Friday) reads "Preferred
  // days (3)".
  return tr("Preferred days") + QStringLiteral(" (") +
         QString::number(std::popcount(static_cast<unsigned>(mask & kAllDays))) + QStringLiteral(")");
}

// Covers 0 to 8, one more than the planning type list offers, so that a stored 8 still has a text.
// An unknown value gives an empty text.
QString SCR_TestScheduleSettingPresenter_C::frequencyText(uint32_t frequency) {
  switch (frequency) {
    case 0:
      return tr("Daily");
    case 1:
      return tr("Weekly");
    case 2:
      return tr("Biweekly");
    case 3:
      return tr("Monthly");
    case 4:
      return tr("Bimonthly");
    case 5:
      return tr("Quarterly");
    case 6:
      return tr("Twice a year");
    case 7:
      return tr("Yearly");
    case 8:
      return tr("Biyearly");
    default:
      return QString();
  }
}

// Takes a preferred-day value, in which Monday is 1. The weekday mask starts with Monday at bit 0,
// so callers that count bits add 1.
QString SCR_TestScheduleSettingPresenter_C::preferredDayText(int32_t day) {
  switch (day) {
    case 0:
      return tr("No preference");
    case 1:
      return tr("Monday");
    case 2:
      return tr("Tuesday");
    case 3:
      return tr("Wednesday");
    case 4:
      return tr("Thursday");
    case 5:
      return tr("Friday");
    case 6:
      return tr("Saturday");
    case 7:
      return tr("Sunday");
    default:
      return QString();
  }
}

QString SCR_TestScheduleSettingPresenter_C::occurrenceText(int32_t occurrence) {
  switch (occurrence) {
    case 0:
      return tr("First");
    case 1:
      return tr("Second");
    case 2:
      return tr("Third");
    case 3:
      return tr("Fourth");
    default:
      return QString();
  }
}

// ---------------------------------------------------------------- page 149

SCR_TestScheduleSettingPresenter_C::SCR_TestScheduleSettingPresenter_C(int page)
    : SCR_ContextualSettingPresenter_C(page, 2, SettingsType_E_RoutineTest) {}

SCR_TestSettingSnapshot_C* SCR_TestScheduleSettingPresenter_C::snapshot(const char* function) const {
  return currentSnapshotAs<SCR_TestSettingSnapshot_C>(function);
}

void SCR_TestScheduleSettingPresenter_C::initializeData() {
  SCR_ContextualSettingPresenter_C::initializeData();
  auto* s = snapshot("initializeData");
  if (s == nullptr) return;
  // Shown again after a list or another tab: the copy may have changed meanwhile.
  m_contentOn = s->isTestScheduleOn();
  m_reminder = s->getTestScheduleReminderTime();
  m_mask = s->getTestScheduleWeekdaySelectedList();
  m_frequency = s->getTestScheduleFrequency();
  m_preferredDay = s->getTestSchedulePreferredDay();
  // Derived once here and then used by the rows, clicks, saving and checks; it must be recomputed
  // whenever m_frequency changes.
  m_weekly = IsWeekly(m_frequency);
  // A reminder of 0 counts as not set, which matters only while the schedule is on.
  m_othersValueValid = !m_contentOn || m_reminder != 0;
}

// The presenter and the shared screen data each hold a tab index, and both are set to keep them in
// step.
void SCR_TestScheduleSettingPresenter_C::setTabIndex() {
  setCurrentTabIndex(QML_KeyEvent_E_Regular_Tab1);
  Data()->setTabIndex(QML_KeyEvent_E_Regular_Tab1);
}

void SCR_TestScheduleSettingPresenter_C::setTitleBar() {
  auto* data = Data();
  data->set_titleBarActive(m_contentOn);
  data->set_titleBarTopIcon(Icon("management_header_dark"));
  data->set_titleBarTopBottomIcon(Icon("settings_modifier_header_dark"));
}

void SCR_TestScheduleSettingPresenter_C::setContentTitle() {
  auto* data = Data();
  data->setContentTitleMainText(tr("Planning"));
  data->setContentTitleType(QML_ContentTitleType_E_WithOneControl);
  data->setContentTitleControl1Type(QML_ContentTitleControlType_E_OnOff);
  data->SetContentOnoffChanged(m_contentOn);
}

// The mark goes on the third tab because that one opens the notification page; an empty icon
// removes it.
void SCR_TestScheduleSettingPresenter_C::showReminderWarning() {
  Data()->set_tabItem3BottomIcon(m_reminder == 0 ? Icon("warning_modifier_tab") : QString());
}

void SCR_TestScheduleSettingPresenter_C::setActionBar() {
  SCR_ContextualSettingPresenter_C::setActionBar();
  showReminderWarning();
}

// Builds the rows from the members, so initializeData must have run. Weekly types add the section
// title and seven checkboxes, monthly types the preferred day and perhaps its occurrence, and
// other types stop after the first row.
void SCR_TestScheduleSettingPresenter_C::createGenericContentItems(QObject* container) {
  Data()->set_pickerVisible(false);
  m_container = container;
  const QML_ControlState_E state = itemState();
  createLabelValueNewItem(container, Item_PlanningType, tr("Planning type"), frequencyText(m_frequency), state);
  if (m_weekly) {
    createContentTitleSectionWithSelectItem(container, Item_Section, sectionTitleText(m_mask), state,
                                            SelectState(m_mask));
    // Bit 0 is Monday and bit 6 Sunday: mask 0x41 ticks the first and the last row.
    for (int day = 0; day < 7; ++day)
      createValueCheckboxIconNewItem(container, Item_Monday + day, preferredDayText(day + 1),
                                     ((m_mask >> day) & 1) != 0, state);
    return;
  }
  if (!IsMonthly(m_frequency)) return;
  createLabelValueNewItem(container, Item_PreferredDay, tr("Preferred day"), preferredDayText(m_preferredDay), state);
  auto* s = snapshot("createGenericContentItems");
  // Without a preferred day an occurrence has no meaning, so its row is left out. Its value is
  // read from the snapshot directly, as no member holds it.
  if (m_preferredDay != 0 && s != nullptr)
    createLabelValueNewItem(container, Item_Occurrence, tr("Occurrence of day"),
                            occurrenceText(s->getTestScheduleWeekdayOccurrence()), state);
}

// Rows that open a list leave the members alone, while a weekday click changes the mask in place.
// The right to configure is asked for before either happens.
void SCR_TestScheduleSettingPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  // Switched off, the items are inactive.
  if (item < 0 || item > kLastItem || !m_contentOn) return;
  if (!mayConfigure("contentItemClicked")) return;
  auto* screens = GUI_ScreenManager_C::Instance();
  if (item == Item_PlanningType) {
    screens->showScreen(kPlanningTypePage, false);
    return;
  }
  // The conditions repeat those in createGenericContentItems, so an id whose row was not built
  // opens nothing.
  if (!m_weekly) {
    if (item == Item_PreferredDay && IsMonthly(m_frequency)) screens->showScreen(kPreferredDayPage, false);
    if (item == Item_Occurrence && IsMonthly(m_frequency) && m_preferredDay != 0)
      screens->showScreen(kOccurrencePage, false);
    return;
  }
  if (item < Item_Monday) return;  // the section row
  // Toggles the mask first, as the select-all control is then redrawn from it.
  updatePreferredDaysNumber(item);
  updateSelectAllControlState();
  valueChanged();
}

// Expects an item from Monday to Sunday. The XOR flips a single day: with mask 0x05 a click on
// Wednesday leaves 0x01, and the title count drops from 2 to 1.
void SCR_TestScheduleSettingPresenter_C::updatePreferredDaysNumber(int item) {
  m_mask = static_cast<unsigned char>(m_mask ^ (1u << (item - Item_Monday)));
  if (m_container == nullptr)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "container is null, function: %s", "updatePreferredDaysNumber");
  updateContentTitleSectionText(m_container.data(), Item_Section, sectionTitleText(m_mask));
}

void SCR_TestScheduleSettingPresenter_C::updateSelectAllControlState() {
  updateContentTitleSectionSelectState(m_container.data(), Item_Section, SelectState(m_mask));
}

// The partial state results from single days and is not a choice, so it is ignored. The other two
// replace the whole mask and bring the seven checkboxes, the count and the control into line with
// it.
void SCR_TestScheduleSettingPresenter_C::handleSelectAllClicked(int /*index*/, QML_SelectAllState_E state) {
  if (!m_weekly || !m_contentOn || state == QML_SelectAllState_E_Part) return;
  if (!mayConfigure("handleSelectAllClicked")) {
    updateSelectAllControlState();  // the control has moved already
    return;
  }
  const bool all = state == QML_SelectAllState_E_All;
  m_mask = all ? kAllDays : 0;
  for (int day = 0; day < 7; ++day) updateListItemSelectedState(m_container.data(), Item_Monday + day, all);
  updateContentTitleSectionText(m_container.data(), Item_Section, sectionTitleText(m_mask));
  updateSelectAllControlState();
  valueChanged();
}

// The new state is held in m_contentOn until saveInSnapshot writes it.
void SCR_TestScheduleSettingPresenter_C::contentTitleOnOffSwitch(bool isOn) {
  if (!mayConfigure("contentTitleOnOffSwitch")) {
    Data()->SetContentOnoffChanged(m_contentOn);  // the switch in QML has moved already
    return;
  }
  m_contentOn = isOn;
  // Switching on without a reminder shows the warning at once, and switching off clears it, since
  // no reminder is needed then.
  if (isOn && m_reminder == 0) {
    Data()->set_tabItem3BottomIcon(Icon("warning_modifier_tab"));
  } else if (!isOn) {
    Data()->set_tabItem3BottomIcon(QString());
  }
  // Same rule as in initializeData, applied again because the switch is part of it.
  m_othersValueValid = !isOn || m_reminder != 0;
  notifyToChangeState();
  valueChanged();
}

// Opening the other two tabs needs no right to configure. Any other key puts the selection back on
// the first tab.
void SCR_TestScheduleSettingPresenter_C::handleTabItemClick(QML_KeyEvent_E tab) {
  if (tab == QML_KeyEvent_E_Regular_Tab2) {
    GUI_ScreenManager_C::Instance()->showScreen(kTimePage, false);
  } else if (tab == QML_KeyEvent_E_Regular_Tab3) {
    GUI_ScreenManager_C::Instance()->showScreen(kNotificationPage, false);
  } else {
    setTabIndex();
  }
}

// The right is asked for again only when there is something to save, so a user without it can
// still leave an unchanged page through Confirm.
void SCR_TestScheduleSettingPresenter_C::ConfirmButtonHandler() {
  if (m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified() && !mayConfigure("ConfirmButtonHandler"))
    return;
  SCR_ContextualSettingPresenter_C::ConfirmButtonHandler();
}

void SCR_TestScheduleSettingPresenter_C::saveInSnapshot() {
  auto* s = snapshot("saveInSnapshot");
  if (s == nullptr) return;
  // For other frequencies the stored weekday list is left as it is, so it is still there when a
  // weekly type is chosen again.
  if (m_weekly) s->setTestScheduleWeekdaySelectedList(m_mask);
  s->setTestScheduleOnOff(m_contentOn);
}

// Covers this tab's own rule: a weekly schedule that is on needs at least one day. The reminder is
// left to m_othersValueValid and checkAllValuesValid.
bool SCR_TestScheduleSettingPresenter_C::checkCurrentValueValid() { return !m_contentOn || !m_weekly || m_mask != 0; }

// Returns 1 for invalid and 0 for valid, not a count: a missing reminder together with an empty
// weekday list still gives 1. A monthly schedule with reminder 0 passes checkCurrentValueValid but
// fails here.
int SCR_TestScheduleSettingPresenter_C::checkAllValuesValid() {
  if (!m_contentOn) return 0;
  return (m_reminder == 0 || (m_weekly && m_mask == 0)) ? 1 : 0;
}

}  // namespace HMI
