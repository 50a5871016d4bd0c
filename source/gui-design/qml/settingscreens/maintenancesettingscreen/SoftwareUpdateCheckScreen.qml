import QtQuick

// Step 3 of the software update (384): the bundle's versions beside the direction in
// which each component moves.
SoftwareUpdatePage {
    id: page

    Column {
        width: page.contentWidth
        topPadding: 16

        Row {
            x: 24
            height: 56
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
                objectName: "panelHeading"
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                font.pixelSize: 22
                font.bold: true
                color: "#001366"
                text: qsTr("Check completed")
            }
        }

        Rectangle {
            x: 24
            width: parent.width - 48
            height: 1
            color: "#D5DAE6"
        }

        Text {
            objectName: "canInstallText"
            x: 24
            height: 48
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            font.pixelSize: 20
            color: "#001366"
            text: qsTr("The software can be installed")
        }

        SoftwareVersionList {
            objectName: "bundleVersions"
            width: parent.width
            names: MaintenanceData.canInstallSoftwareInfo.length > 0 ? MaintenanceData.canInstallSoftwareInfo[0] : []
            values: MaintenanceData.canInstallSoftwareInfo.length > 1 ? MaintenanceData.canInstallSoftwareInfo[1] : []
            icons: MaintenanceData.canInstallSoftwareInfo.length > 2 ? MaintenanceData.canInstallSoftwareInfo[2] : []
        }
    }
}
