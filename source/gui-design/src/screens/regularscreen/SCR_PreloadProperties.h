#pragma once
// The one list of the "PreloadScreenData" properties: X(type, name, default, signal),
// each with the slot set_<name> that stores and signals only on a change.

#define SCR_PRELOAD_PROPERTIES(X)                                                                    \
  X(QString, placeholder, QString(), placeholderChanged)                                             \
  X(bool, preloadScreenUpdateEnabled, false, preloadScreenUpdateEnabledChanged)                      \
  X(bool, titleBarActive, true, titleBarActiveChanged)                                               \
  X(bool, basicWeighingProfileOnOff, false, basicWeighingProfileOnOffChanged)                        \
  X(QString, basicProfileStrName, QString(), basicProfileStrNameChanged)                             \
  X(QString, basicProfileReadabilityInfo, QString(), basicProfileReadabilityInfoChanged)             \
  X(bool, basicWeighingProfileTagOnOff, false, basicWeighingProfileTagOnOffChanged)                  \
  X(int, basicWeighingProfileTagColor, 0, basicWeighingProfileTagColorChanged)                       \
  X(QString, basicWeighingProfileTagIcon, QString(), basicWeighingProfileTagIconChanged)             \
  X(QString, basicWeighingProfileTagText, QString(), basicWeighingProfileTagTextChanged)             \
  X(bool, basicWeighingProfileSmallestOnOff, false, basicWeighingProfileSmallestOnOffChanged)        \
  X(QString, basicWeighingProfileSmallestValue, QString(), basicWeighingProfileSmallestValueChanged) \
  X(QString, quickSettingsBrightness, QString(), quickSettingsBrightnessChanged)                     \
  X(QString, quickSettingsweighingChamberLightBrightness, QString(),                                 \
    quickSettingsweighingChamberLightBrightnessChanged)                                              \
  X(QString, quickSettingsSound, QString(), quickSettingsSoundChanged)                               \
  X(QString, quickSettingsStabilityBeep, QString(), quickSettingsStabilityBeepChanged)               \
  X(QString, quickSettingsFeedbackBeep, QString(), quickSettingsFeedbackBeepChanged)                 \
  X(QString, quickSettingsKeyBeep, QString(), quickSettingsKeyBeepChanged)                           \
  X(QString, quickSettingsGlimbar, QString(), quickSettingsGlimbarChanged)                           \
  X(QString, quickSettingsGlimbarBrightness, QString(), quickSettingsGlimbarBrightnessChanged)       \
  X(QString, quickSettingsLanguage, QString(), quickSettingsLanguageChanged)                         \
  X(QString, quickSettingsDateTime, QString(), quickSettingsDateTimeChanged)
