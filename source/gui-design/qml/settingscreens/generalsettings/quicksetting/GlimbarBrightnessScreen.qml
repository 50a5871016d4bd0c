import QtQuick

// Page 281, the status light brightness: the light follows the finger, a key beep on
// release, and the stored level is sent once when the page has loaded.
QuickSettingSliderPage {
    id: page

    slider.value: page.quick.glimbarBrightness
    slider.text: page.quick.glimbarBrightnessText
    slider.onMoved: step => page.quick.updateGlimbarBrightness(step)
    slider.onClicked: step => page.quick.updateGlimbarBrightness(step)
    slider.onReleased: step => {
        page.quick.updateGlimbarBrightness(step)
        page.device.beepOnKey()
    }
    Component.onCompleted: page.quick.updateGlimbarBrightness(page.quick.glimbarBrightness)
}
