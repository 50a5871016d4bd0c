import QtQuick
import ".."

// An image, a label, its value and an image at the right.
ListRow {
    id: item

    property string leftIconSource: ""
    property string labelText: ""
    property string valueText: ""
    property string rightIconSource: ""

    leftIcon: item.leftIconSource
    primaryText: item.labelText
    valueShown: item.valueText
    rightIcons: [item.rightIconSource]
}
