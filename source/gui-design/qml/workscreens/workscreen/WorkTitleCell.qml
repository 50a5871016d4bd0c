import QtQuick
import VukoGeneral 1.0

// A label above its value in the title bar; with a key it is a touch area that sends it.
Item {
    id: cell

    property string label: ""
    property string value: ""
    property bool valueNotDefined: false
    property int key: 0
    property int controlState: QMLTypeDefinition.State_AE
    property bool alignRight: false
    property bool large: false
    property color valueColor: "white"
    // A title whose items the page closes (enabled false) shows none as pressable.
    readonly property bool clickable: cell.enabled && cell.key > 0 && cell.controlState !== QMLTypeDefinition.State_AN
        && cell.controlState !== QMLTypeDefinition.State_IN

    visible: cell.controlState !== QMLTypeDefinition.State_IN
    opacity: cell.controlState === QMLTypeDefinition.State_AN ? 0.4 : 1.0

    Rectangle {
        anchors.fill: parent
        anchors.margins: 4
        radius: 4
        color: touch.pressed ? "#2f5686" : "transparent"
        border.color: cell.clickable ? "#4a6d96" : "transparent"
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 12
        anchors.rightMargin: 12

        Text {
            width: parent.width
            visible: cell.label !== ""
            horizontalAlignment: cell.alignRight ? Text.AlignRight : Text.AlignLeft
            elide: Text.ElideRight
            // Longer languages shrink a little before they are cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(font.pixelSize * 0.75)
            color: "#b0c4de"
            font.pixelSize: 14
            textFormat: Text.PlainText
            text: cell.label
        }
        Text {
            width: parent.width
            horizontalAlignment: cell.alignRight ? Text.AlignRight : Text.AlignLeft
            elide: Text.ElideRight
            // Longer languages shrink a little before they are cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(font.pixelSize * 0.75)
            color: cell.valueNotDefined ? "#8fa3bb" : cell.valueColor
            font.pixelSize: cell.large ? 24 : 20
            font.italic: cell.valueNotDefined
            textFormat: Text.PlainText
            text: cell.value
        }
    }

    MouseArea {
        id: touch

        anchors.fill: parent
        enabled: cell.clickable
        onClicked: ScreenManager.onGlobalKeyPress(cell.key)
    }
}
