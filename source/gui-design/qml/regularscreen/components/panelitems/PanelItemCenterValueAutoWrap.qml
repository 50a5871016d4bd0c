import QtQuick
import ".."

// A label and a value that wraps onto more lines inside a panel.
ListRow {
    id: item

    property string labelText: ""
    property string valueText: ""
    property bool valueTextColorIsRed: false

    panel: true
    reportsItem: false
    rowHeight: Math.max(52, wrapped.implicitHeight + 20)
    primaryText: item.labelText

    Text {
        id: wrapped

        x: item.width * 0.45
        y: 10
        width: item.width * 0.55 - item.inset - 24
        horizontalAlignment: Text.AlignRight
        color: item.valueTextColorIsRed && !item.inactive ? item.redColor : item.textColor
        font.pixelSize: 22
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: item.valueText
    }
}
