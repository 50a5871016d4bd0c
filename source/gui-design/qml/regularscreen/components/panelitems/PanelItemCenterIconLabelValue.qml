import QtQuick
import ".."

// An image, a label and its value inside a panel; it reports clicks.
ListRow {
    id: item

    property string labelText: ""
    property string valueText: ""
    property string iconSource: ""
    property bool valueTextColorIsRed: false

    panel: true
    reportsItem: true
    rowHeight: 64
    leftIcon: item.iconSource
    primaryText: item.labelText
    valueShown: item.valueText
    valueRed: item.valueTextColorIsRed
}
