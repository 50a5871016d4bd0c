import QtQuick

// Page 274, the screen brightness: the backlight follows the finger, a key beep on
// release, and the stored level is sent once when the page has loaded.
QuickSettingSliderPage {
    id: page

    slider.value: page.quick.screenBrightness
    slider.text: page.quick.screenBrightnessText
    slider.onMoved: step => page.quick.updateScreenBrightness(step)
    slider.onClicked: step => page.quick.updateScreenBrightness(step)
    slider.onReleased: step => {
        page.quick.updateScreenBrightness(step)
        page.device.beepOnKey()
    }
    Component.onCompleted: page.quick.updateScreenBrightness(page.quick.screenBrightness)
}
