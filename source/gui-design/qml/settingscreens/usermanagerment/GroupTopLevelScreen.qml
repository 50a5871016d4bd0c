import QtQuick
import VukoGeneral 1.0
import "../../regularscreen"
import "../../regularscreen/components"

// The settings of one group (240): its name, its users and its rights from
// "User_DataHandler". The administrators' group (0) shows its name and rights as not
// operable and its users greyed; its run applications row stays open to look at.
RegularScreenSimple {
    id: page

    readonly property bool administrators: User_DataHandler.editGroupIndex === 0
    readonly property int rightState: page.administrators ? QMLTypeDefinition.State_AN : QMLTypeDefinition.State_AE
    readonly property var rights: [
        {item: 2, label: qsTr("Run adjustments"), on: User_DataHandler.runAdjustments, all: true},
        {item: 3, label: qsTr("Run tests"), on: User_DataHandler.runTests, all: true},
        {item: 4, label: qsTr("Configure applications"), on: User_DataHandler.configApplications, all: false},
        {item: 5, label: qsTr("Cancel results"), on: User_DataHandler.cancelResults, all: false},
        {item: 6, label: qsTr("Show history"), on: User_DataHandler.showActivityLog, all: false}
    ]
    readonly property var generalRights: [
        {item: 7, label: qsTr("Quality management"), on: User_DataHandler.qualityManagement, all: false},
        {item: 8, label: qsTr("User management"), on: User_DataHandler.userManagement, all: false},
        {item: 9, label: qsTr("General"), on: User_DataHandler.generalSetting, all: false}
    ]

    component RightRow: ListRow {
        required property var modelData

        objectName: "row" + modelData.item
        width: parent.width
        itemIndex: modelData.item
        currentState: page.rightState
        primaryText: modelData.label
        valueShown: modelData.on ? (modelData.all ? qsTr("Active (All)") : qsTr("Active")) : qsTr("Inactive")
        control: "check"
        controlOn: modelData.on
    }

    component SectionTitle: Text {
        x: 16
        width: parent.width - 32
        topPadding: 18
        bottomPadding: 8
        elide: Text.ElideRight
        // Longer languages shrink a little before they are cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.round(font.pixelSize * 0.75)
        color: "#4A5A80"
        font.pixelSize: 18
        font.bold: true
    }

    Flickable {
        id: groupRows

        objectName: "flickable"
        parent: page.listArea
        anchors.fill: parent
        anchors.rightMargin: page.listBarWidth
        clip: true
        contentHeight: rowColumn.height
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick

        Column {
            id: rowColumn

            objectName: "rows"
            width: parent.width

            ListRow {
                objectName: "row0"
                width: parent.width
                itemIndex: 0
                currentState: page.rightState
                primaryText: qsTr("Group name")
                valueShown: User_DataHandler.groupName
            }
            Text {
                x: 16
                width: parent.width - 32
                topPadding: 12
                color: "#4A5A80"
                font.pixelSize: 18
                text: qsTr("Assigned users")
            }
            Text {
                objectName: "assignedUsers"
                x: 16
                width: parent.width - 32
                bottomPadding: 12
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                color: page.administrators ? "#A3ACBD" : "#001366"
                font.pixelSize: 20
                text: User_DataHandler.assignedUserNameList
            }
            SectionTitle {
                text: qsTr("Activity permissions")
            }
            ListRow {
                objectName: "row1"
                width: parent.width
                itemIndex: 1
                primaryText: qsTr("Run applications")
                valueShown: qsTr("Active") + User_DataHandler.runApplicationNum
            }
            Repeater {
                model: page.rights

                RightRow {}
            }
            SectionTitle {
                text: qsTr("General configuration permissions")
            }
            Repeater {
                model: page.generalRights

                RightRow {}
            }
        }
    }

    Binding {
        target: page.listArea
        property: "view"
        value: groupRows
    }
}
