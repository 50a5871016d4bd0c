#include "screens/settingscreens/generalsettings/weighingoptions/weighingprofile/SCR_WeighingProfileTopLevelPresenter.h"

#include <QList>
#include <cstring>
#include <memory>
#include <vector>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_WeighingProfileRows.h"
#include "screens/settingscreens/generalsettings/weighingoptions/weighingprofile/SCR_WeighingProfileScreens.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_WeighingOptionsSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/weighingoptions/weighingprofile/"
    "SCR_WeighingProfileTopLevelPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
namespace WP = WeighingProfileScreens;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }

constexpr unsigned char kEditorLevel = 2;
constexpr uint16_t kServiceFlags = 40063;
constexpr uint16_t kProfileUsage = 60035;
constexpr int kLastApplication = 54;

// The page an item opens and whether it stays on the stack; -1 for none.
struct Target {
  int page;
  bool stacked;
};
constexpr Target kTargets[] = {{307, true},  {308, false}, {316, false}, {310, false}, {311, false},
                               {312, false}, {313, false}, {-1, false},  {314, true}};

// The applications that have profile k selected (user data 60035); 0 when it cannot
// be read, logged.
uint64_t UsageOf(BalanceInterface::UI_SettingAccess_I* settings, int k) {
  auto usage = std::make_unique<BalanceBusiness::BALTypes>();
  std::memset(usage->bytes, 0, sizeof usage->bytes);
  if (settings == nullptr || settings->GetUserSettingData(kProfileUsage, *usage) == 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "read weighing profile usage failed, id: %d", kProfileUsage);
    return 0;
  }
  uint64_t set = 0;
  std::memcpy(&set, usage->bytes + 8 * k, sizeof set);
  return set;
}

}  // namespace

SCR_WeighingProfileTopLevelPresenter_C::SCR_WeighingProfileTopLevelPresenter_C(int page)
    : SCR_SettingBasePresenter_C(page, kEditorLevel, SettingsType_E_WeighingOptions, false) {
  for (int item = WeighingProfileItem_Name; item <= WeighingProfileItem_SmallestNetWeight; ++item)
    m_values.insert(item, QStringLiteral("default"));
  for (int item = CalibrationInfoItem_Id; item <= CalibrationInfoItem_NextDate; ++item)
    m_calibration.insert(item, QStringLiteral("default"));
}

bool SCR_WeighingProfileTopLevelPresenter_C::readServiceFlags() {
  auto flags = std::make_unique<BalanceBusiness::BALTypes>();
  std::memset(flags->bytes, 0, sizeof flags->bytes);
  if (m_settingAccess == nullptr || m_settingAccess->GetUserSettingData(kServiceFlags, *flags) == 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "read service calibration flags failed, id: %d", kServiceFlags);
    return false;
  }
  std::memcpy(m_serviceFlags.data(), flags->bytes, m_serviceFlags.size());
  return true;
}

bool SCR_WeighingProfileTopLevelPresenter_C::lockOf(int k) const {
  return k >= 0 && k < WP::kProfiles && m_serviceFlags[static_cast<size_t>(2 * k + 1)] != 0;
}

void SCR_WeighingProfileTopLevelPresenter_C::initializeData() {
  SCR_SettingBasePresenter_C::initializeData();
  if (readServiceFlags()) m_locked = lockOf(profile());
  updateGenericContentData();
}

void SCR_WeighingProfileTopLevelPresenter_C::setupScreen() {
  setTabIndex();
  setContentTitle();
  setTitleBar();
  setActionBar();
}

