import QtQuick
import ".."

// A framed block of lines, one per entry of the list; blue lines when an_blue is set.
ListRow {
    id: item

    property var labelValueTextList: []
    property bool an_blue: false

    panel: true
    rowHeight: Math.max(56, lines.implicitHeight + 24)

    Column {
        id: lines

        x: item.inset + 24
        y: 12
        width: item.width - 2 * item.inset - 48
        spacing: 4

        Repeater {
            model: item.labelValueTextList

            Text {
                required property string modelData

                width: lines.width
                color: item.an_blue && !item.inactive ? "#0B6FD8" : item.textColor
                font.pixelSize: 19
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: modelData
            }
        }
    }
}
