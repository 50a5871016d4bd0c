import QtQuick
import VukoGeneral 1.0
import "../regularscreen/components"

// The balance and service information in two tabs, drawn from the RegularScreenData
// tables the service information fills (entry 0 the labels, entry 1 the values): the
// balance page and the service information overlay both show it. Every value is
// plain text; the support contact is set by a host command.
Rectangle {
    id: info

    readonly property bool balanceTab: RegularScreenData.tabIndex === QMLTypeDefinition.QML_KeyEvent_E_Regular_Tab1
    readonly property bool codeShown: RegularScreenData.BalanceInfoQRCodeDesInfo.length > 0

    signal tabSelected(int tab)
    signal rowClicked(int itemIndex)
    signal back

    function rows(table, count) {
        if (!table || table.length < 2)
            return []
        const labels = table[0]
        const values = table[1]
        const n = count === undefined ? labels.length : Math.min(count, labels.length)
        const out = []
        for (let i = 0; i < n; ++i)
            out.push({ label: labels[i], value: i < values.length ? values[i] : "" })
        return out
    }
    function pictureUrl(path) {
        return path === "" ? "" : "file://" + path
    }

    color: "white"

    TitleBar {
        id: titleBar

        objectName: "titleBar"
        width: parent.width
        tabCount: 2
        tabTexts: [qsTr("Balance"), qsTr("Service")]
        tabIcons: ["qrc:///icons/information_balance_tab", "qrc:///icons/information_support_tab"]
        selectedTab: RegularScreenData.tabIndex
        topType: QMLTypeDefinition.QML_ActionBarTop_E_BackButton
        onTabClicked: tab => info.tabSelected(tab)
        onTopKey: info.back()
    }

    ContentTitle {
        id: contentTitle

        objectName: "contentTitle"
        y: titleBar.height
        width: actionColumn.x
        mainText: info.balanceTab ? qsTr("Balance information") : qsTr("Service and support information")
    }

    component Heading: Text {
        width: parent ? parent.width : 0
        topPadding: 18
        bottomPadding: 6
        leftPadding: 24
        color: "#001366"
        font.pixelSize: 22
        font.bold: true
        textFormat: Text.PlainText
    }
    component Divider: Rectangle {
        width: parent ? parent.width : 0
        height: 2
        color: "#C8D0E0"
    }
    component Rows: Column {
        id: group

        property var model: []
        property bool wrap: false

        width: parent ? parent.width : 0

        Repeater {
            model: group.model

            Item {
                id: row

                required property var modelData

                width: group.width
                height: Math.max(52, value.implicitHeight + 16)

                Text {
                    id: label

                    x: 24
                    width: row.width * 0.42 - 24
                    anchors.verticalCenter: parent.verticalCenter
                    color: "#001366"
                    font.pixelSize: 20
                    elide: Text.ElideRight
                    // Longer languages shrink a little before they are cut.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.round(font.pixelSize * 0.75)
                    textFormat: Text.PlainText
                    text: row.modelData.label
                }
                Text {
                    id: value

                    objectName: "value"
                    x: row.width * 0.42
                    width: row.width * 0.58 - 24
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    color: "#4A5578"
                    font.pixelSize: 20
                    wrapMode: group.wrap ? Text.WrapAnywhere : Text.NoWrap
                    elide: group.wrap ? Text.ElideNone : Text.ElideLeft
                    textFormat: Text.PlainText
                    text: row.modelData.value
                }
            }
        }
    }

    Flickable {
        id: flick

        objectName: "content"
        y: contentTitle.y + contentTitle.height
        width: actionColumn.x
        height: parent.height - y
        clip: true
        contentHeight: info.balanceTab ? balancePanel.height : servicePanel.height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: balancePanel

            objectName: "balancePanel"
            width: flick.width
            visible: info.balanceTab

            Heading { text: qsTr("Balance identification") }
            Rows { model: info.rows(RegularScreenData.BalanceInfoIdentification) }
            Column {
                objectName: "userGroup"
                width: parent.width
                visible: RegularScreenData.isUserManagementOn

                Divider {}
                Heading { text: qsTr("Logged in user") }
                Rows {
                    model: info.rows(RegularScreenData.BalanceInfoCurrentUserInfo)
                    wrap: true
                }
            }
            Column {
                objectName: "oimlGroup"
                width: parent.width
                visible: RegularScreenData.isOIMLBalance

                Divider {}
                Heading { text: qsTr("Software – OIML relevant") }
                Rows { model: info.rows(RegularScreenData.BalanceInfoSoftwareOIML, RegularScreenData.BalanceInfoSoftwareOIMLLength) }
                Divider {}
                Heading { text: qsTr("Software - Other") }
                Rows { model: info.rows(RegularScreenData.BalanceInfoSoftwareOther, RegularScreenData.BalanceInfoSoftwareOtherLength) }
            }
            Column {
                objectName: "softwareGroup"
                width: parent.width
                visible: !RegularScreenData.isOIMLBalance

                Divider {}
                Heading { text: qsTr("Software") }
                Rows { model: info.rows(RegularScreenData.BalanceInfoSoftware, RegularScreenData.BalanceInfoSoftwareLength) }
            }
            Divider {}
            Heading { text: qsTr("Hardware") }
            Rows { model: info.rows(RegularScreenData.BalanceInfoHardware) }
            Divider {}
            Heading { text: qsTr("Network") }
            Rows { model: info.rows(RegularScreenData.BalanceInfoNetwork) }
            Divider {}
            Heading { text: qsTr("End user license agreement") }
            Rows {
                model: info.rows(RegularScreenData.BalanceInfoLicesense)
                wrap: true
            }
            Divider {}
            Rectangle {
                objectName: "licensingRow"
                width: parent.width
                height: 64
                color: licensingArea.pressed ? "#E8ECF4" : "white"

                Text {
                    x: 24
                    anchors.verticalCenter: parent.verticalCenter
                    color: "#001366"
                    font.pixelSize: 20
                    textFormat: Text.PlainText
                    text: qsTr("Licensing information")
                }
                Image {
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32
                    height: 32
                    source: "qrc:///icons/drill_down_header"
                }
                MouseArea {
                    id: licensingArea

                    anchors.fill: parent
                    enabled: RegularScreenData.isKmodeEnable
                    onClicked: info.rowClicked(0)
                }
            }
        }

        Column {
            id: servicePanel

            objectName: "servicePanel"
            width: flick.width
            visible: !info.balanceTab

            Heading { text: qsTr("Service information") }
            Rows { model: info.rows(RegularScreenData.BalanceInfoServiceInfo) }
            Divider {}
            Heading { text: qsTr("Service support contact") }
            Repeater {
                objectName: "contactLines"
                model: RegularScreenData.BalanceInfoServiceSupportContact

                Text {
                    required property string modelData

                    objectName: "contactLine"
                    width: servicePanel.width
                    leftPadding: 24
                    rightPadding: 24
                    bottomPadding: 4
                    color: "#4A5578"
                    font.pixelSize: 20
                    wrapMode: Text.WrapAnywhere
                    textFormat: Text.PlainText
                    text: modelData
                }
            }
            Column {
                objectName: "codeBlock"
                width: parent.width
                visible: info.codeShown

                Item { width: 1; height: 12 }
                Divider {}
                Divider { color: "white" }
                Heading { text: qsTr("Service request") }
                Row {
                    x: 24
                    spacing: 24
                    bottomPadding: 24

                    Rectangle {
                        // The picture's quiet zone, which it has none of its own.
                        width: 212
                        height: 212
                        color: "white"
                        border.color: "#E8ECF4"

                        Image {
                            objectName: "codePicture"
                            anchors.centerIn: parent
                            // Scaled by a whole factor, without smoothing, so every module stays square.
                            readonly property int factor: Math.max(1, Math.floor(180 / Math.max(1, sourceSize.width)))
                            width: sourceSize.width * factor
                            height: sourceSize.height * factor
                            smooth: false
                            cache: false
                            source: info.pictureUrl(RegularScreenData.BalanceInfoQRCode)
                        }
                    }
                    Text {
                        objectName: "codeDescription"
                        width: servicePanel.width - 24 - 212 - 24 - 24
                        color: "#4A5578"
                        font.pixelSize: 18
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        text: RegularScreenData.BalanceInfoQRCodeDesInfo.length > 1 ? RegularScreenData.BalanceInfoQRCodeDesInfo[1] : ""
                    }
                }
            }
        }
    }

    Rectangle {
        id: actionColumn

        objectName: "actionColumn"
        x: parent.width - width
        y: titleBar.height
        width: 160
        height: parent.height - y
        color: "#E8ECF4"

        Rectangle {
            objectName: "okButton"
            y: parent.height - height
            width: parent.width
            height: 96
            color: okArea.pressed ? Qt.darker("#3DA535", 1.2) : "#3DA535"

            Text {
                anchors.centerIn: parent
                color: "white"
                font.pixelSize: 24
                font.bold: true
                textFormat: Text.PlainText
                text: qsTr("OK")
            }
            MouseArea {
                id: okArea

                anchors.fill: parent
                enabled: RegularScreenData.isKmodeEnable
                onClicked: info.back()
            }
        }
    }
}
