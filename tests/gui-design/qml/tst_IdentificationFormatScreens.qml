import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The description page (85) draws a label that came from the host or an import as it is:
// its title is the label itself and the label row shows it, both as plain text.
TestCase {
    id: testCase

    property var page: null

    name: "IdentificationFormatScreens"
    when: windowShown

    Window {
        id: stage

        width: 800
        height: 480
        visible: true
    }

    function findTexts(item, text, found) {
        if (item.text !== undefined && item.text === text)
            found.push(item)
        for (let i = 0; i < item.children.length; ++i)
            findTexts(item.children[i], text, found)
        return found
    }

    function cleanup() {
        if (page !== null)
            page.destroy()
        page = null
        RegularScreenData.contentTitleMainText = ""
    }

    function test_aMarkupLabelShowsLiterallyInTheTitleAndTheList() {
        WorkTest.usePage(85)
        RegularScreenData.contentTitleType = QMLTypeDefinition.QML_ContentTitleType_E_WithOneControl
        RegularScreenData.contentTitleMainText = "<b>x</b>"
        const component = Qt.createComponent("qrc:/regularscreen/RegularScreenSimple.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { width: 800, height: 480 })
        verify(page !== null)
        const list = findChild(page, "listContainer")
        verify(list !== null)
        list.createLabelValueNewItem(1, "Label", "<b>x</b>", QMLTypeDefinition.State_AE)
        waitForRendering(page)
        const title = findTexts(findChild(page, "contentTitle"), "<b>x</b>", [])
        compare(title.length, 1, "the title shows the label")
        compare(title[0].textFormat, Text.PlainText)
        const shown = findTexts(list, "<b>x</b>", [])
        compare(shown.length, 1, "the label row shows it")
        compare(shown[0].textFormat, Text.PlainText)
    }
}
