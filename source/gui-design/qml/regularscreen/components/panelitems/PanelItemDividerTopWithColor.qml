import QtQuick
import ".."

// A divider inside a panel, in the colour ("#rrggbb") it is given.
ListRow {
    id: item

    property string imgSource: ""

    panel: true
    reportsItem: false
    rowHeight: 24

    Rectangle {
        x: item.inset + 16
        y: item.height - 6
        width: item.width - 2 * item.inset - 32
        height: 1
        color: item.imgSource !== "" && item.imgSource.startsWith("#") ? item.imgSource : "#C3CAD6"
    }
}
