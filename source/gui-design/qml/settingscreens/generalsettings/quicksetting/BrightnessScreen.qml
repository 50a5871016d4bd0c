import QtQuick

// Page 274, the screen brightness: the backlight follows the finger, a key beep on
// release, and the stored level is sent once when the page has loaded.
QuickSettingSliderPage {
    id: page

    slider.value: QuickSettingsData.screenBrightness
    slider.text: QuickSettingsData.screenBrightnessText
    slider.onMoved: step => QuickSettingsData.updateScreenBrightness(step)
    slider.onClicked: step => QuickSettingsData.updateScreenBrightness(step)
    slider.onReleased: step => {
        QuickSettingsData.updateScreenBrightness(step)
        DeviceUtility.beepOnKey()
    }
    Component.onCompleted: QuickSettingsData.updateScreenBrightness(QuickSettingsData.screenBrightness)
}
