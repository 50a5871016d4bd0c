import QtQuick
import VukoGeneral 1.0

// The value panel of check weighing: the general panel with, under the coaching text,
// the tolerance display: the lower limit, the target and the upper limit over a bar
// whose zone below, in or above the tolerance lights once the weight reached the
// threshold.
WorkValuePanel {
    id: panel

    // 1 below, 2 in, 3 above the tolerance; 0 undefined; -1 nothing lit.
    readonly property int zone: WorkScreenData.isReachThreshold ? WorkScreenData.checkWeighingRangeStatus : -1

    weighAidShown: false
    coachingBottomInset: toleranceDisplay.height + 4

    Item {
        id: toleranceDisplay

        objectName: "toleranceDisplay"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        height: 44

        Row {
            id: bar

            objectName: "toleranceBar"
            anchors.top: parent.top
            width: parent.width
            height: 14

            Repeater {
                model: [
                    { name: "toleranceBelow", zone: 1, share: 0.25, color: "#ef9a9a" },
                    { name: "toleranceIn", zone: 2, share: 0.5, color: "#81c784" },
                    { name: "toleranceAbove", zone: 3, share: 0.25, color: "#ef9a9a" }
                ]

                Rectangle {
                    required property var modelData
                    readonly property bool lit: panel.zone === modelData.zone

                    objectName: modelData.name
                    width: bar.width * modelData.share
                    height: bar.height
                    color: lit ? modelData.color : "#eceff1"
                    border.width: 1
                    border.color: "white"
                }
            }
        }
        Rectangle {
            objectName: "toleranceUndefined"
            anchors.fill: bar
            visible: panel.zone === 0
            color: "transparent"
            border.width: 2
            border.color: "#ffb300"
        }
        Text {
            objectName: "toleranceLow"
            x: bar.width * 0.25 - width / 2
            anchors.top: bar.bottom
            anchors.topMargin: 2
            color: "#455a64"
            font.pixelSize: 16
            textFormat: Text.PlainText
            text: WorkScreenData.toleranceLowEmpty ? "-" : WorkScreenData.toleranceLow
        }
        Text {
            objectName: "toleranceTarget"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: bar.bottom
            anchors.topMargin: 2
            color: "#1c2733"
            font.pixelSize: 16
            font.bold: true
            textFormat: Text.PlainText
            text: WorkScreenData.targetWeight
        }
        Text {
            objectName: "toleranceUpper"
            x: bar.width * 0.75 - width / 2
            anchors.top: bar.bottom
            anchors.topMargin: 2
            color: "#455a64"
            font.pixelSize: 16
            textFormat: Text.PlainText
            text: WorkScreenData.toleranceUpperEmpty ? "-" : WorkScreenData.toleranceUpper
        }
    }
}
