import QtQuick

// A radio button: a ring, with a blue dot when it is the selected one.
Rectangle {
    id: mark

    property bool checked: false
    property bool dimmed: false

    width: 28
    height: 28
    radius: 14
    color: "white"
    border.width: 2
    border.color: mark.dimmed ? "#C3CAD6" : (mark.checked ? "#0B6FD8" : "#7C8AA5")

    Rectangle {
        objectName: "radioDot"
        anchors.centerIn: parent
        width: 14
        height: 14
        radius: 7
        visible: mark.checked
        color: mark.dimmed ? "#B8C4DA" : "#0B6FD8"
    }
}
