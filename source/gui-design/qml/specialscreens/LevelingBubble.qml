import QtQuick
import VukoGeneral 1.0

// The level's circle with its bubble: bubbleX and bubbleY in display units, the rim at
// 62 units, y growing upwards; the inner ring is the levelled zone.
Item {
    id: level

    property int bubbleX: 0
    property int bubbleY: 0
    // A QML_LevelingState_E: the bubble's colour.
    property int verdict: QMLTypeDefinition.QML_LevelingState_E_Leveled
    property bool sensorOk: true
    // Pixels per display unit.
    readonly property real unit: width / 2 / 70

    Rectangle {
        objectName: "rim"
        anchors.centerIn: parent
        width: 124 * level.unit
        height: width
        radius: width / 2
        color: "#263544"
        border.color: "#b0bec5"
        border.width: 3
    }
    Rectangle {
        anchors.centerIn: parent
        width: 40 * level.unit
        height: width
        radius: width / 2
        color: "transparent"
        border.color: "#80cbc4"
        border.width: 2
    }
    Rectangle {
        anchors.centerIn: parent
        width: 2
        height: 124 * level.unit
        color: "#4b5d6e"
    }
    Rectangle {
        anchors.centerIn: parent
        width: 124 * level.unit
        height: 2
        color: "#4b5d6e"
    }
    Rectangle {
        objectName: "bubble"
        visible: level.sensorOk
        width: 22 * level.unit
        height: width
        radius: width / 2
        x: level.width / 2 + level.bubbleX * level.unit - width / 2
        y: level.height / 2 - level.bubbleY * level.unit - height / 2
        color: level.verdict === QMLTypeDefinition.QML_LevelingState_E_Leveled ? "#43a047"
             : (level.verdict === QMLTypeDefinition.QML_LevelingState_E_Sufficient_Leveled ? "#fdd835" : "#e53935")
        border.color: "white"
        border.width: 2
    }
}
