import QtQuick
import VukoGeneral 1.0

// The identifications the next sample of a series gets, as ContextSettingData holds
// them: the task IDs of type series, then under a section title the sample ID and the
// task IDs of type sample. A tap on a row that can be edited reports its index
// (0 sample ID, 1 to 3 task IDs). Labels and values are user data: plain text.
Rectangle {
    id: view

    readonly property bool seriesOn: ContextSettingData.isSeriesOn
    readonly property bool measuring: WorkScreenData.backWeighingDuringMeasurement
    readonly property bool seriesPrompted: WorkScreenData.backWeighingSeriesIDsPrompted
    readonly property int application: ActivityAreaData.currentApplicationId
    readonly property bool listEmpty: ContextSettingData.resultSampleItemsNumber === 0
    readonly property var tasks: [
        {index: 1, label: ContextSettingData.taskID1Label, value: ContextSettingData.taskID1Value,
         active: ContextSettingData.taskID1isActive, sample: ContextSettingData.taskID1IsSample,
         automatic: ContextSettingData.taskID1isAutoIncrement, prompt: ContextSettingData.taskID1isInputPrompt},
        {index: 2, label: ContextSettingData.taskID2Label, value: ContextSettingData.taskID2Value,
         active: ContextSettingData.taskID2isActive, sample: ContextSettingData.taskID2IsSample,
         automatic: ContextSettingData.taskID2isAutoIncrement, prompt: ContextSettingData.taskID2isInputPrompt},
        {index: 3, label: ContextSettingData.taskID3Label, value: ContextSettingData.taskID3Value,
         active: ContextSettingData.taskID3isActive, sample: ContextSettingData.taskID3IsSample,
         automatic: ContextSettingData.taskID3isAutoIncrement, prompt: ContextSettingData.taskID3isInputPrompt}
    ]
    readonly property bool anySampleType: ContextSettingData.sampleIdisActive
                                          || view.tasks.some(t => t.active && t.sample)

    // Whether a task ID shows the prompt icon: never without its prompt flag; back
    // weighing (26) and differential weighing (9) keep a running measurement's IDs.
    function promptShown(application, seriesOn, isSample, inputPrompt, measuring, seriesPrompted, listEmpty) {
        if (!inputPrompt)
            return false
        if (application === 26) {
            if (!seriesOn)
                return true
            if (isSample)
                return !measuring
            return listEmpty && !(seriesPrompted && measuring)
        }
        if (application === 9)
            return isSample ? !measuring : !seriesPrompted
        if (!seriesOn)
            return true
        return isSample || listEmpty
    }

    function taskPrompt(task) {
        return view.promptShown(view.application, view.seriesOn, task.sample, task.prompt, view.measuring,
                                view.seriesPrompted, view.listEmpty)
    }

    function sectionTitle() {
        if (view.application === 9) {
            const number = ContextSettingData.differentialWeighingCurrentSample
            return view.measuring ? qsTr("Sample %1 (Measurement ongoing)").arg(number)
                                  : qsTr("Next sample defaults (Sample %1)").arg(number)
        }
        return view.measuring ? qsTr("Next sample (Measurement ongoing)") : qsTr("Next sample")
    }

    color: "white"
    clip: true

    component IdRow: Rectangle {
        id: row

        property int itemIndex: 0
        property string label: ""
        property string value: ""
        property bool automatic: false
        property bool prompt: false

        objectName: "idRow" + row.itemIndex
        width: column.width
        height: 64
        color: area.pressed && !row.automatic ? "#E8EDF7" : "white"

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
            width: parent.width * 0.55 - 20 - (promptIcon.visible ? promptIcon.width + 8 : 0)
            anchors.verticalCenter: parent.verticalCenter
            text: row.automatic ? "[Timestamp]" : (row.value !== "" ? row.value : qsTr("Not defined"))
            textFormat: Text.PlainText
            elide: Text.ElideRight
            // Longer languages shrink a little before they are cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(font.pixelSize * 0.75)
            horizontalAlignment: Text.AlignRight
            font.pixelSize: 20
            color: row.automatic || row.value === "" ? "#7F8BA8" : "#001366"
        }
        Image {
            id: promptIcon

            objectName: "promptIcon"
            x: parent.width - width - 16
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 32
            visible: row.prompt && !row.automatic
            source: visible ? "qrc:///icons/input_prompt_header" : ""
        }
        Rectangle {
            width: parent.width
            height: 1
            anchors.bottom: parent.bottom
            color: "#D5DBE8"
        }
        MouseArea {
            id: area

            anchors.fill: parent
            enabled: !row.automatic
            onClicked: RegularScreenData.contentItemClicked(row.itemIndex)
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column

            width: view.width

            Repeater {
                model: view.tasks.filter(t => t.active && !t.sample)

                IdRow {
                    required property var modelData

                    itemIndex: modelData.index
                    label: modelData.label
                    value: modelData.value
                    automatic: modelData.automatic
                    prompt: view.taskPrompt(modelData)
                }
            }
            Text {
                objectName: "sectionTitle"
                x: 20
                width: column.width - 40
                height: 56
                verticalAlignment: Text.AlignBottom
                bottomPadding: 8
                text: view.anySampleType ? view.sectionTitle()
                                         : qsTr("No identifications of type \"sample\" defined.")
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: 18
                font.bold: true
                color: "#001366"
            }
            IdRow {
                visible: ContextSettingData.sampleIdisActive
                height: visible ? 64 : 0
                itemIndex: 0
                label: qsTr("Sample ID")
                value: ContextSettingData.sampleIdValue
                automatic: ContextSettingData.sampleIdIsAutoIncrease
                prompt: ContextSettingData.sampleIdIsInputPromty && !view.measuring
            }
            Repeater {
                model: view.tasks.filter(t => t.active && t.sample)

                IdRow {
                    required property var modelData

                    itemIndex: modelData.index
                    label: modelData.label
                    value: modelData.value
                    prompt: view.taskPrompt(modelData)
                }
            }
        }
    }
}
