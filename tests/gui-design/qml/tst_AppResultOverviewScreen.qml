import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The result overview page with a presenter that only records keys: its tab bar by the
// number of tabs, the identifications view in place of the list, the prompt icon rule of
// that view, and user data (sample names, identification labels and values) as plain
// text.
TestCase {
    id: testCase

    property var page: null

    name: "AppResultOverviewScreen"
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
        WorkTest.usePage(99)
        RegularScreenData.tabItemNumber = 1
        RegularScreenData.tabIndex = QMLTypeDefinition.QML_KeyEvent_E_Regular_Tab1
        ContextSettingData.idsResultTab = false
        const component = Qt.createComponent("qrc:/resultscreens/applicationresultscreens/AppResultOverviewScreen.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { "width": 800, "height": 480 })
        verify(page !== null)
        waitForRendering(page)
    }

    function cleanup() {
        page.destroy()
        page = null
        ContextSettingData.idsResultTab = false
    }

    function test_tabBarByTheNumberOfTabs_data() {
        return [
            { tag: "samples only", tabs: 1, shown: 0 },
            { tag: "samples and one more", tabs: 2, shown: 2 },
            { tag: "samples, statistics and IDs", tabs: 3, shown: 3 },
        ]
    }

    function test_tabBarByTheNumberOfTabs(data) {
        RegularScreenData.tabItemNumber = data.tabs
        waitForRendering(page)
        for (let tab = 1; tab <= 3; ++tab) {
            const found = findChild(part("titleBar"), "tab" + tab)
            compare(found !== null && found.visible, tab <= data.shown, "tab " + tab)
        }
    }

    function test_identificationsViewReplacesTheList() {
        const ids = part("idsView")
        verify(!ids.visible)
        verify(part("listContainer").visible)
        ContextSettingData.idsResultTab = true
        verify(ids.visible)
        verify(!part("listContainer").visible)
    }

    // app, series on, sample type, prompt flag, measuring, series prompted, list empty
    function test_promptIconRule_data() {
        return [
            { tag: "no prompt flag", args: [0, true, true, false, false, false, true], shown: false },
            { tag: "series on, sample type", args: [0, true, true, true, false, false, false], shown: true },
            { tag: "series on, series type, results", args: [0, true, false, true, false, false, false], shown: false },
            { tag: "series on, series type, no results", args: [0, true, false, true, false, false, true], shown: true },
            { tag: "series off, series type", args: [0, false, false, true, false, false, false], shown: true },
            { tag: "back weighing, sample type measuring", args: [26, true, true, true, true, false, true], shown: false },
            { tag: "back weighing, sample type", args: [26, true, true, true, false, false, false], shown: true },
            { tag: "back weighing, series prompted and measuring", args: [26, true, false, true, true, true, true],
              shown: false },
            { tag: "back weighing, series type, no results", args: [26, true, false, true, false, true, true],
              shown: true },
            { tag: "back weighing, series off", args: [26, false, false, true, true, true, false], shown: true },
            { tag: "differential, sample type measuring", args: [9, true, true, true, true, false, false],
              shown: false },
            { tag: "differential, series type not prompted", args: [9, true, false, true, false, false, false],
              shown: true },
            { tag: "differential, series type prompted", args: [9, true, false, true, false, true, true],
              shown: false },
        ]
    }

    function test_promptIconRule(data) {
        const a = data.args
        compare(part("idsView").promptShown(a[0], a[1], a[2], a[3], a[4], a[5], a[6]), data.shown)
    }

    function test_userDataShowsAsPlainText() {
        ContextSettingData.sampleIdisActive = true
        ContextSettingData.sampleIdIsAutoIncrease = false
        ContextSettingData.sampleIdValue = "<b>x</b>"
        ContextSettingData.taskID1isActive = true
        ContextSettingData.taskID1IsSample = true
        ContextSettingData.taskID1Label = "<i>L</i>"
        ContextSettingData.taskID1Value = ""
        ContextSettingData.idsResultTab = true
        waitForRendering(page)
        const sample = part("idRow0")
        compare(part("value", sample).text, "<b>x</b>")
        compare(part("value", sample).textFormat, Text.PlainText)
        const task = part("idRow1")
        compare(part("label", task).text, "<i>L</i>")
        compare(part("label", task).textFormat, Text.PlainText)
        compare(part("value", task).text, "Not defined")
        ContextSettingData.idsResultTab = false
        // A sample row of the list: its name as the sample gave it.
        const row = part("listContainer").createResultWithIDValueNewItem(0, "", "1", "<b>x</b>", "1.00 g", "", 0)
        verify(row !== null)
        waitForRendering(page)
        compare(part("secondaryText", row).text, "<b>x</b>")
        compare(part("secondaryText", row).textFormat, Text.PlainText)
        ContextSettingData.sampleIdisActive = false
        ContextSettingData.taskID1isActive = false
    }
}
