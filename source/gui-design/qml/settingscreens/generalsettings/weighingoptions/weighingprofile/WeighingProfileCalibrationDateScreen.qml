import QtQuick
import "../../../../regularscreen/components"
import "../../../../regularscreen/picker"

// The calibration dates of a weighing profile (pages 318 and 319): the "ID", "Date" and
// "Next date" tabs, the content title, the date picker, usable only while the
// certificate is on, and the action column, all drawn from RegularScreenData.
Rectangle {
    id: page

    // The presenter; null for a preloaded page and once its presenter is gone.
    property var context: null

    color: "white"

    TitleBar {
        id: titleBar

        objectName: "titleBar"
        width: parent.width
        tabCount: 3
        tabTexts: [RegularScreenData.tabItem1Text, RegularScreenData.tabItem2Text, RegularScreenData.tabItem3Text]
        tabIcons: [RegularScreenData.tabItem1Icon, RegularScreenData.tabItem2Icon, RegularScreenData.tabItem3Icon]
        tabBottomIcons: [RegularScreenData.tabItem1BottomIcon, RegularScreenData.tabItem2BottomIcon,
            RegularScreenData.tabItem3BottomIcon]
        selectedTab: RegularScreenData.tabIndex
        active: RegularScreenData.titleBarActive
        topIcon: RegularScreenData.titleBarTopIcon
        topBottomIcon: RegularScreenData.titleBarTopBottomIcon
        topType: RegularScreenData.actionTopType
        onTabClicked: tab => RegularScreenData.tabItemClicked(tab)
        onTopKey: key => ScreenManager.onGlobalKeyPress(key)
    }

    ContentTitle {
        id: contentTitle

        objectName: "contentTitle"
        y: titleBar.height
        width: actionBar.x
        type: RegularScreenData.contentTitleType
        mainText: RegularScreenData.contentTitleMainText
        control1: RegularScreenData.contentTitleControl1Type
        isOn: RegularScreenData.contentOnOff
        onSwitched: isOn => RegularScreenData.contentTitleOnOffSwitch(isOn)
    }

    DatePicker {
        id: picker

        objectName: "datePicker"
        anchors.horizontalCenter: contentArea.horizontalCenter
        y: contentTitle.y + contentTitle.height + 40
        enabled: RegularScreenData.contentOnOff
        opacity: enabled ? 1.0 : 0.4
    }

    Item {
        id: contentArea

        width: actionBar.x
    }

    ActionBar {
        id: actionBar

        objectName: "actionBar"
        x: parent.width - width
        y: titleBar.height
        height: parent.height - y
        centerType: RegularScreenData.actionCenterType
        bottomType: RegularScreenData.actionBottomType
        bottomColor: RegularScreenData.actionBottomColorType
        saveActive: RegularScreenData.saveButtonActive
        onKey: key => ScreenManager.onGlobalKeyPress(key)
    }

    // No list to hand over: the presenter sets the page up at once.
    Component.onCompleted: {
        if (page.parent === null || page.parent.objectName !== "preloadScreen")
            ScreenManager.onQmlCompleted(null)
    }
}