void SCR_WeighingProfileTopLevelPresenter_C::updateGenericContentData() {
  auto* snapshot = WP::Cast(m_pCurrentSnapshot, "updateGenericContentData");
  if (snapshot == nullptr) return;
  const int k = profile();
  m_activated = snapshot->isWeighingProfileActivated(k);
  m_values[WeighingProfileItem_Readability] = WP::ReadabilityText(snapshot->getReadability(k));
  static const char* const kModes[] = {QT_TR_NOOP("Universal"), QT_TR_NOOP("Dosing"), QT_TR_NOOP("Sensor mode")};
  static const char* const kReleases[] = {QT_TR_NOOP("Very fast"), QT_TR_NOOP("Fast"), QT_TR_NOOP("Fast and reliable"),
                                          QT_TR_NOOP("Reliable"), QT_TR_NOOP("Very reliable")};
  const unsigned mode = snapshot->getWeighingMode(k);
  if (mode < std::size(kModes)) {
    m_values[WeighingProfileItem_WeighingMode] = tr(kModes[mode]);
  } else {
    m_values[WeighingProfileItem_WeighingMode].clear();
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "###unknow M01 name error !!! ");
  }
  const unsigned release = snapshot->getValueReleaseMode(k);
  m_values[WeighingProfileItem_ValueRelease] = release < std::size(kReleases) ? tr(kReleases[release]) : QString();
  const unsigned environment = snapshot->getEnvironmentMode(k);
  m_values[WeighingProfileItem_Environment] = getStableStatusString(static_cast<StableStatusId>(environment));
  if (environment > STABLE_STATUS_AUTOMATIC)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "###unknow M02 name error !!! ");
  m_zeroDrift = snapshot->getZeroDriftCompensation(k);
  m_values[WeighingProfileItem_ZeroDrift] = m_zeroDrift ? tr("Active") : tr("Inactive");
  m_zeroDriftSwitchable = snapshot->isWeighingProfileZeroDriftCompensationEnabled();
  std::string name;
  snapshot->getProfileName(k, name);
  m_values[WeighingProfileItem_Name] = ProfileRows::ShownName(k, WP::Text(name));

  m_smallestOn = snapshot->isSmallestNetWeightOn(k);
  const uint32_t unit = snapshot->getSmallestNetWeightUnit(k);
  if (!WP::UnitValid(unit, "updateGenericContentData")) return;
  if (m_smallestOn) {
    std::string value;
    snapshot->getSmallestNetWeightValue(k, value);
    m_values[WeighingProfileItem_SmallestNetWeight] =
        WP::Text(value) + QLatin1Char(' ') + GUI_ScreenUtility_C::getWeightUnitString(unit);
  } else {
    m_values[WeighingProfileItem_SmallestNetWeight] = tr("Inactive");
  }
  m_calibrationOn = snapshot->isWeighingProfileCalibrationOnOff(k);
  m_values[WeighingProfileItem_Calibration] = tr("Inactive");
  std::string id;
  snapshot->getWeighingProfileCalibrationID(k, id);
  m_calibration[CalibrationInfoItem_Id] = WP::Text(id);
  SCR_WeighingOptionsSettingSnapshot_C::Date date{};
  snapshot->getWeighingProfileCalibrationDate(k, date);
  m_calibration[CalibrationInfoItem_Date] = GUI_ScreenUtility_C::formatDateString(date);
  snapshot->getWeighingProfileNextCalibrationDate(k, date);
  m_calibration[CalibrationInfoItem_NextDate] = GUI_ScreenUtility_C::formatDateString(date);

  m_tagOn = snapshot->isTagOn(k);
  snapshot->getTagName(k, m_tagText);
  m_tagColour = static_cast<int32_t>(snapshot->getTagColor(k));
  static const char* const kColours[] = {QT_TR_NOOP("White"), QT_TR_NOOP("Yellow"), QT_TR_NOOP("Red"),
                                         QT_TR_NOOP("Green"), QT_TR_NOOP("Blue"),   QT_TR_NOOP("Black")};
  const QString colour = m_tagColour >= 0 && static_cast<size_t>(m_tagColour) < std::size(kColours)
                             ? tr(kColours[m_tagColour])
                             : QString();
  m_values[WeighingProfileItem_Indicator] =
      m_tagOn ? colour + QStringLiteral(" - ") + WP::Text(m_tagText) : tr("Inactive");
}

bool SCR_WeighingProfileTopLevelPresenter_C::readabilitySelectable() const {
  std::vector<unsigned short> resolutions;
  if (m_settingAccess != nullptr) (void)m_settingAccess->GetSelectableWeightResolutions(resolutions);
  return resolutions.size() > 1;
}

void SCR_WeighingProfileTopLevelPresenter_C::createContentItems(QObject* container, QML_KeyEvent_E tab) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "###container is not available for createContentItems!!! ");
    return;
  }
  m_profileContainer = container;
  // One list serves all three tabs: it is recorded for each, built once.
  m_recordOnly = true;
  for (auto other : {QML_KeyEvent_E_Regular_Tab1, QML_KeyEvent_E_Regular_Tab2, QML_KeyEvent_E_Regular_Tab3})
    if (other != tab) SCR_SettingBasePresenter_C::createContentItems(container, other);
  m_recordOnly = false;
  SCR_SettingBasePresenter_C::createContentItems(container, tab);
}

