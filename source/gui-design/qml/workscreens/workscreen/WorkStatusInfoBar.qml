import QtQuick
import VukoGeneral 1.0

// The topmost bar of a work screen: the notification icon, the levelling indicator,
// the procedure indicator and the range texts (d and Max, Min and e).
Rectangle {
    id: bar

    readonly property int infoType: WorkScreenData.statusInfoBarType
    readonly property bool procedureRunning: WorkScreenData.procedureStart
    // The range texts; a page without a weight leaves them out.
    property bool rangeTextsShown: true
        || WorkScreenData.dynamicWeighingWorkFlowIsInProdure

    color: "#14273d"

    function notificationColor(type) {
        switch (type) {
        case QMLTypeDefinition.StatusInfoBar_Info:
            return "#42a5f5"
        case QMLTypeDefinition.StatusInfoBar_Warn:
            return "#ffb300"
        case QMLTypeDefinition.StatusInfoBar_Error:
            return "#e53935"
        case QMLTypeDefinition.StatusInfoBar_PiveDisconnected:
        case QMLTypeDefinition.StatusInfoBar_VoshDisconnected:
        case QMLTypeDefinition.StatusInfoBar_QTVDisconnected:
            return "#78909c"
        default:
            return "#43a047"
        }
    }

    Rectangle {
        id: notification

        objectName: "notificationIcon"
        x: 8
        width: 40
        height: parent.height - 6
        anchors.verticalCenter: parent.verticalCenter
        radius: height / 2
        color: notificationTouch.pressed ? Qt.darker(bar.notificationColor(bar.infoType), 1.4)
                                         : bar.notificationColor(bar.infoType)

        Text {
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: 14
            font.bold: true
            text: bar.infoType === QMLTypeDefinition.StatusInfoBar_Error ? "!" : "i"
        }
        MouseArea {
            id: notificationTouch

            anchors.fill: parent
            onClicked: ScreenManager.onGlobalKeyPress(QMLTypeDefinition.QML_KeyEvent_E_StatusInfoBar_Notification)
        }
    }

    Rectangle {
        id: leveling

        objectName: "levelingIndicator"
        anchors.left: notification.right
        anchors.leftMargin: 8
        width: 40
        height: parent.height - 6
        anchors.verticalCenter: parent.verticalCenter
        radius: height / 2
        color: levelingTouch.pressed ? "#37474f" : "transparent"
        border.color: WorkScreenData.levelingState ? "#43a047" : "#e53935"
        border.width: 2

        Rectangle {
            anchors.centerIn: parent
            width: 8
            height: 8
            radius: 4
            color: WorkScreenData.levelingState ? "#43a047" : "#e53935"
        }
        MouseArea {
            id: levelingTouch

            anchors.fill: parent
            onClicked: ScreenManager.onGlobalKeyPress(QMLTypeDefinition.QML_KeyEvent_E_Leveling_ShortCut)
        }
    }

    Text {
        objectName: "procedureIndicator"
        anchors.left: leveling.right
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        visible: bar.procedureRunning
        color: "#ffb300"
        font.pixelSize: 14
        text: "\u25cf\u25cf\u25cf"
    }

    Row {
        anchors.centerIn: parent
        spacing: 24
        visible: bar.rangeTextsShown

        Text {
            objectName: "dAndMax"
            color: "#b0c4de"
            font.pixelSize: 14
            textFormat: Text.PlainText
            text: WorkScreenData.dAndMax
        }
        Text {
            objectName: "minAndE"
            color: "#b0c4de"
            font.pixelSize: 14
            textFormat: Text.PlainText
            text: WorkScreenData.minAndE
        }
    }
}
