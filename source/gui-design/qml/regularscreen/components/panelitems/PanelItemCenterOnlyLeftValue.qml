import QtQuick
import ".."

// A value alone at the left of a panel.
ListRow {
    id: item

    property string valueText: ""

    panel: true
    reportsItem: false
    rowHeight: 52
    primaryText: item.valueText
}
