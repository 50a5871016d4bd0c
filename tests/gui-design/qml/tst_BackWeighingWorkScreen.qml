import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The back weighing work page (31) with a presenter that records the keys the screen
// manager hands it: the value panel's labels, columns, background and step follow
// WorkScreenData, the difference item sends the intermediate result key, and user data
// shows literally.
TestCase {
    id: testCase

    property var page: null

    name: "BackWeighingWorkScreen"
    when: windowShown

    Window {
        id: stage

        width: 800
        height: 480
        visible: true
    }

    function part(name, from) {
        const root = from || page
        const found = root.objectName === name ? root : findChild(root, name)
        verify(found !== null, name)
        return found
    }

    function open() {
        WorkTest.usePage(31)
        const component = Qt.createComponent("qrc:/workscreens/applications/backweighing/BackWeighingWorkScreen.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { "width": 800, "height": 480 })
        verify(page !== null)
        waitForRendering(page)
        WorkTest.clearKeys()
    }

    function init() {
        WorkScreenData.isConfigureApplicationAccessOn = true
        WorkScreenData.backWeighingValuePanelState = 1
        WorkScreenData.workTitleCenterLeftCurrentState = QMLTypeDefinition.State_AE
        WorkScreenData.workTitleCenterRightCurrentState = QMLTypeDefinition.State_AE
        WorkScreenData.workTitleCenterCurrentState = QMLTypeDefinition.State_AE
        WorkTest.showWeight("   20.00", "g")
    }

    function cleanup() {
        page.destroy()
        page = null
        WorkScreenData.backWeighingValuePanelState = 0
        WorkScreenData.workTitleCenterType = QMLTypeDefinition.Work_Title_Center_TitleOnly
    }

    function test_thePanelFollowsTheProperties_data() {
        return [
            { tag: "tare", left: "", right: "Tare weight", src: "qrc:///skins/value_panel_center_top_bw", step: 1,
              lit: [false, false] },
            { tag: "initial taken", left: "Initial weight", right: "Final weight",
              src: "qrc:///skins/value_panel_center_top_bw_l", step: 3, lit: [true, false] },
            { tag: "both taken", left: "Initial weight", right: "Final weight",
              src: "qrc:///skins/value_panel_center_top_bw_lr", step: 5, lit: [true, true] }
        ]
    }

    function test_thePanelFollowsTheProperties(data) {
        WorkScreenData.backWeighingValuePanelLeftLabelText = data.left
        WorkScreenData.backWeighingValuePanelRightLabelText = data.right
        WorkScreenData.backWeighingValuePanelBackgroundSrc = data.src
        WorkScreenData.backWeighingDataCollectStep = data.step
        WorkScreenData.backWeighingLeftValueList = [" ", " ", " ", " ", "2", "5", ".", "0", "0"]
        WorkScreenData.backWeighingRightValueList = ["<", "b", ">", "x", "<", "/", "b", ">"]
        open()
        compare(part("leftLabel").text, data.left)
        compare(part("rightLabel").text, data.right)
        compare(part("leftValue").text, "25.00 g")
        compare(part("rightValue").text, "<b>x</b> g")
        compare(part("rightValue").textFormat, Text.PlainText)
        WorkScreenData.backWeighingRightValueList = [" ", " ", "-", "-", "-"]
        compare(part("rightValue").text, "---", "a dash without unit")
        compare(part("leftColumn").modelData.highlighted, data.lit[0])
        compare(part("rightColumn").modelData.highlighted, data.lit[1])
        compare(Qt.colorEqual(part("collectStep" + data.step).color, "#1e88e5"), true)
        if (data.step < 5)
            compare(Qt.colorEqual(part("collectStep" + (data.step + 1)).color, "#1e88e5"), false)
    }

    function test_theDifferenceItemSendsTheIntermediateResultKey() {
        WorkScreenData.workTitleCenterKeyEvent = QMLTypeDefinition.QML_KeyEvent_E_IntermediateResult
        WorkScreenData.workTitleCenterValue = "\u03b4 = ---"
        WorkScreenData.workTitleCenterType = QMLTypeDefinition.Work_Title_Center_WeightOnly_ValueRight
        open()
        mouseClick(part("titleWeightOnlyValueRight", part("titleBar").centerItem))
        compare(WorkTest.keys(), [QMLTypeDefinition.QML_KeyEvent_E_IntermediateResult])
    }

    function test_theIdentificationShowsLiterally() {
        WorkScreenData.workTitleLeftLabel = "Task"
        WorkScreenData.workTitleLeftValue = "<b>x</b>"
        WorkScreenData.workTitleCenterType = QMLTypeDefinition.Work_Title_Center_LeftRightLableValue
        open()
        const cell = part("titleCenterLeft", part("titleBar").centerItem)
        let found = null
        for (let i = 0; i < cell.children.length; ++i) {
            const column = cell.children[i]
            for (let j = 0; j < column.children.length; ++j) {
                if (column.children[j].text === "<b>x</b>") found = column.children[j]
            }
        }
        verify(found !== null)
        compare(found.textFormat, Text.PlainText)
    }
}
