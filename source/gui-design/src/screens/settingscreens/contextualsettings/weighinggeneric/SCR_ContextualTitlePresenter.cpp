/*
 * Writes each title value twice, first to this presenter's own properties and then to the shared
 * SCR_RegularScreenDataHandler_C instance, so that a derived page needs one call for both.
 */
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_ContextualTitlePresenter.h"

#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"

namespace HMI {

SCR_ContextualTitlePresenter_C::SCR_ContextualTitlePresenter_C(int page, unsigned char level)
    : SCR_ContextualSettingPresenter_C(page, level) {}

SCR_ContextualTitlePresenter_C::SCR_ContextualTitlePresenter_C(int page, unsigned char level, SettingsType_E type)
    : SCR_ContextualSettingPresenter_C(page, level, type) {}

void SCR_ContextualTitlePresenter_C::setIcons(const char* top, const char* bottom) {
  set_TitleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QString::fromLatin1(top)));
  set_TitleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString::fromLatin1(bottom)));
  // The data handler gets the two paths read back from the properties, so the property writes
  // above have to come first; in the other order it would receive the previous icons.
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  data->set_titleBarTopIcon(TitleBarTopIcon());
  data->set_titleBarTopBottomIcon(TitleBarTopBottomIcon());
}

void SCR_ContextualTitlePresenter_C::setTitle(int type, const QString& text) {
  set_ContentTitleType(type);
  set_ContentTitleMainText(text);
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  data->setContentTitleType(type);
  data->setContentTitleMainText(text);
}

}  // namespace HMI
