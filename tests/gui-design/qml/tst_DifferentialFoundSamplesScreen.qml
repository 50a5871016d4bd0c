import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The found differential weighing samples (pages 526 and 544) on the simple list page:
// the search text in the content title and the sample names of the rows are plain text,
// whatever markup the operator typed or the barcode carried.
TestCase {
    id: testCase

    property var page: null

    name: "DifferentialFoundSamplesScreen"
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
        WorkTest.usePage(526)
        RegularScreenData.tabItemNumber = 1
        const component = Qt.createComponent("qrc:/regularscreen/RegularScreenSimple.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { "width": 800, "height": 480 })
        verify(page !== null)
        waitForRendering(page)
    }

    function cleanup() {
        page.destroy()
        page = null
        RegularScreenData.contentTitleMainText = ""
        RegularScreenData.contentTitleSubText = ""
    }

    function test_theSearchTextAndTheNamesShowAsTyped() {
        RegularScreenData.contentTitleType = QMLTypeDefinition.QML_ContentTitleType_E_WithSublineLeft
        RegularScreenData.contentTitleMainText = "Search for: \"<b>x</b>\""
        RegularScreenData.contentTitleSubText = "Found in: 1 sample number"
        waitForRendering(page)
        const title = part("mainText", part("contentTitle"))
        compare(title.text, "Search for: \"<b>x</b>\"")
        compare(title.textFormat, Text.PlainText)
        const row = part("listContainer").createResultWithTagMainSublineRightIconControlItem(0, "", "7", "G",
            ["<b>x</b>", "δ = -0.50 g"], ["Final weight", "9.50 g"], false, "", 0, 0)
        verify(row !== null)
        waitForRendering(page)
        compare(part("secondaryText", row).text, "<b>x</b>   δ = -0.50 g")
        compare(part("secondaryText", row).textFormat, Text.PlainText)
    }
}
