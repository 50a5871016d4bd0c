import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The login page over a stub presenter: the tiles (a name with a space on two lines,
// taps only while K mode is on, another user's tile clears the typed password), the
// buttons off while a login runs, the wait after failed attempts, user names as plain
// text, and the keys of the rows.
TestCase {
    id: testCase

    property var page: null

    name: "UserLoginScreen"
    when: windowShown

    Window {
        id: stage

        width: 800
        height: 480
        visible: true
    }

    QtObject {
        id: stub

        property int updates: 0

        function updateUserLoginButtonState() {
            stub.updates += 1
        }
    }

    function part(name, from) {
        const found = findChild(from === undefined ? page : from, name)
        verify(found !== null, name)
        return found
    }

    function lines(tile) {
        const found = []
        for (let i = 0; i < tile.children.length; ++i) {
            const column = tile.children[i]
            for (let j = 0; j < column.children.length; ++j) {
                if (column.children[j].objectName === "tileLine")
                    found.push(column.children[j].text)
            }
        }
        return found
    }

    function init() {
        WorkTest.usePage(219)
        RegularScreenData.isKmodeEnable = true
        User_DataHandler.set_userList(["Administrator", "  Anna  Maria ", "<b>x</b>"])
        User_DataHandler.set_userName("")
        User_DataHandler.clearTypedPassword()
        User_DataHandler.set_selectedUserIndex(-1)
        User_DataHandler.set_userLoginButtonClicked(false)
        User_DataHandler.set_userLoginButtonState(false)
        User_DataHandler.set_loginWaitSeconds(0)
        const component = Qt.createComponent("qrc:/settingscreens/usermanagerment/UserLoginScreen.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { width: 800, height: 480, context: stub })
        verify(page !== null)
        waitForRendering(page)
        WorkTest.clearKeys()
        stub.updates = 0
    }

    function cleanup() {
        page.destroy()
        page = null
        RegularScreenData.isKmodeEnable = true
        User_DataHandler.set_userName("")
        User_DataHandler.clearTypedPassword()
        User_DataHandler.set_loginWaitSeconds(0)
    }

    function test_aNameWithASpaceShowsOnTwoLines() {
        compare(lines(part("tile0")), ["Administrator"])
        compare(lines(part("tile1")), ["Anna", " Maria"])
    }

    function test_aNameIsPlainText() {
        compare(lines(part("tile2")), ["<b>x</b>"])
        User_DataHandler.set_userName("<i>y</i>")
        const value = part("value", part("userNameRow"))
        compare(value.text, "<i>y</i>")
        compare(value.textFormat, Text.PlainText)
    }

    function test_aTapTakesTheTileOnlyInKMode() {
        RegularScreenData.isKmodeEnable = false
        mouseClick(part("tile0"))
        compare(User_DataHandler.userName, "")
        compare(User_DataHandler.selectedUserIndex, -1)
        RegularScreenData.isKmodeEnable = true
        mouseClick(part("tile0"))
        compare(User_DataHandler.userName, "Administrator")
        compare(User_DataHandler.selectedUserIndex, 0)
        verify(stub.updates > 0)
    }

    function test_anotherTileClearsTheTypedPasswordTheSameKeepsIt() {
        mouseClick(part("tile0"))
        User_DataHandler.set_passWord("\u2022\u2022")
        mouseClick(part("tile0"))
        compare(User_DataHandler.passWord, "\u2022\u2022")
        mouseClick(part("tile1"))
        compare(User_DataHandler.passWord, "")
        compare(User_DataHandler.userName, "  Anna  Maria ")
    }

    function test_theButtonsAreOffWhileALoginRuns() {
        User_DataHandler.set_userLoginButtonState(true)
        User_DataHandler.set_userLoginButtonClicked(true)
        mouseClick(part("loginButton"))
        mouseClick(part("moreButton"))
        compare(WorkTest.keys(), [])
        User_DataHandler.set_userLoginButtonClicked(false)
        mouseClick(part("loginButton"))
        mouseClick(part("moreButton"))
        compare(WorkTest.keys(), [QMLTypeDefinition.QML_KeyEvent_E_UserLoginLogin,
                                  QMLTypeDefinition.QML_KeyEvent_E_UserLoginMore])
    }

    function test_loginFollowsTheButtonState() {
        mouseClick(part("loginButton"))
        compare(WorkTest.keys(), [])
    }

    function test_theRowsSendTheirKeys() {
        mouseClick(part("userNameRow"))
        mouseClick(part("passwordRow"))
        compare(WorkTest.keys(), [QMLTypeDefinition.QML_KeyEvent_E_UserLoginUserName,
                                  QMLTypeDefinition.QML_KeyEvent_E_UserLoginPassword])
    }

    function test_theWaitShowsAndHoldsLoginBack() {
        User_DataHandler.set_userLoginButtonState(true)
        const wait = part("loginWait")
        verify(!wait.visible)
        User_DataHandler.set_loginWaitSeconds(4)
        verify(wait.visible)
        compare(wait.text, "Next login possible in 4 s")
        mouseClick(part("loginButton"))
        mouseClick(part("moreButton"))
        compare(WorkTest.keys(), [QMLTypeDefinition.QML_KeyEvent_E_UserLoginMore])
        User_DataHandler.set_loginWaitSeconds(0)
        verify(!wait.visible)
        mouseClick(part("loginButton"))
        compare(WorkTest.keys(), [QMLTypeDefinition.QML_KeyEvent_E_UserLoginMore,
                                  QMLTypeDefinition.QML_KeyEvent_E_UserLoginLogin])
    }
}
