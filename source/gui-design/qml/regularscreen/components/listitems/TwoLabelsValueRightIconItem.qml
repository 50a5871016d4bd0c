import QtQuick
import ".."

// Two labels, a value and an image at the right; the current sample is marked.
ListRow {
    id: item

    property string labelText1: ""
    property string labelText2: ""
    property string valueText: ""
    property string rightIconSource: ""
    property bool isCurrentSample: false

    rowHeight: 80
    primaryText: item.labelText1
    secondaryText: item.labelText2
    valueShown: item.valueText
    rightIcons: [item.rightIconSource]
    markCurrent: item.isCurrentSample
}
