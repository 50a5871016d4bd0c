import QtQuick
import VukoGeneral 1.0
import "../workscreen"

// The overlay of the automatically triggered internal adjustment, above the page: its
// title and coaching text from WorkScreenData, a weight that is not available while the
// balance adjusts, the date and time, and Cancel. Every other touch ends here, so nothing
// on the page below can be pressed while it shows; Cancel goes to the overlay's presenter
// only.
Rectangle {
    id: overlay

    color: "white"

    // Below every other item of the overlay: takes the touches meant for the page.
    MouseArea {
        objectName: "autoTriggerTouchGuard"
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        onWheel: wheel => wheel.accepted = true
    }

    WorkStatusInfoBar {
        id: statusBar

        objectName: "autoTriggerStatusBar"
        width: parent.width
        height: 32
        // Its touches would reach the page below through the screen manager.
        enabled: false
    }

    WorkSystemTime {
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: statusBar.verticalCenter
    }

    Rectangle {
        id: titleBar

        objectName: "autoTriggerTitleBar"
        anchors.top: statusBar.bottom
        width: parent.width
        height: 72
        color: "#1f3a5f"

        Rectangle {
            id: titleIcon

            x: 6
            width: 84
            height: parent.height - 12
            anchors.verticalCenter: parent.verticalCenter
            radius: 6
            color: "#2f5686"

            Image {
                id: icon

                anchors.centerIn: parent
                width: 36
                height: 36
                source: "qrc:///icons/weight_adjustment_internal_header"
                fillMode: Image.PreserveAspectFit
                visible: icon.status === Image.Ready
            }
            Text {
                anchors.centerIn: parent
                visible: icon.status !== Image.Ready
                color: "white"
                font.pixelSize: 18
                textFormat: Text.PlainText
                text: "\u2696"
            }
        }
        Text {
            objectName: "autoTriggerTitle"
            anchors.left: titleIcon.right
            anchors.leftMargin: 16
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            color: "white"
            font.pixelSize: 24
            elide: Text.ElideRight
            // Longer languages shrink a little before they are cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(font.pixelSize * 0.75)
            textFormat: Text.PlainText
            text: WorkScreenData.workTitleLeftValue_AutoTrigger
        }
    }

    Item {
        id: valueArea

        anchors.top: titleBar.bottom
        anchors.bottom: actionBar.top
        width: parent.width

        Text {
            objectName: "autoTriggerWeight"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.verticalCenter
            color: "#9aa5b1"
            font.pixelSize: 96
            textFormat: Text.PlainText
            text: "- - - - - -"
        }
        Text {
            objectName: "autoTriggerCoaching"
            anchors.top: parent.verticalCenter
            anchors.topMargin: 24
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: "#1c2733"
            font.pixelSize: 26
            textFormat: Text.PlainText
            text: WorkScreenData.coachingText_AutoTrigger
        }
    }

    Rectangle {
        id: actionBar

        anchors.bottom: parent.bottom
        width: parent.width
        height: 96
        color: "#dfe5eb"

        Rectangle {
            id: cancelButton

            objectName: "autoTriggerCancel"
            anchors.centerIn: parent
            width: 220
            height: parent.height - 16
            radius: 6
            color: cancelTouch.pressed ? Qt.darker("#e8edf2", 1.25) : "#e8edf2"

            Text {
                anchors.centerIn: parent
                color: "#1c2733"
                font.pixelSize: 20
                textFormat: Text.PlainText
                text: qsTr("Cancel")
            }
            MouseArea {
                id: cancelTouch

                anchors.fill: parent
                onClicked: ScreenManager.onCancelKeyPress_AutoTrigger(
                               QMLTypeDefinition.QML_KeyEvent_E_Regular_Cancel_AutoTrigger)
            }
        }
    }
}
