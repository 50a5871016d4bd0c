import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The back-weighing page of a sample in progress with a presenter that only records
// keys: the list its presenter fills, and an identification value from the sample shown
// as the text it is, never as markup.
TestCase {
    id: testCase

    property var page: null

    name: "BackweighingIntermediateResultScreen"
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

    // The first Text below item whose text is text, or null.
    function textItem(item, text) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.text === text && child.textFormat !== undefined)
                return child
            const found = textItem(child, text)
            if (found !== null)
                return found
        }
        return null
    }

    function init() {
        WorkTest.usePage(452)
        RegularScreenData.tabItemNumber = 0
        const component = Qt.createComponent(
                    "qrc:/resultscreens/applicationresultscreens/BackweighingIntermediateResultScreen.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { "width": 800, "height": 480 })
        verify(page !== null)
        waitForRendering(page)
    }

    function cleanup() {
        page.destroy()
        page = null
    }

    function test_identificationValueShowsAsPlainText() {
        const list = part("listContainer")
        list.createContentPanelMultilineItem(1, ["Sample ID", "<b>x</b>"], QMLTypeDefinition.State_AN, true)
        waitForRendering(page)
        const value = textItem(list, "<b>x</b>")
        verify(value !== null, "the value as it is")
        compare(value.textFormat, Text.PlainText)
        verify(value.visible)
    }
}
