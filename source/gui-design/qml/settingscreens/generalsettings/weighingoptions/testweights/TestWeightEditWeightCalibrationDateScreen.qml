import QtQuick
import "../../../../regularscreen/components"
import "../../../../regularscreen/picker"

// The next calibration date of a test weight: title bar, content title (with the on/off
// switch while the weight has no actual weight), the date picker, usable only while
// the date is on, and the action column, all drawn from RegularScreenData.
Rectangle {
    id: page

    // The presenter; null for a preloaded page and once its presenter is gone.
    property var context: null

    color: "white"

    TitleBar {
        id: titleBar

        objectName: "titleBar"
        width: parent.width
        tabCount: 0
        active: RegularScreenData.titleBarActive
        topIcon: RegularScreenData.titleBarTopIcon
        topBottomIcon: RegularScreenData.titleBarTopBottomIcon
        topType: RegularScreenData.actionTopType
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
