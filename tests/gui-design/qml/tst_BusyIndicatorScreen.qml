import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The busy page of the slow settings: its image turns while busyIndicatorStop is false
// and stops once it is set, the busy text shows under it as plain text, and the action
// bar has no buttons.
TestCase {
    id: testCase

    property var page: null

    name: "BusyIndicatorScreen"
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
        WorkTest.usePage(303)
        RegularScreenData.busyIndicatorStop = false
        RegularScreenData.busyIndicatorText = "Applying settings, please wait..."
        RegularScreenData.actionBottomType = QMLTypeDefinition.QML_ActionBarBottom_E_NoneBottom
        const component = Qt.createComponent("qrc:/settingscreens/BusyIndicatorScreen.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { width: 800, height: 480 })
        verify(page !== null)
        waitForRendering(page)
    }

    function cleanup() {
        page.destroy()
        page = null
        RegularScreenData.busyIndicatorStop = false
        RegularScreenData.busyIndicatorText = ""
    }

    function test_theImageTurnsUntilStopped() {
        verify(part("busyImage").status === Image.Ready, "the busy image is in the resources")
        verify(page.turning)
        RegularScreenData.busyIndicatorStop = true
        verify(!page.turning)
        RegularScreenData.busyIndicatorStop = false
        verify(page.turning)
    }

    function test_theTextShowsAsPlainText() {
        const text = part("busyText")
        compare(text.text, "Applying settings, please wait...")
        compare(text.textFormat, Text.PlainText)
        RegularScreenData.busyIndicatorText = "<b>x</b>"
        compare(text.text, "<b>x</b>")
        verify(text.y > part("busyImage").y, "under the image")
    }

    function test_theActionBarHasNoButtons() {
        const bar = part("actionBar")
        compare(bar.bottomType, QMLTypeDefinition.QML_ActionBarBottom_E_NoneBottom)
        compare(bar.saveActive, false)
    }
}
