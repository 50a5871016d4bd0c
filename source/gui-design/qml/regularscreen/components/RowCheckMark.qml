import QtQuick

// A check box: a blue box with a tick when checked, an empty frame otherwise.
Rectangle {
    id: mark

    property bool checked: false
    property bool dimmed: false

    width: 28
    height: 28
    radius: 4
    color: mark.checked ? (mark.dimmed ? "#B8C4DA" : "#0B6FD8") : "white"
    border.width: 2
    border.color: mark.dimmed ? "#C3CAD6" : (mark.checked ? "#0B6FD8" : "#7C8AA5")

    Text {
        objectName: "checkTick"
        anchors.centerIn: parent
        visible: mark.checked
        color: "white"
        font.pixelSize: 20
        font.bold: true
        text: "\u2713"
    }
}
