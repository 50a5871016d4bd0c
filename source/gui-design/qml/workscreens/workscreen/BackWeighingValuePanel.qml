import QtQuick
import VukoGeneral 1.0

// The two-column value panel of back and differential weighing: the general panel
// (status icons, coaching text, touch areas) with, once a measurement runs
// (backWeighingValuePanelState 1), two labelled columns over the weight: the left one
// (the initial or tare weight) and the right one (the final or live weight). The
// background names which columns are highlighted; the dots show the data-collect step.
Rectangle {
    id: panel

    property bool leftOpen: true
    property bool centerTopOpen: true
    property bool centerBottomOpen: true
    property bool rightOpen: true
    readonly property bool columnsShown: WorkScreenData.backWeighingValuePanelState !== 0
    readonly property string background: WorkScreenData.backWeighingValuePanelBackgroundSrc
    readonly property bool leftHighlighted: panel.background.endsWith("_l") || panel.background.endsWith("_lr")
    readonly property bool rightHighlighted: panel.background.endsWith("_lr")
    readonly property int step: WorkScreenData.backWeighingDataCollectStep
    // The unit a page adds to each weight its columns hold (back weighing's texts come
    // without one); empty: the texts carry their unit.
    property string columnUnit: ""

    color: "white"

    function cells(list) {
        const text = list.join("").trim()
        return panel.columnUnit === "" || text === "" || text === "---" ? text : text + " " + panel.columnUnit
    }

    WorkValuePanel {
        id: general

        objectName: "generalPanel"
        anchors.fill: parent
        leftOpen: panel.leftOpen
        centerTopOpen: panel.centerTopOpen
        centerBottomOpen: panel.centerBottomOpen
        rightOpen: panel.rightOpen
        weighAidShown: false
        weightShown: !panel.columnsShown
    }

    Item {
        id: columns

        objectName: "valueColumns"
        x: 96
        width: parent.width - x
        height: parent.height * 0.62
        visible: panel.columnsShown

        Repeater {
            model: [
                { name: "left", highlighted: panel.leftHighlighted },
                { name: "right", highlighted: panel.rightHighlighted }
            ]

            Rectangle {
                id: column

                required property var modelData
                required property int index
                readonly property bool isLeft: index === 0

                objectName: modelData.name + "Column"
                x: column.isLeft ? 0 : columns.width / 2
                width: columns.width / 2
                height: columns.height
                color: modelData.highlighted ? "#e3f2fd" : "white"
                border.width: 1
                border.color: "#cfd8dc"

                Text {
                    objectName: column.modelData.name + "Label"
                    anchors.top: parent.top
                    anchors.topMargin: 12
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    elide: Text.ElideRight
                    // Longer languages shrink a little before they are cut.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.round(font.pixelSize * 0.75)
                    color: "#455a64"
                    font.pixelSize: 18
                    textFormat: Text.PlainText
                    text: column.isLeft ? WorkScreenData.backWeighingValuePanelLeftLabelText
                        : WorkScreenData.backWeighingValuePanelRightLabelText
                }
                Text {
                    objectName: column.modelData.name + "Value"
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 16
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    width: parent.width - 32
                    horizontalAlignment: Text.AlignRight
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 20
                    color: "#1c2733"
                    font.pixelSize: 48
                    font.weight: column.modelData.highlighted ? Font.DemiBold : Font.Normal
                    textFormat: Text.PlainText
                    text: panel.cells(column.isLeft ? WorkScreenData.backWeighingLeftValueList
                        : WorkScreenData.backWeighingRightValueList)
                }
            }
        }

        Row {
            objectName: "collectStep"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6

            Repeater {
                model: 5

                Rectangle {
                    required property int index

                    objectName: "collectStep" + (index + 1)
                    width: 8
                    height: 8
                    radius: 4
                    color: index < panel.step ? "#1e88e5" : "#cfd8dc"
                }
            }
        }
    }
}
