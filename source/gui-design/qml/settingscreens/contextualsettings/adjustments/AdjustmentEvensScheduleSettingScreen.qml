import QtQuick
import "../../../regularscreen"
import "../../../regularscreen/components"

// The start events and schedule of the automatic adjustment (page 163): a list screen
// with a title bar of its own, with the two tabs "Start events" and "Schedule" while
// the schedule may be set (tabItemNumber 2), without tabs otherwise.
RegularScreenSimple {
    id: screen

    standardTitleBar: false

    TitleBar {
        id: tabTitleBar

        objectName: "tabTitleBar"
        width: parent.width
        visible: RegularScreenData.tabItemNumber === 2
        tabCount: 2
        tabTextLines: 2
        tabTexts: [qsTr("Start events"), qsTr("Schedule")]
        tabIcons: [AdjustmentTestSettingData.adjustmentEventsIcon, AdjustmentTestSettingData.adjustmentSheduleIcon]
        tabBottomIcons: ["", RegularScreenData.tabItem2BottomIcon]
        selectedTab: RegularScreenData.tabIndex
        topIcon: RegularScreenData.titleBarTopIcon
        topBottomIcon: RegularScreenData.titleBarTopBottomIcon
        topType: RegularScreenData.actionTopType
        onTabClicked: tab => RegularScreenData.tabItemClicked(tab)
        onTopKey: key => ScreenManager.onGlobalKeyPress(key)
    }

    TitleBar {
        id: plainTitleBar

        objectName: "plainTitleBar"
        width: parent.width
        visible: RegularScreenData.tabItemNumber === 0
        tabCount: 0
        topIcon: RegularScreenData.titleBarTopIcon
        topBottomIcon: RegularScreenData.titleBarTopBottomIcon
        topType: RegularScreenData.actionTopType
        onTopKey: key => ScreenManager.onGlobalKeyPress(key)
    }
}
