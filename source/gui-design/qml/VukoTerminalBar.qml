import QtQuick
import VukoGeneral 1.0

// The terminal's key bar drawn on the screen, for the simulation without the keys.
Rectangle {
    id: terminalBar

    color: "#202020"

    MouseArea {
        id: powerArea

        objectName: "powerArea"
        anchors.right: parent.right
        width: parent.height
        height: parent.height
        onClicked: {
            DeviceUtility.beepOnKey()
            ScreenManager.onGlobalKeyPress(QMLTypeDefinition.QML_KeyEvent_E_Power)
        }
        onPressAndHold: ScreenManager.onGlobalKeyPress(QMLTypeDefinition.QML_KeyEvent_E_LongPress_Power)

        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.6
            height: width
            radius: width / 2
            color: powerArea.pressed ? "#606060" : "#404040"
        }
    }
}
