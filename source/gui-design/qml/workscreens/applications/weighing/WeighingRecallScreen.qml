import QtQuick
import "../../workscreen"

// The recall view: the weight kept for recall in place of the live one, with its net
// and minimum-weight markers, and one Cancel button. It leaves by itself after five
// seconds (the presenter's timer). The recalled texts are the store's: plain text.
Rectangle {
    id: page

    // The presenter; null for a preloaded page and once its presenter is gone.
    property var context: null

    color: "white"

    WorkStatusInfoBar {
        id: statusBar

        objectName: "statusInfoBar"
        width: parent.width
        height: 32
    }

    WorkSystemTime {
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: statusBar.verticalCenter
    }

    WorkTitleBar {
        id: titleBar

        objectName: "titleBar"
        anchors.top: statusBar.bottom
        width: parent.width
        height: 72
        leftButtonOpen: false
        rightButtonOpen: false
    }

    Rectangle {
        id: panel

        objectName: "recallPanel"
        anchors.top: titleBar.bottom
        anchors.topMargin: 6
        anchors.bottom: actionBar.top
        width: parent.width
        color: "#f3f6f9"

        // A tap anywhere on the panel closes the view, as Cancel does.
        MouseArea {
            anchors.fill: parent
            onClicked: {
                if (page.context !== null)
                    page.context.CloseScreen()
            }
        }

        Text {
            id: heading

            anchors.top: parent.top
            anchors.topMargin: 16
            anchors.left: parent.left
            anchors.leftMargin: 48
            color: "#52606d"
            font.pixelSize: 22
            textFormat: Text.PlainText
            text: qsTr("Recalled weight")
        }

        // The marks of the work screen's value panel for a net weight and a met minimum
        // weight, clear of the fly-in handle at the left edge.
        Column {
            id: markers

            anchors.left: parent.left
            anchors.leftMargin: 48
            anchors.verticalCenter: value.verticalCenter
            spacing: 4

            Image {
                objectName: "recallNetMarker"
                visible: WorkScreenData.isRecallTare
                width: 40
                height: 40
                sourceSize.width: 48
                sourceSize.height: 48
                source: WorkScreenData.isPortugalBrazilIcon ? "qrc:///icons/value_net_brazil_header"
                                                             : "qrc:///icons/value_net_header"
            }
            Image {
                objectName: "recallMinimumMarker"
                visible: WorkScreenData.isRecallBrevolt
                width: 40
                height: 40
                sourceSize.width: 48
                sourceSize.height: 48
                source: "qrc:///icons/brevolt_header"
            }
        }

        Row {
            id: value

            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 16

            Text {
                id: weight

                objectName: "recallValue"
                color: "#1c2733"
                font.pixelSize: 96
                textFormat: Text.PlainText
                text: WorkScreenData.recallValue.trim()
            }
            Text {
                objectName: "recallUnit"
                anchors.baseline: weight.baseline
                width: 110
                color: "#1c2733"
                font.pixelSize: 56
                elide: Text.ElideRight
                // Longer languages shrink a little before they are cut.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.round(font.pixelSize * 0.75)
                textFormat: Text.PlainText
                text: WorkScreenData.recallUnit.trim()
            }
        }
    }

    Rectangle {
        id: actionBar

        objectName: "actionBar"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 96
        color: "#dfe5eb"

        WorkButton {
            objectName: "actionCenterButton1"
            anchors.centerIn: parent
            width: 240
            height: parent.height - 16
            visible: WorkScreenData.actionCenterLevel >= 1
            baseColor: "#f5f7f9"
            key: WorkScreenData.actionCenterButtonKeyID1
            iconSource: WorkScreenData.actionCenterButtonIcon1
            text: WorkScreenData.actionCenterButtonText1
            controlState: WorkScreenData.actionCenterButtonState1
        }
    }

    Component.onCompleted: {
        if (page.parent === null || page.parent.objectName !== "preloadScreen")
            ScreenManager.onQmlCompleted()
    }
}
