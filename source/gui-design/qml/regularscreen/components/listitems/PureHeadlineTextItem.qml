import QtQuick
import ".."

// A headline over the list; takes no clicks.
ListRow {
    id: item

    property string labelText: ""

    reportsItem: false
    rowHeight: 60

    Text {
        x: 16
        width: item.width - 32
        anchors.verticalCenter: parent.verticalCenter
        color: item.textColor
        font.pixelSize: 24
        font.bold: true
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: item.labelText
    }
}
