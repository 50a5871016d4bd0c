import QtQuick
import ".."

// An image, a main line over a sub line and an image at the right.
ListRow {
    id: item

    property string leftIconSource: ""
    property string mainlineText: ""
    property string sublineText: ""
    property string rightIconSource: ""

    rowHeight: 80
    leftIcon: item.leftIconSource
    primaryText: item.mainlineText
    secondaryText: item.sublineText
    rightIcons: [item.rightIconSource]
}
