import QtQuick

// The tag of a result or profile: a small framed text, shown only when there is one.
Rectangle {
    id: tag

    property string text: ""
    property bool dimmed: false

    visible: tag.text !== ""
    width: label.implicitWidth + 16
    height: 26
    radius: 13
    color: "transparent"
    border.color: tag.dimmed ? "#C3CAD6" : "#0B6FD8"

    Text {
        id: label

        anchors.centerIn: parent
        color: tag.dimmed ? "#A3ACBD" : "#0B6FD8"
        font.pixelSize: 15
        textFormat: Text.PlainText
        text: tag.text
    }
}
