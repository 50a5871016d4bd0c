import QtQuick

// The rows of the software update pages: one component name and its version per row,
// with an optional direction icon on the right.
Column {
    id: list

    property var names: []
    property var values: []
    property var icons: []

    Repeater {
        model: list.names

        Item {
            id: row

            required property int index
            required property var modelData

            objectName: "versionRow" + row.index
            width: list.width
            height: 56

            Text {
                objectName: "versionLabel"
                anchors.left: parent.left
                anchors.leftMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width * 0.45
                elide: Text.ElideRight
                // Longer languages shrink a little before they are cut.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.round(font.pixelSize * 0.75)
                textFormat: Text.PlainText
                font.pixelSize: 20
                color: "#001366"
                text: row.modelData
            }

            Text {
                objectName: "versionValue"
                anchors.right: icon.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width * 0.4
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideLeft
                // Longer languages shrink a little before they are cut.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.round(font.pixelSize * 0.75)
                textFormat: Text.PlainText
                font.pixelSize: 20
                color: "#4A5A80"
                text: list.values.length > row.index ? list.values[row.index] : ""
            }

            Image {
                id: icon

                objectName: "versionIcon"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 32
                height: 32
                sourceSize.width: 32
                sourceSize.height: 32
                source: list.icons.length > row.index ? list.icons[row.index] : ""
                visible: list.icons.length > row.index && list.icons[row.index] !== ""
            }

            Rectangle {
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.leftMargin: 24
                anchors.right: parent.right
                height: 1
                color: "#D5DAE6"
            }
        }
    }
}
