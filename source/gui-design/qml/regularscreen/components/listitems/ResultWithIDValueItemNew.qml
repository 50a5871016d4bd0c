import QtQuick
import ".."

// A result: its picture, sample text, identifier, value and a status image.
ListRow {
    id: item

    property string leftIconSource: ""
    property string labelText: ""
    property string labelText2: ""
    property string valueText: ""
    property string rightIconSource: ""

    rowHeight: 80
    leftIcon: item.leftIconSource
    primaryText: item.labelText
    secondaryText: item.labelText2
    valueShown: item.valueText
    rightIcons: [item.rightIconSource]
}
