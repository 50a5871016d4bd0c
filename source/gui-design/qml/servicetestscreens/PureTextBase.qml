import QtQuick
import VukoGeneral 1.0
import "../regularscreen"

// Page 47: a service self-test while it runs. The sound and status-light tests tick
// their steps in the list; the backlight and chamber-light tests show the level reached
// in a white area in the middle, and a touch on it is the next step.
RegularScreenSimple {
    id: page

    Rectangle {
        objectName: "levelArea"
        x: page.listArea.x
        y: page.listArea.y
        width: page.listArea.width
        height: page.listArea.height
        visible: RegularScreenData.pureText !== ""
        color: "#1c2733"

        Rectangle {
            id: centre

            objectName: "levelCentre"
            anchors.centerIn: parent
            width: parent.width * 0.6
            height: parent.height * 0.6
            radius: 8
            color: "white"

            Text {
                objectName: "pureText"
                anchors.centerIn: parent
                text: RegularScreenData.pureText
                textFormat: Text.PlainText
                color: "#001366"
                font.pixelSize: 48
            }
            MouseArea {
                objectName: "nextStep"
                anchors.fill: parent
                onClicked: ScreenManager.onGlobalKeyPress(QMLTypeDefinition.QML_KeyEvent_E_Regular_Confirm)
            }
        }
    }
}
