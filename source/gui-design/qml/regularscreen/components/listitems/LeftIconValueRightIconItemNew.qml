import QtQuick
import ".."

// An image, a value and an image at the right.
ListRow {
    id: item

    property string leftIconSource: ""
    property string valueText: ""
    property string rightIconSource: ""

    leftIcon: item.leftIconSource
    primaryText: item.valueText
    rightIcons: [item.rightIconSource]
}
