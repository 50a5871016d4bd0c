import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The USB device prompt of the add-device flow over a stub presenter: the add icon in
// the title bar, the plug picture with the request as plain text, the content title
// from RegularScreenData, and the action column whose back icon and blue X reach the
// presenter through the screen manager while the save button stays off.
TestCase {
    id: testCase

    property var page: null

    name: "USBDevicePromptScreen"
    when: windowShown

    Window {
        id: stage

        width: 800
        height: 480
        visible: true
    }

    QtObject {
        id: stubPresenter
    }

    function part(name) {
        const found = findChild(page, name)
        verify(found !== null, name)
        return found
    }

    function init() {
        WorkTest.usePage(184)
        RegularScreenData.contentTitleType = QMLTypeDefinition.QML_ContentTitleType_E_Normal
        RegularScreenData.contentTitleMainText = "USB Device"
        RegularScreenData.actionTopType = QMLTypeDefinition.QML_ActionBarTop_E_BlueXButton
        RegularScreenData.actionCenterType = QMLTypeDefinition.QML_ActionBarCenter_E_OneIconCenter
        RegularScreenData.ActionBarOneCenterIconSource = "qrc:///icons/back_action_center_1"
        RegularScreenData.ActionBarOneCenterIconState = QMLTypeDefinition.State_AE
        RegularScreenData.actionBottomType = QMLTypeDefinition.QML_ActionBarBottom_E_GreenConfirm
        RegularScreenData.actionBottomColorType = QMLTypeDefinition.QML_ActionBarBottomColor_E_GreenButton
        RegularScreenData.saveButtonActive = false
        const component = Qt.createComponent("qrc:/settingscreens/generalsettings/devicesprinters/USBDevicePromptScreen.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { width: 800, height: 480, context: stubPresenter })
        verify(page !== null)
        waitForRendering(page)
        WorkTest.clearKeys()
    }

    function cleanup() {
        page.destroy()
        page = null
        RegularScreenData.contentTitleMainText = ""
        RegularScreenData.actionCenterType = QMLTypeDefinition.QML_ActionBarCenter_E_NoneIconCenter
    }

    function test_thePromptShowsThePlugAndThePlainRequest() {
        compare(part("titleIcon").source, "qrc:///icons/plus_header_dark")
        const plug = part("plugImage")
        compare(plug.status, Image.Ready, "the plug is in the resources")
        const text = part("promptText")
        compare(text.text, "Please connect the device via USB.")
        compare(text.textFormat, Text.PlainText)
        verify(text.y > plug.y, "under the picture")
        compare(part("contentTitle").mainText, "USB Device")
        RegularScreenData.contentTitleMainText = "<b>x</b>"
        compare(part("contentTitle").mainText, "<b>x</b>")
    }

    function test_theBackIconAndTheXReachThePresenterAndSaveStaysOff() {
        mouseClick(part("centerButton1"))
        mouseClick(part("topButton"))
        mouseClick(part("bottomButton"))
        compare(WorkTest.keys(), [QMLTypeDefinition.QML_KeyEvent_E_ActionBarCenter1,
                                  QMLTypeDefinition.QML_KeyEvent_E_Regular_Cancel])
        RegularScreenData.saveButtonActive = true
        mouseClick(part("bottomButton"))
        compare(WorkTest.keys(), [QMLTypeDefinition.QML_KeyEvent_E_ActionBarCenter1,
                                  QMLTypeDefinition.QML_KeyEvent_E_Regular_Cancel,
                                  QMLTypeDefinition.QML_KeyEvent_E_Regular_Confirm])
    }
}
