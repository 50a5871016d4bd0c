import QtQuick
import ".."

// A headline inside a panel.
ListRow {
    id: item

    property string labelText: ""

    panel: true
    reportsItem: false
    rowHeight: 52

    Text {
        x: item.inset + 16
        width: item.width - 2 * item.inset - 32
        anchors.verticalCenter: parent.verticalCenter
        color: item.textColor
        font.pixelSize: 22
        font.bold: true
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: item.labelText
    }
}
