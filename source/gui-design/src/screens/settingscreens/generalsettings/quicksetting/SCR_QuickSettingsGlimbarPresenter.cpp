#include "screens/settingscreens/generalsettings/quicksetting/SCR_QuickSettingsGlimbarPresenter.h"

#include "balanceinterface/UI_InterfaceProvider.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_QMLDefinitions.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/quicksetting/SCR_QuickSettingsCommon.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_QuickSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/quicksetting/"
    "SCR_QuickSettingsGlimbarPresenter.cpp";

using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
BalanceInterface::UI_SettingAccess_I* Settings() {
  return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
}

}  // namespace

SCR_QuickSettingsGlimbarPresenter_C::SCR_QuickSettingsGlimbarPresenter_C(int page)
    : SCR_SettingBasePresenter_C(page, 2, SettingsType_E_QuickSetting, false) {}

SCR_QuickSettingSnapshot_C* SCR_QuickSettingsGlimbarPresenter_C::quickSnapshot(const char* function) const {
  return QuickSnapshot(m_pCurrentSnapshot, function);
}

void SCR_QuickSettingsGlimbarPresenter_C::initializeData() {
  SCR_SettingBasePresenter_C::initializeData();
  if (auto* snapshot = quickSnapshot("initializeData")) {
    BalanceBusiness::GlimbarColor colour = BalanceBusiness::GLIMBAR_COLOR_WITH_GREEN;
    snapshot->getGlimbarColor(colour);
    m_colour = m_startColour = colour;
    bool on = false;
    snapshot->getGlimbarOnOff(on);
    m_on = m_startOn = on;
    m_contentOn = on;
  }
  setLowestLevel(true);
}

void SCR_QuickSettingsGlimbarPresenter_C::setContentTitle() {
  Data()->setContentTitleType(QML_ContentTitleType_E_WithOneControl);
  Data()->setContentTitleMainText(tr("Glimbar"));
  Data()->setContentTitleControl1Type(QML_ContentTitleControlType_E_OnOff);
  Data()->SetContentOnoffChanged(m_on);
  Data()->set_titleBarActive(m_on);
}

void SCR_QuickSettingsGlimbarPresenter_C::setTitleBar() { SetQuickSettingsTitleBar(); }

void SCR_QuickSettingsGlimbarPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                      "###container is not available for createGenericContentItems!!! ");
    return;
  }
  auto* snapshot = quickSnapshot("createGenericContentItems");
  if (snapshot == nullptr) return;
  m_container = container;
  BalanceBusiness::GlimbarColor colour = BalanceBusiness::GLIMBAR_COLOR_WITH_GREEN;
  snapshot->getGlimbarColor(colour);
  const auto state = m_on ? State_AE : State_IN;
  createValueRightRadioNewItem(container, 0, tr("Active"), colour == 0, state);
  createValueRightRadioNewItem(container, 1, tr("Active (without green light)"), colour == 1, state);
  updateAllListItemStatus(state);
}

void SCR_QuickSettingsGlimbarPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  auto* snapshot = quickSnapshot("contentItemClicked");
  if (snapshot == nullptr) return;
  // Only the two colours are rows, and they are inactive while the light is off.
  if (item != 0 && item != 1) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Click item index error, item: %d", item);
    return;
  }
  if (!m_on) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Content item %d is inactive while the glimbar is off", item);
    return;
  }
  if (item == m_colour) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Content item %d, %d is pressed; contentItemClicked failed.\r",
                      tab, item);
    return;
  }
  m_colour = item;
  snapshot->setGlimbarColor(static_cast<BalanceBusiness::GlimbarColor>(item));
  if (auto* settings = Settings()) (void)settings->SetGlimbarGreenOnOff(item == 0);
  valueChanged();
}

void SCR_QuickSettingsGlimbarPresenter_C::contentTitleOnOffSwitch(bool on) {
  auto* snapshot = quickSnapshot("contentTitleOnOffSwitch");
  if (snapshot == nullptr) return;
  m_on = on;
  m_contentOn = on;
  snapshot->setGlimbarOnOff(on);
  if (auto* settings = Settings()) (void)settings->SetGlimbarOnOff(on);
  valueChanged();
  notifyToChangeState();
}

void SCR_QuickSettingsGlimbarPresenter_C::restoreStart() {
  if (auto* settings = Settings()) {
    (void)settings->SetGlimbarOnOff(m_startOn);
    (void)settings->SetGlimbarGreenOnOff(m_startColour == 0);
  }
}

void SCR_QuickSettingsGlimbarPresenter_C::CancelButtonHandler() {
  if (quickSnapshot("CancelButtonHandler") != nullptr) restoreStart();
  SCR_SettingBasePresenter_C::CancelButtonHandler();
}

// Back drops the edits as Cancel does, so the hardware goes back too.
void SCR_QuickSettingsGlimbarPresenter_C::BackButtonHandler() {
  if (quickSnapshot("BackButtonHandler") != nullptr) restoreStart();
  SCR_SettingBasePresenter_C::BackButtonHandler();
}

}  // namespace HMI
