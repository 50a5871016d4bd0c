#pragma once
// The quick settings top level, page 273: screen brightness, the draft shield backlight
// (five-decimal balances only), the sound volume with its three switches and, with the
// general-settings right, the status light. It toggles the sound switches in the copy
// and opens a screen for each other item; the record is written when it is saved, and
// leaving without saving puts the loaded values back on the hardware (the snapshot's
// drop). GUI thread only.

#include <QPointer>

#include "screens/settingscreens/SCR_SettingBasePresenter.h"

namespace HMI {

class SCR_QuickSettingSnapshot_C;

class SCR_QuickSettingsTopLevelPresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_QuickSettingsTopLevelPresenter_C(int page = 273);

  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;

 private:
  SCR_QuickSettingSnapshot_C* quickSnapshot(const char* function) const;
  // Stores the inverse of a sound switch and shows its new value.
  void toggle(int item, bool on, void (SCR_QuickSettingSnapshot_C::*set)(bool));

  QPointer<QObject> m_container;
};

}  // namespace HMI
