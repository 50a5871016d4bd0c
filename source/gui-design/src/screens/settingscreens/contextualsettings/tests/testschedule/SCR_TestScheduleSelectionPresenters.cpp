/*
 * Runs three radio lists through one base class, which reads the stored value when the rows are
 * built, moves the mark on a click and hands the choice to the derived store() on saving. The
 * derived classes supply the title, the texts and the access to their own snapshot value. The
 * choice lives in m_chosen until then, so a click alone does not write the snapshot here. A row's
 * position in items() is the value stored, which makes the order of the texts part of the data
 * format.
 */
#include "screens/settingscreens/contextualsettings/tests/testschedule/SCR_TestScheduleSelectionPresenters.h"

#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/contextualsettings/tests/testschedule/SCR_TestScheduleSettingPresenter.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_TestSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/tests/testschedule/"
    "SCR_TestScheduleSelectionPresenters.cpp";
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

}  // namespace

// ---------------------------------------------------------------- the common list

SCR_TestScheduleSelectionBase_C::SCR_TestScheduleSelectionBase_C(int page)
    : SCR_ContextualTitlePresenter_C(page, 3, SettingsType_E_RoutineTest) {
  setLowestLevel(true);
}

// The result can be null, and the callers in these classes test it before use.
SCR_TestSettingSnapshot_C* SCR_TestScheduleSelectionBase_C::snapshot(const char* function) const {
  return currentSnapshotAs<SCR_TestSettingSnapshot_C>(function);
}

void SCR_TestScheduleSelectionBase_C::initializeData() { SCR_ContextualTitlePresenter_C::initializeData(); }

void SCR_TestScheduleSelectionBase_C::setContentTitle() { setTitle(QML_ContentTitleType_E_Normal, title()); }

void SCR_TestScheduleSelectionBase_C::setTitleBar() {
  SCR_RegularScreenDataHandler_C::Instance()->set_tabItemNumber(0);  // the top level below has tabs
  setIcons("date_header_dark");
}

void SCR_TestScheduleSelectionBase_C::createGenericContentItems(QObject* container) {
  // Kept for contentItemClicked, which later changes the marks of single rows through it.
  m_container = container;
  auto* s = snapshot("createGenericContentItems");
  if (s == nullptr) return;
  // Read before the rows are built, since the comparison with m_chosen decides which one is
  // marked. A stored value past the list, such as planning type 8, leaves them all unmarked.
  m_chosen = storedValue(*s);
  const QStringList texts = items();
  for (int value = 0; value < texts.size(); ++value)
    createValueRightRadioNewItem(container, value, texts[value], value == m_chosen, State_AE);
}

void SCR_TestScheduleSelectionBase_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  // A click on the marked row is ignored, so a radio choice cannot be cleared by clicking it
  // again.
  if (item == m_chosen || item < 0 || item >= items().size()) return;
  if (!mayConfigure("contentItemClicked")) {
    // Takes the mark off the refused row; m_chosen and the row it names stay as they were.
    updateListItemSelectedState(m_container.data(), item, false);
    return;
  }
  // The old row is unmarked while m_chosen still holds its index, so the assignment has to follow.
  // At -1 there is no old row.
  if (m_chosen >= 0) updateListItemSelectedState(m_container.data(), m_chosen, false);
  updateListItemSelectedState(m_container.data(), item, true);
  m_chosen = item;
  valueChanged();
}

void SCR_TestScheduleSelectionBase_C::saveInSnapshot() {
  if (auto* s = snapshot("saveInSnapshot")) store(*s);
}

// ---------------------------------------------------------------- 150 planning type

SCR_TestScheduleFrequencySelectionPresenter_C::SCR_TestScheduleFrequencySelectionPresenter_C(int page)
    : SCR_TestScheduleSelectionBase_C(page) {}

// Remembers the frequency and reminder as they were on entry, because store() must tell a new
// planning type from the stored one chosen again.
void SCR_TestScheduleFrequencySelectionPresenter_C::initializeData() {
  SCR_TestScheduleSelectionBase_C::initializeData();
  auto* s = snapshot("initializeData");
  if (s == nullptr) return;
  m_loadedFrequency = s->getTestScheduleFrequency();
  m_loadedReminder = s->getTestScheduleReminderTime();
}

