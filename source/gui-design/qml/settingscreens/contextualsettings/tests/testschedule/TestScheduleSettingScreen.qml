import QtQuick
import "../../../../regularscreen"
import "../../../../regularscreen/components"
import "../../../../regularscreen/picker"

// The routine-test schedule's Frequency (page 149) and Time (page 153) tabs: the list
// screen under a title bar of its own with the three tabs of the schedule, each tab a page
// of its own, and the start-time picker, shown while RegularScreenData.pickerVisible is set.
RegularScreenSimple {
    id: screen

    standardTitleBar: false

    TitleBar {
        id: tabTitleBar

        objectName: "tabTitleBar"
        width: parent.width
        tabCount: 3
        tabTexts: [qsTr("Frequency"), qsTr("Time"), qsTr("Notification")]
        tabIcons: ["qrc:///icons/date_tab", "qrc:///icons/time_tab", "qrc:///icons/notifications_tab"]
        tabBottomIcons: ["", "", RegularScreenData.titleBarActive ? RegularScreenData.tabItem3BottomIcon : ""]
        selectedTab: RegularScreenData.tabIndex
        active: RegularScreenData.titleBarActive
        topIcon: RegularScreenData.titleBarTopIcon
        topBottomIcon: RegularScreenData.titleBarTopBottomIcon
        topType: RegularScreenData.actionTopType
        onTabClicked: tab => RegularScreenData.tabItemClicked(tab)
        onTopKey: key => ScreenManager.onGlobalKeyPress(key)
    }

    TimePicker {
        objectName: "timePicker"
        x: (screen.width - 160 - width) / 2
        y: 170
        visible: RegularScreenData.pickerVisible
    }
}
