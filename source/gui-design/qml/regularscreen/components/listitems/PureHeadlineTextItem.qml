import QtQuick
import ".."

// A headline over the list; takes no clicks. The text is the presenter's own (never
// user data): "<br>" breaks it into lines, and the row grows with them.
ListRow {
    id: item

    property string labelText: ""

    reportsItem: false
    rowHeight: Math.max(60, label.implicitHeight + 24)

    Text {
        id: label

        objectName: "headlineText"
        x: 16
        width: item.width - 32
        anchors.verticalCenter: parent.verticalCenter
        color: item.textColor
        font.pixelSize: 24
        font.bold: true
        wrapMode: Text.WordWrap
        textFormat: Text.StyledText
        text: item.labelText
    }
}
