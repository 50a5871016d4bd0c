import QtQuick
import ".."

// An image and a main line over a sub line.
ListRow {
    id: item

    property string leftIconSource: ""
    property string mainlineText: ""
    property string sublineText: ""

    rowHeight: 80
    leftIcon: item.leftIconSource
    primaryText: item.mainlineText
    secondaryText: item.sublineText
}
