import QtQuick
import ".."

// An image, a numbered label, its value and a status image.
ListRow {
    id: item

    property string leftIconSource: ""
    property string indexText: ""
    property string labelText: ""
    property string valueText: ""
    property string rightIconSource: ""

    leftIcon: item.leftIconSource
    primaryText: item.indexText === "" ? item.labelText : item.indexText + "  " + item.labelText
    valueShown: item.valueText
    rightIcons: [item.rightIconSource]
}
