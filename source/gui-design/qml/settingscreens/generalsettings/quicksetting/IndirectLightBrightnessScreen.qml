import QtQuick

// Page 275, the draft shield backlight: as the screen brightness, but inactive while the
// light is switched off; the presenter applies the stored level when it starts.
QuickSettingSliderPage {
    id: page

    slider.maximum: 9
    slider.value: QuickSettingsData.weighingChamberLightBrightness
    slider.text: QuickSettingsData.weighingChamberLightBrightnessText
    slider.active: QuickSettingsData.weighingChamberLightBrightnessOn
    slider.onMoved: step => QuickSettingsData.updateWeighingChamberLightBrightness(step)
    slider.onClicked: step => QuickSettingsData.updateWeighingChamberLightBrightness(step)
    slider.onReleased: step => {
        QuickSettingsData.updateWeighingChamberLightBrightness(step)
        DeviceUtility.beepOnKey()
    }
}
