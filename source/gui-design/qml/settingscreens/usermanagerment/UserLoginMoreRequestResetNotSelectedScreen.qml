import QtQuick
import VukoGeneral 1.0
import "../../regularscreen"

// The password-reset request (221): the bars and content title of the list page, one
// "User name" row, which opens the name keyboard, and the explanation under it.
RegularScreenSimple {
    id: page

    Rectangle {
        objectName: "userNameRow"
        parent: page.listArea
        width: parent.width
        height: 64
        color: rowArea.pressed ? "#d5dbe8" : "#f5f7fa"

        Text {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            color: "#001366"
            font.pixelSize: 22
            text: qsTr("User name")
        }
        Text {
            objectName: "value"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width / 2
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            // Longer languages shrink a little before they are cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(font.pixelSize * 0.75)
            textFormat: Text.PlainText
            color: User_DataHandler.userName === "" ? "#8a94a6" : "#001366"
            font.pixelSize: 22
            font.italic: User_DataHandler.userName === ""
            text: User_DataHandler.userName === "" ? qsTr("Enter") : User_DataHandler.userName
        }
        MouseArea {
            id: rowArea

            anchors.fill: parent
            onClicked: RegularScreenData.contentItemClicked(0)
        }
    }

    Text {
        objectName: "explanation"
        parent: page.listArea
        x: 16
        y: 80
        width: parent.width - 32
        wrapMode: Text.WordWrap
        textFormat: Text.StyledText
        color: "#001366"
        font.pixelSize: 20
        text: qsTr("A password reset will require contacting QUORBEL PRALDE service.<br/><br/>Please enter the name of the user which needs a new password.")
    }
}
