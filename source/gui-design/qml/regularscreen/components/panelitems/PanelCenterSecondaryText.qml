import QtQuick
import ".."

// A secondary, smaller text inside a panel.
ListRow {
    id: item

    property string labelText: ""

    panel: true
    reportsItem: false
    rowHeight: Math.max(40, secondary.implicitHeight + 12)

    Text {
        id: secondary

        x: item.inset + 16
        y: 6
        width: item.width - 2 * item.inset - 32
        color: item.subTextColor
        font.pixelSize: 17
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: item.labelText
    }
}
