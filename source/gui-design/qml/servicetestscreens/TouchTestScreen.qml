import QtQuick
import VukoGeneral 1.0

// The touch self-test: five targets one after the other (the four corners, then the
// centre). Hitting the fifth sends the confirm key; a touch anywhere else turns the screen
// red and, 500 ms after the last such touch, sends the fail key once.
Rectangle {
    id: page

    // The presenter; null for a preloaded page and once its presenter is gone.
    property var context: null
    property int step: 0
    property bool missed: false
    readonly property int targetSize: 96

    objectName: "touchTest"
    color: page.missed ? "#d32f2f" : "white"

    function send(key) {
        ScreenManager.onGlobalKeyPress(key)
    }

    // A touch outside the target.
    MouseArea {
        objectName: "touchBackground"
        anchors.fill: parent
        onPressed: {
            page.missed = true
            missTimer.restart()
        }
    }

    Timer {
        id: missTimer

        objectName: "missTimer"
        interval: 500
        onTriggered: page.send(QMLTypeDefinition.QML_KeyEvent_E_Fail)
    }

    Rectangle {
        id: target

        objectName: "touchTarget"
        width: page.targetSize
        height: page.targetSize
        x: page.step === 4 ? (page.width - width) / 2 : (page.step === 1 || page.step === 2 ? page.width - width : 0)
        y: page.step === 4 ? (page.height - height) / 2 : (page.step === 2 || page.step === 3 ? page.height - height : 0)
        color: "#1565c0"
        radius: 8

        Rectangle {
            anchors.centerIn: parent
            width: parent.width / 3
            height: width
            radius: width / 2
            color: "white"
        }
        MouseArea {
            anchors.fill: parent
            onPressed: {
                if (page.step === 4) {
                    page.step = 0
                    page.send(QMLTypeDefinition.QML_KeyEvent_E_Confirm)
                    return
                }
                if (page.context !== null)
                    page.context.resetServiceTestIdleTime()
                page.step = page.step + 1
            }
        }
    }

    Text {
        objectName: "touchStep"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -page.targetSize
        color: page.missed ? "white" : "#1c2733"
        font.pixelSize: 28
        textFormat: Text.PlainText
        text: (page.step + 1) + " / 5"
    }

    Component.onCompleted: {
        if (page.parent === null || page.parent.objectName !== "preloadScreen")
            ScreenManager.onQmlCompleted()
    }
}
