import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The agreement page with its own presenter: a tap on the acceptance item flips its
// check mark and reaches the presenter, which opens the green OK; a second tap closes it.
TestCase {
    id: testCase

    property var page: null
    property var presenter: null

    name: "EulaWorkScreen"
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
        WorkScreenData.isEULASelected = false
        presenter = WorkTest.useAgreementPage()
        const component = Qt.createComponent("qrc:/workscreens/eula/EulaWorkScreen.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { "width": 800, "height": 480, "context": presenter })
        verify(page !== null)
        waitForRendering(page)
    }

    function cleanup() {
        page.destroy()
        page = null
        WorkScreenData.isEULASelected = false
    }

    function test_theItemsTapReachesThePresenterAndFlipsTheCheckMark() {
        const item = part("eulaAccept")
        const mark = part("eulaCheckMark")
        const ok = part("actionButtonR")
        verify(!mark.visible)
        compare(WorkScreenData.weighingActionButtonRState, QMLTypeDefinition.State_IN)
        // Inactive: greyed, not pressable.
        verify(ok.visible)
        verify(!ok.clickable)
        mouseClick(item)
        verify(mark.visible)
        verify(WorkScreenData.isEULASelected, "the presenter took the tap")
        compare(WorkScreenData.weighingActionButtonRState, QMLTypeDefinition.State_AE)
        verify(WorkScreenData.weighingActionButtonRMouseAreaEnable)
        compare(WorkScreenData.weighingActionButtonRKeyId, QMLTypeDefinition.QML_KeyEvent_E_Confirm)
        tryVerify(() => ok.clickable)
        mouseClick(item)
        verify(!mark.visible)
        verify(!WorkScreenData.isEULASelected)
        compare(WorkScreenData.weighingActionButtonRState, QMLTypeDefinition.State_IN)
    }
}
