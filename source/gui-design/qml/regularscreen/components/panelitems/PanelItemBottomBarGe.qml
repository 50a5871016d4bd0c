import QtQuick
import ".."

// The bottom end of a panel with a dark bar.
ListRow {
    id: item

    panel: true
    panelFill: false
    reportsItem: false
    rowHeight: 16
    clip: true

    // Twice the row's height, so only the rounded corners of one end show.
    Rectangle {
        x: item.inset
        y: -item.height
        width: item.width - 2 * item.inset
        height: item.height * 2
        radius: 10
        color: "#EEF2F8"
    }
    Rectangle {
        x: item.inset
        y: item.height - 4
        width: item.width - 2 * item.inset
        height: 4
        color: "#001366"
    }
}
