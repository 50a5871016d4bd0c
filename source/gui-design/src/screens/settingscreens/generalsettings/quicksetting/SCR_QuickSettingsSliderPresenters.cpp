/*
 * Drives four slider pages that show a level, preview it on the hardware and keep it in the quick
 * snapshot. initializeData must run first: it reads the stored value and fixes it as the start
 * step, which later steps leave alone. A step then writes the snapshot, the hardware and the
 * page's data handler, and ends in stepped(), which picks the action bar from the snapshot's
 * modified state. Cancel and Back go through the shared base class, which calls the page's own
 * restoreStart() before the settings base takes over. The backlight page differs from the others
 * in storing a percent rather than a level and in having an on/off switch.
 */
#include "screens/settingscreens/generalsettings/quicksetting/SCR_QuickSettingsSliderPresenters.h"

#include <algorithm>

#include "balanceinterface/UI_InterfaceProvider.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_DeviceUtility.h"
#include "common/GUI_QMLDefinitions.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/SCR_QuickSettingsDataHandler.h"
#include "screens/settingscreens/generalsettings/quicksetting/SCR_QuickSettingsCommon.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_QuickSettingSnapshot.h"

namespace HMI {

namespace {

SCR_QuickSettingsDataHandler_C* Quick() { return SCR_QuickSettingsDataHandler_C::Instance(); }
SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

// Turns a slider level into the percent that is stored and sent for the backlight: level 0 gives
// 10, level 4 gives 50 and level 9 gives 100. It does not clamp, so the level must already be in 0
// to 9. levelOf() is the way back.
unsigned char PercentOf(int level) { return static_cast<unsigned char>((level + 1) * 10); }

}  // namespace

// ---------------------------------------------------------------- shared

SCR_QuickSettingsSliderPresenter_C::SCR_QuickSettingsSliderPresenter_C(int page, QString title)
    : SCR_SettingBasePresenter_C(page, 2, SettingsType_E_QuickSetting, false), m_title(std::move(title)) {}

void SCR_QuickSettingsSliderPresenter_C::setContentTitle() {
  Data()->setContentTitleType(QML_ContentTitleType_E_Normal);
  Data()->setContentTitleMainText(m_title);
}

void SCR_QuickSettingsSliderPresenter_C::setTitleBar() { SetQuickSettingsTitleBar(); }

// Looks up the snapshot afresh at each call, because the base class owns m_pCurrentSnapshot. The
// function name passed in serves only the log line.
SCR_QuickSettingSnapshot_C* SCR_QuickSettingsSliderPresenter_C::quickSnapshot(const char* function) const {
  return QuickSnapshot(m_pCurrentSnapshot, function);
}

// May be null, so callers test it before sending a preview. Without it the snapshot and the page
// still follow the step.
BalanceInterface::UI_SettingAccess_I* SCR_QuickSettingsSliderPresenter_C::settings() {
  return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
}

void SCR_QuickSettingsSliderPresenter_C::stepped() {
  // The setters store the step in the snapshot before they come here, so isModified() already
  // counts it. A null snapshot would take the valueChanged() path, but the setters return earlier
  // in that case.
  if (m_pCurrentSnapshot != nullptr && !m_pCurrentSnapshot->isModified()) {
    setActionBar();
    return;
  }
  valueChanged();
}

void SCR_QuickSettingsSliderPresenter_C::CancelButtonHandler() {
  // The snapshot lookup guards the restore: when initializeData found no snapshot, the start step
  // still holds its initializer and not a loaded value, so sending it would change the hardware to
  // a level nobody chose. The base call comes last because it leaves the screen.
  if (quickSnapshot("CancelButtonHandler") != nullptr) restoreStart();
  SCR_SettingBasePresenter_C::CancelButtonHandler();
}

// Back is offered before the first step only, but it drops the edits as Cancel does,
// so it puts the start step back too.
void SCR_QuickSettingsSliderPresenter_C::BackButtonHandler() {
  if (quickSnapshot("BackButtonHandler") != nullptr) restoreStart();
  SCR_SettingBasePresenter_C::BackButtonHandler();
}

// ---------------------------------------------------------------- 274 screen brightness

SCR_QuickSettingsBrightnessPresenter_C::SCR_QuickSettingsBrightnessPresenter_C(int page)
    : SCR_QuickSettingsSliderPresenter_C(page, tr("Screen brightness")) {}

void SCR_QuickSettingsBrightnessPresenter_C::initializeData() {
  // The base runs first, and only then is the snapshot looked up. If there is none, the start step
  // keeps its initial 0 and the page receives no level.
  SCR_QuickSettingsSliderPresenter_C::initializeData();
  auto* snapshot = quickSnapshot("initializeData");
  if (snapshot == nullptr) return;
  unsigned char level = 0;
  snapshot->getScreenBrightness(level);
  // This is the only place where m_start is set. Steps change m_current alone, so Cancel can go
  // back to the loaded level after any number of steps: loaded 6, moved to 7 and then 9, restored
  // to 6.
  m_current = m_start = level;
  Quick()->set_screenBrightness(level);
  setLowestLevel(true);
}

void SCR_QuickSettingsBrightnessPresenter_C::setScreenBrightness(int level) {
  auto* snapshot = quickSnapshot("setScreenBrightness");
  if (snapshot == nullptr) return;
  m_current = level;
  // The snapshot is written ahead of the hardware and of stepped(), which asks it whether anything
  // differs from the stored value.
  snapshot->setScreenBrightness(static_cast<unsigned char>(level));
  if (auto* access = settings()) (void)access->SetScreenBrightness(static_cast<unsigned int>(level));
  // The handle follows the level the hardware shows.
  Quick()->set_screenBrightness(level);
  // The text has entries for levels 0 to 9 only; for another level the previous text stays.
  if (level >= 0 && level <= 9) Quick()->set_screenBrightnessText(SCR_QuickSettingsDataHandler_C::levelText(level));
  stepped();
}

void SCR_QuickSettingsBrightnessPresenter_C::restoreStart() {
  // Only the hardware is put back here. The edited copy in the snapshot is left to the base
  // handler that runs next.
  if (auto* access = settings()) (void)access->SetScreenBrightness(static_cast<unsigned int>(m_start));
}

// ---------------------------------------------------------------- 275 draft shield backlight

SCR_QuickSettingsIndirectLightBrightnessPresenter_C::SCR_QuickSettingsIndirectLightBrightnessPresenter_C(int page)
    : SCR_QuickSettingsSliderPresenter_C(page, tr("Draft shield backlight brightness")) {}

// A stored percent below 10 would give level -1 (and then show "0%"): the slider has
// levels 0 to 9 only.
int SCR_QuickSettingsIndirectLightBrightnessPresenter_C::levelOf(unsigned char percent) {
  // Integer division drops the remainder before the clamp: 100 gives 10 - 1 = 9, 45 gives 4 - 1 =
  // 3, and 5 gives 0 - 1 = -1, which is raised to 0. A percent above 109 is held at 9.
  return std::clamp(percent / 10 - 1, 0, 9);
}

void SCR_QuickSettingsIndirectLightBrightnessPresenter_C::setContentTitle() {
  // The shared title comes first because it sets the normal type, which the next lines replace
  // with the type that carries a control. In the opposite order the on/off switch would be lost.
  SCR_QuickSettingsSliderPresenter_C::setContentTitle();
  Data()->setContentTitleType(QML_ContentTitleType_E_WithOneControl);
  Data()->setContentTitleControl1Type(QML_ContentTitleControlType_E_OnOff);
  // Shows the state known so far. initializeData pushes the loaded state again, so the switch ends
  // up right whichever of the two runs first.
  Data()->SetContentOnoffChanged(m_on);
}

void SCR_QuickSettingsIndirectLightBrightnessPresenter_C::initializeData() {
  SCR_QuickSettingsSliderPresenter_C::initializeData();
  auto* snapshot = quickSnapshot("initializeData");
  if (snapshot == nullptr) return;
  unsigned char percent = 0;
  snapshot->GetWeighingChamberLightBrightness(percent);
  // The stored percent becomes a level here, for example 70 becomes 6. restoreStart() turns it
  // back with PercentOf().
  m_start = levelOf(percent);
  Quick()->set_weighingChamberLightBrightness(m_start);
  bool on = false;
  snapshot->getWeighingChamberLightBrightnessOn(on);
  // Both flags start from the loaded state: m_on follows the switch from now on, while m_startOn
  // stays as the state to restore.
  m_on = m_startOn = on;
  Quick()->set_weighingChamberLightBrightnessOn(on);
  Data()->SetContentOnoffChanged(on);
  Data()->set_titleBarActive(on);
  // Runs the loaded level through the normal step path, which sets m_current, the text, the
  // snapshot and the hardware in one go. m_start and m_startOn are already set at this point, so a
  // later Cancel has its values.
  SetWeighingChamberLightBrightness(m_start);
  setLowestLevel(true);
}

void SCR_QuickSettingsIndirectLightBrightnessPresenter_C::SetWeighingChamberLightBrightness(int level) {
  auto* snapshot = quickSnapshot("SetWeighingChamberLightBrightness");
  if (snapshot == nullptr) return;
  m_current = level;
  // The percent is stored even while the light is off, so the chosen brightness survives until the
  // light is switched on again.
  snapshot->SetWeighingChamberLightBrightness(PercentOf(level));
  bool on = false;
  snapshot->getWeighingChamberLightBrightnessOn(on);
  // Off is expressed to the hardware as brightness 0. At level 4 the snapshot holds 50 in both
  // cases, while the hardware gets 50 with the light on and 0 with it off.
  if (auto* access = settings()) (void)access->SetWeighingChamberLightBrightness(on ? PercentOf(level) : 0U);
  Quick()->set_weighingChamberLightBrightness(level);
  if (level >= 0 && level <= 9) {
    Quick()->set_weighingChamberLightBrightnessText(SCR_QuickSettingsDataHandler_C::levelText(level));
  }
  stepped();
}

void SCR_QuickSettingsIndirectLightBrightnessPresenter_C::contentTitleOnOffSwitch(bool on) {
  auto* snapshot = quickSnapshot("contentTitleOnOffSwitch");
  // A report of the state already held ends here, so it neither touches the hardware nor marks the
  // page as changed.
  if (snapshot == nullptr || on == m_on) return;
  m_on = on;
  Quick()->set_weighingChamberLightBrightnessOn(on);
  snapshot->setWeighingChamberLightBrightnessOn(on);
  unsigned char percent = 0;
  // The percent is read back from the snapshot and not worked out from the slider, so switching on
  // brings back the last level stored there, including one set while the light was off.
  snapshot->GetWeighingChamberLightBrightness(percent);
  Quick()->set_weighingChamberLightBrightness(levelOf(percent));
  if (auto* access = settings()) (void)access->SetWeighingChamberLightBrightness(on ? percent : 0U);
  Data()->SetContentOnoffChanged(on);
  Data()->set_titleBarActive(on);
  valueChanged();
}

void SCR_QuickSettingsIndirectLightBrightnessPresenter_C::restoreStart() {
  // The start state has two parts, the switch and the level. A page that began with the light on
  // at level 3 sends 40 again; one that began with it off sends 0, whatever level was tried since.
  Quick()->set_weighingChamberLightBrightnessOn(m_startOn);
  if (auto* access = settings()) (void)access->SetWeighingChamberLightBrightness(m_startOn ? PercentOf(m_start) : 0U);
}

// ---------------------------------------------------------------- 276 sound volume

SCR_QuickSettingsBeepsVolumePresenter_C::SCR_QuickSettingsBeepsVolumePresenter_C(int page)
    : SCR_QuickSettingsSliderPresenter_C(page, tr("Sound volume")) {}

void SCR_QuickSettingsBeepsVolumePresenter_C::initializeData() {
  SCR_QuickSettingsSliderPresenter_C::initializeData();
  auto* snapshot = quickSnapshot("initializeData");
  if (snapshot == nullptr) return;
  // The volume has a defined value before the getter is called, and m_current and m_start are
  // initialized to 2 in the class for the case where no snapshot is found.
  BalanceBusiness::BeepVolume volume = BalanceBusiness::BEEP_VOLUME_MEDIUM;
  snapshot->getBeepsVolume(volume);
  m_current = m_start = volume;
  Quick()->set_beepsVolume(volume);
  setLowestLevel(true);
}

void SCR_QuickSettingsBeepsVolumePresenter_C::setBeepsVolume(int volume, bool beep) {
  // The beep flag lets the caller set a volume silently. The volume is stored and sent either way;
  // the flag decides only whether a sample is played.
  auto* snapshot = quickSnapshot("setBeepsVolume");
  if (snapshot == nullptr) return;
  m_current = volume;
  snapshot->setBeepsVolume(static_cast<BalanceBusiness::BeepVolume>(volume));
  if (auto* access = settings()) (void)access->SetBeepsVolume(static_cast<unsigned int>(volume));
  // The sample at the new volume, so the volume is set first.
  if (beep) (void)GUI_DeviceUtility_C::Instance()->beepOnKey();
  stepped();
}

void SCR_QuickSettingsBeepsVolumePresenter_C::restoreStart() {
  // Puts the volume back without a sample tone, unlike a step made with the beep flag set.
  if (auto* access = settings()) (void)access->SetBeepsVolume(static_cast<unsigned int>(m_start));
}

// ---------------------------------------------------------------- 281 status light brightness

SCR_QuickSettingsGlimbarBrightnessPresenter_C::SCR_QuickSettingsGlimbarBrightnessPresenter_C(int page)
    : SCR_QuickSettingsSliderPresenter_C(page, tr("Glimbar brightness")) {}

void SCR_QuickSettingsGlimbarBrightnessPresenter_C::initializeData() {
  SCR_QuickSettingsSliderPresenter_C::initializeData();
  auto* snapshot = quickSnapshot("initializeData");
  if (snapshot == nullptr) return;
  unsigned char level = 0;
  snapshot->getGlimbarBrightness(level);
  // The value is kept as a level, not as a percent, so it goes to the slider and back to the
  // hardware without conversion.
  m_current = m_start = level;
  Quick()->set_glimbarBrightness(level);
  setLowestLevel(true);
}

void SCR_QuickSettingsGlimbarBrightnessPresenter_C::setScreenGlimbarBrightness(int level) {
  auto* snapshot = quickSnapshot("setScreenGlimbarBrightness");
  if (snapshot == nullptr) return;
  m_current = level;
  // Same order as the other pages: snapshot, hardware, page data, then stepped(), which relies on
  // the snapshot being up to date.
  snapshot->setGlimbarBrightness(static_cast<unsigned char>(level));
  if (auto* access = settings()) (void)access->SetGlimbarBrightness(static_cast<unsigned int>(level));
  Quick()->set_glimbarBrightness(level);
  if (level >= 0 && level <= 9) Quick()->set_glimbarBrightnessText(SCR_QuickSettingsDataHandler_C::levelText(level));
  stepped();
}

void SCR_QuickSettingsGlimbarBrightnessPresenter_C::restoreStart() {
  // Sends the brightness only. Whether the status light is on is not changed by this page, so
  // there is nothing else to put back.
  if (auto* access = settings()) (void)access->SetGlimbarBrightness(static_cast<unsigned int>(m_start));
}

}  // namespace HMI
