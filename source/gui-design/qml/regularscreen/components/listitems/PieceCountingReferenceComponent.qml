import QtQuick
import ".."

// The reference of piece counting as one framed panel: how it was obtained, the number
// of reference pieces and the reference average weight. The whole panel is one click.
ListRow {
    id: item

    property int pieceAverageWeightMode: 0
    property int picNum: 0
    property string pieceAverageWeight: ""

    panel: true
    rowHeight: 136

    Column {
        x: item.inset + 24
        y: 12
        width: item.width - 2 * item.inset - 48
        spacing: 6

        Text {
            objectName: "referenceWay"
            width: parent.width
            height: 34
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignRight
            color: item.textColor
            font.pixelSize: 24
            font.bold: true
            elide: Text.ElideRight
            // Longer languages shrink a little before they are cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(font.pixelSize * 0.75)
            textFormat: Text.PlainText
            text: item.pieceAverageWeightMode === 0
                  ? qsTranslate("HMI::SCR_PieceCountingSettingPresenter_C", "Reference (Default)")
                  : item.pieceAverageWeightMode === 1
                    ? qsTranslate("HMI::SCR_PieceCountingSettingPresenter_C", "Reference (Manual)")
                    : qsTranslate("HMI::SCR_PieceCountingSettingPresenter_C", "Reference (Measured)")
        }

        Repeater {
            model: [
                { "name": "referencePieces",
                  "label": qsTranslate("HMI::SCR_PieceCountingSettingPresenter_C", "Reference PCS"),
                  "value": String(item.picNum) },
                { "name": "referenceWeight",
                  "label": qsTranslate("HMI::SCR_PieceCountingSettingPresenter_C", "Reference average weight"),
                  "value": item.pieceAverageWeight }
            ]

            delegate: Item {
                id: line

                required property var modelData

                width: parent.width
                height: 28

                Text {
                    width: parent.width * 0.55
                    anchors.verticalCenter: parent.verticalCenter
                    color: item.subTextColor
                    font.pixelSize: 18
                    elide: Text.ElideRight
                    // Longer languages shrink a little before they are cut.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.round(font.pixelSize * 0.75)
                    textFormat: Text.PlainText
                    text: line.modelData.label
                }

                Text {
                    objectName: line.modelData.name
                    anchors.right: parent.right
                    width: parent.width * 0.45
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    color: item.textColor
                    font.pixelSize: 20
                    elide: Text.ElideRight
                    // Longer languages shrink a little before they are cut.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.round(font.pixelSize * 0.75)
                    textFormat: Text.PlainText
                    text: line.modelData.value
                }
            }
        }
    }
}
