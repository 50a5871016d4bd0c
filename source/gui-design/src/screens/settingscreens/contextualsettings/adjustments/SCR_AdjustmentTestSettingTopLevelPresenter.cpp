#include "screens/settingscreens/contextualsettings/adjustments/SCR_AdjustmentTestSettingTopLevelPresenter.h"

#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_BasicSnapshot.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_AdjustmentTestSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/adjustments/"
    "SCR_AdjustmentTestSettingTopLevelPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr uint32_t kExternalAdjustment = 40;
constexpr uint32_t kInternalAdjustment = 41;
constexpr uint32_t kBalanceEventDevicesChanged = 69;
constexpr uint32_t kBalanceEventPublishStarted = 132;
constexpr int kPublishBusyPage = 501;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

}  // namespace

SCR_AdjustmentTestSettingTopLevelPresenter_C::SCR_AdjustmentTestSettingTopLevelPresenter_C(int page)
    : SCR_ContextualTopLevelPresenter_C(page, 1, SettingsType_E_AdjustmentTest) {}

uint32_t SCR_AdjustmentTestSettingTopLevelPresenter_C::currentApplication() {
  const auto* model = GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  return model != nullptr ? model->getCurrentApplication() : 0;
}

QString SCR_AdjustmentTestSettingTopLevelPresenter_C::activeText(bool on) { return on ? tr("Active") : tr("Inactive"); }

SCR_AdjustmentTestSettingSnapshot_C* SCR_AdjustmentTestSettingTopLevelPresenter_C::adjustmentSnapshot(
    const char* function) const {
  return currentSnapshotAs<SCR_AdjustmentTestSettingSnapshot_C>(function);
}

QObject* SCR_AdjustmentTestSettingTopLevelPresenter_C::row(int index) {
  m_built.insert(index);
  return m_container.data();
}

void SCR_AdjustmentTestSettingTopLevelPresenter_C::openPage(int page, bool stack, const char* function) {
  if (!mayConfigure(function)) return;
  GUI_ScreenManager_C::Instance()->showScreen(page, stack);
}

bool SCR_AdjustmentTestSettingTopLevelPresenter_C::printShown() {
  return settingAccessReady("printShown") && m_settingAccess->IsPublishIconShowInScreen();
}

void SCR_AdjustmentTestSettingTopLevelPresenter_C::printSettings(uint32_t application) {
  const bool active = m_pCurrentSnapshot != nullptr && !m_pCurrentSnapshot->isModified() && printShown() &&
                      m_settingAccess->isTestAdjustmentResultPublishEnable();
  if (!active) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "printing is not offered, function: %s", "handleKeyEvent");
    return;
  }
  if (!balanceAccessReady("handleKeyEvent") || !mayConfigure("handleKeyEvent")) return;
  (void)m_balanceAccess->PrintContextualSetting(static_cast<BalanceBusiness::APP_ApplicationType_E>(application));
}

// ---------------------------------------------------------------- tabs, titles

void SCR_AdjustmentTestSettingTopLevelPresenter_C::initTabModel() {
  if (!settingAccessReady("initTabModel")) return;
  std::vector<QList<QString>> model{
      {QStringLiteral("key1"), tr("Specification"), QStringLiteral("qrc:///icons/methods_tab")},
      {QStringLiteral("key2"), tr("Manage-\nment"), QStringLiteral("qrc:///icons/management_tab")},
  };
  if (m_settingAccess->IsCommunicationActive())
    model.push_back({QStringLiteral("key3"), tr("Report"), QStringLiteral("qrc:///icons/printer_tab")});
  set_tabListModel(std::move(model));
}

void SCR_AdjustmentTestSettingTopLevelPresenter_C::setupScreen() { SCR_ContextualTopLevelPresenter_C::setupScreen(); }

void SCR_AdjustmentTestSettingTopLevelPresenter_C::setTitleBar() {
  const uint32_t application = currentApplication();
  const char* icon = nullptr;
  if (application == kExternalAdjustment) icon = "weight_adjustment_external_header_dark";
  if (application == kInternalAdjustment) icon = "weight_adjustment_internal_header_dark";
  if (icon == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Unkown application id %d", static_cast<int>(application));
    return;
  }
  auto* data = Data();
  data->set_titleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QString::fromLatin1(icon)));
  data->set_titleBarTopBottomIcon(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("settings_modifier_header_dark")));
  initTabModel();
}

