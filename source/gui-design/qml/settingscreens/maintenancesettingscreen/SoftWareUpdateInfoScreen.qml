import QtQuick

// Step 1 of the software update (382): the versions installed now.
SoftwareUpdatePage {
    id: page

    Column {
        width: page.contentWidth
        topPadding: 16

        Text {
            objectName: "panelHeading"
            x: 24
            height: 48
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            font.pixelSize: 22
            font.bold: true
            color: "#001366"
            text: qsTr("Current software")
        }

        SoftwareVersionList {
            objectName: "currentSoftware"
            width: parent.width
            names: MaintenanceData.currentSwInfo.length > 0 ? MaintenanceData.currentSwInfo[0] : []
            values: MaintenanceData.currentSwInfo.length > 1 ? MaintenanceData.currentSwInfo[1] : []
        }
    }
}
