import QtQuick
import VukoGeneral 1.0
import "../workscreen"

// The end-user agreement: the notice, where the agreement can be read, the acceptance
// item and the action bar, whose green OK the presenter opens while the item is selected.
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
        rangeTextsShown: false
    }

    Column {
        anchors.top: statusBar.bottom
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 64
        spacing: 12

        // The notice: a document with its seal.
        Rectangle {
            objectName: "eulaNotice"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 520
            height: 120
            radius: 8
            color: "#eef3f9"
            border.color: "#1f3a5f"
            border.width: 2

            Rectangle {
                id: sheet

                x: 24
                anchors.verticalCenter: parent.verticalCenter
                width: 64
                height: 84
                radius: 4
                color: "white"
                border.color: "#1f3a5f"
                border.width: 2

                Column {
                    anchors.centerIn: parent
                    spacing: 8

                    Repeater {
                        model: 4

                        Rectangle {
                            width: 40
                            height: 3
                            color: "#1f3a5f"
                        }
                    }
                }
                Rectangle {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: -8
                    width: 26
                    height: 26
                    radius: 13
                    color: "#2e7d32"

                    Text {
                        anchors.centerIn: parent
                        color: "white"
                        font.pixelSize: 16
                        font.bold: true
                        text: "\u2713"
                    }
                }
            }
            Text {
                anchors.left: sheet.right
                anchors.leftMargin: 28
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.WordWrap
                color: "#1f3a5f"
                font.pixelSize: 26
                font.bold: true
                text: qsTr("End-user license agreement")
            }
        }

        Text {
            objectName: "eulaWhereToRead"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: "#1c2733"
            font.pixelSize: 18
            text: qsTr("The license agreement can be read at any time under Balance information.")
                  + "\n" + qsTr("A copy also comes with the documents delivered with the balance.")
        }

        // Tapping the item flips its own check mark and tells the presenter.
        Rectangle {
            id: acceptItem

            property bool checked: WorkScreenData.isEULASelected

            objectName: "eulaAccept"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 560
            height: 64
            radius: 6
            color: touch.pressed ? "#dde6f0" : "#eef3f9"

            Rectangle {
                id: box

                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                radius: 4
                color: acceptItem.checked ? "#1565c0" : "white"
                border.color: "#1565c0"
                border.width: 2

                Text {
                    objectName: "eulaCheckMark"
                    anchors.centerIn: parent
                    visible: acceptItem.checked
                    color: "white"
                    font.pixelSize: 24
                    font.bold: true
                    text: "\u2713"
                }
            }
            Text {
                anchors.left: box.right
                anchors.leftMargin: 16
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                // Longer languages shrink a little before they are cut.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.round(font.pixelSize * 0.75)
                color: "#1c2733"
                font.pixelSize: 20
                text: qsTr("I accept the terms in the license agreement")
            }
            MouseArea {
                id: touch

                anchors.fill: parent
                onClicked: {
                    acceptItem.checked = !acceptItem.checked
                    if (page.context !== null)
                        page.context.acceptItemClicked()
                }
            }
        }
    }

    WorkActionBar {
        objectName: "actionBar"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 96
    }

    Component.onCompleted: {
        if (page.parent === null || page.parent.objectName !== "preloadScreen")
            ScreenManager.onQmlCompleted()
    }
}
