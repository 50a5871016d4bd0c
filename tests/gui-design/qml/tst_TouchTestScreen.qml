import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The touch self-test's page with a presenter that records the keys it is handed: the
// targets at the four corners and then the centre, the confirm key after the fifth hit,
// the fail key once after touches outside.
TestCase {
    id: testCase

    property var page: null

    name: "TouchTestScreen"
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
        WorkTest.usePage(51)
        const component = Qt.createComponent("qrc:/servicetestscreens/TouchTestScreen.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { "width": 800, "height": 480 })
        verify(page !== null)
        waitForRendering(page)
        WorkTest.clearKeys()
    }

    function cleanup() {
        page.destroy()
        page = null
    }

    function test_fiveHitsAtTheCornersAndTheCentreSendOneConfirm() {
        const target = part("touchTarget")
        const places = [[0, 0], [800 - 96, 0], [800 - 96, 480 - 96], [0, 480 - 96], [(800 - 96) / 2, (480 - 96) / 2]]
        for (let i = 0; i < 5; ++i) {
            compare(target.x, places[i][0], "target " + i)
            compare(target.y, places[i][1], "target " + i)
            compare(part("touchStep").text, (i + 1) + " / 5")
            compare(WorkTest.keys().length, 0)
            mouseClick(target)
        }
        compare(WorkTest.keys(), [QMLTypeDefinition.QML_KeyEvent_E_Confirm])
        compare(page.step, 0)
    }

    function test_aMissOnTheFifthStepStillFails() {
        const target = part("touchTarget")
        for (let i = 0; i < 4; ++i)
            mouseClick(target)
        mouseClick(page, 400, 60)
        verify(page.missed)
        tryVerify(() => WorkTest.keys().length === 1, 2000)
        compare(WorkTest.keys(), [QMLTypeDefinition.QML_KeyEvent_E_Fail])
    }

    function test_twoMissesWithinTheWaitSendTheFailKeyOnce() {
        mouseClick(page, 400, 300)
        mouseClick(page, 500, 300)
        tryVerify(() => WorkTest.keys().length === 1, 2000)
        compare(WorkTest.keys(), [QMLTypeDefinition.QML_KeyEvent_E_Fail])
        // The single-shot wait has ended: no second fail key can follow.
        verify(!part("missTimer").running)
    }
}