QString SCR_TestScheduleFrequencySelectionPresenter_C::title() const { return tr("Planning type"); }

// Eight texts for the values 0 to 7. Reordering them would change what a click stores.
QStringList SCR_TestScheduleFrequencySelectionPresenter_C::items() const {
  // "Biyearly" (8) is shown on page 149 when stored but not offered here.
  return {tr("Daily"),     tr("Weekly"),    tr("Biweekly"),     tr("Monthly"),
          tr("Bimonthly"), tr("Quarterly"), tr("Twice a year"), tr("Yearly")};
}

int SCR_TestScheduleFrequencySelectionPresenter_C::storedValue(SCR_TestSettingSnapshot_C& snapshot) const {
  return static_cast<int>(snapshot.getTestScheduleFrequency());
}

// Writes up to three values that belong together: the frequency, the interval and the reminder.
// The rule is fed with the values loaded on entry, so choosing another type and then returning to
// the first one before saving still keeps the user's own reminder.
void SCR_TestScheduleFrequencySelectionPresenter_C::store(SCR_TestSettingSnapshot_C& snapshot) {
  const TestSchedule::ReminderAndInterval_ST written =
      TestSchedule::ReminderAndIntervalFor(m_chosen, m_loadedFrequency, m_loadedReminder);
  if (m_chosen >= 0) snapshot.setTestScheduleFrequency(static_cast<BalanceBusiness::SchedulingFrequency>(m_chosen));
  // The interval is left alone when the choice has no row in the reminder table.
  if (written.writeInterval) snapshot.setTestScheduleInterval(written.interval);
  snapshot.setTestScheduleReminderTime(written.reminder);
}

// ---------------------------------------------------------------- 151 occurrence

SCR_TestScheduleDayOccurrenceSelectionPresenter_C::SCR_TestScheduleDayOccurrenceSelectionPresenter_C(int page)
    : SCR_TestScheduleSelectionBase_C(page) {}

QString SCR_TestScheduleDayOccurrenceSelectionPresenter_C::title() const { return tr("Occurrence of day"); }

// Zero-based: "Second" is stored as 1.
QStringList SCR_TestScheduleDayOccurrenceSelectionPresenter_C::items() const {
  return {tr("First"), tr("Second"), tr("Third"), tr("Fourth")};
}

int SCR_TestScheduleDayOccurrenceSelectionPresenter_C::storedValue(SCR_TestSettingSnapshot_C& snapshot) const {
  return static_cast<int>(snapshot.getTestScheduleWeekdayOccurrence());
}

void SCR_TestScheduleDayOccurrenceSelectionPresenter_C::store(SCR_TestSettingSnapshot_C& snapshot) {
  // At -1 the list was never built, and the stored occurrence stays untouched.
  if (m_chosen >= 0)
    snapshot.setTestScheduelWeekdayOccurrence(static_cast<BalanceBusiness::WeekDayOccurrence>(m_chosen));
}

// ---------------------------------------------------------------- 152 preferred day

SCR_TestSchedulePreferredDaySelectionPresenter_C::SCR_TestSchedulePreferredDaySelectionPresenter_C(int page)
    : SCR_TestScheduleSelectionBase_C(page) {}

QString SCR_TestSchedulePreferredDaySelectionPresenter_C::title() const { return tr("Preferred day"); }

// "No preference" takes 0, so Monday is 1 and Sunday 7. Page 149 relies on this 0 to leave out its
// occurrence row.
QStringList SCR_TestSchedulePreferredDaySelectionPresenter_C::items() const {
  return {tr("No preference"), tr("Monday"), tr("Tuesday"),  tr("Wednesday"),
          tr("Thursday"),      tr("Friday"), tr("Saturday"), tr("Sunday")};
}

int SCR_TestSchedulePreferredDaySelectionPresenter_C::storedValue(SCR_TestSettingSnapshot_C& snapshot) const {
  return static_cast<int>(snapshot.getTestSchedulePreferredDay());
}

void SCR_TestSchedulePreferredDaySelectionPresenter_C::store(SCR_TestSettingSnapshot_C& snapshot) {
  if (m_chosen >= 0) snapshot.setTestSchedulePreferredDay(static_cast<BalanceBusiness::WeekDayType>(m_chosen));
}

}  // namespace HMI
