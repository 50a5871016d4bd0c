#pragma once
// A contextual setting list screen that sets its content title and title bar through the
// title properties every contextual setting screen holds (each written, and signalled,
// only on a change), mirrored into RegularScreenData. GUI thread only.

#include <QString>

#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingPresenter.h"

namespace HMI {

class SCR_ContextualTitlePresenter_C : public SCR_ContextualSettingPresenter_C {
  Q_OBJECT

 public:
  SCR_ContextualTitlePresenter_C(int page, unsigned char level);
  SCR_ContextualTitlePresenter_C(int page, unsigned char level, SettingsType_E type);

 protected:
  // The title bar icons, here and in RegularScreenData; the lower one the settings
  // modifier unless named.
  void setIcons(const char* top, const char* bottom = "settings_modifier_header_dark");
  // The content title, here and in RegularScreenData.
  void setTitle(int type, const QString& text);
};

}  // namespace HMI
