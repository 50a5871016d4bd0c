import QtQuick
import ".."

// A headline inside a panel; a long one wraps and the row grows with it.
ListRow {
    id: item

    property string labelText: ""

    panel: true
    reportsItem: false
    rowHeight: Math.max(52, Math.ceil(label.implicitHeight) + 20)

    Text {
        id: label

        x: item.inset + 16
        width: item.width - 2 * item.inset - 32
        anchors.verticalCenter: parent.verticalCenter
        color: item.textColor
        font.pixelSize: 22
        font.bold: true
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: item.labelText
    }
}