void SCR_WeighingProfileTopLevelPresenter_C::createGenericContentItems(QObject* container) {
  if (m_recordOnly) return;
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                      "###container is not available for createGenericContentItems!!! ");
    return;
  }
  const QML_ControlState_E locked = lockedState();
  createLabelValueNewItem(container, WeighingProfileItem_Name, tr("Name"), m_values[WeighingProfileItem_Name],
                          State_AE);
  if (m_tagOn) {
    createLabelValueRightIconWithTextNewItem(container, WeighingProfileItem_Indicator, tr("Indicator"),
                                             m_values[WeighingProfileItem_Indicator], WP::TagListIcon(m_tagColour),
                                             WP::Text(m_tagText), State_AE);
    updateListItemIconTextType(container, WeighingProfileItem_Indicator, m_tagColour);
  } else {
    createLabelValueNewItem(container, WeighingProfileItem_Indicator, tr("Indicator"),
                            m_values[WeighingProfileItem_Indicator], State_AE);
  }
  if (m_calibrationOn) {
    createContentPanelTopBarCenterBottomItem(
        container, WeighingProfileItem_Calibration, tr("Calibration certificate ID"),
        m_calibration[CalibrationInfoItem_Id], tr("Calibration date"), m_calibration[CalibrationInfoItem_Date],
        tr("Next calibration date"), m_calibration[CalibrationInfoItem_NextDate], locked);
  } else {
    createLabelValueNewItem(container, WeighingProfileItem_Calibration, tr("Calibration certificate"),
                            m_values[WeighingProfileItem_Calibration], locked);
  }
  createLabelValueNewItem(container, WeighingProfileItem_Environment, tr("Environment"),
                          m_values[WeighingProfileItem_Environment], locked);
  createLabelValueNewItem(container, WeighingProfileItem_WeighingMode, tr("Weighing mode"),
                          m_values[WeighingProfileItem_WeighingMode], locked);
  createLabelValueNewItem(container, WeighingProfileItem_ValueRelease, tr("Value release"),
                          m_values[WeighingProfileItem_ValueRelease], locked);
  if (readabilitySelectable()) {
    createLabelValueNewItem(container, WeighingProfileItem_Readability, tr("Display readability"),
                            m_values[WeighingProfileItem_Readability], locked);
  }
  if (m_zeroDriftSwitchable && !m_locked) {
    createLabelValueCheckboxIconNewItem(container, WeighingProfileItem_ZeroDrift, tr("Zero drift compensation"),
                                        m_values[WeighingProfileItem_ZeroDrift], m_zeroDrift, State_AE);
  } else {
    createLabelValueNewItem(container, WeighingProfileItem_ZeroDrift, tr("Zero drift compensation"),
                            m_values[WeighingProfileItem_ZeroDrift], State_AN);
  }
  if (m_smallestOn) {
    createLabelValueRightIconNewItem(container, WeighingProfileItem_SmallestNetWeight, tr("Smallest net weight"),
                                     m_values[WeighingProfileItem_SmallestNetWeight], "brevolt_header", locked);
  } else {
    createLabelValueNewItem(container, WeighingProfileItem_SmallestNetWeight, tr("Smallest net weight"),
                            m_values[WeighingProfileItem_SmallestNetWeight], locked);
  }
  applyItemStates();
}

void SCR_WeighingProfileTopLevelPresenter_C::applyItemStates() {
  if (profile() == 0 || (m_activated && m_locked)) {
    auto* data = Data();
    data->SetContentOnoffChanged(true);
    data->set_titleBarActive(true);
    const QML_ControlState_E locked = lockedState();
    updateSelectedItemStatus(WeighingProfileItem_Name, State_AE);
    updateSelectedItemStatus(WeighingProfileItem_Indicator, State_AE);
    updateSelectedItemStatus(WeighingProfileItem_ZeroDrift, m_zeroDriftSwitchable ? locked : State_AN);
    for (int item = WeighingProfileItem_Calibration; item <= WeighingProfileItem_SmallestNetWeight; ++item) {
      if (item == WeighingProfileItem_ZeroDrift) continue;
      updateSelectedItemStatus(item, locked);
    }
    return;
  }
  m_contentOn = m_activated;
  notifyToChangeState();
}

