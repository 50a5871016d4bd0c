import QtQuick
import VukoGeneral 1.0

// The levelling-aid overlay: the bubble in its circle, the verdict and what to turn on
// this balance (hint), drawn from RegularScreenData. Its keys go to the aid through the
// screen manager: Cancel (leaving unlevelled), Back and OK.
Rectangle {
    id: aid

    // What to adjust on this variant of the balance.
    property string hint: ""
    // Whether weighing is refused while the balance is out of level (the levelling option).
    property bool restricted: false

    color: "#1c2733"

    Connections {
        target: RegularScreenData

        function onSetupLevelingAidScreen(isSimulator, isLevelRestricted, balancePlace) {
            aid.restricted = isLevelRestricted
        }
        function onClearLevelingAidScreen() {
            aid.restricted = false
        }
        function onLevelingStateChanged() {
            ScreenManager.levelingProcessChanged(
                RegularScreenData.levelingState !== QMLTypeDefinition.QML_LevelingState_E_Leveled)
        }
    }

    Rectangle {
        id: titleBar

        width: parent.width
        height: 64
        color: "#001366"

        Text {
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            color: "white"
            font.pixelSize: 26
            textFormat: Text.PlainText
            text: qsTr("Leveling aid")
        }
    }

    LevelingBubble {
        objectName: "level"
        x: 40
        y: titleBar.height + 16
        width: 320
        height: 320
        bubbleX: RegularScreenData.bubblePositionX
        bubbleY: RegularScreenData.bubblePositionY
        verdict: RegularScreenData.levelingState
        sensorOk: RegularScreenData.isLevelSensorStateOK
    }

    Column {
        x: 400
        y: titleBar.height + 32
        width: parent.width - x - 32
        spacing: 16

        Text {
            objectName: "verdict"
            width: parent.width
            wrapMode: Text.WordWrap
            font.pixelSize: 30
            font.bold: true
            textFormat: Text.PlainText
            color: !RegularScreenData.isLevelSensorStateOK ? "#ff8a65"
                 : (RegularScreenData.levelingState === QMLTypeDefinition.QML_LevelingState_E_Leveled ? "#66bb6a"
                 : (RegularScreenData.levelingState === QMLTypeDefinition.QML_LevelingState_E_Sufficient_Leveled
                    ? "#fdd835" : "#ef5350"))
            text: !RegularScreenData.isLevelSensorStateOK ? qsTr("Level sensor not ready")
                : (RegularScreenData.levelingState === QMLTypeDefinition.QML_LevelingState_E_Leveled ? qsTr("Leveled")
                : (RegularScreenData.levelingState === QMLTypeDefinition.QML_LevelingState_E_Sufficient_Leveled
                   ? qsTr("Sufficiently leveled") : qsTr("Out of level")))
        }
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            color: "white"
            font.pixelSize: 18
            textFormat: Text.PlainText
            text: RegularScreenData.isLevelSensorStateOK ? aid.hint
                  : qsTr("The level sensor does not answer. Check the balance or call service.")
        }
        Text {
            width: parent.width
            visible: aid.restricted
            wrapMode: Text.WordWrap
            color: "#b0bec5"
            font.pixelSize: 16
            textFormat: Text.PlainText
            text: qsTr("Weighing is blocked while the balance is out of level.")
        }
    }

    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        spacing: 16

        Repeater {
            model: [[qsTr("Cancel"), QMLTypeDefinition.QML_LevelingAidKey_E_Cancel, "#455a64"],
                [qsTr("OK"), QMLTypeDefinition.QML_LevelingAidKey_E_Confirm, "#2e7d32"]]

            Rectangle {
                id: button

                required property var modelData

                width: 150
                height: 64
                radius: 6
                color: area.pressed ? Qt.darker(button.modelData[2]) : button.modelData[2]

                Text {
                    anchors.centerIn: parent
                    color: "white"
                    font.pixelSize: 22
                    textFormat: Text.PlainText
                    text: button.modelData[0]
                }
                MouseArea {
                    id: area

                    anchors.fill: parent
                    onClicked: ScreenManager.onLevelingAidKeyPress(button.modelData[1])
                }
            }
        }
    }
}
