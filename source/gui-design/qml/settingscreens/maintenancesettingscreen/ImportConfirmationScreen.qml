import QtQuick
import "../../regularscreen/components"

// The end of the settings import (380): the list screens' title bar and content
// title, a large confirmation mark with the two lines of the outcome, and the blue
// Confirm key, which restarts the balance.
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
        y: contentTitle.y + contentTitle.height
        width: actionBar.x
        height: parent.height - y

        Image {
            id: mark

            objectName: "confirmationMark"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.verticalCenter
            anchors.bottomMargin: 8
            width: 96
            height: 96
            sourceSize.width: 96
            sourceSize.height: 96
            source: "qrc:///icons/message_confirmation_header"
        }

        Column {
            anchors.top: mark.bottom
            anchors.topMargin: 16
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 48
            spacing: 8

            Text {
                objectName: "doneText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                font.pixelSize: 24
                color: "#001366"
                text: qsTr("Import of data and settings has been executed.")
            }

            Text {
                objectName: "restartText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                font.pixelSize: 20
                color: "#4A5A80"
                text: qsTr("The balance will restart.")
            }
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
