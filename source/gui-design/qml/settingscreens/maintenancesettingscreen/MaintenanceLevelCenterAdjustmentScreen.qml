import QtQuick
import "../../regularscreen/components"

// Page 407: what the level-centre adjustment does, with Back and Start, from
// RegularScreenData and MaintenanceData.
Rectangle {
    id: page

    // The presenter; null for a preloaded page and once its presenter is gone.
    property var context: null

    color: "white"

    TitleBar {
        id: titleBar

        objectName: "titleBar"
        width: parent.width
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
        subText: RegularScreenData.contentTitleSubText
    }

    Flickable {
        objectName: "content"
        x: 24
        y: contentTitle.y + contentTitle.height + 16
        width: actionBar.x - 48
        height: parent.height - y - 16
        clip: true
        contentHeight: info.height

        Text {
            id: info

            objectName: "info"
            width: parent.width
            wrapMode: Text.WordWrap
            font.pixelSize: 20
            color: "#1c2733"
            // Our own translated texts, with line breaks between the sentences.
            textFormat: Text.StyledText
            text: MaintenanceData.levelCenterAdjustmentInfo
        }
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

    Component.onCompleted: {
        if (page.parent === null || page.parent.objectName !== "preloadScreen")
            ScreenManager.onQmlCompleted()
    }
}
