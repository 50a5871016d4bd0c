import QtQuick
import ".."

// A label, its value and an image at the right with a text on it.
ListRow {
    id: item

    property string labelText: ""
    property string valueText: ""
    property string rightIconSource: ""
    property string rightIconText: ""
    property int iconTextStyle: 0

    primaryText: item.labelText
    valueShown: item.valueText
    rightIcons: [item.rightIconSource]

    Text {
        anchors.right: parent.right
        anchors.rightMargin: 28
        anchors.verticalCenter: parent.verticalCenter
        color: item.iconTextStyle === 1 ? item.redColor : item.textColor
        font.pixelSize: 14
        font.bold: true
        textFormat: Text.PlainText
        text: item.rightIconText
    }
}
