import QtQuick
import "../../../regularscreen/components"

// The frame of a quick-settings slider screen: title bar, content title (with the on/off
// switch where the presenter asks for one), the slider and the action column, drawn
// from RegularScreenData; keys go through the screen manager.
Rectangle {
    id: page

    // The presenter; null for a preloaded page and once its presenter is gone.
    property var context: null
    property alias slider: slider
    // The data objects; the program's unless a test gives others.
    property var quick: QuickSettingsData
    property var device: DeviceUtility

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

    QuickSettingSlider {
        id: slider

        objectName: "slider"
        x: 32
        y: contentTitle.y + contentTitle.height + 60
        width: actionBar.x - 64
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
