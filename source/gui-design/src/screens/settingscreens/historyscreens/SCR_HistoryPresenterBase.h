#pragma once
// The base of the history pages: the nine presenter properties of the regular screens
// (content title, title bar icons, action bar), which the history QML pages bind, each
// written and signalled only on a change; and the small steps the pages share.
// GUI thread; owned by the screen manager.

#include <QString>

#include "screens/regularscreen/SCR_RegularBasePresenter.h"

// name, type
#define SCR_HISTORY_PRESENTER_PROPERTIES(P) \
  P(ContentTitleType, int)                  \
  P(ContentTitleMainText, QString)          \
  P(TitleBarTopIcon, QString)               \
  P(TitleBarTopBottomIcon, QString)         \
  P(ActionBarCenterType, int)               \
  P(ActionBarBottomColor, int)              \
  P(ActionBarTopType, int)                  \
  P(ActionBarBottomType, int)               \
  P(SaveButtonActive, bool)

#define SCR_HISTORY_PRESENTER_PROPERTY(name, type) Q_PROPERTY(type name READ name WRITE set_##name NOTIFY name##Changed)
#define SCR_HISTORY_PRESENTER_READ(name, type) \
  type name() const { return m_##name; }
#define SCR_HISTORY_PRESENTER_WRITE(name, type) void set_##name(const type& value);
#define SCR_HISTORY_PRESENTER_SIGNAL(name, type) void name##Changed();
#define SCR_HISTORY_PRESENTER_MEMBER(name, type) type m_##name{};

namespace HMI {

class SCR_HistoryPresenterBase_C : public SCR_RegularBasePresenter_C {
  Q_OBJECT
  SCR_HISTORY_PRESENTER_PROPERTIES(SCR_HISTORY_PRESENTER_PROPERTY)

 public:
  explicit SCR_HistoryPresenterBase_C(int page) : SCR_RegularBasePresenter_C(page) {}

  // setTabIndex, setTitleBar, setContentTitle, setActionBar.
  void setupScreen() override;

  SCR_HISTORY_PRESENTER_PROPERTIES(SCR_HISTORY_PRESENTER_READ)

 public slots:
  SCR_HISTORY_PRESENTER_PROPERTIES(SCR_HISTORY_PRESENTER_WRITE)

 signals:
  SCR_HISTORY_PRESENTER_PROPERTIES(SCR_HISTORY_PRESENTER_SIGNAL)

 protected:
  // TitleBarTopIcon from the icon's name, TitleBarTopBottomIcon from the empty name.
  void setTitleIcons(const char* icon);
  // The same into RegularScreenData, for the pages drawn by "RegularScreenSimple.qml".
  static void setSharedTitleIcons(const char* icon);
  // The action bar of RegularScreenData without centre icons.
  static void setSharedActionBar(int top, int center, int bottomColor, int bottom, bool active);

 private:
  SCR_HISTORY_PRESENTER_PROPERTIES(SCR_HISTORY_PRESENTER_MEMBER)
};

}  // namespace HMI
