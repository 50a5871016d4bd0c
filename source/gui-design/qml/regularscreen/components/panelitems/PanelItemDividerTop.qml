import QtQuick
import ".."

// A divider inside a panel, closing the part above it.
ListRow {
    id: item

    // A divider opening the part below right after this one draws no second line.
    objectName: "panelDividerTop"

    panel: true
    reportsItem: false
    rowHeight: 24

    Rectangle {
        objectName: "dividerLine"
        x: item.inset + 16
        y: item.height - 6
        width: item.width - 2 * item.inset - 32
        height: 1
        color: "#C3CAD6"
    }
}
