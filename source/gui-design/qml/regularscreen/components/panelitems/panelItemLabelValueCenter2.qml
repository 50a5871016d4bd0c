import QtQuick
import ".."

// A label and its value in a panel row of double height; it reports clicks.
ListRow {
    id: item

    property string labelText: ""
    property string valueText: ""
    property bool valueTextColorIsRed: false

    panel: true
    reportsItem: true
    rowHeight: 96
    primaryText: item.labelText
    valueShown: item.valueText
    valueRed: item.valueTextColorIsRed
}
