import QtQuick
import ".."

// An image, a label and an image at the right; it beeps on a click if asked to.
ListRow {
    id: item

    property string leftIconSource: ""
    property string labelText: ""
    property string rightIconSource: ""
    property bool beepIsRespond: false

    beeps: item.beepIsRespond
    leftIcon: item.leftIconSource
    primaryText: item.labelText
    rightIcons: [item.rightIconSource]
}
