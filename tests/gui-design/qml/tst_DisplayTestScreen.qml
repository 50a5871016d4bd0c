import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The display test's page with a presenter that records the keys it is handed: white,
// black, red, green and blue a second apart, then the confirm key once. The frame timer
// is stepped by the test.
TestCase {
    id: testCase

    property var page: null

    name: "DisplayTestScreen"
    when: windowShown

    Window {
        id: stage

        width: 800
        height: 480
        visible: true
    }

    function part(name) {
        const found = findChild(page, name)
        verify(found !== null, name)
        return found
    }

    function init() {
        WorkTest.usePage(49)
        const component = Qt.createComponent("qrc:/servicetestscreens/DisplayTestScreen.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { "width": 800, "height": 480 })
        verify(page !== null)
        WorkTest.clearKeys()
    }

    function cleanup() {
        page.destroy()
        page = null
    }

    function test_fiveFramesThenOneConfirm() {
        const timer = part("frameTimer")
        verify(timer.running)
        compare(timer.interval, 1000)
        // The first frame shows as the timer starts.
        tryCompare(page, "ticks", 1, 500)
        timer.stop()
        compare(page.frameName, "screen_white_ae")
        compare(page.color, Qt.color("#ffffff"))
        const frames = [["screen_black_ae", "#000000"], ["screen_red_ae", "#ff0000"],
                        ["screen_green_ae", "#00ff00"], ["screen_blue_ae", "#0000ff"]]
        for (const [name, colour] of frames) {
            timer.triggered()
            compare(page.frameName, name)
            compare(page.color, Qt.color(colour))
            compare(WorkTest.keys().length, 0, name)
        }
        timer.start()
        timer.triggered()
        compare(WorkTest.keys(), [QMLTypeDefinition.QML_KeyEvent_E_Confirm])
        verify(!timer.running)
        compare(page.frameName, "screen_blue_ae")
    }

    function test_aPreloadedPageRunsNoTest() {
        const holder = Qt.createQmlObject("import QtQuick; Item { objectName: \"preloadScreen\" }", stage.contentItem)
        const component = Qt.createComponent("qrc:/servicetestscreens/DisplayTestScreen.qml")
        const preloaded = component.createObject(holder, { "width": 800, "height": 480 })
        verify(preloaded !== null)
        verify(!findChild(preloaded, "frameTimer").running)
        holder.destroy()
    }
}
