import QtQuick
import "../regularscreen/components"

// The busy page of the settings that apply slowly: the list screens' title bar and
// content title, the action bar its presenter sets (often without buttons; a Cancel or
// an X goes to the presenter), the busy image turning once every two seconds until
// busyIndicatorStop, and the busy text under it.
Rectangle {
    id: page

    // The presenter; null for a preloaded page and once its presenter is gone.
    property var context: null
    // Whether the busy image turns.
    readonly property bool turning: busyAnimation.running
    // What the page says and whether it is still busy; the publishing page binds its own.
    property string busyText: RegularScreenData.busyIndicatorText
    property bool busy: !RegularScreenData.busyIndicatorStop
    property bool saveActive: false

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

    Item {
        id: busyArea

        y: contentTitle.y + contentTitle.height
        width: actionBar.x
        height: parent.height - y

        Image {
            id: busyImage

            objectName: "busyImage"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.verticalCenter
            width: 96
            height: 96
            sourceSize.width: 96
            sourceSize.height: 96
            source: "qrc:///icons/busy_indicator_large_01_header_bright"

            RotationAnimator on rotation {
                id: busyAnimation

                from: 0
                to: 360
                duration: 2000
                loops: Animation.Infinite
                running: page.busy
            }
        }

        Text {
            objectName: "busyText"
            anchors.top: busyImage.bottom
            anchors.topMargin: 24
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 48
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            font.pixelSize: 24
            color: "#001366"
            text: page.busyText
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
        saveActive: page.saveActive
        onKey: key => ScreenManager.onGlobalKeyPress(key)
    }

    Component.onCompleted: {
        if (page.parent === null || page.parent.objectName !== "preloadScreen")
            ScreenManager.onQmlCompleted()
    }
}
