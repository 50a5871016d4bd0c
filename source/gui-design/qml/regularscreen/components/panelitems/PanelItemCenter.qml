import QtQuick
import ".."

// A label and its value inside a panel; the value red when asked.
ListRow {
    id: item

    property string labelText: ""
    property string valueText: ""
    property bool valueTextColorIsRed: false

    panel: true
    reportsItem: false
    rowHeight: 52
    primaryText: item.labelText
    valueShown: item.valueText
    valueRed: item.valueTextColorIsRed
}