void SCR_WeighingProfileTopLevelPresenter_C::updateGenericContentItemValue() {
  if (m_profileContainer == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "###m_profileContainer is not available!!! ");
    return;
  }
  removeAllItems(m_profileContainer);
  createGenericContentItems(m_profileContainer);
}

bool SCR_WeighingProfileTopLevelPresenter_C::refused(int item) const {
  if (m_locked && item >= WeighingProfileItem_Calibration && item <= WeighingProfileItem_SmallestNetWeight) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                      "weighing profile %d item %d not changed: calibration certificate stored by service",
                      profile() + 1, item);
    return true;
  }
  if (item == WeighingProfileItem_ZeroDrift && !m_zeroDriftSwitchable) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "zero drift compensation cannot be switched on this balance");
    return true;
  }
  if (item == WeighingProfileItem_Readability && !readabilitySelectable()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "display readability cannot be chosen on this balance");
    return true;
  }
  return false;
}

void SCR_WeighingProfileTopLevelPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  if (item < WeighingProfileItem_Name || item > WeighingProfileItem_SmallestNetWeight || refused(item)) return;
  Data()->set_tabIndexOfUpperScreen(static_cast<int>(getCurrentTabIndex()));
  if (item == WeighingProfileItem_ZeroDrift) {
    updateZeroDriftState(item);
    return;
  }
  const Target& target = kTargets[item];
  Screens()->showScreen(target.page, target.stacked);
}

void SCR_WeighingProfileTopLevelPresenter_C::updateZeroDriftState(int item) {
  auto* snapshot = WP::Cast(m_pCurrentSnapshot, "updateZeroDriftState");
  if (snapshot == nullptr) return;
  m_zeroDrift = !m_zeroDrift;
  m_values[WeighingProfileItem_ZeroDrift] = m_zeroDrift ? tr("Active") : tr("Inactive");
  updateListItemValueText(m_profileContainer, item, m_values[WeighingProfileItem_ZeroDrift]);
  updateListItemSelectedState(m_profileContainer, item, m_zeroDrift);
  snapshot->setZeroDriftCompensation(profile(), m_zeroDrift);
  valueChanged();
}

void SCR_WeighingProfileTopLevelPresenter_C::handleTabItemClick(QML_KeyEvent_E tab) {
  m_locked = lockOf(static_cast<int>(tab) - QML_KeyEvent_E_Regular_Tab1);
  SCR_SettingBasePresenter_C::handleTabItemClick(tab);
  updateGenericContentData();
  updateGenericContentItemValue();
}

void SCR_WeighingProfileTopLevelPresenter_C::setTitleBar() {
  auto* data = Data();
  data->set_titleBarTopIcon(WP::Icon("settings_weighing_general_header_dark"));
  data->set_titleBarTopBottomIcon(WP::Icon(""));
  data->set_tabItemNumber(WP::kProfiles);
  data->set_tabItem1Icon(WP::Icon("settings_weighing_profile_tab"));
  data->set_tabItem1Text(tr("Active"));
  auto* snapshot = WP::Cast(m_pCurrentSnapshot, "setTitleBar");
  const bool second = snapshot != nullptr && snapshot->isWeighingProfileActivated(1);
  const bool third = snapshot != nullptr && snapshot->isWeighingProfileActivated(2);
  data->set_tabItem2Icon(WP::Icon(second ? "settings_weighing_profile_tab" : "settings_weighing_profile_OFF_tab"));
  data->set_tabItem2Text(second ? tr("Active") : tr("Inactive"));
  data->set_tabItem3Icon(WP::Icon(third ? "settings_weighing_profile_tab" : "settings_weighing_profile_OFF_tab"));
  data->set_tabItem3Text(third ? tr("Active") : tr("Inactive"));
}

