#include "screens/settingscreens/generalsettings/general/SCR_GeneralPowerSaveModePresenters.h"

#include <bit>
#include <string>

#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/datetimelanguage/SCR_SettingsDateTimePresenters.h"
#include "screens/settingscreens/generalsettings/general/SCR_GeneralPageSupport.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_GeneralSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/general/SCR_GeneralPowerSaveModePresenters.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
namespace G = GeneralPages;

constexpr int kStartItem = 0;
constexpr int kEndItem = 1;
constexpr int kSectionItem = 2;
constexpr int kMondayItem = 3;
constexpr int kDays = 7;
constexpr int kStartPage = 286;
constexpr int kEndPage = 287;
constexpr int kOnOffControl = 1;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

// The clock's time format; 24-hour when it cannot be read.
BalanceInterface::TimeFormat_E ClockTimeFormat(BalanceInterface::UI_SettingAccess_I* settings) {
  BalanceInterface::SystemDateTime_ST now{};
  if (settings == nullptr || !settings->GetSystemDateTime(now)) return BalanceInterface::TimeFormat_E{};
  return now.timeFormat;
}

QString TimeText(BalanceInterface::UI_SettingAccess_I* settings, const Utilities::SYS_Time_ST& time,
                 BalanceInterface::TimeFormat_E format) {
  std::string text;
  if (settings != nullptr) (void)settings->FormatTimeToString(text, time, format, false);
  return QString::fromStdString(text);
}

}  // namespace

// ---------------------------------------------------------------- 285

SCR_GeneralPowerSaveModePresenter_C::SCR_GeneralPowerSaveModePresenter_C(int page)
    : SCR_SettingBasePresenter_C(page, 2, SettingsType_E_General, false) {}

void SCR_GeneralPowerSaveModePresenter_C::initializeData() {
  SCR_SettingBasePresenter_C::initializeData();
  if (auto* snapshot = dynamic_cast<SCR_GeneralSnapshot_C*>(m_pCurrentSnapshot.get())) {
    m_contentOn = snapshot->getPowerSaveModeOnOff();
    m_mask = snapshot->getPowerSaveModeWeekdaySelectedList() & kAllDays;
  }
}

void SCR_GeneralPowerSaveModePresenter_C::setContentTitle() {
  auto* data = Data();
  data->setContentTitleType(QML_ContentTitleType_E_WithOneControl);
  data->setContentTitleMainText(tr("Power-saving mode"));
  data->setContentTitleControl1Type(kOnOffControl);
  data->SetContentOnoffChanged(m_contentOn);
  data->set_titleBarActive(m_contentOn);
}

void SCR_GeneralPowerSaveModePresenter_C::setTitleBar() { G::SetTitleBar(); }

QString SCR_GeneralPowerSaveModePresenter_C::sectionTitleText(unsigned char mask) {
  return tr("Working days") + QStringLiteral(" (") +
         QString::number(std::popcount(static_cast<unsigned>(mask & kAllDays))) + QLatin1Char(')');
}

GUI_QMLDefinitions_C::QML_SelectAllState_E SCR_GeneralPowerSaveModePresenter_C::selectAllState(unsigned char mask) {
  if ((mask & kAllDays) == kAllDays) return QML_SelectAllState_E_All;
  return (mask & kAllDays) == 0 ? QML_SelectAllState_E_None : QML_SelectAllState_E_Part;
}

void SCR_GeneralPowerSaveModePresenter_C::createGenericContentItems(QObject* container) {
  auto* snapshot = G::Snapshot(m_pCurrentSnapshot, "createGenericContentItems");
  if (snapshot == nullptr) return;
  m_container = container;
  const BalanceInterface::TimeFormat_E format = ClockTimeFormat(m_settingAccess);
  const QML_ControlState_E state = m_contentOn ? State_AE : State_IN;
  createLabelValueNewItem(container, kStartItem, tr("Start work"),
                          TimeText(m_settingAccess, snapshot->getPowerSaveModeStartTime(), format), state);
  createLabelValueNewItem(container, kEndItem, tr("End work"),
                          TimeText(m_settingAccess, snapshot->getPowerSaveModeEndTime(), format), state);
  createContentTitleSectionWithSelectItem(container, kSectionItem, sectionTitleText(m_mask), state,
                                          selectAllState(m_mask));
  static constexpr const char* kDayNames[kDays] = {
      QT_TR_NOOP("Monday"), QT_TR_NOOP("Tuesday"),  QT_TR_NOOP("Wednesday"), QT_TR_NOOP("Thursday"),
      QT_TR_NOOP("Friday"), QT_TR_NOOP("Saturday"), QT_TR_NOOP("Sunday")};
  for (int day = 0; day < kDays; ++day)
    createValueCheckboxIconNewItem(container, kMondayItem + day, tr(kDayNames[day]), (m_mask & (1U << day)) != 0,
                                   state);
}

void SCR_GeneralPowerSaveModePresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  if (!G::Granted(G::MayEditGeneral(), "contentItemClicked")) return;
  if (item == kStartItem || item == kEndItem) {
    GUI_ScreenManager_C::Instance()->showScreen(item == kStartItem ? kStartPage : kEndPage, false);
    return;
  }
  if (item >= kMondayItem && item < kMondayItem + kDays) {
    updatePreferredDaysNumber(item);
    updateSelectAllControlState();
    valueChanged();
    return;
  }
  saveInSnapshot();
}

void SCR_GeneralPowerSaveModePresenter_C::updatePreferredDaysNumber(int item) {
  m_mask ^= static_cast<unsigned char>(1U << (item - kMondayItem));
}

