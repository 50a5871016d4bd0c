import QtQuick
import "../../regularscreen/components"

// The frame of the software update pages 382, 384, 385 and 387: the list screens' title
// bar, content title and action column, all drawn from RegularScreenData, around the
// page's own content.
Rectangle {
    id: page

    // The presenter; null for a preloaded page and once its presenter is gone.
    property var context: null
    default property alias content: area.data
    readonly property real contentWidth: area.width

    color: "white"

    TitleBar {
        id: titleBar

        objectName: "titleBar"
        width: parent.width
        tabCount: 0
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
        mainText: RegularScreenData.contentTitleMainText
    }

    Flickable {
        id: flick

        y: contentTitle.y + contentTitle.height
        width: actionBar.x
        height: parent.height - y
        clip: true
        contentHeight: area.childrenRect.height + 24

        Item {
            id: area

            objectName: "contentArea"
            width: flick.width
        }
    }

    ActionBar {
        id: actionBar

        objectName: "actionBar"
        x: parent.width - width
        y: titleBar.height
        height: parent.height - y
        centerType: RegularScreenData.actionCenterType
        pageNumber: RegularScreenData.actionBarCenterTopNumber
        pageTotal: RegularScreenData.actionBarCenterTopTotalNum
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
