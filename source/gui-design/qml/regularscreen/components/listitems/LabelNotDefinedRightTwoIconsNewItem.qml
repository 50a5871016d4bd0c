import QtQuick
import ".."

// A label without a value and two images at the right.
ListRow {
    id: item

    property string labelText: ""
    property string rightIconSource1: ""
    property string rightIconSource2: ""

    primaryText: item.labelText
    valueShown: "\u2013"
    rightIcons: [item.rightIconSource1, item.rightIconSource2]
}
