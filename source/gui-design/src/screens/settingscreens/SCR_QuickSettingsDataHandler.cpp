#include "screens/settingscreens/SCR_QuickSettingsDataHandler.h"

#include <mutex>

#include "balanceinterface/UI_InterfaceProvider.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/settingscreens/generalsettings/quicksetting/SCR_QuickSettingsSliderPresenters.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/settingscreens/SCR_QuickSettingsDataHandler.cpp";

template <typename Presenter>
Presenter* Current(const char* function) {
  auto* presenter = dynamic_cast<Presenter*>(GUI_ScreenManager_C::Instance()->getCurrentScreenPresenter());
  if (presenter == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s",
                                 function);
  }
  return presenter;
}

template <typename T>
void Store(SCR_QuickSettingsDataHandler_C* self, T& member, const T& value,
           void (SCR_QuickSettingsDataHandler_C::*changed)()) {
  if (member == value) return;
  member = value;
  emit(self->*changed)();
}

}  // namespace

SCR_QuickSettingsDataHandler_C* SCR_QuickSettingsDataHandler_C::Instance() {
  static SCR_QuickSettingsDataHandler_C* instance = new SCR_QuickSettingsDataHandler_C;
  return instance;
}

// The communication flag is read once the business layer has started
// (refreshGeneralCommunication), not here: the data object is made before it.
SCR_QuickSettingsDataHandler_C::SCR_QuickSettingsDataHandler_C() = default;

void SCR_QuickSettingsDataHandler_C::refreshGeneralCommunication() {
  auto* settings = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
  if (settings == nullptr) return;
  set_generalCommunicationIsActive(settings->IsCommunicationActive());
}

QString SCR_QuickSettingsDataHandler_C::levelText(int level) {
  if (level < 0 || level > 9) return {};
  return QString::number((level + 1) * 10) + QLatin1Char('%');
}

void SCR_QuickSettingsDataHandler_C::set_screenBrightness(int value) {
  Store(this, m_screenBrightness, value, &SCR_QuickSettingsDataHandler_C::screenBrightnessChanged);
}
void SCR_QuickSettingsDataHandler_C::set_weighingChamberLightBrightness(int value) {
  Store(this, m_weighingChamberLightBrightness, value,
        &SCR_QuickSettingsDataHandler_C::weighingChamberLightBrightnessChanged);
}
void SCR_QuickSettingsDataHandler_C::set_weighingChamberLightBrightnessOn(bool value) {
  Store(this, m_weighingChamberLightBrightnessOn, value,
        &SCR_QuickSettingsDataHandler_C::weighingChamberLightBrightnessOnChanged);
}
void SCR_QuickSettingsDataHandler_C::set_beepsVolume(int value) {
  Store(this, m_beepsVolume, value, &SCR_QuickSettingsDataHandler_C::beepsVolumeChanged);
}
void SCR_QuickSettingsDataHandler_C::set_glimbarBrightness(int value) {
  Store(this, m_glimbarBrightness, value, &SCR_QuickSettingsDataHandler_C::glimbarBrightnessChanged);
}
void SCR_QuickSettingsDataHandler_C::set_screenBrightnessText(const QString& value) {
  Store(this, m_screenBrightnessText, value, &SCR_QuickSettingsDataHandler_C::screenBrightnessTextChanged);
}
void SCR_QuickSettingsDataHandler_C::set_weighingChamberLightBrightnessText(const QString& value) {
  Store(this, m_weighingChamberLightBrightnessText, value,
        &SCR_QuickSettingsDataHandler_C::weighingChamberLightBrightnessTextChanged);
}
void SCR_QuickSettingsDataHandler_C::set_glimbarBrightnessText(const QString& value) {
  Store(this, m_glimbarBrightnessText, value, &SCR_QuickSettingsDataHandler_C::glimbarBrightnessTextChanged);
}
void SCR_QuickSettingsDataHandler_C::set_generalCommunicationIsActive(bool value) {
  Store(this, m_generalCommunicationIsActive, value,
        &SCR_QuickSettingsDataHandler_C::generalCommunicationIsActiveChanged);
}

void SCR_QuickSettingsDataHandler_C::updateScreenBrightness(int level) {
  if (auto* presenter = Current<SCR_QuickSettingsBrightnessPresenter_C>("updateScreenBrightness"))
    presenter->setScreenBrightness(level);
}

void SCR_QuickSettingsDataHandler_C::updateWeighingChamberLightBrightness(int level) {
  if (auto* presenter =
          Current<SCR_QuickSettingsIndirectLightBrightnessPresenter_C>("updateWeighingChamberLightBrightness"))
    presenter->SetWeighingChamberLightBrightness(level);
}

void SCR_QuickSettingsDataHandler_C::updateBeepsVolume(int volume, bool beep) {
  if (auto* presenter = Current<SCR_QuickSettingsBeepsVolumePresenter_C>("updateBeepsVolume"))
    presenter->setBeepsVolume(volume, beep);
}

void SCR_QuickSettingsDataHandler_C::updateGlimbarBrightness(int level) {
  if (auto* presenter = Current<SCR_QuickSettingsGlimbarBrightnessPresenter_C>("updateGlimbarBrightness"))
    presenter->setScreenGlimbarBrightness(level);
}

}  // namespace HMI
