import QtQuick
import ".."

// The top end of a panel.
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
        y: 0
        width: item.width - 2 * item.inset
        height: item.height * 2
        radius: 10
        color: "#EEF2F8"
    }
}
