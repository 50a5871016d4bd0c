import QtQuick
import VukoGeneral 1.0
import "../../regularscreen"
import "../../regularscreen/components/listitems"

// The maintenance menu (362): the list page's bars, and one row per item of
// "MaintenanceData" (icon, text, state and key id), the "Service menu" section below
// them while showServiceItems. A row sends its key id, not its position. Scrolling
// leaves no row highlighted.
RegularScreenSimple {
    id: page

    // Rows of a model of three string lists (icons, texts, states) with its key ids.
    function rowsOf(model, keys) {
        const icons = model.length > 0 ? model[0] : []
        const texts = model.length > 1 ? model[1] : []
        const states = model.length > 2 ? model[2] : []
        const shown = []
        for (let i = 0; i < icons.length; ++i) {
            if (i >= keys.length)
                break
            shown.push({icon: icons[i], text: texts[i] ?? "", state: parseInt(states[i] ?? "0"), key: keys[i]})
        }
        return shown
    }

    readonly property var mainRows: page.rowsOf(MaintenanceData.dataModel, MaintenanceData.keyId)
    readonly property var serviceRows: MaintenanceData.showServiceItems
                                       ? page.rowsOf(MaintenanceData.serviceDataModel, MaintenanceData.serviceKeyId)
                                       : []

    Flickable {
        id: menuList

        // Every row back to active: a highlight is not kept while the list moves.
        function clearHighlights() {
            for (const repeater of [mainRepeater, serviceRepeater]) {
                for (let i = 0; i < repeater.count; ++i) {
                    const row = repeater.itemAt(i)
                    if (row && row.currentState === QMLTypeDefinition.State_HI)
                        row.currentState = QMLTypeDefinition.State_AE
                }
            }
        }

        objectName: "flickable"
        parent: page.listArea
        anchors.fill: parent
        anchors.rightMargin: menuScrollBar.width
        clip: true
        contentHeight: menuColumn.height
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick
        onContentYChanged: menuList.clearHighlights()

        Column {
            id: menuColumn

            objectName: "menuRows"
            width: parent.width

            Repeater {
                id: mainRepeater

                model: page.mainRows

                LeftIconLabelItemNew {
                    required property var modelData

                    objectName: "mainRow" + modelData.key
                    itemIndex: modelData.key
                    currentState: modelData.state
                    leftIconSource: modelData.icon
                    labelText: modelData.text
                }
            }

            ContentTitleSection {
                objectName: "serviceSection"
                visible: MaintenanceData.showServiceItems
                titleText: qsTr("Service menu")
                leftImgSource: "qrc:///icons/service_header"
            }

            Repeater {
                id: serviceRepeater

                model: page.serviceRows

                LeftIconLabelItemNew {
                    required property var modelData

                    objectName: "serviceRow" + modelData.key
                    itemIndex: modelData.key
                    currentState: modelData.state
                    leftIconSource: modelData.icon
                    labelText: modelData.text
                }
            }
        }
    }

    // Always shown, over the list page's own: the handle is the part of the menu in view.
    Rectangle {
        id: menuScrollBar

        objectName: "menuScrollBar"
        parent: page.listArea
        anchors.right: parent.right
        width: 8
        height: parent.height
        color: "#E3E7EF"

        Rectangle {
            objectName: "menuScrollHandle"
            x: 1
            width: parent.width - 2
            radius: width / 2
            color: "#7C8AA5"
            height: Math.max(24, parent.height * Math.min(1, menuList.visibleArea.heightRatio))
            y: (parent.height - height) * Math.min(1, menuList.contentY / Math.max(1, menuList.contentHeight
                                                                                       - menuList.height))
        }
    }
}
