/*
 * Fills the title bar and action bar state that the history pages show, either in the presenter's
 * own properties or in the regular-screen data handler that other pages read. A derived page
 * overrides the title and action bar steps, and setupScreen runs them after the tab index has been
 * set.
 */
#include "screens/settingscreens/historyscreens/SCR_HistoryPresenterBase.h"

#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"

namespace HMI {

void SCR_HistoryPresenterBase_C::setupScreen() {
  setTabIndex();
  setTitleBar();
  setContentTitle();
  setActionBar();
}

void SCR_HistoryPresenterBase_C::setTitleIcons(const char* icon) {
  set_TitleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QString::fromLatin1(icon)));
  set_TitleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

void SCR_HistoryPresenterBase_C::setSharedTitleIcons(const char* icon) {
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  data->set_titleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QString::fromLatin1(icon)));
  data->set_titleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

// The two bottom arguments come as colour first, then type; all four are plain ints, so a swapped
// pair still compiles.
void SCR_HistoryPresenterBase_C::setSharedActionBar(int top, int center, int bottomColor, int bottom, bool active) {
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  data->SetActionBarTopTypeChanged(top);
  data->SetActionBarCenterTypeChanged(center);
  data->SetActionBarBottomColorChanged(bottomColor);
  data->SetActionBarBottomTypeChanged(bottom);
  data->set_saveButtonActive(active);
}

// The value is stored before the signal goes out, so a slot reading the property gets the new one;
// an equal value returns early and causes no update.
#define SCR_HISTORY_PRESENTER_DEFINE_WRITE(name, type)             \
  void SCR_HistoryPresenterBase_C::set_##name(const type& value) { \
    if (m_##name == value) return;                                 \
    m_##name = value;                                              \
    emit name##Changed();                                          \
  }
SCR_HISTORY_PRESENTER_PROPERTIES(SCR_HISTORY_PRESENTER_DEFINE_WRITE)
#undef SCR_HISTORY_PRESENTER_DEFINE_WRITE

}  // namespace HMI
