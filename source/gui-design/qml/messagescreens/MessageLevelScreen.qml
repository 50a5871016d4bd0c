import QtQuick
import VukoGeneral 1.0

// One message level drawn from "NotifyScreenData": title bar, texts and action bar.
// level 0 reads the "TopLevel" properties, 1 the plain ones, 2 the "BottomLevel" ones.
Rectangle {
    id: screen

    property int level: 1

    readonly property string prefix: level === 0 ? "TopLevel" : (level === 2 ? "BottomLevel" : "")
    readonly property int titleType: screen.read("MessageScreenTitleType")
    readonly property int topType: screen.read("MessageScreenActionBarTopType")
    readonly property int barType: screen.read("MessageScreenActionBarType")
    readonly property int bottomType: screen.read("MessageScreenActionBarBottomType")
    readonly property int showFormat: screen.read("MessageShowFormatType")
    readonly property bool threeColumns: showFormat === QMLTypeDefinition.MsgScreenShow_ThreeColumnsWithoutBorder
    readonly property bool bordered: showFormat === QMLTypeDefinition.MsgScreenShow_TwoColumnsWithBorder_Bottom
                                     || showFormat === QMLTypeDefinition.MsgScreenShow_TwoColumnsWithBorderAndIcon_Bottom
                                     || showFormat === QMLTypeDefinition.MsgScreenShow_ContentPanelStyle
    readonly property bool lineColours: showFormat === QMLTypeDefinition.MsgScreenShow_TwoColumnsWithColor
    readonly property bool clickRows: showFormat === QMLTypeDefinition.MsgScreenShow_TwoClickRowAndContext
    readonly property bool labelValues: showFormat === QMLTypeDefinition.MsgScreenShow_LabelValueList
    // The scheduler's pending notifications, one touchable row each (middle level only).
    readonly property bool scheduleList: level === 1 && showFormat === QMLTypeDefinition.MsgScreenShow_ScheduleList
    readonly property bool busy: showFormat === QMLTypeDefinition.MsgScreenShow_CanncelBusyIndicatorScreen
                                 || showFormat === QMLTypeDefinition.MsgScreenShow_Top_CenterWithoutBorder_BottomWithBusyIcon
    // A publishing channel retrying: the tip stands beside the busy indicator.
    readonly property bool retrying: showFormat === QMLTypeDefinition.MsgScreenShow_Top_CenterWithoutBorder_BottomWithBusyIcon
    readonly property var lineRed: screen.read("MessageTextCenterLineColorIsRed")
    readonly property string columnIcon: showFormat === QMLTypeDefinition.MsgScreenShow_TwoColumnsWithBorderAndIcon_Bottom
                                         ? screen.read("MessageColumn1IconSource") : ""
    // An inactive bottom button is drawn dimmed and sends nothing.
    readonly property bool bottomEnabled: screen.read("MessageScreenActionBarBottomIconState") !== QMLTypeDefinition.State_IN
    readonly property color textColor: "#001366"
    readonly property color redColor: "#E6223A"

    // The property of this level by its middle-level name.
    function read(name) {
        return NotifyScreenData[screen.prefix + name]
    }

    // A message text as rich text: a newline of a source text breaks the line there.
    function rich(text) {
        return text.replace(/\n/g, "<br/>")
    }

    // A label or value list of this level; the bottom level names its own.
    function readList(name) {
        if (screen.level === 2)
            return NotifyScreenData[name === "MessageLabelTextList" ? "BottomLabelTextList" : "BottomValueTextList"]
        return screen.read(name)
    }

    function lineColor(index) {
        const red = screen.read("MessageCenterColorIsRed")
                  || (screen.lineColours && index < screen.lineRed.length && screen.lineRed[index])
        return red ? screen.redColor : screen.textColor
    }

    // Label, style ("general", "green", "red") and key of the answer button by bottom type.
    function bottomButton(type) {
        switch (type) {
        case QMLTypeDefinition.QML_MsgActionBarBottom_Confirm:
            return [qsTr("OK"), "general", QMLTypeDefinition.QML_MessageKey_E_Confirm]
        case QMLTypeDefinition.QML_MsgActionBarBottom_GreenConfirm:
            return [qsTr("OK"), "green", QMLTypeDefinition.QML_MessageKey_E_GreenConfirm]
        case QMLTypeDefinition.QML_MsgActionBarBottom_ConfirmDiscard:
            return [qsTr("OK"), "red", QMLTypeDefinition.QML_MessageKey_E_ConfirmDiscard]
        case QMLTypeDefinition.QML_MsgActionBarBottom_ConfirmCancelTest:
            return [qsTr("OK"), "red", QMLTypeDefinition.QML_MessageKey_E_ConfirmCancelTest]
        case QMLTypeDefinition.QML_MsgActionBarBottom_ConfirmDeleteResult:
            return [qsTr("OK"), "red", QMLTypeDefinition.QML_MessageKey_E_ConfirmDeleteResult]
        case QMLTypeDefinition.QML_MsgActionBarBottom_TriggerConfirmCancel:
            return [qsTr("OK"), "red", QMLTypeDefinition.QML_MessageKey_E_TriggerConfirmCancel]
        case QMLTypeDefinition.QML_MsgActionBarBottom_Start:
            return [qsTr("Start"), "green", QMLTypeDefinition.QML_MessageKey_E_Start]
        case QMLTypeDefinition.QML_MsgActionBarBottom_Retry:
            return [qsTr("Retry"), "green", QMLTypeDefinition.QML_MessageKey_E_Retry]
        case QMLTypeDefinition.QML_MsgActionBarBottom_Weight:
            return [qsTr("Weight"), "green", QMLTypeDefinition.QML_MessageKey_E_Weight]
        case QMLTypeDefinition.QML_MsgActionBarBottom_Weights:
            return [qsTr("Weights"), "green", QMLTypeDefinition.QML_MessageKey_E_Weights]
        case QMLTypeDefinition.QML_MsgActionBarBottom_Profile:
            return [qsTr("Profile"), "green", QMLTypeDefinition.QML_MessageKey_E_Profiles]
        case QMLTypeDefinition.QML_MsgActionBarBottom_Service:
            return [qsTr("Service"), "green", QMLTypeDefinition.QML_MessageKey_E_Service]
        case QMLTypeDefinition.QML_MsgActionBarBottom_OutLevel:
            return [qsTr("Level"), "green", QMLTypeDefinition.QML_MessageKey_E_OutLevel]
        case QMLTypeDefinition.QML_MsgActionBarBottom_Block:
            return [qsTr("Block"), "green", QMLTypeDefinition.QML_MessageKey_E_ManualBlock]
        case QMLTypeDefinition.QML_MsgActionBarBottom_RedConfirm:
            return [qsTr("OK"), "red", QMLTypeDefinition.QML_MessageKey_E_RedConfirm]
        case QMLTypeDefinition.QML_MsgActionBarBottom_Unblock:
            return [qsTr("Unblock"), "green", QMLTypeDefinition.QML_MessageKey_E_Unblock]
        case QMLTypeDefinition.QML_MsgActionBarBottom_CancelProcess:
            return [qsTr("Cancel"), "general", QMLTypeDefinition.QML_MessageKey_E_CancelProcess]
        case QMLTypeDefinition.QML_MsgActionBarBottom_BalanceReset:
            return [qsTr("Reset"), "red", QMLTypeDefinition.QML_MessageKey_E_BalanceReset]
        case QMLTypeDefinition.QML_MsgActionBarBottom_SwUpdateRestore:
            return [qsTr("Restore"), "red", QMLTypeDefinition.QML_MessageKey_E_SwUpdateRestore]
        case QMLTypeDefinition.QML_MsgActionBarBottom_ConfirmCancelDensity:
            return [qsTr("OK"), "red", QMLTypeDefinition.QML_MessageKey_E_ConfirmCancelDensity]
        case QMLTypeDefinition.QML_MsgActionBarBottom_ConfirmCancelDynamic:
            return [qsTr("OK"), "red", QMLTypeDefinition.QML_MessageKey_E_ConfirmCancelDynamic]
        case QMLTypeDefinition.QML_MsgActionBarBottom_ConfirmCancelFillUp:
            return [qsTr("OK"), "general", QMLTypeDefinition.QML_MessageKey_E_ConfirmCancelFillUp]
        case QMLTypeDefinition.QML_MsgActionBarBottom_Connect:
            return [qsTr("Connect"), "green", QMLTypeDefinition.QML_MessageKey_E_Connect]
        case QMLTypeDefinition.QML_MsgActionBarBottom_Restart:
            return [qsTr("Restart"), "green", QMLTypeDefinition.QML_MessageKey_E_Restart]
        case QMLTypeDefinition.QML_MsgActionBarBottom_GreenComplete:
            return [qsTr("Complete"), "green", QMLTypeDefinition.QML_MessageKey_E_GreenConfirm]
        default:
            return ["", "none", -1]
        }
    }

    // The key of the top-right button, or -1.
    function topKey(type) {
        switch (type) {
        case QMLTypeDefinition.QML_MsgActionBarTop_E_Cancel:
            return QMLTypeDefinition.QML_MessageKey_E_Cancel
        case QMLTypeDefinition.QML_MsgActionBarTop_E_BackToOngoing:
            return QMLTypeDefinition.QML_MessageKey_E_BackToOngoing
        case QMLTypeDefinition.QML_MsgActionBarTop_E_BackToGroupList:
            return QMLTypeDefinition.QML_MessageKey_E_BackToGroupList
        case QMLTypeDefinition.QML_MsgActionBarTop_E_Back:
        case QMLTypeDefinition.QML_MsgActionBarTop_E_Close:
            return QMLTypeDefinition.QML_MessageKey_E_Back
        default:
            return -1
        }
    }

    // The top-right button's picture name, "_message" on the dark blue title.
    function topImage(type) {
        let name = ""
        if (type === QMLTypeDefinition.QML_MsgActionBarTop_E_Cancel
                || type === QMLTypeDefinition.QML_MsgActionBarTop_E_BackToOngoing)
            name = "cancel"
        else if (type === QMLTypeDefinition.QML_MsgActionBarTop_E_Back
                 || type === QMLTypeDefinition.QML_MsgActionBarTop_E_BackToGroupList)
            name = "back"
        else if (type === QMLTypeDefinition.QML_MsgActionBarTop_E_Close)
            name = "close"
        if (name === "")
            return ""
        return name + (screen.titleType === QMLTypeDefinition.MessageScreenTitleType_DarkBlue ? "_message" : "")
    }

    // The display state of a centre button (index 0 or 1) of this level.
    function centerState(index) {
        if (screen.barType === QMLTypeDefinition.QML_MsgActionBarType_E_OneIconCenter)
            return screen.read("MessageScreenActionBarOneCenterIconState")
        return screen.read(index === 0 ? "MessageScreenActionBarTwoCenter21IconState"
                                       : "MessageScreenActionBarTwoCenter22IconState")
    }

    function pressBottom() {
        const key = screen.bottomButton(screen.bottomType)[2]
        if (key < 0 || !screen.bottomEnabled)
            return
        // A reset already under way must not be started twice.
        if (screen.bottomType === QMLTypeDefinition.QML_MsgActionBarBottom_BalanceReset
                && NotifyScreenData.resetButtonClicked)
            return
        ScreenManager.onMessageScreenKeyPress(key)
    }

    function pressTop() {
        const key = screen.topKey(screen.topType)
        if (key < 0)
            return
        DeviceUtility.beepOnKey()
        // While the host holds the keys the press only sounds.
        if (!RegularScreenData.isKmodeEnable)
            return
        ScreenManager.onMessageScreenKeyPress(key)
    }

    color: "white"

    // Touches do not fall through to the page below.
    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        id: titleBar

        objectName: "titleBar"
        width: parent.width
        height: 64
        color: screen.titleType === QMLTypeDefinition.MessageScreenTitleType_BrightBlue ? "#0B6FD8" : "#001366"

        Image {
            id: titleIcon

            objectName: "titleIcon"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            source: screen.read("MessageScreenTitleBarTopIcon")
        }

        Image {
            objectName: "titleSecondIcon"
            x: 60
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            visible: screen.read("MessageScreenTitleBarTopBottomIcon") !== ""
            source: screen.read("MessageScreenTitleBarTopBottomIcon")
        }

        Text {
            objectName: "titleText"
            x: 96
            width: parent.width - x - topButton.width - 16
            anchors.verticalCenter: parent.verticalCenter
            color: "white"
            font.pixelSize: 24
            elide: Text.ElideRight
            // Longer languages shrink a little before they are cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(font.pixelSize * 0.75)
            textFormat: Text.PlainText
            text: screen.read("MessageContentTitleText")
        }

        Rectangle {
            id: topButton

            objectName: "topButton"
            anchors.right: parent.right
            width: 64
            height: parent.height
            color: topArea.pressed ? "#335599" : "transparent"
            enabled: screen.topType !== QMLTypeDefinition.QML_MsgActionBarTop_E_NoAction

            // The picture this button stands for; drawn as a glyph until the icon set
            // is part of the resources.
            readonly property string imageName: screen.topImage(screen.topType)

            Text {
                anchors.centerIn: parent
                color: "white"
                font.pixelSize: 28
                visible: topButton.enabled
                text: screen.topType === QMLTypeDefinition.QML_MsgActionBarTop_E_Cancel
                      || screen.topType === QMLTypeDefinition.QML_MsgActionBarTop_E_BackToOngoing
                      || screen.topType === QMLTypeDefinition.QML_MsgActionBarTop_E_Close ? "\u2715" : "\u2190"
            }

            MouseArea {
                id: topArea

                anchors.fill: parent
                onClicked: screen.pressTop()
            }
        }
    }

    Column {
        id: content

        objectName: "content"
        x: 24
        y: titleBar.height + 20
        width: actionBar.x - 48
        spacing: 16

        Text {
            objectName: "topText"
            width: parent.width
            visible: text !== ""
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            font.pixelSize: 20
            color: screen.read("MessageTopColorIsRed") ? screen.redColor : screen.textColor
            text: screen.rich(screen.read("MessageTextTop"))
        }

        // The two rows of the system-error message: picture and text.
        Column {
            objectName: "clickRows"
            width: parent.width
            visible: screen.clickRows

            Repeater {
                model: screen.clickRows ? screen.readList("MessageValueTextList") : []

                Rectangle {
                    id: clickRow

                    required property int index
                    required property string modelData

                    width: content.width
                    height: 64
                    color: "transparent"
                    border.color: "#C0C8D8"

                    Image {
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 40
                        height: 40
                        source: {
                            const images = screen.readList("MessageLabelTextList")
                            return clickRow.index < images.length ? images[clickRow.index] : ""
                        }
                    }

                    Text {
                        x: 64
                        width: parent.width - x - 40
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        // Longer languages shrink a little before they are cut.
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Math.round(font.pixelSize * 0.75)
                        textFormat: Text.PlainText
                        font.pixelSize: 20
                        color: screen.textColor
                        text: clickRow.modelData
                    }

                    Text {
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: 28
                        color: screen.textColor
                        text: "\u203A"
                    }

                    MouseArea {
                        objectName: "clickRowArea" + clickRow.index
                        anchors.fill: parent
                        onClicked: RegularScreenData.contentItemClicked(clickRow.index)
                    }
                }
            }
        }

        // The scheduler's notifications: picture, label and the row's key for its message.
        Column {
            objectName: "scheduleRows"
            width: parent.width
            visible: screen.scheduleList

            Repeater {
                model: screen.scheduleList ? NotifyScreenData.MessageScheduleLabelList : []

                Rectangle {
                    id: scheduleRow

                    required property int index
                    required property string modelData

                    width: content.width
                    height: 64
                    color: "transparent"
                    border.color: "#C0C8D8"

                    Image {
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 40
                        height: 40
                        source: {
                            const images = NotifyScreenData.MessageScheduleIconList
                            return scheduleRow.index < images.length ? images[scheduleRow.index] : ""
                        }
                    }

                    Text {
                        x: 64
                        width: parent.width - x - 40
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        // Longer languages shrink a little before they are cut.
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Math.round(font.pixelSize * 0.75)
                        textFormat: Text.PlainText
                        font.pixelSize: 20
                        color: screen.textColor
                        text: scheduleRow.modelData
                    }

                    Text {
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: 28
                        color: screen.textColor
                        text: "\u203A"
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            const keys = NotifyScreenData.MessageScheduleKeyIdlList
                            if (scheduleRow.index < keys.length)
                                NotifyScreenData.schedulerListItemClicked(keys[scheduleRow.index])
                        }
                    }
                }
            }
        }

        // Labels with their values, one pair a row (a user and the code to pass on).
        Column {
            objectName: "labelValueRows"
            width: parent.width
            spacing: 8
            visible: screen.labelValues

            Repeater {
                model: screen.labelValues ? screen.readList("MessageLabelTextList") : []

                Row {
                    id: labelValueRow

                    required property int index
                    required property string modelData

                    width: content.width
                    spacing: 16

                    Text {
                        width: content.width * 0.35
                        wrapMode: Text.WordWrap
                        textFormat: Text.RichText
                        font.pixelSize: 20
                        color: screen.textColor
                        text: labelValueRow.modelData
                    }

                    Text {
                        readonly property var values: screen.readList("MessageValueTextList")

                        objectName: "value" + labelValueRow.index
                        width: content.width * 0.65 - 16
                        wrapMode: Text.WrapAnywhere
                        textFormat: Text.RichText
                        font.pixelSize: 20
                        font.bold: true
                        color: screen.textColor
                        text: labelValueRow.index < values.length ? values[labelValueRow.index] : ""
                    }
                }
            }
        }

        // The centre columns, framed and with their picture in the bordered layouts.
        Rectangle {
            objectName: "centerArea"
            width: parent.width
            height: centerRows.height + (screen.bordered ? 24 : 0)
            visible: screen.read("MessageTextCenterColum1").length > 0
            color: "transparent"
            border.width: screen.bordered ? 1 : 0
            border.color: "#C0C8D8"

            Image {
                id: columnIcon

                objectName: "columnIcon"
                x: 12
                y: 12
                width: 32
                height: 32
                visible: screen.columnIcon !== ""
                source: screen.columnIcon
            }

            Column {
                id: centerRows

                objectName: "centerRows"
                x: (columnIcon.visible ? 56 : 0) + (screen.bordered && !columnIcon.visible ? 12 : 0)
                y: screen.bordered ? 12 : 0
                width: parent.width - x - (screen.bordered ? 12 : 0)
                spacing: 6

                Repeater {
                    model: screen.read("MessageTextCenterColum1")

                    Row {
                        id: centerRow

                        required property int index
                        required property string modelData

                        readonly property real firstWidth: screen.threeColumns ? centerRows.width * 0.15
                                                                               : centerRows.width / 2 - 6

                        width: centerRows.width
                        spacing: 12

                        Text {
                            width: centerRow.firstWidth
                            wrapMode: Text.WordWrap
                            textFormat: Text.RichText
                            font.pixelSize: 18
                            color: screen.lineColor(centerRow.index)
                            text: centerRow.modelData
                        }

                        Text {
                            readonly property var column: screen.read("MessageTextCenterColum2")

                            width: screen.threeColumns ? centerRows.width * 0.35 : centerRows.width / 2 - 6
                            wrapMode: Text.WordWrap
                            textFormat: Text.RichText
                            font.pixelSize: 18
                            color: screen.lineColor(centerRow.index)
                            text: centerRow.index < column.length ? column[centerRow.index] : ""
                        }

                        Text {
                            readonly property var column: screen.read("MessageTextCenterColum3")

                            visible: screen.threeColumns
                            width: centerRows.width - centerRow.firstWidth - centerRows.width * 0.35 - 24
                            wrapMode: Text.WordWrap
                            textFormat: Text.RichText
                            font.pixelSize: 18
                            color: screen.lineColor(centerRow.index)
                            text: centerRow.index < column.length ? column[centerRow.index] : ""
                        }
                    }
                }
            }
        }

        Text {
            objectName: "bottomText"
            width: parent.width
            visible: text !== ""
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            font.pixelSize: 20
            color: screen.read("MessageBottomColorIsRed") ? screen.redColor : screen.textColor
            text: screen.rich(screen.read("MessageTextBottom"))
        }

        // A process under way: the message waits for it, with the retry tip while a
        // publishing channel retries.
        Row {
            objectName: "busyRow"
            width: parent.width
            spacing: 16
            visible: screen.busy

            Item {
                id: busyIndicator

                objectName: "busyIndicator"
                width: 48
                height: 48

                Repeater {
                    model: 8

                    Rectangle {
                        required property int index

                        x: 20 + 18 * Math.cos(index * Math.PI / 4)
                        y: 20 + 18 * Math.sin(index * Math.PI / 4)
                        width: 8
                        height: 8
                        radius: 4
                        color: screen.textColor
                        opacity: 0.2 + index * 0.1
                    }
                }

                RotationAnimation on rotation {
                    running: screen.busy && screen.visible
                    from: 0
                    to: 360
                    duration: 1200
                    loops: Animation.Infinite
                }
            }

            Text {
                objectName: "retryTip"
                width: parent.width - busyIndicator.width - parent.spacing
                anchors.verticalCenter: busyIndicator.verticalCenter
                visible: screen.retrying && text !== ""
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                font.pixelSize: 20
                color: screen.textColor
                text: NotifyScreenData.MessageRetryTextTip
            }
        }
    }

    Rectangle {
        id: actionBar

        objectName: "actionBar"
        x: parent.width - width
        y: titleBar.height
        width: 160
        height: parent.height - titleBar.height
        color: "#E8ECF4"

        readonly property var answer: screen.bottomButton(screen.bottomType)
        readonly property bool hasButtons: screen.barType !== QMLTypeDefinition.QML_MsgActionBarType_E_NoAction

        Column {
            objectName: "centerButtons"
            width: parent.width
            height: parent.height - bottomButton.height
            visible: actionBar.hasButtons

            Repeater {
                model: screen.barType === QMLTypeDefinition.QML_MsgActionBarType_E_OneIconCenter ? 1
                       : (screen.barType === QMLTypeDefinition.QML_MsgActionBarType_E_TwoIconCenter ? 2 : 0)

                Rectangle {
                    id: centerButton

                    required property int index
                    readonly property bool usable: screen.centerState(centerButton.index) !== QMLTypeDefinition.State_IN

                    objectName: "centerButton" + (centerButton.index + 1)
                    width: actionBar.width
                    height: screen.barType === QMLTypeDefinition.QML_MsgActionBarType_E_TwoIconCenter
                            ? actionBar.height / 2 - bottomButton.height / 2 : actionBar.height - bottomButton.height
                    color: centerArea.pressed && centerButton.usable ? "#C8D0E0" : "transparent"
                    border.color: "#C0C8D8"

                    Image {
                        anchors.centerIn: parent
                        width: 48
                        height: 48
                        opacity: centerButton.usable ? 1 : 0.35
                        source: screen.read(screen.barType === QMLTypeDefinition.QML_MsgActionBarType_E_OneIconCenter
                                            ? "MessageScreenActionBarOneCenterIconSource"
                                            : (centerButton.index === 0 ? "MessageScreenActionBarTwoCenter21IconSource"
                                                                        : "MessageScreenActionBarTwoCenter22IconSource"))
                    }

                    MouseArea {
                        id: centerArea

                        anchors.fill: parent
                        enabled: centerButton.usable
                        onClicked: ScreenManager.onMessageScreenKeyPress(
                                       screen.read(centerButton.index === 0 ? "MsgScreenActionBarCenterFirstButtonEvent"
                                                                            : "MsgScreenActionBarCenterSecondButtonEvent"))
                    }
                }
            }
        }

        Rectangle {
            id: bottomButton

            objectName: "bottomButton"
            y: parent.height - height
            width: parent.width
            height: 96
            visible: actionBar.hasButtons && actionBar.answer[1] !== "none"
            color: actionBar.answer[1] === "green" ? "#2E9E3E" : (actionBar.answer[1] === "red" ? "#E6223A" : "#001366")
            opacity: !screen.bottomEnabled ? 0.4 : (bottomArea.pressed ? 0.7 : 1)

            Text {
                objectName: "bottomLabel"
                anchors.centerIn: parent
                color: "white"
                font.pixelSize: 24
                text: actionBar.answer[0]
            }

            MouseArea {
                id: bottomArea

                objectName: "bottomArea"
                anchors.fill: parent
                enabled: screen.bottomEnabled
                onClicked: screen.pressBottom()
            }
        }
    }
}
