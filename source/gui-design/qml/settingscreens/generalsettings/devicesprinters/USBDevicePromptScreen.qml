import QtQuick
import "../../../regularscreen/components"

// The USB device prompt of the add-device flow: the title bar with the add icon, the
// content title, the plug picture with the request to connect the device, and the
// action column. The presenter moves on when the business layer reports the device.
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
        topIcon: "qrc:///icons/plus_header_dark"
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
    }

    Item {
        id: promptArea

        y: contentTitle.y + contentTitle.height
        width: actionBar.x
        height: parent.height - y

        Image {
            id: plugImage

            objectName: "plugImage"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.verticalCenter
            width: 96
            height: 96
            sourceSize.width: 96
            sourceSize.height: 96
            source: "qrc:///icons/connection_large_header_bright"
        }

        Text {
            objectName: "promptText"
            anchors.top: plugImage.bottom
            anchors.topMargin: 24
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 48
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            font.pixelSize: 24
            color: "#001366"
            text: qsTr("Please connect the device via USB.")
        }
    }

    ActionBar {
        id: actionBar

        objectName: "actionBar"
        x: parent.width - width
        y: titleBar.height
        height: parent.height - y
        centerType: RegularScreenData.actionCenterType
        oneIcon: RegularScreenData.ActionBarOneCenterIconSource
        oneState: RegularScreenData.ActionBarOneCenterIconState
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
