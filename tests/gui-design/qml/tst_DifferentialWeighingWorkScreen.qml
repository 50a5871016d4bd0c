import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The differential weighing work page (511) with a presenter that records the keys the
// screen manager hands it: the title's items send the keys bound to them, user data
// shows literally, and the two-column value panel shows its labels, columns, highlights
// and step while a measurement runs and the general weight before it.
TestCase {
    id: testCase

    property var page: null

    name: "DifferentialWeighingWorkScreen"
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

    function init() {
        WorkTest.usePage(511)
        WorkScreenData.isConfigureApplicationAccessOn = true
        WorkScreenData.workTitleCenterLeftCurrentState = QMLTypeDefinition.State_AE
        WorkScreenData.workTitleCenterMidCurrentState = QMLTypeDefinition.State_AE
        WorkScreenData.workTitleCenterRightCurrentState = QMLTypeDefinition.State_AE
        WorkScreenData.backWeighingValuePanelState = 0
        WorkScreenData.backWeighingValuePanelBackgroundSrc = "qrc:///skins/value_panel_center_top_bw"
        WorkScreenData.backWeighingDataCollectStep = 0
        WorkTest.showWeight("   20.00", "g")
    }

    function open() {
        const component = Qt.createComponent(
            "qrc:/workscreens/applications/differentialweighing/DifferentialWeighingWorkScreen.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { "width": 800, "height": 480 })
        verify(page !== null)
        waitForRendering(page)
        WorkTest.clearKeys()
    }

    function cleanup() {
        page.destroy()
        page = null
        WorkScreenData.workTitleCenterType = QMLTypeDefinition.Work_Title_Center_TitleOnly
        WorkScreenData.backWeighingValuePanelState = 0
    }

    function test_theTitleItemsSendTheirKeys_data() {
        return [
            { tag: "number of samples", type: QMLTypeDefinition.Work_Title_Center_LeftRightLableValue,
              item: "titleCenterLeft", key: QMLTypeDefinition.QML_KeyEvent_E_SampleNumber_Shortcut },
            { tag: "weighing sequence", type: QMLTypeDefinition.Work_Title_Center_LeftRightLableValue,
              item: "titleCenterRight", key: QMLTypeDefinition.QML_KeyEvent_E_WeighingSequence_Shortcut },
            { tag: "samples completed", type: QMLTypeDefinition.Work_Title_Center_Text_Icon,
              item: "titleTextIcon", key: QMLTypeDefinition.QML_KeyEvent_E_Samples_Complete },
            { tag: "sample navigation", type: QMLTypeDefinition.Work_Title_Center_Item_With_Value,
              item: "titleCenterLeft", key: QMLTypeDefinition.QML_KeyEvent_E_Sample_Navigation },
            { tag: "intermediate result", type: QMLTypeDefinition.Work_Title_Center_Item_With_Value,
              item: "titleCenterRight", key: QMLTypeDefinition.QML_KeyEvent_E_IntermediateResult }
        ]
    }

    function test_theTitleItemsSendTheirKeys(data) {
        WorkScreenData.workTitleCenterLeftKeyEvent = data.type === QMLTypeDefinition.Work_Title_Center_LeftRightLableValue
            ? QMLTypeDefinition.QML_KeyEvent_E_SampleNumber_Shortcut : QMLTypeDefinition.QML_KeyEvent_E_Sample_Navigation
        WorkScreenData.workTitleCenterRightKeyEvent = data.type === QMLTypeDefinition.Work_Title_Center_LeftRightLableValue
            ? QMLTypeDefinition.QML_KeyEvent_E_WeighingSequence_Shortcut
            : QMLTypeDefinition.QML_KeyEvent_E_IntermediateResult
        WorkScreenData.workTitleCenterKeyEvent = QMLTypeDefinition.QML_KeyEvent_E_Samples_Complete
        WorkScreenData.workTitleLeftLabel = "Samples completed (2/2)"
        WorkScreenData.workTitleLeftValue = "2 samples"
        WorkScreenData.workTitleRightValue = "\u03b4  = ---"
        WorkScreenData.workTitleCenterType = data.type
        open()
        mouseClick(part(data.item, part("titleBar").centerItem))
        compare(WorkTest.keys(), [data.key])
    }

    function test_aBlockedTitleItemSendsNothing() {
        WorkScreenData.workTitleCenterLeftKeyEvent = QMLTypeDefinition.QML_KeyEvent_E_Sample_Navigation
        WorkScreenData.workTitleCenterType = QMLTypeDefinition.Work_Title_Center_Item_With_Value
        WorkScreenData.workTitleCenterLeftCurrentState = QMLTypeDefinition.State_AN
        open()
        mouseClick(part("titleCenterLeft", part("titleBar").centerItem))
        compare(WorkTest.keys(), [])
    }

    function test_theIdentificationShowsLiterally() {
        WorkScreenData.workTitleCenterType = QMLTypeDefinition.Work_Title_Center_Item_ID_Value
        WorkScreenData.workTitleLeftLabel = "Sample ID"
        WorkScreenData.workTitleLeftValue = "<b>x</b>"
        open()
        const cell = part("titleCenterLeft", part("titleBar").centerItem)
        const texts = []
        for (let i = 0; i < cell.children.length; ++i) {
            const column = cell.children[i]
            for (let j = 0; j < column.children.length; ++j) {
                const t = column.children[j]
                if (t.text === "<b>x</b>") texts.push(t)
            }
        }
        compare(texts.length, 1)
        compare(texts[0].textFormat, Text.PlainText)
    }

    function test_beforeTheStartThePanelShowsTheWeightAlone() {
        open()
        verify(!part("valueColumns").visible)
        verify(part("weightValue").visible)
    }

    function test_theColumnsShowLabelsValuesHighlightsAndStep_data() {
        return [
            { tag: "initial weight to take", src: "qrc:///skins/value_panel_center_top_bw", step: 2,
              left: false, right: false },
            { tag: "initial weight taken", src: "qrc:///skins/value_panel_center_top_bw_l", step: 3,
              left: true, right: false },
            { tag: "final weight taken", src: "qrc:///skins/value_panel_center_top_bw_lr", step: 5,
              left: true, right: true }
        ]
    }

    function test_theColumnsShowLabelsValuesHighlightsAndStep(data) {
        WorkScreenData.backWeighingValuePanelState = 1
        WorkScreenData.backWeighingValuePanelLeftLabelText = "Initial weight"
        WorkScreenData.backWeighingValuePanelRightLabelText = "<i>Final weight</i>"
        WorkScreenData.backWeighingLeftValueList = [" ", " ", " ", "2", "0", ".", "0", "0", " ", "g"]
        WorkScreenData.backWeighingRightValueList = [" ", " ", " ", "-", "-", "-"]
        WorkScreenData.backWeighingValuePanelBackgroundSrc = data.src
        WorkScreenData.backWeighingDataCollectStep = data.step
        open()
        verify(part("valueColumns").visible)
        verify(!part("weightValue").visible, "the columns replace the weight")
        verify(!part("weightUnit").visible)
        compare(part("leftLabel").text, "Initial weight")
        compare(part("rightLabel").text, "<i>Final weight</i>")
        compare(part("rightLabel").textFormat, Text.PlainText)
        compare(part("leftValue").text, "20.00 g")
        compare(part("rightValue").text, "---")
        compare(part("leftColumn").modelData.highlighted, data.left)
        compare(part("rightColumn").modelData.highlighted, data.right)
        for (let i = 1; i <= 5; ++i)
            compare(Qt.colorEqual(part("collectStep" + i).color, "#1e88e5"), i <= data.step, "step " + i)
    }

    // The columns' texts carry their units: each shows as it comes, a weight stored in
    // another unit than the live one with its own, a dash and an empty column alike, on both
    // columns and on the one of a tare container; a text longer than ten cells fits its
    // column.
    function test_theColumnsShowTheirWeightsWithTheirOwnUnits_data() {
        return [
            { tag: "mg, two columns", unit: "mg", left: "123456.7 mg", right: "-12345.6 mg" },
            { tag: "stored in g and mg, live in ct", unit: "ct", left: "12.34 g", right: "-1234.5 mg" },
            { tag: "stored in g, live in ct", unit: "ct", left: "12.34 g", right: "61.7000 ct" },
            { tag: "final to come", unit: "ct", left: "1100.0000 ct", right: "---" },
            { tag: "one column: the tare container", unit: "mg", left: "", right: "220000.0 mg" },
            { tag: "the longest texts", unit: "ct", left: "D * 220000.0 mg", right: "* -219999.9 mg" }
        ]
    }

    function test_theColumnsShowTheirWeightsWithTheirOwnUnits(data) {
        const cells = text => Array(Math.max(0, 10 - text.length)).fill(" ").concat(text.split(""))
        WorkTest.showWeight("   20.00", data.unit)
        WorkScreenData.backWeighingValuePanelState = 1
        WorkScreenData.backWeighingLeftValueList = cells(data.left)
        WorkScreenData.backWeighingRightValueList = cells(data.right)
        open()
        compare(part("leftValue").text, data.left)
        compare(part("rightValue").text, data.right)
        for (const side of ["left", "right"]) {
            const value = part(side + "Value")
            verify(value.contentWidth <= value.width + 0.5, side + " value fits its column")
            verify(!value.truncated, side + " value is not cut")
        }
    }
}
