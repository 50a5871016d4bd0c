import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The Bluetooth search page (192) with a presenter that records the keys the screen
// manager hands it: the busy image turns, the back icon and the X send their keys, the
// greyed new-search icon sends none.
TestCase {
    id: testCase

    property var page: null

    name: "BluetoothSearchingScreen"
    when: windowShown

    Window {
        id: stage

        width: 800
        height: 480
        visible: true
    }

    function part(name) {
        const found = findChild(page, name)
        verify(found !== null, name)
        return found
    }

    function init() {
        WorkTest.usePage(192)
        RegularScreenData.contentTitleType = QMLTypeDefinition.QML_ContentTitleType_E_Normal
        RegularScreenData.contentTitleMainText = "Bluetooth device"
        RegularScreenData.actionTopType = QMLTypeDefinition.QML_ActionBarTop_E_BlueXButton
        RegularScreenData.actionCenterType = QMLTypeDefinition.QML_ActionBarCenter_E_TwoIconCenter
        RegularScreenData.ActionBarTwoCenter21IconSource = "qrc:///icons/update_action_center_21"
        RegularScreenData.ActionBarTwoCenter21IconState = QMLTypeDefinition.State_IN
        RegularScreenData.ActionBarTwoCenter22IconSource = "qrc:///icons/back_action_center_22"
        RegularScreenData.ActionBarTwoCenter22IconState = QMLTypeDefinition.State_AE
        RegularScreenData.actionBottomType = QMLTypeDefinition.QML_ActionBarBottom_E_GreenNext
        RegularScreenData.actionBottomColorType = QMLTypeDefinition.QML_ActionBarBottomColor_E_GreenButton
        RegularScreenData.saveButtonActive = false
        const component = Qt.createComponent(
            "qrc:/settingscreens/generalsettings/devicesprinters/BluetoothSearchingDevicesIndicatorScreen.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { width: 800, height: 480 })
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

    function test_theBackIconAndTheXSendTheirKeysAndTheGreyedSearchNone() {
        verify(page.turning)
        mouseClick(part("centerButton1"))
        compare(WorkTest.keys(), [], "no new search while one runs")
        mouseClick(part("centerButton2"))
        mouseClick(part("topButton"))
        compare(WorkTest.keys(), [QMLTypeDefinition.QML_KeyEvent_E_ActionBarCenter22,
                                  QMLTypeDefinition.QML_KeyEvent_E_Regular_Cancel])
    }
}
