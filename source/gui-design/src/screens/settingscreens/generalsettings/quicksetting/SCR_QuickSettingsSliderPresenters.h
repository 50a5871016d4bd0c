#pragma once
// The quick-settings slider screens: screen brightness (274), draft shield backlight
// (275), sound volume (276) and status light brightness (281). Each step goes to the
// hardware at once as a live preview and into the quick snapshot at level 2; Cancel
// and Back put the hardware back to the step the screen started with before the edits
// are dropped, so no path leaves an unstored level on the hardware. GUI thread only.

#include <QString>

#include "screens/settingscreens/SCR_SettingBasePresenter.h"

namespace BalanceInterface {
class UI_SettingAccess_I;
}  // namespace BalanceInterface

namespace HMI {

class SCR_QuickSettingSnapshot_C;

// What the four share: the title, the snapshot lookup with its FAIL lines and the
// restore of the start step before the base leaves.
class SCR_QuickSettingsSliderPresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  SCR_QuickSettingsSliderPresenter_C(int page, QString title);

  void setContentTitle() override;
  void setTitleBar() override;
  void CancelButtonHandler() override;
  void BackButtonHandler() override;

 protected:
  // The quick snapshot, or nullptr after the FAIL line naming function.
  SCR_QuickSettingSnapshot_C* quickSnapshot(const char* function) const;
  static BalanceInterface::UI_SettingAccess_I* settings();
  // After a step: the save menu once the snapshot differs from what was stored; a step
  // that changed nothing (the level a page sends once it has loaded) keeps the back key.
  void stepped();
  // The hardware back to the start step.
  virtual void restoreStart() = 0;

 private:
  QString m_title;
};

class SCR_QuickSettingsBrightnessPresenter_C : public SCR_QuickSettingsSliderPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_QuickSettingsBrightnessPresenter_C(int page = 274);

  void initializeData() override;
  void setScreenBrightness(int level);

 protected:
  void restoreStart() override;

 private:
  int m_current{0};
  int m_start{0};
};

class SCR_QuickSettingsIndirectLightBrightnessPresenter_C : public SCR_QuickSettingsSliderPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_QuickSettingsIndirectLightBrightnessPresenter_C(int page = 275);

  void initializeData() override;
  void setContentTitle() override;
  void SetWeighingChamberLightBrightness(int level);
  void contentTitleOnOffSwitch(bool on) override;

  // The slider level of a stored percent, kept to 0 to 9.
  static int levelOf(unsigned char percent);

 protected:
  void restoreStart() override;

 private:
  int m_current{0};
  int m_start{0};
  bool m_on{false};
  bool m_startOn{false};
};

class SCR_QuickSettingsBeepsVolumePresenter_C : public SCR_QuickSettingsSliderPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_QuickSettingsBeepsVolumePresenter_C(int page = 276);

  void initializeData() override;
  void setBeepsVolume(int volume, bool beep);

 protected:
  void restoreStart() override;

 private:
  int m_current{2};
  int m_start{2};
};

class SCR_QuickSettingsGlimbarBrightnessPresenter_C : public SCR_QuickSettingsSliderPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_QuickSettingsGlimbarBrightnessPresenter_C(int page = 281);

  void initializeData() override;
  void setScreenGlimbarBrightness(int level);

 protected:
  void restoreStart() override;

 private:
  int m_current{0};
  int m_start{0};
};

}  // namespace HMI
