import QtQuick
import ".."

// An image, a main line over a sub line and an image at the right that turns while the row is busy.
ListRow {
    id: item

    property string leftIconSource: ""
    property string mainlineText: ""
    property string sublineText: ""
    property string rightIconSource: ""
    property bool isRotating: false

    rowHeight: 80
    leftIcon: item.leftIconSource
    primaryText: item.mainlineText
    secondaryText: item.sublineText
    rightIcons: [item.rightIconSource]
    rightIconsRotate: item.isRotating
}
