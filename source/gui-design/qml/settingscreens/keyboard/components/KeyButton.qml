import QtQuick

// One key of an on-screen keyboard.
Rectangle {
    id: key

    property string label: ""
    property bool active: true
    property color baseColor: "#F4F6FA"

    signal tapped
    signal held

    radius: 6
    // Greyed when refused itself or when its keyboard is switched off.
    opacity: key.active && key.enabled ? 1 : 0.35
    color: area.pressed && key.active ? "#C8D0E0" : key.baseColor
    border.color: "#C0C8D8"

    Text {
        anchors.centerIn: parent
        color: "#001366"
        font.pixelSize: 24
        textFormat: Text.PlainText
        text: key.label
    }

    MouseArea {
        id: area

        anchors.fill: parent
        enabled: key.active
        onClicked: {
            DeviceUtility.beepOnKey()
            key.tapped()
        }
        onPressAndHold: key.held()
    }
}
