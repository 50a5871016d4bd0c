import QtQuick
import VukoGeneral 1.0
import "../../../regularscreen"
import "../../../regularscreen/components"
import "../../../regularscreen/components/listitems"

// Page 172, the general settings top level. One of three title bars shows: without
// communication no tabs; with it four tabs for a user with the general-settings right
// and two (Balance, Devices / Printers) for one without. The Balance rows are this
// page's own, shown by the rights the presenter published, each sending its fixed item
// index; every other tab is built by the presenter into the list. The action column
// follows the second action-bar set of RegularScreenData.
RegularScreenSimple {
    id: page

    readonly property bool communication: QuickSettingsData.generalCommunicationIsActive
    readonly property bool generalRight: User_DataHandler.hasUsermanagementGeneralAcessRight
    readonly property bool userManagementRight: User_DataHandler.hasUsermanagementUserManagementAcessRight
    readonly property bool qualityRight: User_DataHandler.hasQualityManagementAccess
    readonly property bool balanceTab: RegularScreenData.tableIndex === QMLTypeDefinition.QML_KeyEvent_E_Regular_Tab1
    readonly property string headerIcon: "qrc:///icons/settings_header_dark"

    standardTitleBar: false
    standardActionBar: false

    Binding {
        target: page.listArea
        property: "visible"
        value: !page.balanceTab
    }

    TitleBar {
        objectName: "titleBarNoTabs"
        width: parent.width
        visible: !page.communication
        tabCount: 0
        topIcon: page.headerIcon
        topType: RegularScreenData.actionTopType
        onTopKey: key => ScreenManager.onGlobalKeyPress(key)
    }

    TitleBar {
        objectName: "titleBarFourTabs"
        width: parent.width
        visible: page.communication && page.generalRight
        tabCount: 4
        tabTexts: [qsTr("Balance"), qsTr("Interfaces"), qsTr("Devices /\nPrinters"), qsTr("Services")]
        tabIcons: ["qrc:///icons/settings_balance_tab", "qrc:///icons/settings_interfaces_tab",
            "qrc:///icons/settings_devices_tab", "qrc:///icons/settings_services_non_Vosh_tab"]
        selectedTab: RegularScreenData.tableIndex
        topIcon: page.headerIcon
        topType: RegularScreenData.actionTopType
        onTabClicked: tab => RegularScreenData.tabItemClicked(tab)
        onTopKey: key => ScreenManager.onGlobalKeyPress(key)
    }

    TitleBar {
        objectName: "titleBarTwoTabs"
        width: parent.width
        visible: page.communication && !page.generalRight
        tabCount: 2
        tabTexts: [qsTr("Balance"), qsTr("Devices /\nPrinters")]
        tabIcons: ["qrc:///icons/settings_balance_tab", "qrc:///icons/settings_devices_tab"]
        selectedTab: RegularScreenData.tableIndex
        topIcon: page.headerIcon
        topType: RegularScreenData.actionTopType
        onTabClicked: tab => RegularScreenData.tabItemClicked(tab)
        onTopKey: key => ScreenManager.onGlobalKeyPress(key)
    }

    Flickable {
        objectName: "balanceList"
        x: page.listArea.x
        y: page.listArea.y
        width: page.listArea.width
        height: page.listArea.height
        visible: page.balanceTab
        contentHeight: balanceRows.height
        clip: true

        Column {
            id: balanceRows

            width: parent.width

            LeftIconLabelRightIconItemNew {
                objectName: "balanceRow0"
                width: parent.width
                itemIndex: 0
                visible: page.qualityRight
                leftIconSource: "qrc:///icons/settings_quality_header"
                labelText: qsTr("Weighing / Quality")
                rightIconSource: "qrc:///icons/drill_down_header"
            }

            LeftIconLabelRightIconItemNew {
                objectName: "balanceRow1"
                width: parent.width
                itemIndex: 1
                visible: RegularScreenData.tabItemNumber === 4 && page.generalRight
                leftIconSource: "qrc:///icons/settings_publishing_header"
                labelText: qsTr("Publishing")
                rightIconSource: "qrc:///icons/drill_down_header"
            }

            LeftIconLabelRightIconItemNew {
                objectName: "balanceRow2"
                width: parent.width
                itemIndex: 2
                visible: page.generalRight
                leftIconSource: "qrc:///icons/language_time_header"
                labelText: qsTr("Date / Time / Language")
                rightIconSource: "qrc:///icons/drill_down_header"
            }

            LeftIconLabelRightIconItemNew {
                objectName: "balanceRow3"
                width: parent.width
                itemIndex: 3
                leftIconSource: "qrc:///icons/brightness_sound_header"
                labelText: page.generalRight ? qsTr("Screen / Glimbar / Sound") : qsTr("Screen / Sound")
                rightIconSource: "qrc:///icons/drill_down_header"
            }

            LeftIconLabelRightIconItemNew {
                objectName: "balanceRow4"
                width: parent.width
                itemIndex: 4
                visible: page.generalRight || page.userManagementRight
                leftIconSource: "qrc:///icons/settings_general_header"
                labelText: qsTr("General")
                rightIconSource: "qrc:///icons/drill_down_header"
            }
        }
    }

    ActionBar {
        objectName: "secondActionBar"
        x: parent.width - width
        y: 64
        height: parent.height - y
        centerType: RegularScreenData.actionCenterType2
        oneIcon: RegularScreenData.ActionBarOneCenterIconSource2
        oneState: RegularScreenData.ActionBarOneCenterIconState2
        twoIcon1: RegularScreenData.ActionBarTwoCenter21IconSource2
        twoState1: RegularScreenData.ActionBarTwoCenter21IconState2
        twoIcon2: RegularScreenData.ActionBarTwoCenter22IconSource2
        twoState2: RegularScreenData.ActionBarTwoCenter22IconState2
        bottomType: RegularScreenData.actionBottomType
        bottomColor: RegularScreenData.actionBottomColorType
        saveActive: RegularScreenData.saveButtonActive
        onKey: key => ScreenManager.onGlobalKeyPress(key)
    }
}
