import QtQuick
import ".."

// A divider inside a panel, opening the part below it.
ListRow {
    id: item

    panel: true
    reportsItem: false
    rowHeight: 24

    Rectangle {
        x: item.inset + 16
        y: 5
        width: item.width - 2 * item.inset - 32
        height: 1
        color: "#C3CAD6"
    }
}
