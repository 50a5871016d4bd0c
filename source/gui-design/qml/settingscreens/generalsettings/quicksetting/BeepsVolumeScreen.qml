import QtQuick

// Page 276, the sound volume: sent with a sample beep only on a minus or plus click and
// on release, so that the sample sounds once at the new volume.
QuickSettingSliderPage {
    id: page

    readonly property var texts: [qsTr("Inactive"), qsTr("Low"), qsTr("Medium"), qsTr("High")]
    // The step under the finger, shown before it is sent.
    property int shown: page.quick.beepsVolume

    slider.maximum: 3
    slider.value: page.shown
    slider.text: page.texts[page.shown] ?? ""
    slider.onMoved: step => page.shown = step
    slider.onClicked: step => {
        page.shown = step
        page.quick.updateBeepsVolume(step, true)
        page.quick.set_beepsVolume(step)
    }
    slider.onReleased: step => {
        page.shown = step
        page.quick.updateBeepsVolume(step, true)
        page.quick.set_beepsVolume(step)
    }
}
