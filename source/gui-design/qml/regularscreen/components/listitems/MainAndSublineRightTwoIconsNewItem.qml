import QtQuick
import ".."

// A main line over a sub line and two images at the right.
ListRow {
    id: item

    property string mainlineText: ""
    property string sublineText: ""
    property string rightIconSource1: ""
    property string rightIconSource2: ""

    rowHeight: 80
    primaryText: item.mainlineText
    secondaryText: item.sublineText
    rightIcons: [item.rightIconSource1, item.rightIconSource2]
}
