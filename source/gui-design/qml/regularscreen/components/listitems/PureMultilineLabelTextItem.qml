import QtQuick
import ".."

// A paragraph of text in the list, wrapped as wrapModel says; takes no clicks.
ListRow {
    id: item

    property string labelText: ""
    property int wrapModel: Text.WordWrap

    reportsItem: false
    rowHeight: paragraph.implicitHeight + 24

    Text {
        id: paragraph

        objectName: "paragraph"
        x: 16
        y: 12
        width: item.width - 32
        color: item.textColor
        font.pixelSize: 20
        // A paragraph never runs past its row: 0 breaks at words and, inside a word longer
        // than the line (an identifier), where the line ends.
        wrapMode: item.wrapModel === Text.NoWrap ? Text.Wrap : item.wrapModel
        textFormat: Text.PlainText
        text: item.labelText
    }
}
