import QtQuick
import ".."

// A label, its value and an image at the right inside a panel; it reports clicks.
ListRow {
    id: item

    property string labelText: ""
    property string valueText: ""
    property string iconSource: ""

    panel: true
    reportsItem: true
    rowHeight: 52
    primaryText: item.labelText
    valueShown: item.valueText
    rightIcons: [item.iconSource]
}
