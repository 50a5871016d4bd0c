import QtQuick

// Page 281, the status light brightness: the light follows the finger, a key beep on
// release, and the stored level is sent once when the page has loaded.
QuickSettingSliderPage {
    id: page

    slider.value: QuickSettingsData.glimbarBrightness
    slider.text: QuickSettingsData.glimbarBrightnessText
    slider.onMoved: step => QuickSettingsData.updateGlimbarBrightness(step)
    slider.onClicked: step => QuickSettingsData.updateGlimbarBrightness(step)
    slider.onReleased: step => {
        QuickSettingsData.updateGlimbarBrightness(step)
        DeviceUtility.beepOnKey()
    }
    Component.onCompleted: QuickSettingsData.updateGlimbarBrightness(QuickSettingsData.glimbarBrightness)
}
