import QtQuick

// An on/off switch: green with the knob right when on, grey with the knob left when off.
Rectangle {
    id: track

    property bool isOn: false
    property bool dimmed: false

    width: 56
    height: 30
    radius: 15
    color: track.isOn ? (track.dimmed ? "#B5D8AE" : "#3DA535") : (track.dimmed ? "#E3E7EF" : "#B8C0CF")

    Rectangle {
        x: track.isOn ? track.width - width - 3 : 3
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        radius: 12
        color: "white"
    }
}
