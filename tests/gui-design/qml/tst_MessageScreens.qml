import QtQuick
import QtTest
import VukoGeneral 1.0

// The message levels over a page, raised through the real message presenter.
TestCase {
    id: testCase

    property var root: null
    readonly property url page: Qt.resolvedUrl("TestPage.qml")

    function part(name) {
        const found = findChild(root.contentItem, name)
        verify(found !== null, name)
        return found
    }

    function initTestCase() {
        MessageTest.usePage(24)
    }

    function init() {
        const component = Qt.createComponent("qrc:/main.qml")
        verify(component.status === Component.Ready, component.errorString())
        root = component.createObject(null)
        verify(root !== null)
        NotifyScreenData.resetButtonClicked = false
    }

    function cleanup() {
        MessageTest.hideAll()
        NotifyScreenData.resetButtonClicked = false
        root.destroy()
        root = null
    }

    function test_aMiddleMessageCoversThePageUntilItGoes() {
        ScreenManager.showCurrentPage(page, null)
        const loader = part("pageLoader")
        const refreshes = MessageTest.refreshes()
        MessageTest.raiseUserMessage("Ann", QMLTypeDefinition.QML_MsgActionBarBottom_Confirm)
        const message = part("messageScreen")
        verify(message.visible)
        verify(!loader.visible)
        compare(findChild(message, "bottomLabel").text, "OK")
        compare(findChild(message, "titleText").text, "User")

        mouseClick(findChild(message, "bottomArea"))
        verify(!MessageTest.isVisible())
        verify(!message.visible)
        verify(loader.visible)
        compare(MessageTest.refreshes(), refreshes + 1)
    }

    function test_aResetUnderWayIgnoresTheResetButton() {
        MessageTest.raiseUserMessage("Ann", QMLTypeDefinition.QML_MsgActionBarBottom_BalanceReset)
        const message = part("messageScreen")
        compare(findChild(message, "bottomLabel").text, "Reset")
        NotifyScreenData.resetButtonClicked = true
        mouseClick(findChild(message, "bottomArea"))
        verify(MessageTest.isVisible())
        verify(message.visible)
        NotifyScreenData.resetButtonClicked = false
        mouseClick(findChild(message, "bottomArea"))
        verify(!MessageTest.isVisible())
    }

    function test_aUserNameWithMarkupShowsLiterally() {
        MessageTest.raiseUserMessage("<b>Ann</b>", QMLTypeDefinition.QML_MsgActionBarBottom_Confirm)
        const text = findChild(part("messageScreen"), "topText")
        compare(text.textFormat, Text.RichText)
        compare(text.text, "Logged in: &lt;b&gt;Ann&lt;/b&gt;")
        // Drawn as rich text the escaped name is as wide as the literal, which bold
        // markup would not be.
        const drawn = Qt.createQmlObject("import QtQuick; Text { textFormat: Text.RichText; font.pixelSize: 20 }",
                                         testCase)
        drawn.text = text.text
        const literal = Qt.createQmlObject("import QtQuick; Text { textFormat: Text.PlainText; font.pixelSize: 20 }",
                                           testCase)
        literal.text = "Logged in: <b>Ann</b>"
        compare(Math.round(drawn.contentWidth), Math.round(literal.contentWidth))
        drawn.destroy()
        literal.destroy()
    }

    function test_theTopButtonNamesItsPictureAndSendsItsKey() {
        MessageTest.raiseUserMessage("Ann", QMLTypeDefinition.QML_MsgActionBarBottom_Confirm)
        const button = findChild(part("messageScreen"), "topButton")
        NotifyScreenData.MessageScreenTitleType = QMLTypeDefinition.MessageScreenTitleType_BrightBlue
        compare(button.imageName, "cancel")
        NotifyScreenData.MessageScreenTitleType = QMLTypeDefinition.MessageScreenTitleType_DarkBlue
        compare(button.imageName, "cancel_message")
        mouseClick(button)
        verify(!MessageTest.isVisible())
    }

    function test_theTopButtonOnlySoundsWhileTheKeysAreHeld() {
        MessageTest.raiseUserMessage("Ann", QMLTypeDefinition.QML_MsgActionBarBottom_Confirm)
        const button = findChild(part("messageScreen"), "topButton")
        RegularScreenData.isKmodeEnable = false
        mouseClick(button)
        const held = MessageTest.isVisible()
        RegularScreenData.isKmodeEnable = true
        verify(held)
        mouseClick(button)
        verify(!MessageTest.isVisible())
    }

    function test_noAnswerButtonForNone() {
        MessageTest.raiseUserMessage("Ann", QMLTypeDefinition.QML_MsgActionBarBottom_None)
        verify(!findChild(part("messageScreen"), "bottomButton").visible)
    }

    function test_theLevelsStackBottomMiddleServiceTop() {
        const order = ["bottomMessageScreen", "messageScreen", "serviceInfoScreen", "topMessageScreen"]
        const items = root.contentItem.children
        let last = -1
        for (const name of order) {
            let at = -1
            for (let i = 0; i < items.length; ++i) {
                if (items[i].objectName === name)
                    at = i
            }
            verify(at > last, name)
            last = at
        }
    }
}
