import QtQuick

// Step 5 of the software update (387): the installed versions; Finish restarts or resets
// the balance.
SoftwareUpdatePage {
    id: page

    Column {
        width: page.contentWidth
        topPadding: 16
        spacing: 12

        Rectangle {
            objectName: "completePanel"
            x: 24
            width: parent.width - 48
            height: 72
            radius: 4
            border.width: 2
            border.color: "#3A9B35"

            Row {
                anchors.verticalCenter: parent.verticalCenter
                x: 16
                spacing: 12

                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40
                    height: 40
                    sourceSize.width: 40
                    sourceSize.height: 40
                    source: "qrc:///icons/message_confirmation_header"
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    font.pixelSize: 22
                    font.bold: true
                    color: "#001366"
                    text: qsTr("Installation complete")
                }
            }
        }

        Text {
            objectName: "panelHeading"
            x: 24
            height: 40
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            font.pixelSize: 20
            font.bold: true
            color: "#001366"
            text: qsTr("Installed software")
        }

        SoftwareVersionList {
            objectName: "installedSoftware"
            width: parent.width
            names: MaintenanceData.canInstallSoftwareInfo.length > 0 ? MaintenanceData.canInstallSoftwareInfo[0] : []
            values: MaintenanceData.canInstallSoftwareInfo.length > 1 ? MaintenanceData.canInstallSoftwareInfo[1] : []
        }
    }
}
