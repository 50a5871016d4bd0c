import QtQuick
import "../../../regularscreen"

// The error management of the internal adjustment (page 164): the list screen whose
// message area is the presenter's explanation, scrolling, with its scroll bar always
// shown.
RegularScreenSimple {
    id: screen

    Flickable {
        id: textArea

        objectName: "errorManagementTextArea"
        x: screen.listArea.x
        y: screen.listArea.y
        width: screen.listArea.width
        height: screen.listArea.height
        clip: true
        contentHeight: explanation.height
        boundsBehavior: Flickable.StopAtBounds

        Text {
            id: explanation

            objectName: "errorManagementText"
            width: textArea.width - 24
            padding: 24
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            font.pixelSize: 20
            lineHeight: 0.9
            color: "#001366"
            text: AdjustmentTestSettingData.errorManagementText
        }
    }

    Rectangle {
        objectName: "errorManagementScrollBar"
        x: textArea.x + textArea.width - width - 4
        y: textArea.y + textArea.visibleArea.yPosition * textArea.height
        width: 6
        height: Math.max(24, Math.min(1, textArea.visibleArea.heightRatio) * textArea.height)
        radius: 3
        color: "#9AA5BF"
    }
}
