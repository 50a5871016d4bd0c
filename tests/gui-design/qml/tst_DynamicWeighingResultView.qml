import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The dynamic weighing result view (32) with a presenter that records the keys the
// screen manager hands it: Finish sends its key until a publication starts and again
// once it ended, Publish follows its state, and the frozen value panel sends no
// shortcut.
TestCase {
    id: testCase

    property var page: null

    name: "DynamicWeighingResultView"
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
        WorkTest.usePage(32)
        WorkTest.setActionCenterLevel(1)
        WorkScreenData.actionCenterButtonKeyID1 = QMLTypeDefinition.QML_KeyEvent_E_Publish
        WorkScreenData.actionCenterButtonText1 = "Publish"
        WorkScreenData.actionCenterButtonState1 = QMLTypeDefinition.State_AE
        WorkScreenData.actionBarLeftButtonState = QMLTypeDefinition.State_IN
        WorkScreenData.actionBarRightButtonState = QMLTypeDefinition.State_AE
        WorkScreenData.workTitleCenterType = QMLTypeDefinition.Work_Title_Center_RefMain_1
        WorkScreenData.workTitleLeftValue = "End result"
        WorkTest.showWeight("50.00", "g")
        const component = Qt.createComponent("qrc:/workscreens/applications/dynamicweighing/DynamicWeighing_ResultView.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { "width": 800, "height": 480 })
        verify(page !== null)
        waitForRendering(page)
        WorkTest.clearKeys()
    }

    function cleanup() {
        WorkTest.setPublishSampleStatus(false)
        page.destroy()
        page = null
        WorkTest.setActionCenterLevel(0)
    }

    function test_finishSendsItsKeyExceptWhileAPublicationRuns() {
        const finish = part("resultFinishButton")
        verify(finish.visible)
        mouseClick(finish)
        compare(WorkTest.keys(), [QMLTypeDefinition.QML_KeyEvent_E_GreenFinish])
        WorkTest.clearKeys()
        WorkTest.setPublishSampleStatus(true)
        verify(finish.visible, "greyed, not hidden")
        compare(finish.controlState, QMLTypeDefinition.State_AN)
        verify(!finish.clickable)
        mouseClick(finish)
        compare(WorkTest.keys(), [])
        WorkTest.setPublishSampleStatus(false)
        verify(finish.clickable)
        mouseClick(finish)
        compare(WorkTest.keys(), [QMLTypeDefinition.QML_KeyEvent_E_GreenFinish])
    }

    function test_publishFollowsItsState() {
        const publish = part("resultPublishButton")
        compare(publish.text, "Publish")
        mouseClick(publish)
        compare(WorkTest.keys(), [QMLTypeDefinition.QML_KeyEvent_E_Publish])
        WorkTest.clearKeys()
        WorkScreenData.actionCenterButtonState1 = QMLTypeDefinition.State_IN
        verify(!publish.visible)
        verify(!publish.clickable)
        WorkScreenData.actionCenterButtonState1 = QMLTypeDefinition.State_AE
        verify(publish.visible)
        // The balance menu stays inactive: greyed, not pressable.
        verify(!part("resultMenuButton").clickable, "the balance menu stays closed")
        verify(part("resultMenuButton").opacity < 1)
    }

    function test_theFrozenValuePanelSendsNoShortcut() {
        compare(part("weightValue").text, "50.00")
        mouseClick(part("valuePanelLeft"))
        mouseClick(part("valuePanelCenterTop"))
        mouseClick(part("valuePanelRight"))
        compare(WorkTest.keys(), [])
    }
}
