import QtQuick
import ".."

// The bottom end of a panel in the colour ("#rrggbb") or the image it is given.
ListRow {
    id: item

    property string imgSource: ""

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
        color: item.imgSource !== "" && item.imgSource.startsWith("#") ? item.imgSource : "#EEF2F8"
    }
    Image {
        x: item.inset
        width: item.width - 2 * item.inset
        height: item.height
        visible: item.imgSource !== "" && !item.imgSource.startsWith("#")
        source: visible ? item.imgSource : ""
        fillMode: Image.Stretch
    }
}
