import QtQuick
import ".."

// A framed block of two label and value lines, the first one strong.
ListRow {
    id: item

    property string labelText1: ""
    property string valueText1: ""
    property string labelText2: ""
    property string valueText2: ""

    panel: true
    rowHeight: 100

    Column {
        x: item.inset + 24
        y: 12
        width: item.width - 2 * item.inset - 48
        spacing: 6

        Item {
            width: parent.width
            height: 34

            Text {
                width: parent.width * 0.55
                anchors.verticalCenter: parent.verticalCenter
                color: item.subTextColor
                font.pixelSize: 20
                elide: Text.ElideRight
                // Longer languages shrink a little before they are cut.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.round(font.pixelSize * 0.75)
                textFormat: Text.PlainText
                text: item.labelText1
            }

            Text {
                anchors.right: parent.right
                width: parent.width * 0.45
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignRight
                color: item.textColor
                font.pixelSize: 24
                font.bold: true
                elide: Text.ElideRight
                // Longer languages shrink a little before they are cut.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.round(font.pixelSize * 0.75)
                textFormat: Text.PlainText
                text: item.valueText1
            }
        }

        Item {
            width: parent.width
            height: 28

            Text {
                width: parent.width * 0.55
                anchors.verticalCenter: parent.verticalCenter
                color: item.subTextColor
                font.pixelSize: 18
                elide: Text.ElideRight
                // Longer languages shrink a little before they are cut.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.round(font.pixelSize * 0.75)
                textFormat: Text.PlainText
                text: item.labelText2
            }

            Text {
                anchors.right: parent.right
                width: parent.width * 0.45
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignRight
                color: item.textColor
                font.pixelSize: 20
                font.bold: false
                elide: Text.ElideRight
                // Longer languages shrink a little before they are cut.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.round(font.pixelSize * 0.75)
                textFormat: Text.PlainText
                text: item.valueText2
            }
        }
    }
}
