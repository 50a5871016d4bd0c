#include "screens/settingscreens/contextualsettings/SCR_ContextualTopLevelPresenter.h"

#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_BasicSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {
constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/SCR_ContextualTopLevelPresenter.cpp";
}  // namespace

SCR_ContextualTopLevelPresenter_C::SCR_ContextualTopLevelPresenter_C(int page, unsigned char level)
    : SCR_ContextualSettingPresenter_C(page, level) {}

SCR_ContextualTopLevelPresenter_C::SCR_ContextualTopLevelPresenter_C(int page, unsigned char level, SettingsType_E type)
    : SCR_ContextualSettingPresenter_C(page, level, type) {}

void SCR_ContextualTopLevelPresenter_C::set_tabListModel(std::vector<QList<QString>> model) {
  m_tabListModel = std::move(model);
  emit tabListModelChanged();
}

void SCR_ContextualTopLevelPresenter_C::set_publishStart(bool start) {
  m_publishStart = start;
  emit publishStartChanged();
  if (!start) createContentItems(m_container.data(), getCurrentTabIndex());
}

bool SCR_ContextualTopLevelPresenter_C::acceptTab(QML_KeyEvent_E tab) {
  const bool shown = tabInModel(m_tabListModel, tab);
  if (shown && !m_publishStart && m_container == nullptr)
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_container is null, function: %s",
                                 "handleTabItemClick");
  // The tab bar is inactive while publishing; RegularScreenData may have moved the tab.
  if (shown && !m_publishStart && m_container != nullptr) return true;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "tab %d is not operable, function: %s",
                               static_cast<int>(tab), "handleTabItemClick");
  setCurrentTabIndex(m_shownTab);
  SCR_RegularScreenDataHandler_C::Instance()->setTabIndex(m_shownTab);
  return false;
}

void SCR_ContextualTopLevelPresenter_C::ConfirmButtonHandler() {
  if (m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified() && !mayConfigure("ConfirmButtonHandler"))
    return;
  SCR_ContextualSettingPresenter_C::ConfirmButtonHandler();
}

}  // namespace HMI
