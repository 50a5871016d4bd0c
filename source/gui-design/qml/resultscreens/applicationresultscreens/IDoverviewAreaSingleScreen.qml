import QtQuick
import VukoGeneral 1.0
import "../../regularscreen"

// The identification overview (page 90): the identifications of the next sample as
// ContextSettingData holds them, one row each, over the list area. A tap on a row that
// can be edited reports its index (0 sample ID, 1 to 3 task IDs); the reset button of a
// counting sample ID reports 4. Labels and values are user data: plain text.
RegularScreenSimple {
    id: page

    readonly property bool measuring: WorkScreenData.backWeighingDuringMeasurement

    component IdRow: Rectangle {
        id: row

        property int itemIndex: 0
        property string label: ""
        property string value: ""
        property bool prompt: false
        property bool clickable: true
        property bool resetShown: false
        property bool resetActive: false

        objectName: "idRow" + row.itemIndex
        width: column.width
        height: row.visible ? 72 : 0
        color: area.pressed && row.clickable ? "#E8EDF7" : "white"

        Text {
            objectName: "label"
            x: 20
            width: parent.width * 0.45 - 20
            anchors.verticalCenter: parent.verticalCenter
            text: row.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            // Longer languages shrink a little before they are cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(font.pixelSize * 0.75)
            font.pixelSize: 20
            color: "#001366"
        }
        Text {
            objectName: "value"
            x: parent.width * 0.45
            width: parent.width * 0.55 - 20 - (promptIcon.visible || resetButton.visible ? 64 : 0)
            anchors.verticalCenter: parent.verticalCenter
            text: row.value !== "" ? row.value : qsTr("Not defined")
            textFormat: Text.PlainText
            elide: Text.ElideRight
            // Longer languages shrink a little before they are cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(font.pixelSize * 0.75)
            horizontalAlignment: Text.AlignRight
            font.pixelSize: 20
            color: row.value === "" || !row.clickable ? "#7F8BA8" : "#001366"
        }
        Image {
            id: promptIcon

            objectName: "promptIcon"
            x: parent.width - width - 16
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 32
            visible: row.prompt
            source: visible ? "qrc:///icons/input_prompt_header" : ""
        }
        MouseArea {
            id: area

            anchors.fill: parent
            enabled: row.clickable
            onClicked: RegularScreenData.contentItemClicked(row.itemIndex)
        }
        Image {
            id: resetButton

            objectName: "resetButton"
            x: parent.width - width - 12
            anchors.verticalCenter: parent.verticalCenter
            width: 56
            height: 56
            visible: row.resetShown
            opacity: row.resetActive ? 1 : 0.35
            source: visible ? "qrc:///icons/content_bar_item_generic_contextual_control" : ""

            Image {
                anchors.centerIn: parent
                width: 36
                height: 36
                source: resetButton.visible ? "qrc:///icons/reset_header" : ""
            }
            MouseArea {
                anchors.fill: parent
                enabled: row.resetActive
                onClicked: RegularScreenData.contentItemClicked(4)
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            anchors.bottom: parent.bottom
            color: "#D5DBE8"
        }
    }

    Rectangle {
        objectName: "idsView"
        x: page.listArea.x
        y: page.listArea.y
        width: page.listArea.width
        height: page.listArea.height
        color: "white"
        clip: true

        Flickable {
            anchors.fill: parent
            contentHeight: column.height
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column

                width: parent.width

                IdRow {
                    objectName: "sampleCounterRow"
                    visible: ContextSettingData.sampleIdisActive && ContextSettingData.sampleIdIsAutoIncrease
                    itemIndex: 0
                    label: ContextSettingData.sampleIdLabel
                    value: ContextSettingData.sampleIdValue
                    clickable: false
                    resetShown: true
                    resetActive: !ContextSettingData.idOverviewResetButtonIsInactive
                }
                IdRow {
                    visible: ContextSettingData.sampleIdisActive && !ContextSettingData.sampleIdIsAutoIncrease
                    itemIndex: 0
                    label: ContextSettingData.sampleIdLabel
                    value: ContextSettingData.sampleIdValue
                    prompt: ContextSettingData.sampleIdIsInputPromty && !page.measuring
                }
                IdRow {
                    visible: ContextSettingData.taskID1isActive
                    itemIndex: 1
                    label: ContextSettingData.taskID1Label
                    value: ContextSettingData.taskID1Value
                    prompt: ContextSettingData.taskID1isInputPrompt && !page.measuring
                    clickable: ContextSettingData.taskID1IsSample || !ContextSettingData.taskID1isAutoIncrement
                }
                IdRow {
                    visible: ContextSettingData.taskID2isActive
                    itemIndex: 2
                    label: ContextSettingData.taskID2Label
                    value: ContextSettingData.taskID2Value
                    prompt: ContextSettingData.taskID2isInputPrompt && !page.measuring
                    clickable: ContextSettingData.taskID2IsSample || !ContextSettingData.taskID2isAutoIncrement
                }
                IdRow {
                    visible: ContextSettingData.taskID3isActive
                    itemIndex: 3
                    label: ContextSettingData.taskID3Label
                    value: ContextSettingData.taskID3Value
                    prompt: ContextSettingData.taskID3isInputPrompt && !page.measuring
                    clickable: ContextSettingData.taskID3IsSample || !ContextSettingData.taskID3isAutoIncrement
                }
            }
        }
    }
}