void SCR_GeneralPowerSaveModePresenter_C::updateSelectAllControlState() {
  updateContentTitleSectionText(m_container.data(), kSectionItem, sectionTitleText(m_mask));
  updateContentTitleSectionSelectState(m_container.data(), kSectionItem, selectAllState(m_mask));
}

void SCR_GeneralPowerSaveModePresenter_C::handleSelectAllClicked(int /*section*/, QML_SelectAllState_E state) {
  if (!G::Granted(G::MayEditGeneral(), "handleSelectAllClicked")) return;
  const bool all = state == QML_SelectAllState_E_All;
  m_mask = all ? kAllDays : 0;
  for (int day = 0; day < kDays; ++day) updateListItemSelectedState(m_container.data(), kMondayItem + day, all);
  updateSelectAllControlState();
  valueChanged();
}

void SCR_GeneralPowerSaveModePresenter_C::contentTitleOnOffSwitch(bool isOn) {
  if (!G::Granted(G::MayEditGeneral(), "contentTitleOnOffSwitch")) {
    Data()->SetContentOnoffChanged(m_contentOn);  // the switch goes back
    return;
  }
  m_contentOn = isOn;
  notifyToChangeState();
  valueChanged();
}

bool SCR_GeneralPowerSaveModePresenter_C::checkCurrentValueValid() {
  if (!m_contentOn) return true;
  if (m_mask == 0) return false;
  auto* snapshot = dynamic_cast<SCR_GeneralSnapshot_C*>(m_pCurrentSnapshot.get());
  if (snapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s",
                      "checkCurrentValueValid");
    return false;
  }
  const Utilities::SYS_Time_ST start = snapshot->getPowerSaveModeStartTime();
  const Utilities::SYS_Time_ST end = snapshot->getPowerSaveModeEndTime();
  return start.hour != end.hour || start.minute != end.minute;
}

void SCR_GeneralPowerSaveModePresenter_C::saveInSnapshot() {
  auto* snapshot = G::Snapshot(m_pCurrentSnapshot, "saveInSnapshot");
  if (snapshot == nullptr) return;
  snapshot->setPowerSaveModeOnOff(m_contentOn);
  snapshot->setPowerSaveModeWeekdaySelectedList(m_mask);
}

void SCR_GeneralPowerSaveModePresenter_C::ConfirmButtonHandler() {
  if (!G::Granted(G::MayEditGeneral(), "ConfirmButtonHandler")) return;
  // A disabled confirm button can still be reached by a key: the rule holds here too.
  if (!checkCurrentValueValid()) {
    Data()->set_saveButtonActive(false);
    return;
  }
  SCR_SettingBasePresenter_C::ConfirmButtonHandler();
}

// ---------------------------------------------------------------- 286, 287

SCR_GeneralPowerSaveTimePresenter_C::SCR_GeneralPowerSaveTimePresenter_C(int page)
    : SCR_SettingBasePresenter_C(page, 3, SettingsType_E_General, false), m_start(page != kEndPage) {
  setLowestLevel(true);
}

void SCR_GeneralPowerSaveTimePresenter_C::setupScreen() {
  SCR_SettingBasePresenter_C::setupScreen();
  Data()->set_pickerVisible(true);
  setupTimePicker();
}

void SCR_GeneralPowerSaveTimePresenter_C::setContentTitle() {
  Data()->setContentTitleType(QML_ContentTitleType_E_Normal);
  Data()->setContentTitleMainText(m_start ? tr("Start work") : tr("End work"));
}

void SCR_GeneralPowerSaveTimePresenter_C::setTitleBar() { G::SetTitleBar(); }

void SCR_GeneralPowerSaveTimePresenter_C::setupTimePicker() {
  m_picker.setTimeFormat(ClockTimeFormat(m_settingAccess));
  auto* snapshot = G::Snapshot(m_pCurrentSnapshot, "setupTimePicker");
  if (snapshot == nullptr) return;
  const Utilities::SYS_Time_ST time =
      m_start ? snapshot->getPowerSaveModeStartTime() : snapshot->getPowerSaveModeEndTime();
  // A stored time outside the day shows midnight rather than an hour the picker lacks.
  m_picker.setTimeValue(time.hour < 24 ? time.hour : 0, time.minute < 60 ? time.minute : 0);
  ShowTimePickerTexts(m_picker);
}

void SCR_GeneralPowerSaveTimePresenter_C::handlePickerKeyClicked(QML_PickerIndex_E picker, QML_PickerKey_E key) {
  if (!G::Granted(G::MayEditGeneral(), "handlePickerKeyClicked")) return;
  m_picker.handlePickerChanged(picker, key);
  ShowTimePickerTexts(m_picker);
  valueChanged();
}

void SCR_GeneralPowerSaveTimePresenter_C::saveInSnapshot() {
  auto* snapshot = G::Snapshot(m_pCurrentSnapshot, "saveInSnapshot");
  if (snapshot == nullptr) return;
  Utilities::SYS_Time_ST time{};
  time.hour = m_picker.getHourValue();
  time.minute = m_picker.getMinuteValue();
  if (m_start)
    snapshot->setPowerSaveModeStartTime(time);
  else
    snapshot->setPowerSaveModeEndTime(time);
}

void SCR_GeneralPowerSaveTimePresenter_C::ConfirmButtonHandler() {
  if (!G::Granted(G::MayEditGeneral(), "ConfirmButtonHandler")) return;
  // The picked time is written even when no step was made: the copy is then modified
  // and Confirm hands it down instead of dropping it.
  saveInSnapshot();
  SCR_SettingBasePresenter_C::ConfirmButtonHandler();
}

}  // namespace HMI
