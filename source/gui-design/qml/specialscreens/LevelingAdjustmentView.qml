import QtQuick
import VukoGeneral 1.0
import "../regularscreen/components"

// The level-centre adjustment's steps: the bubble in its circle with the step's target,
// the step's instruction and Next; Cancel asks before the adjustment is given up. Drawn
// from RegularScreenData; the keys go to the presenter through the screen manager.
Rectangle {
    id: page

    // The presenter; null for a preloaded page and once its presenter is gone.
    property var context: null
    // The instructions of the preparation and finish steps of this variant.
    property string preparationText: ""
    property string finishText: ""
    readonly property int step: RegularScreenData.levelingAdjustmentStep
    readonly property bool judged: step === QMLTypeDefinition.QML_LevelingAdjustmentStep_E_Step1_MoveToLeft
                                   || step === QMLTypeDefinition.QML_LevelingAdjustmentStep_E_Step2_MoveToRight
                                   || step === QMLTypeDefinition.QML_LevelingAdjustmentStep_E_Step3_MoveToCenter
    // The step's target, in display units.
    readonly property int targetX: step === QMLTypeDefinition.QML_LevelingAdjustmentStep_E_Step1_MoveToLeft ? -50
                                   : (step === QMLTypeDefinition.QML_LevelingAdjustmentStep_E_Step2_MoveToRight ? 50 : 0)

    color: "#1c2733"

    TitleBar {
        id: titleBar

        width: parent.width
        topType: QMLTypeDefinition.QML_ActionBarTop_E_BlueXButton
        onTopKey: key => ScreenManager.onGlobalKeyPress(key)

        Text {
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            color: "white"
            font.pixelSize: 26
            textFormat: Text.PlainText
            text: qsTr("Level center adjustment")
        }
    }

    LevelingBubble {
        id: level

        objectName: "level"
        x: 40
        y: titleBar.height + 16
        width: 320
        height: 320
        opacity: page.judged ? 1 : 0.4
        bubbleX: RegularScreenData.adjustmentBubbleCoordinateX
        bubbleY: RegularScreenData.adjustmentBubbleCoordinateY
        verdict: page.judged ? RegularScreenData.adjustmentBubbleState : QMLTypeDefinition.QML_LevelingState_E_Leveled
        sensorOk: RegularScreenData.isLevelSensorStateOK

        Rectangle {
            objectName: "target"
            visible: page.judged
            width: 30 * level.unit
            height: width
            radius: width / 2
            x: level.width / 2 + page.targetX * level.unit - width / 2
            y: level.height / 2 - height / 2
            color: "transparent"
            border.color: "white"
            border.width: 2
        }
    }

    Column {
        x: 400
        y: titleBar.height + 24
        width: parent.width - x - 32
        spacing: 14

        Text {
            objectName: "stepTitle"
            width: parent.width
            color: "#80cbc4"
            font.pixelSize: 18
            textFormat: Text.PlainText
            text: page.step === QMLTypeDefinition.QML_LevelingAdjustmentStep_E_Step0_Preparation ? qsTr("Preparation")
                : (page.step === QMLTypeDefinition.QML_LevelingAdjustmentStep_E_Step4_Finish ? qsTr("Finish")
                : qsTr("Step %1 of 3").arg(page.step - 1))
        }
        Text {
            objectName: "instruction"
            width: parent.width
            wrapMode: Text.WordWrap
            color: "white"
            font.pixelSize: 20
            textFormat: Text.PlainText
            text: page.step === QMLTypeDefinition.QML_LevelingAdjustmentStep_E_Step0_Preparation ? page.preparationText
                : (page.step === QMLTypeDefinition.QML_LevelingAdjustmentStep_E_Step1_MoveToLeft
                   ? qsTr("Tilt the balance until the bubble is in the left target circle, then tap Next.")
                : (page.step === QMLTypeDefinition.QML_LevelingAdjustmentStep_E_Step2_MoveToRight
                   ? qsTr("Tilt the balance until the bubble is in the right target circle, then tap Next.")
                : (page.step === QMLTypeDefinition.QML_LevelingAdjustmentStep_E_Step3_MoveToCenter
                   ? qsTr("Level the balance until the bubble is in the center circle, then tap Next.")
                   : page.finishText)))
        }
        Text {
            objectName: "verdict"
            width: parent.width
            visible: page.judged || !RegularScreenData.isLevelSensorStateOK
            wrapMode: Text.WordWrap
            font.pixelSize: 24
            font.bold: true
            textFormat: Text.PlainText
            color: !RegularScreenData.isLevelSensorStateOK ? "#ff8a65"
                 : (RegularScreenData.adjustmentBubbleState === QMLTypeDefinition.QML_LevelingState_E_Leveled
                    ? "#66bb6a" : (RegularScreenData.adjustmentBubbleState
                                   === QMLTypeDefinition.QML_LevelingState_E_Sufficient_Leveled ? "#fdd835" : "#ef5350"))
            text: !RegularScreenData.isLevelSensorStateOK ? qsTr("Level sensor not ready")
                : (RegularScreenData.adjustmentBubbleState === QMLTypeDefinition.QML_LevelingState_E_Leveled
                   ? qsTr("On target") : (RegularScreenData.adjustmentBubbleState
                                          === QMLTypeDefinition.QML_LevelingState_E_Sufficient_Leveled
                                          ? qsTr("Close to the target") : qsTr("Away from the target")))
        }
    }

    Rectangle {
        objectName: "next"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        width: 160
        height: 64
        radius: 6
        color: nextArea.pressed ? "#1b5e20" : "#2e7d32"

        Text {
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: 22
            textFormat: Text.PlainText
            text: qsTr("Next")
        }
        MouseArea {
            id: nextArea

            anchors.fill: parent
            onClicked: ScreenManager.onGlobalKeyPress(QMLTypeDefinition.QML_KeyEvent_E_LevelAdjust_NextStep)
        }
    }

    Component.onCompleted: {
        if (page.parent === null || page.parent.objectName !== "preloadScreen")
            ScreenManager.onQmlCompleted()
    }
}
