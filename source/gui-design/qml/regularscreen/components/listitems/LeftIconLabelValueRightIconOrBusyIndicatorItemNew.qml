import QtQuick
import ".."

// An image, a label, its value and an image at the right that turns while the row is busy.
ListRow {
    id: item

    property string leftIconSource: ""
    property string labelText: ""
    property string valueText: ""
    property string rightIconSource: ""
    property bool isRotating: false

    leftIcon: item.leftIconSource
    primaryText: item.labelText
    valueShown: item.valueText
    rightIcons: [item.rightIconSource]
    rightIconsRotate: item.isRotating
}
