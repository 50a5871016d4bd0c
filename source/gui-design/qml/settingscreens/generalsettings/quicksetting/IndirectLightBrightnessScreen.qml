import QtQuick

// Page 275, the draft shield backlight: as the screen brightness, but inactive while the
// light is switched off; the presenter applies the stored level when it starts.
QuickSettingSliderPage {
    id: page

    slider.maximum: 9
    slider.value: page.quick.weighingChamberLightBrightness
    slider.text: page.quick.weighingChamberLightBrightnessText
    slider.active: page.quick.weighingChamberLightBrightnessOn
    slider.onMoved: step => page.quick.updateWeighingChamberLightBrightness(step)
    slider.onClicked: step => page.quick.updateWeighingChamberLightBrightness(step)
    slider.onReleased: step => {
        page.quick.updateWeighingChamberLightBrightness(step)
        page.device.beepOnKey()
    }
}
