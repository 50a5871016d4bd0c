#include "screens/settingscreens/SCR_OwnTitlePresenter.h"

#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/settingscreens/SCR_OwnTitlePresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

template <typename T>
void Set(SCR_OwnTitlePresenter_C* self, T& member, const T& value, void (SCR_OwnTitlePresenter_C::*signal)()) {
  if (member == value) return;
  member = value;
  emit(self->*signal)();
}

}  // namespace

SCR_OwnTitlePresenter_C::SCR_OwnTitlePresenter_C(int page)
    : SCR_SettingBasePresenter_C(page, 0, static_cast<SettingsType_E>(0), false) {}

SCR_OwnTitlePresenter_C::SCR_OwnTitlePresenter_C(int page, unsigned char level, SettingsType_E type, bool lowestLevel)
    : SCR_SettingBasePresenter_C(page, level, type, lowestLevel) {}

void SCR_OwnTitlePresenter_C::set_ContentTitleType(int value) {
  Set(this, m_ContentTitleType, value, &SCR_OwnTitlePresenter_C::ContentTitleTypeChanged);
}
void SCR_OwnTitlePresenter_C::set_ContentTitleMainText(const QString& value) {
  Set(this, m_ContentTitleMainText, value, &SCR_OwnTitlePresenter_C::ContentTitleMainTextChanged);
}
void SCR_OwnTitlePresenter_C::set_TitleBarTopIcon(const QString& value) {
  Set(this, m_TitleBarTopIcon, value, &SCR_OwnTitlePresenter_C::TitleBarTopIconChanged);
}
void SCR_OwnTitlePresenter_C::set_TitleBarTopBottomIcon(const QString& value) {
  Set(this, m_TitleBarTopBottomIcon, value, &SCR_OwnTitlePresenter_C::TitleBarTopBottomIconChanged);
}

void SCR_OwnTitlePresenter_C::showContentTitle(const QString& text) {
  set_ContentTitleType(QML_ContentTitleType_E_Normal);
  set_ContentTitleMainText(text);
  auto* data = Data();
  data->setContentTitleType(m_ContentTitleType);
  if (data->contentTitleMainText() != m_ContentTitleMainText) data->setContentTitleMainText(m_ContentTitleMainText);
}

void SCR_OwnTitlePresenter_C::showTitleBar(const char* icon) {
  auto* data = Data();
  data->set_tabItemNumber(0);  // no tabs; the page below may have left its own
  set_TitleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QString::fromUtf8(icon)));
  set_TitleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
  data->set_titleBarTopIcon(m_TitleBarTopIcon);
  data->set_titleBarTopBottomIcon(m_TitleBarTopBottomIcon);
}

void SCR_OwnTitlePresenter_C::showTopLevelActionBar() {
  if (m_pCurrentSnapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", "setActionBar");
    return;
  }
  auto* data = Data();
  if (m_pCurrentSnapshot->isModified()) {
    valueChanged();
  } else {
    data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BackButton);
    data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
    data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
    data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenOk);
  }
  if (!data->saveButtonActive()) data->set_saveButtonActive(true);
}

}  // namespace HMI
