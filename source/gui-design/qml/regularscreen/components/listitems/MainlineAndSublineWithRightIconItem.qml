import QtQuick
import ".."

// A main line over a sub line and an image at the right.
ListRow {
    id: item

    property string mainlineText: ""
    property string sublineText: ""
    property string rightIconSource: ""

    rowHeight: 80
    primaryText: item.mainlineText
    secondaryText: item.sublineText
    rightIcons: [item.rightIconSource]
}
