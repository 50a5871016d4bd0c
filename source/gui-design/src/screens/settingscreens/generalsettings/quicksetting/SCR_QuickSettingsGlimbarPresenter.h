#pragma once
// The status light (Glimbar) screen, page 280: the light on or off and whether it
// shows its green light. Each change is previewed on the hardware at once; Cancel and
// Back put the start switch and colour back before the edits are dropped. GUI thread
// only.

#include <QPointer>

#include "screens/settingscreens/SCR_SettingBasePresenter.h"

namespace HMI {

class SCR_QuickSettingSnapshot_C;

class SCR_QuickSettingsGlimbarPresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_QuickSettingsGlimbarPresenter_C(int page = 280);

  void initializeData() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void contentTitleOnOffSwitch(bool on) override;
  void CancelButtonHandler() override;
  void BackButtonHandler() override;

 private:
  SCR_QuickSettingSnapshot_C* quickSnapshot(const char* function) const;
  void restoreStart();

  bool m_on{false};
  bool m_startOn{false};
  int m_colour{0};
  int m_startColour{0};
  QPointer<QObject> m_container;
};

}  // namespace HMI
