import QtQuick
import VukoGeneral 1.0

// The action bar of a work screen: the left button, up to four centre buttons in the
// layout of the centre level, and the right button. Each sends the key WorkScreenData
// holds for it at the time of the touch.
Rectangle {
    id: bar

    readonly property int centerLevel: WorkScreenData.weighingActionButtonCenterLevel
    readonly property int centerCount: {
        switch (bar.centerLevel) {
        case QMLTypeDefinition.Work_Action_Level_1:
        case QMLTypeDefinition.Work_Action_Level_1_Cancel:
            return 1
        case QMLTypeDefinition.Work_Action_Level_2:
            return 2
        case QMLTypeDefinition.Work_Action_Level_3:
            return 3
        case QMLTypeDefinition.Work_Action_Level_4:
            return 4
        default:
            return 0
        }
    }
    readonly property var centerButtons: [
        { "name": "actionButtonC1", "icon": WorkScreenData.weighingActionButtonC1IconSrc,
          "bottomIcon": WorkScreenData.weighingActionButtonC1BottomIconSrc,
          "text": WorkScreenData.weighingActionButtonC1Text, "state": WorkScreenData.weighingActionButtonC1State,
          "enable": WorkScreenData.weighingActionButtonC1MouseAreaEnable },
        { "name": "actionButtonC2", "icon": WorkScreenData.weighingActionButtonC2IconSrc,
          "bottomIcon": WorkScreenData.weighingActionButtonC2BottomIconSrc,
          "text": WorkScreenData.weighingActionButtonC2Text, "state": WorkScreenData.weighingActionButtonC2State,
          "enable": WorkScreenData.weighingActionButtonC2MouseAreaEnable },
        { "name": "actionButtonC3", "icon": WorkScreenData.weighingActionButtonC3IconSrc,
          "bottomIcon": WorkScreenData.weighingActionButtonC3BottomIconSrc,
          "text": WorkScreenData.weighingActionButtonC3Text, "state": WorkScreenData.weighingActionButtonC3State,
          "enable": WorkScreenData.weighingActionButtonC3MouseAreaEnable },
        { "name": "actionButtonC4", "icon": WorkScreenData.weighingActionButtonC4IconSrc,
          "bottomIcon": WorkScreenData.weighingActionButtonC4BottomIconSrc,
          "text": WorkScreenData.weighingActionButtonC4Text, "state": WorkScreenData.weighingActionButtonC4State,
          "enable": WorkScreenData.weighingActionButtonC4MouseAreaEnable }
    ]

    // Read at the touch, not bound, so a key changed meanwhile is the one sent.
    function centerKey(index) {
        switch (index) {
        case 0:
            return WorkScreenData.weighingActionButtonC1KeyId
        case 1:
            return WorkScreenData.weighingActionButtonC2KeyId
        case 2:
            return WorkScreenData.weighingActionButtonC3KeyId
        default:
            return WorkScreenData.weighingActionButtonC4KeyId
        }
    }
    function centerPressed(index, down) {
        switch (index) {
        case 0:
            down ? WorkScreenData.weighingActionCen1ButtonPressed() : WorkScreenData.weighingActionCen1ButtonReleased()
            break
        case 1:
            down ? WorkScreenData.weighingActionCen2ButtonPressed() : WorkScreenData.weighingActionCen2ButtonReleased()
            break
        case 2:
            down ? WorkScreenData.weighingActionCen3ButtonPressed() : WorkScreenData.weighingActionCen3ButtonReleased()
            break
        default:
            down ? WorkScreenData.weighingActionCen4ButtonPressed() : WorkScreenData.weighingActionCen4ButtonReleased()
            break
        }
    }

    // The right button's skin: green for the keys that go on with the work (start, add,
    // next, OK, publish), the plain one otherwise.
    readonly property bool rightGreen: WorkScreenData.weighingActionButtonRBackgroundSrc.endsWith("work_action_right_green")

    color: "#dfe5eb"

    WorkButton {
        id: leftButton

        objectName: "actionButtonL"
        x: 8
        width: 150
        height: parent.height - 16
        anchors.verticalCenter: parent.verticalCenter
        // A button without key (-1) has neither text nor icon: none is drawn.
        visible: text !== "" || iconSource !== ""
        enabled: !WorkScreenData.isBusying
        key: WorkScreenData.weighingActionButtonLKeyId
        iconSource: WorkScreenData.weighingActionButtonLIconSrc
        text: WorkScreenData.weighingActionButtonLText
        controlState: WorkScreenData.weighingActionButtonLState
        mouseAreaEnabled: WorkScreenData.weighingActionButtonLMouseAreaEnable
        onPressedDown: WorkScreenData.weighingActionLeftButtonPressed()
        onReleasedUp: WorkScreenData.weighingActionLeftButtonReleased()
    }

    Row {
        id: center

        anchors.left: leftButton.right
        anchors.right: rightButton.left
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height - 16
        spacing: 6

        Repeater {
            model: bar.centerCount

            WorkButton {
                required property int index

                objectName: bar.centerButtons[index].name
                width: (center.width - center.spacing * (bar.centerCount - 1)) / Math.max(1, bar.centerCount)
                height: center.height
                enabled: !WorkScreenData.isBusying
                baseColor: "#f5f7f9"
                key: bar.centerKey(index)
                iconSource: bar.centerButtons[index].icon
                bottomIconSource: bar.centerButtons[index].bottomIcon
                text: bar.centerButtons[index].text
                controlState: bar.centerButtons[index].state
                mouseAreaEnabled: bar.centerButtons[index].enable
                onPressedDown: bar.centerPressed(index, true)
                onReleasedUp: bar.centerPressed(index, false)
            }
        }
    }

    WorkButton {
        id: rightButton

        objectName: "actionButtonR"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 150
        height: parent.height - 16
        visible: text !== "" || iconSource !== ""
        enabled: !WorkScreenData.isBusying
        baseColor: bar.rightGreen ? "#3DA535" : "#f5f7f9"
        textColor: bar.rightGreen ? "white" : (WorkScreenData.isweighingActionRButtonBlueText ? "#1565c0" : "#1c2733")
        key: WorkScreenData.weighingActionButtonRKeyId
        iconSource: WorkScreenData.weighingActionButtonRIconSrc
        text: WorkScreenData.weighingActionButtonRText
        controlState: WorkScreenData.weighingActionButtonRState
        mouseAreaEnabled: WorkScreenData.weighingActionButtonRMouseAreaEnable
        onPressedDown: WorkScreenData.weighingActionRightButtonPressed()
        onReleasedUp: WorkScreenData.weighingActionRightButtonReleased()
    }
}
