import QtQuick
import ".."

// A divider inside a panel, opening the part below it. Right after a divider that closes
// the part above (no part between them), the two are one divider: this one keeps only
// the room below the line.
ListRow {
    id: item

    readonly property bool followsDivider: {
        const rows = item.parent ? item.parent.children : []
        for (let k = 1; k < rows.length; ++k) {
            if (rows[k] === item)
                return rows[k - 1].objectName === "panelDividerTop"
        }
        return false
    }

    panel: true
    reportsItem: false
    rowHeight: item.followsDivider ? 12 : 24

    Rectangle {
        objectName: "dividerLine"
        visible: !item.followsDivider
        x: item.inset + 16
        y: 5
        width: item.width - 2 * item.inset - 32
        height: 1
        color: "#C3CAD6"
    }
}
