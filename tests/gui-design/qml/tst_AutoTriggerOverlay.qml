import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The overlay of the automatic adjustment above a work page whose presenter records the
// keys it is handed: no touch on the page below reaches it while the overlay shows, and
// the overlay's texts show as plain text.
TestCase {
    id: testCase

    property var page: null
    property var overlay: null

    name: "AutoTriggerOverlay"
    when: windowShown

    Window {
        id: stage

        width: 800
        height: 480
        visible: true
    }

    function make(url) {
        const component = Qt.createComponent(url)
        verify(component.status === Component.Ready, component.errorString())
        const made = component.createObject(stage.contentItem, { "width": 800, "height": 480 })
        verify(made !== null)
        return made
    }

    function init() {
        WorkTest.usePage(24)
        WorkScreenData.weighingActionButtonCenterLevel = QMLTypeDefinition.Work_Action_Level_4
        const buttons = ["L", "C1", "C2", "C3", "C4", "R"]
        for (let i = 0; i < buttons.length; ++i) {
            WorkScreenData["weighingActionButton" + buttons[i] + "Text"] = "B" + buttons[i]
            WorkScreenData["weighingActionButton" + buttons[i] + "State"] = QMLTypeDefinition.State_AE
            WorkScreenData["weighingActionButton" + buttons[i] + "MouseAreaEnable"] = true
            WorkScreenData["weighingActionButton" + buttons[i] + "KeyId"] = 60 + i
        }
        WorkScreenData.workTitleLeftButtonState = QMLTypeDefinition.State_AE
        page = make("qrc:/workscreens/applications/weighing/WeighingGeneralWorkScreen.qml")
        overlay = make("qrc:/workscreens/adjustments/InternalAdjustmentTestWorkScreen_AutoTrigger.qml")
        waitForRendering(overlay)
        WorkTest.clearKeys()
    }

    function cleanup() {
        overlay.destroy()
        page.destroy()
        overlay = null
        page = null
        WorkScreenData.workTitleLeftValue_AutoTrigger = ""
        WorkScreenData.coachingText_AutoTrigger = ""
    }

    function test_aTouchOnThePageBelowReachesNothing() {
        // Without the overlay a touch on the page is a key.
        overlay.visible = false
        waitForRendering(page)
        mouseClick(findChild(page, "actionButtonR"))
        compare(WorkTest.keys(), [65])
        WorkTest.clearKeys()
        overlay.visible = true
        waitForRendering(overlay)
        // Each touch area of the page below, at its place on the screen.
        for (const name of ["titleLeftButton", "titleRightButton", "actionButtonL", "actionButtonC1",
                            "actionButtonC4", "actionButtonR", "valuePanelCenterTop", "notificationIcon"]) {
            const below = findChild(page, name)
            verify(below !== null, name)
            const at = below.mapToItem(stage.contentItem, below.width / 2, below.height / 2)
            mouseClick(stage.contentItem, at.x, at.y)
            mousePress(stage.contentItem, at.x, at.y)
            mouseRelease(stage.contentItem, at.x, at.y)
            compare(WorkTest.keys(), [], name)
        }
    }

    function test_theTitleAndCoachingShowAsPlainText() {
        WorkScreenData.workTitleLeftValue_AutoTrigger = "Step 1/3 - <b>x</b>"
        WorkScreenData.coachingText_AutoTrigger = "<i>Adjustment ongoing, please wait...</i>"
        const title = findChild(overlay, "autoTriggerTitle")
        const coaching = findChild(overlay, "autoTriggerCoaching")
        compare(title.text, "Step 1/3 - <b>x</b>")
        compare(title.textFormat, Text.PlainText)
        compare(coaching.textFormat, Text.PlainText)
        verify(findChild(overlay, "autoTriggerCancel").visible)
    }
}
