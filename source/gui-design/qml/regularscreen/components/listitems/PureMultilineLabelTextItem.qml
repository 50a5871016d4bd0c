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

        x: 16
        y: 12
        width: item.width - 32
        color: item.textColor
        font.pixelSize: 20
        wrapMode: item.wrapModel
        textFormat: Text.PlainText
        text: item.labelText
    }
}
