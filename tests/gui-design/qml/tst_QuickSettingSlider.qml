import QtQuick
import QtQuick.Window
import QtTest

// The step bar of the quick-settings slider screens: minus and plus inactive at the
// ends, a touch selecting the step under it with every change sent while the finger
// moves and the step at release, and no input while the bar is inactive.
TestCase {
    id: testCase

    property var slider: null

    name: "QuickSettingSlider"
    when: windowShown

    Window {
        id: stage

        width: 800
        height: 480
        visible: true
    }

    SignalSpy {
        id: moved

        signalName: "moved"
    }

    SignalSpy {
        id: released

        signalName: "released"
    }

    SignalSpy {
        id: clicked

        signalName: "clicked"
    }

    function part(name) {
        const found = findChild(slider, name)
        verify(found !== null, name)
        return found
    }

    function init() {
        const component = Qt.createComponent("qrc:/settingscreens/generalsettings/quicksetting/QuickSettingSlider.qml")
        verify(component.status === Component.Ready, component.errorString())
        slider = component.createObject(stage.contentItem, { width: 560, y: 100 })
        verify(slider !== null)
        for (const spy of [moved, released, clicked]) {
            spy.clear()
            spy.target = slider
        }
        waitForRendering(slider)
    }

    function cleanup() {
        slider.destroy()
        slider = null
    }

    function test_minusAndPlusAreInactiveAtTheEnds_data() {
        return [
            { tag: "lowest", maximum: 9, value: 0, minus: false, plus: true },
            { tag: "middle", maximum: 9, value: 4, minus: true, plus: true },
            { tag: "highest", maximum: 9, value: 9, minus: true, plus: false },
            { tag: "volume highest", maximum: 3, value: 3, minus: true, plus: false }
        ]
    }

    function test_minusAndPlusAreInactiveAtTheEnds(data) {
        slider.maximum = data.maximum
        slider.value = data.value
        compare(part("minus").enabledNow, data.minus)
        compare(part("plus").enabledNow, data.plus)
        mouseClick(part("minus"))
        mouseClick(part("plus"))
        let expected = []
        if (data.minus)
            expected.push(data.value - 1)
        if (data.plus)
            expected.push(data.value + 1)
        compare(clicked.count, expected.length)
        for (let i = 0; i < expected.length; ++i)
            compare(clicked.signalArguments[i][0], expected[i])
    }

    function test_aTouchSendsWhileMovingAndTheStepAtRelease() {
        slider.value = 0
        slider.moved.connect(step => slider.value = step)
        const track = part("track")
        const step = track.width / 9
        mousePress(track, 3 * step, track.height / 2)
        mouseMove(track, 5 * step + 2, track.height / 2)
        mouseRelease(track, 7 * step - 3, track.height / 2)
        verify(moved.count >= 2)
        compare(moved.signalArguments[0][0], 3)
        compare(slider.value, moved.signalArguments[moved.count - 1][0])
        compare(released.count, 1)
        compare(released.signalArguments[0][0], 7)
    }

    function test_anInactiveBarTakesNoInput() {
        slider.value = 4
        slider.active = false
        compare(part("minus").enabledNow, false)
        compare(part("plus").enabledNow, false)
        const track = part("track")
        mouseClick(track, track.width / 2, track.height / 2)
        mouseClick(part("plus"))
        compare(moved.count + released.count + clicked.count, 0)
    }
}
