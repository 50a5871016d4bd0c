import QtQuick
import ".."

// The reference of piece counting: the number of reference pieces, and the average piece weight or the reference weight by mode.
ListRow {
    id: item

    property int pieceAverageWeightMode: 0
    property int picNum: 0
    property string pieceAverageWeight: ""

    rowHeight: 96
    primaryText: qsTr("%n reference piece(s)", "", item.picNum)
    secondaryText: item.pieceAverageWeightMode === 0 ? qsTr("Average piece weight") : qsTr("Reference weight")
    valueShown: item.pieceAverageWeight
}
