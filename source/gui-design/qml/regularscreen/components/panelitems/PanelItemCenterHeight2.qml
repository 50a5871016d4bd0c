import QtQuick
import ".."

// A label and an image in a panel row of double height; it reports clicks.
ListRow {
    id: item

    property string labelText: ""
    property string iconSource: ""

    panel: true
    reportsItem: true
    rowHeight: 96
    primaryText: item.labelText
    rightIcons: [item.iconSource]
}
