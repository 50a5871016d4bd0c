import QtQuick
import ".."

// A divider inside a panel, closing the part above it.
ListRow {
    id: item

    panel: true
    reportsItem: false
    rowHeight: 24

    Rectangle {
        x: item.inset + 16
        y: item.height - 6
        width: item.width - 2 * item.inset - 32
        height: 1
        color: "#C3CAD6"
    }
}