void SCR_AdjustmentTestSettingTopLevelPresenter_C::setContentTitle() {
  const uint32_t application = currentApplication();
  QString adjustment;
  if (application == kExternalAdjustment) adjustment = tr("Adjustment external");
  if (application == kInternalAdjustment) adjustment = tr("Adjustment internal");
  if (adjustment.isEmpty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "unkown application id %d", static_cast<int>(application));
    return;
  }
  QString tab;
  switch (getCurrentTabIndex()) {
    case QML_KeyEvent_E_Regular_Tab1:
      tab = tr("Specification");
      break;
    case QML_KeyEvent_E_Regular_Tab2:
      tab = tr("Management");
      break;
    case QML_KeyEvent_E_Regular_Tab3:
      tab = tr("Report configuration");
      break;
    default:
      tab = tr("Main configuration");
      break;
  }
  auto* data = Data();
  data->setContentTitleType(QML_ContentTitleType_E_Normal);
  data->setContentTitleMainText(adjustment + QStringLiteral(" - ") + tab);
  data->setContentTitleControl1Type(0);
}

// ---------------------------------------------------------------- content

void SCR_AdjustmentTestSettingTopLevelPresenter_C::createContentItems(QObject* container, QML_KeyEvent_E /*tab*/) {
  if (container == nullptr) return;
  m_container = container;
  const QML_KeyEvent_E current = getCurrentTabIndex();
  Data()->setTabIndex(current);
  SCR_ContextualTopLevelPresenter_C::createContentItems(container, current);  // the tab's slot
  updateContentItem(current);
}

void SCR_AdjustmentTestSettingTopLevelPresenter_C::handleTabItemClick(QML_KeyEvent_E tab) {
  if (!acceptTab(tab)) return;
  setCurrentTabIndex(tab);
  Data()->setTabIndex(tab);
  SCR_ContextualTopLevelPresenter_C::createContentItems(m_container.data(), tab);
  updateContentItem(tab);
  setContentTitle();
}

void SCR_AdjustmentTestSettingTopLevelPresenter_C::updateContentItem(QML_KeyEvent_E tab) {
  if (m_container == nullptr) return;
  removeAllItems(m_container.data());
  m_built.clear();
  m_shownTab = tab;
  switch (tab) {
    case QML_KeyEvent_E_Regular_Tab1:
      CreateContentItems_Tab_Specification();
      break;
    case QML_KeyEvent_E_Regular_Tab2:
      CreateContentItems_Tab_Management();
      break;
    case QML_KeyEvent_E_Regular_Tab3:
      CreateContentItems_Tab_Report();
      break;
    default:
      break;
  }
}

void SCR_AdjustmentTestSettingTopLevelPresenter_C::createWeighingProfileItem() {
  auto* snapshot = adjustmentSnapshot("createWeighingProfileItem");
  if (snapshot == nullptr) return;
  const auto* profile = snapshot->getWeighingProfileData(snapshot->getWeighingProfileIndex());
  if (profile == nullptr) {
    SYS_DEBUG_Message(
        kSrc, __LINE__, SYS_DEBUG_INFO,
        "SCR_AdjustmentTestSettingTopLevelPresenter_C::createWeighingProfileItem, profileInfo == nullptr");
    return;
  }
  // Item 1 only shows the profile's smallest net weight: it is not recorded as clickable.
  createProfileRows(*profile, row(0), 0, 1, m_itemState, tr("Weighing profile"), tr("Smallest net weight"));
}

void SCR_AdjustmentTestSettingTopLevelPresenter_C::CreateContentItems_Tab_Report() {
  const QString labels[] = {tr("Header and Footer"), tr("Balance information"), tr("Quality information")};
  for (int i = 0; i < 3; ++i) createLableRightIconNewItem(row(i), i, labels[i], "drill_down_header", State_AE);
}

// ---------------------------------------------------------------- clicks, keys, events

void SCR_AdjustmentTestSettingTopLevelPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  if (tab != m_shownTab || m_built.count(item) == 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "item %d of tab %d is not operable, function: %s", item, tab,
                      "contentItemClicked");
    return;
  }
  switch (tab) {
    case QML_KeyEvent_E_Regular_Tab1:
    case QML_KeyEvent_E_Regular_Tab2:
      handleSpecificationOrManagermentItemClick(item);
      break;
    case QML_KeyEvent_E_Regular_Tab3:
      handleReportSettingItemClick(item);
      break;
    default:
      break;
  }
}

void SCR_AdjustmentTestSettingTopLevelPresenter_C::handleReportSettingItemClick(int item) {
  static constexpr int kPages[] = {77, 80, 81};
  if (item < 0 || item >= static_cast<int>(std::size(kPages))) return;
  if (!mayConfigure("handleReportSettingItemClick")) return;
  SCR_ContextualSettingDataHandler_C::Instance()->set_currentSettingTopLevelScreenId(m_screenId);
  GUI_ScreenManager_C::Instance()->showScreen(kPages[item], true);
}

void SCR_AdjustmentTestSettingTopLevelPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  if (event == kBalanceEventDevicesChanged) {
    setActionBar();
    return;
  }
  if (event == kBalanceEventPublishStarted) {
    GUI_ScreenManager_C::Instance()->showScreen(kPublishBusyPage, false);
    return;
  }
  SCR_ContextualTopLevelPresenter_C::handleBalanceEvent(event);
}

}  // namespace HMI
