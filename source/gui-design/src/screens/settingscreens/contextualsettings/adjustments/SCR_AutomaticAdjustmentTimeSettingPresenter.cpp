/*
 * Lets the user pick the hour and minute of one of three start times, the page number deciding
 * which. setupTimePicker loads the time format and the stored time into the picker, each key step
 * changes the picker and redraws it, and saveInSnapshot copies the hour and minute back.
 */
#include "screens/settingscreens/contextualsettings/adjustments/SCR_AutomaticAdjustmentTimeSettingPresenter.h"

#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_AdjustmentTestSettingSnapshot.h"

namespace HMI {

namespace {

constexpr int kFirstPage = 165;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

// 1 for page 165, 2 for 166, 3 for 167; a page outside them edits the first time.
int TimeNumber(int page) { return page >= kFirstPage && page <= kFirstPage + 2 ? page - kFirstPage + 1 : 1; }

}  // namespace

// The time number counts from 1 for the title, while the snapshot counts from 0; hence the "- 1"
// at each access. Page 167 edits number 3, stored at index 2.
SCR_AutomaticAdjustmentTimeSettingPresenter_C::SCR_AutomaticAdjustmentTimeSettingPresenter_C(int page)
    : SCR_ContextualTitlePresenter_C(page, 3, SettingsType_E_AdjustmentTest), m_timeNumber(TimeNumber(page)) {
  setLowestLevel(true);
}

void SCR_AutomaticAdjustmentTimeSettingPresenter_C::setupScreen() {
  SCR_ContextualTitlePresenter_C::setupScreen();
  Data()->set_pickerVisible(true);
  setupTimePicker();
}

// The schedule is the second tab of the page that opens this one, so that tab is set both in the
// presenter and in the shared screen data.
void SCR_AutomaticAdjustmentTimeSettingPresenter_C::setTabIndex() {
  setCurrentTabIndex(QML_KeyEvent_E_Regular_Tab2);
  Data()->setTabIndex(QML_KeyEvent_E_Regular_Tab2);
}

void SCR_AutomaticAdjustmentTimeSettingPresenter_C::setTitleBar() { setIcons("time_header_dark"); }

void SCR_AutomaticAdjustmentTimeSettingPresenter_C::setContentTitle() {
  setTitle(0, tr("Start time") + QStringLiteral(" ") + QString::number(m_timeNumber));
}

// Pushes the picker's texts to the screen and has to follow each change of the picker.
// QStringList::value gives an empty string for a missing entry, so a short list does no harm.
void SCR_AutomaticAdjustmentTimeSettingPresenter_C::showPicker() {
  auto* data = Data();
  const QStringList values = m_picker.getPickerBarValue();
  data->set_pickerItem1Value(values.value(0));
  data->set_pickerItem2Value(values.value(1));
  data->set_pickerBarAMPMText(m_picker.getAMPMText());
}

// Format and time are loaded before showPicker, which displays what the picker holds at that
// moment. If the clock or the snapshot cannot be read, the picker keeps its present format or
// time.
void SCR_AutomaticAdjustmentTimeSettingPresenter_C::setupTimePicker() {
  if (settingAccessReady("setupTimePicker")) {
    BalanceInterface::SystemDateTime_ST clock;
    if (m_settingAccess->GetSystemDateTime(clock)) m_picker.setTimeFormat(clock.timeFormat);
  }
  if (auto* s = currentSnapshotAs<SCR_AdjustmentTestSettingSnapshot_C>("setupTimePicker")) {
    const Utilities::SYS_Time_ST time = s->getTime(m_timeNumber - 1);
    m_picker.setTimeValue(time.hour, time.minute);
  }
  showPicker();
  Data()->set_pickerBarDotIcon(GUI_ScreenManager_C::getIconImagePath(m_picker.getDotIcon()));
}

void SCR_AutomaticAdjustmentTimeSettingPresenter_C::handlePickerKeyClicked(QML_PickerIndex_E picker,
                                                                           QML_PickerKey_E key) {
  m_picker.handlePickerChanged(picker, key);
  showPicker();
  valueChanged();
}

void SCR_AutomaticAdjustmentTimeSettingPresenter_C::saveInSnapshot() {
  auto* s = currentSnapshotAs<SCR_AdjustmentTestSettingSnapshot_C>("saveInSnapshot");
  if (s == nullptr) return;
  // Value-initialised, so that members the picker does not supply hold no random values.
  Utilities::SYS_Time_ST time{};
  time.hour = m_picker.getHourValue();
  time.minute = m_picker.getMinuteValue();
  s->setTime(m_timeNumber - 1, time);
}

}  // namespace HMI
