import QtQuick

// A list screen that shows one text of its presenter instead of rows: the title bar,
// the content title and the action column as on every list screen.
RegularScreenSimple {
    id: page

    Text {
        objectName: "pureText"
        x: page.listArea.x + 16
        y: page.listArea.y + 16
        width: page.listArea.width - 32
        text: RegularScreenData.pureText
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: "#001366"
        font.pixelSize: 22
    }
}
