import QtQuick
import ".."

// An image and a label.
ListRow {
    id: item

    property string leftIconSource: ""
    property string labelText: ""
    property string leftIconText: ""

    leftIcon: item.leftIconSource
    primaryText: item.labelText

    Text {
        x: 16
        width: 40
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        color: item.textColor
        font.pixelSize: 14
        font.bold: true
        textFormat: Text.PlainText
        text: item.leftIconText
    }
}
