import QtQuick
import VukoGeneral 1.0
import "../workscreen"

// Stands in for the end-user agreement screen until it is built: a short notice and
// OK, which accepts the agreement.
Rectangle {
    id: page

    // The presenter; null for a preloaded page and once its presenter is gone.
    property var context: null

    color: "white"

    Rectangle {
        id: title

        width: parent.width
        height: 72
        color: "#1f3a5f"

        Text {
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: 26
            text: qsTr("End-user license agreement")
        }
    }

    Text {
        anchors.top: title.bottom
        anchors.bottom: ok.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 32
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        color: "#1c2733"
        font.pixelSize: 22
        text: qsTr("Accept the end-user license agreement to use the balance.")
    }

    WorkButton {
        id: ok

        objectName: "eulaOk"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: 180
        height: 72
        baseColor: "#1565c0"
        textColor: "white"
        text: qsTr("OK")
        key: QMLTypeDefinition.QML_KeyEvent_E_Confirm
    }

    Component.onCompleted: {
        if (page.parent === null || page.parent.objectName !== "preloadScreen")
            ScreenManager.onQmlCompleted()
    }
}
