import QtQuick
import ".."

// A section title with a strong line under it; takes no clicks.
ListRow {
    id: item

    property string titleText: ""

    reportsItem: false
    rowHeight: 60
    primaryText: item.titleText

    Rectangle {
        x: 16
        y: item.height - 3
        width: item.width - 32
        height: 3
        color: item.inactive ? "#C3CAD6" : "#001366"
    }
}
