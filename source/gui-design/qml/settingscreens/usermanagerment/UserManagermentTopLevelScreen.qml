import QtQuick
import VukoGeneral 1.0
import "../../regularscreen"

// The user-management menu (218): the list page's bars, and the selected tab's rows from
// "User_DataHandler": the automatic logout, the users with their groups, or the groups.
// A row sends its item index (the user slot, the group index), not its row number.
RegularScreenSimple {
    id: page

    readonly property int tab: RegularScreenData.tableIndex
    readonly property var rows: {
        if (page.tab === QMLTypeDefinition.QML_KeyEvent_E_Regular_Tab1)
            return [{main: qsTr("Automatic logout"), sub: User_DataHandler.autoLogoutTimes, item: 0}]
        const shown = []
        if (page.tab === QMLTypeDefinition.QML_KeyEvent_E_Regular_Tab3) {
            const names = User_DataHandler.groupNameList
            for (let i = 0; i < names.length; ++i)
                shown.push({main: names[i], sub: "", item: User_DataHandler.groupIndexList[i] ?? i})
            return shown
        }
        const model = User_DataHandler.userDataModel
        const names = model.length > 0 ? model[0] : []
        const groups = model.length > 1 ? model[1] : []
        for (let i = 0; i < names.length; ++i)
            shown.push({main: names[i], sub: groups[i] ?? "", item: User_DataHandler.userIndexList[i] ?? -1})
        return shown
    }

    // Up to 21 users: the rows scroll.
    Flickable {
        id: userRows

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

            Repeater {
                model: page.rows

                Rectangle {
                    id: row

                    required property var modelData

                    objectName: "row" + row.modelData.item
                    width: parent.width
                    height: 72
                    color: rowArea.pressed ? "#d5dbe8" : "white"

                    Text {
                        x: 16
                        y: row.modelData.sub === "" ? (parent.height - height) / 2 : 10
                        width: parent.width - 64
                        elide: Text.ElideRight
                        // Longer languages shrink a little before they are cut.
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Math.round(font.pixelSize * 0.75)
                        textFormat: Text.PlainText
                        color: "#001366"
                        font.pixelSize: 22
                        text: row.modelData.main
                    }
                    Text {
                        x: 16
                        y: 40
                        width: parent.width - 64
                        visible: row.modelData.sub !== ""
                        elide: Text.ElideRight
                        // Longer languages shrink a little before they are cut.
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Math.round(font.pixelSize * 0.75)
                        textFormat: Text.PlainText
                        color: "#5a6782"
                        font.pixelSize: 18
                        text: row.modelData.sub
                    }
                    Text {
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        color: "#001366"
                        font.pixelSize: 26
                        text: "\u203a"
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        x: 16
                        width: parent.width - 32
                        height: 1
                        color: "#d5dbe8"
                    }
                    MouseArea {
                        id: rowArea

                        anchors.fill: parent
                        onClicked: RegularScreenData.contentItemClicked(row.modelData.item)
                    }
                }
            }
        }
    }

    Binding {
        target: page.listArea
        property: "view"
        value: userRows
    }
}
