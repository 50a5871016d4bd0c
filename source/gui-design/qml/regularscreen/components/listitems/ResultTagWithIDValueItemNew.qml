import QtQuick
import ".."

// A result: its picture, sample text, tag, identifier, value and a status image.
ListRow {
    id: item

    property string leftIconSource: ""
    property string labelText: ""
    property string tagText: ""
    property string labelText2: ""
    property string valueText: ""
    property string rightIconSource: ""

    rowHeight: 80
    leftIcon: item.leftIconSource
    primaryText: item.labelText
    tagShown: item.tagText
    secondaryText: item.labelText2
    valueShown: item.valueText
    rightIcons: [item.rightIconSource]
}