void SCR_WeighingProfileTopLevelPresenter_C::setContentTitle() {
  auto* data = Data();
  const int k = profile();
  if (k == 0) {
    data->setContentTitleType(QML_ContentTitleType_E_Normal);
    data->setContentTitleMainText(tr("Weighing profile 1"));
  } else {
    data->setContentTitleType(QML_ContentTitleType_E_WithOneControl);
    data->setContentTitleMainText(k == 1 ? tr("Weighing profile 2") : tr("Weighing profile 3"));
  }
  data->setContentTitleControl1Type(QML_ContentTitleControlType_E_OnOff);
  auto* snapshot = WP::Cast(m_pCurrentSnapshot, "setContentTitle");
  if (snapshot != nullptr) m_activated = snapshot->isWeighingProfileActivated(k);
  data->SetContentOnoffChanged(m_activated);
}

void SCR_WeighingProfileTopLevelPresenter_C::setActionBar() {
  if (showTopLevelActionBar()) updateSaveButton();
}

void SCR_WeighingProfileTopLevelPresenter_C::contentTitleOnOffSwitch(bool on) {
  const int k = profile();
  if (k == 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "###Only support 2 and 3 weighing profile on/off, others not");
    Data()->SetContentOnoffChanged(true);
    return;
  }
  auto* snapshot = WP::Cast(m_pCurrentSnapshot, "contentTitleOnOffSwitch");
  if (snapshot == nullptr) return;
  if (!on) {
    if (const uint64_t users = UsageOf(m_settingAccess, k); users != 0) {
      // The switch in the page moved already: it goes back to on.
      Data()->SetContentOnoffChanged(true);
      SCR_MessagePresenter_C::Instance()->showWeighingProfileInUseMessageScreen(m_values[WeighingProfileItem_Name],
                                                                                users);
      return;
    }
  }
  m_activated = on;
  Data()->SetContentOnoffChanged(on);
  snapshot->setWeighingProfileActivated(k, on);
  valueChanged();
  setTitleBar();
  applyItemStates();
}

void SCR_WeighingProfileTopLevelPresenter_C::saveInSnapshot() {
  auto* snapshot = WP::Cast(m_pCurrentSnapshot, "saveInSnapshot");
  if (snapshot == nullptr) return;
  snapshot->setWeighingProfileActivated(profile(), Data()->GetContentOnoffChanged());
}

void SCR_WeighingProfileTopLevelPresenter_C::ConfirmButtonHandler() {
  auto* snapshot = WP::Cast(m_pCurrentSnapshot, "ConfirmButtonHandler");
  if (snapshot == nullptr) {
    Screens()->goToPreviousScreen();
    return;
  }
  auto* manager = SCR_SnapshotManager_C::Instance();
  if (!snapshot->isModified()) {
    manager->discardCurrentParameterData();
    Screens()->goToPreviousScreen();
    return;
  }
  if (checkAllValuesValid() != 0) {
    Data()->set_saveButtonActive(false);
    return;
  }
  // Which profiles changed, and their names, before the save resets the marks.
  const bool modified[WP::kProfiles] = {snapshot->isWeighingProfile1Modified(), snapshot->isWeighingProfile2Modified(),
                                        snapshot->isWeighingProfile3Modified()};
  QString names[WP::kProfiles];
  for (int k = 0; k < WP::kProfiles; ++k) {
    std::string name;
    snapshot->getProfileName(k, name);
    names[k] = ProfileRows::ShownName(k, WP::Text(name));
  }
  (void)manager->saveCurrentParameterData();  // a deeper level is copied down, never refused
  m_pCurrentSnapshot = nullptr;
  QList<QString> busy;
  uint64_t applications = 0;
  for (int k = 0; k < WP::kProfiles; ++k) {
    if (!modified[k]) continue;
    const uint64_t users = UsageOf(m_settingAccess, k);
    bool named = false;
    for (int application = 0; application <= kLastApplication; ++application) {
      if ((users >> application & 1U) == 0 || m_balanceAccess == nullptr) continue;
      if (!m_balanceAccess->isApplicationShowPauseIcon(
              static_cast<BalanceBusiness::APP_ApplicationType_E>(application)))
        continue;
      if (!named) busy.push_back(names[k]);
      named = true;
      applications |= uint64_t{1} << application;
    }
  }
  if (busy.isEmpty()) {
    Screens()->goToPreviousScreen();
    return;
  }
  SCR_MessagePresenter_C::Instance()->showWeighingProfileNotAppliedMessageScreen(busy, applications);
}

}  // namespace HMI
