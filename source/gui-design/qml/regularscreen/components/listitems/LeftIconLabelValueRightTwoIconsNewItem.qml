import QtQuick
import ".."

// An image, a label, its value and two images at the right.
ListRow {
    id: item

    property string leftIconSource: ""
    property string labelText: ""
    property string valueText: ""
    property string rightIconSource1: ""
    property string rightIconSource2: ""

    leftIcon: item.leftIconSource
    primaryText: item.labelText
    valueShown: item.valueText
    rightIcons: [item.rightIconSource1, item.rightIconSource2]
}
