import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The general settings top level over a stub presenter: one of its three title bars by
// communication and the general-settings right, the Balance rows by the rights with
// their fixed item indices, the other tabs' list, and the action column bound to the
// second action-bar set, whose keys reach the presenter through the screen manager.
TestCase {
    id: testCase

    property var page: null

    name: "GeneralSettingTopScreen"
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

    function rights(general, users, quality) {
        User_DataHandler.set_hasUsermanagementGeneralAcessRight(general)
        User_DataHandler.set_hasUsermanagementUserManagementAcessRight(users)
        User_DataHandler.set_hasQualityManagementAccess(quality)
    }

    function init() {
        WorkTest.usePage(172)
        RegularScreenData.tableIndex = QMLTypeDefinition.QML_KeyEvent_E_Regular_Tab1
        RegularScreenData.tabItemNumber = 4
        QuickSettingsData.set_generalCommunicationIsActive(true)
        rights(true, true, true)
        const component = Qt.createComponent("qrc:/settingscreens/generalsettings/toplevel/GeneralSettingTopScreen.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { width: 800, height: 480 })
        verify(page !== null)
        waitForRendering(page)
        WorkTest.clearKeys()
    }

    function cleanup() {
        page.destroy()
        page = null
    }

    function test_oneTitleBarShows_data() {
        return [
            { tag: "communication and general rights", communication: true, general: true, bar: "titleBarFourTabs" },
            { tag: "communication without general rights", communication: true, general: false,
              bar: "titleBarTwoTabs" },
            { tag: "no communication", communication: false, general: true, bar: "titleBarNoTabs" },
            { tag: "no communication, no rights", communication: false, general: false, bar: "titleBarNoTabs" }
        ]
    }

    function test_oneTitleBarShows(data) {
        QuickSettingsData.set_generalCommunicationIsActive(data.communication)
        rights(data.general, false, false)
        for (const bar of ["titleBarFourTabs", "titleBarTwoTabs", "titleBarNoTabs"])
            compare(part(bar).visible, bar === data.bar, bar)
        compare(part("titleBarFourTabs").tabCount, 4)
        compare(part("titleBarTwoTabs").tabCount, 2)
        compare(part("titleBarNoTabs").tabCount, 0)
    }

    function test_balanceRowsFollowTheRights_data() {
        return [
            { tag: "every right", general: true, users: true, quality: true, tabs: 4,
              shown: [true, true, true, true, true], screen: "Screen / Glimbar / Sound" },
            { tag: "without communication", general: true, users: false, quality: true, tabs: 0,
              shown: [true, false, true, true, true], screen: "Screen / Glimbar / Sound" },
            { tag: "no right", general: false, users: false, quality: false, tabs: 4,
              shown: [false, false, false, true, false], screen: "Screen / Sound" },
            { tag: "user management only", general: false, users: true, quality: false, tabs: 4,
              shown: [false, false, false, true, true], screen: "Screen / Sound" },
            { tag: "quality only", general: false, users: false, quality: true, tabs: 4,
              shown: [true, false, false, true, false], screen: "Screen / Sound" }
        ]
    }

    function test_balanceRowsFollowTheRights(data) {
        rights(data.general, data.users, data.quality)
        RegularScreenData.tabItemNumber = data.tabs
        for (let i = 0; i < 5; ++i) {
            const row = part("balanceRow" + i)
            compare(row.visible, data.shown[i], "row " + i)
            compare(row.itemIndex, i)  // a hidden row keeps the indices of the others
        }
        compare(part("balanceRow3").labelText, data.screen)
    }

    function test_theBalanceListShowsOnlyOnTheBalanceTab() {
        verify(part("balanceList").visible)
        verify(!part("listContainer").visible)
        RegularScreenData.tableIndex = QMLTypeDefinition.QML_KeyEvent_E_Regular_Tab3
        verify(!part("balanceList").visible)
        verify(part("listContainer").visible)
        compare(part("titleBarFourTabs").selectedTab, QMLTypeDefinition.QML_KeyEvent_E_Regular_Tab3)
    }

    function test_theActionColumnFollowsTheSecondSet() {
        RegularScreenData.actionCenterType = QMLTypeDefinition.QML_ActionBarCenter_E_NoneIconCenter
        RegularScreenData.actionCenterType2 = QMLTypeDefinition.QML_ActionBarCenter_E_PureTwoIconCenter
        RegularScreenData.ActionBarTwoCenter21IconState2 = QMLTypeDefinition.State_IN
        RegularScreenData.ActionBarTwoCenter22IconState2 = QMLTypeDefinition.State_AE
        RegularScreenData.ActionBarTwoCenter22IconSource2 = "qrc:///icons/plus_action_center_22"
        waitForRendering(page)
        const bar = part("secondActionBar")
        compare(bar.centerType, QMLTypeDefinition.QML_ActionBarCenter_E_PureTwoIconCenter)
        compare(bar.twoIcon2, "qrc:///icons/plus_action_center_22")
        mouseClick(part("centerButton1"))
        mouseClick(part("centerButton2"))
        compare(WorkTest.keys(), [QMLTypeDefinition.QML_KeyEvent_E_ActionBarCenter22])
        // The first set does not reach this page.
        RegularScreenData.actionCenterType2 = QMLTypeDefinition.QML_ActionBarCenter_E_NoneIconCenter
        RegularScreenData.actionCenterType = QMLTypeDefinition.QML_ActionBarCenter_E_PureOneIconCenter
        compare(bar.centerType, QMLTypeDefinition.QML_ActionBarCenter_E_NoneIconCenter)
    }
}
