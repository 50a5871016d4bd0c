import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The identification overview page with a presenter that only records keys: the rows
// by the identifications' flags, the counter's reset button, the prompt icon, and user
// data (labels and values) as plain text.
TestCase {
    id: testCase

    property var page: null

    name: "IDoverviewAreaSingleScreen"
    when: windowShown

    Window {
        id: stage

        width: 800
        height: 480
        visible: true
    }

    function part(name, from) {
        const found = findChild(from || page, name)
        verify(found !== null, name)
        return found
    }

    function init() {
        WorkTest.usePage(90)
        ContextSettingData.sampleIdisActive = false
        ContextSettingData.sampleIdIsAutoIncrease = false
        ContextSettingData.sampleIdIsInputPromty = false
        ContextSettingData.idOverviewResetButtonIsInactive = false
        ContextSettingData.sampleIdLabel = "Sample ID"
        ContextSettingData.sampleIdValue = ""
        ContextSettingData.taskID1isActive = false
        ContextSettingData.taskID1IsSample = true
        ContextSettingData.taskID1isAutoIncrement = false
        ContextSettingData.taskID1isInputPrompt = false
        ContextSettingData.taskID1Label = "Lot"
        ContextSettingData.taskID1Value = ""
        const component = Qt.createComponent(
                            "qrc:/resultscreens/applicationresultscreens/IDoverviewAreaSingleScreen.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { "width": 800, "height": 480 })
        verify(page !== null)
        waitForRendering(page)
    }

    function cleanup() {
        page.destroy()
        page = null
        ContextSettingData.sampleIdisActive = false
        ContextSettingData.taskID1isActive = false
    }

    function test_rowsByTheFlags_data() {
        return [
            { tag: "sample ID inactive", active: false, counter: false, counterRow: false, plainRow: false },
            { tag: "counting sample ID", active: true, counter: true, counterRow: true, plainRow: false },
            { tag: "sample ID without counter", active: true, counter: false, counterRow: false, plainRow: true },
        ]
    }

    function test_rowsByTheFlags(data) {
        ContextSettingData.sampleIdisActive = data.active
        ContextSettingData.sampleIdIsAutoIncrease = data.counter
        waitForRendering(page)
        compare(part("sampleCounterRow").visible, data.counterRow)
        compare(part("idRow0").visible, data.plainRow)
    }

    function test_theResetButtonFollowsItsFlag() {
        ContextSettingData.sampleIdisActive = true
        ContextSettingData.sampleIdIsAutoIncrease = true
        waitForRendering(page)
        const reset = part("resetButton", part("sampleCounterRow"))
        verify(reset.visible)
        compare(reset.opacity, 1)
        ContextSettingData.idOverviewResetButtonIsInactive = true
        waitForRendering(page)
        verify(reset.opacity < 1)
    }

    // A task ID of type series with an automatic value shows its value but opens nothing.
    function test_promptIconAndAutomaticSeriesTasks() {
        ContextSettingData.taskID1isActive = true
        ContextSettingData.taskID1isInputPrompt = true
        waitForRendering(page)
        const row = part("idRow1")
        verify(part("promptIcon", row).visible)
        verify(row.clickable)
        WorkScreenData.backWeighingDuringMeasurement = true
        waitForRendering(page)
        verify(!part("promptIcon", row).visible)
        WorkScreenData.backWeighingDuringMeasurement = false
        ContextSettingData.taskID1IsSample = false
        ContextSettingData.taskID1isAutoIncrement = true
        waitForRendering(page)
        verify(!row.clickable)
    }

    function test_userDataShowsAsPlainText() {
        ContextSettingData.sampleIdisActive = true
        ContextSettingData.sampleIdValue = "<b>x</b>"
        ContextSettingData.taskID1isActive = true
        ContextSettingData.taskID1Label = "<i>L</i>"
        waitForRendering(page)
        const sample = part("idRow0")
        compare(part("value", sample).text, "<b>x</b>")
        compare(part("value", sample).textFormat, Text.PlainText)
        const task = part("idRow1")
        compare(part("label", task).text, "<i>L</i>")
        compare(part("label", task).textFormat, Text.PlainText)
        compare(part("value", task).text, "Not defined")
    }
}
