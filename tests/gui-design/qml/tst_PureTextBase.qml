import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The self-test page while a test runs: the level area shows only with a level text, and
// a touch on it hands the presenter the next-step key.
TestCase {
    id: testCase

    property var page: null

    name: "PureTextBase"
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
        WorkTest.usePage(47)
        const component = Qt.createComponent("qrc:/servicetestscreens/PureTextBase.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { "width": 800, "height": 480 })
        verify(page !== null)
        waitForRendering(page)
        WorkTest.clearKeys()
    }

    function cleanup() {
        RegularScreenData.set_pureText("")
        page.destroy()
        page = null
    }

    function test_aTouchOnTheLevelIsTheNextStep() {
        RegularScreenData.set_pureText("50 %")
        verify(part("levelArea").visible)
        compare(part("pureText").text, "50 %")
        mouseClick(part("levelCentre"))
        compare(WorkTest.keys(), [QMLTypeDefinition.QML_KeyEvent_E_Regular_Confirm])
    }

    function test_withoutALevelTheListShowsAndATouchStepsNothing() {
        verify(!part("levelArea").visible)
        mouseClick(page, 300, 300)
        compare(WorkTest.keys(), [])
    }
}
