import QtQuick
import QtQuick.Window
import QtTest

// The four quick-settings slider pages over a stub of QuickSettingsData and of the
// device utility: what each sends while the finger moves, at release and on a click,
// its key beeps, the stored level sent once at loading, and page 275 inactive while
// its light is off.
TestCase {
    id: testCase

    property var page: null

    name: "QuickSettingPages"
    when: windowShown

    Window {
        id: stage

        width: 800
        height: 480
        visible: true
    }

    QtObject {
        id: quick

        property int screenBrightness: 4
        property string screenBrightnessText: "50%"
        property int glimbarBrightness: 2
        property string glimbarBrightnessText: "30%"
        property int weighingChamberLightBrightness: 5
        property string weighingChamberLightBrightnessText: "60%"
        property bool weighingChamberLightBrightnessOn: true
        property int beepsVolume: 1
        property var sent: []

        function updateScreenBrightness(level) { sent.push("screen " + level) }
        function updateGlimbarBrightness(level) { sent.push("glimbar " + level) }
        function updateWeighingChamberLightBrightness(level) { sent.push("light " + level) }
        function updateBeepsVolume(volume, beep) { sent.push("volume " + volume + (beep ? " beep" : "")) }
        function set_beepsVolume(volume) { beepsVolume = volume }
    }

    QtObject {
        id: device

        property int beeps: 0

        function beepOnKey() {
            beeps += 1
            quick.sent.push("beep")
            return true
        }
    }

    function part(name) {
        const found = findChild(page, name)
        verify(found !== null, name)
        return found
    }

    function open(file) {
        quick.sent = []
        device.beeps = 0
        const component = Qt.createComponent("qrc:/settingscreens/generalsettings/quicksetting/" + file)
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { quick: quick, device: device, width: 800, height: 480 })
        verify(page !== null)
        waitForRendering(page)
    }

    function cleanup() {
        if (page !== null)
            page.destroy()
        page = null
        quick.weighingChamberLightBrightnessOn = true
        quick.beepsVolume = 1
    }

    // A press at step from, a move to step over, a release at step to.
    function drag(from, over, to) {
        const track = part("track")
        const step = track.width / part("slider").maximum
        mousePress(track, from * step + 1, track.height / 2)
        mouseMove(track, over * step + 1, track.height / 2)
        mouseRelease(track, to * step + 1, track.height / 2)
    }

    function test_brightnessPagesSendWhileMovingAndBeepOnRelease_data() {
        return [
            { tag: "screen, 274", file: "BrightnessScreen.qml", call: "screen", stored: 4 },
            { tag: "status light, 281", file: "GlimbarBrightnessScreen.qml", call: "glimbar", stored: 2 }
        ]
    }

    function test_brightnessPagesSendWhileMovingAndBeepOnRelease(data) {
        open(data.file)
        // The stored level once, when the page has loaded.
        compare(quick.sent, [data.call + " " + data.stored])
        quick.sent = []
        drag(1, 6, 8)
        verify(quick.sent.indexOf(data.call + " 1") === 0, quick.sent.join())
        verify(quick.sent.indexOf(data.call + " 6") > 0, quick.sent.join())
        compare(quick.sent.slice(-2), [data.call + " 8", "beep"])
        compare(device.beeps, 1)
        quick.sent = []
        mouseClick(part("plus"))
        compare(quick.sent, [data.call + " " + (data.stored + 1)])
    }

    function test_theVolumeIsSentOnlyOnAClickAndAtRelease() {
        open("BeepsVolumeScreen.qml")
        compare(quick.sent, [])
        compare(part("slider").maximum, 3)
        compare(part("valueText").text, "Low")
        const track = part("track")
        const step = track.width / 3
        mousePress(track, 2 * step, track.height / 2)
        mouseMove(track, 3 * step - 1, track.height / 2)
        // Moving shows the step under the finger, sends nothing.
        compare(quick.sent, [])
        compare(part("valueText").text, "High")
        mouseRelease(track, 3 * step - 1, track.height / 2)
        compare(quick.sent, ["volume 3 beep"])
        compare(quick.beepsVolume, 3)
        mouseClick(part("minus"))
        compare(quick.sent, ["volume 3 beep", "volume 2 beep"])
        // The page's own beep is the sample: no second key beep.
        compare(device.beeps, 0)
    }

    function test_theDraftShieldPageIsInactiveWhileItsLightIsOff() {
        quick.weighingChamberLightBrightnessOn = false
        open("IndirectLightBrightnessScreen.qml")
        compare(part("slider").active, false)
        drag(1, 4, 6)
        mouseClick(part("plus"))
        compare(quick.sent, [])
        compare(device.beeps, 0)
        quick.weighingChamberLightBrightnessOn = true
        compare(part("slider").active, true)
        drag(2, 3, 3)
        compare(quick.sent.slice(-2), ["light 3", "beep"])
    }

    function test_minusAndPlusFollowTheStoredLevel_data() {
        return [
            { tag: "lowest", level: 0, minus: false, plus: true },
            { tag: "highest", level: 9, minus: true, plus: false }
        ]
    }

    function test_minusAndPlusFollowTheStoredLevel(data) {
        quick.screenBrightness = data.level
        open("BrightnessScreen.qml")
        compare(part("minus").enabledNow, data.minus)
        compare(part("plus").enabledNow, data.plus)
        quick.screenBrightness = 4
    }
}
