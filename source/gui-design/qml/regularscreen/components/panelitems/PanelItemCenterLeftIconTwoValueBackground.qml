import QtQuick
import ".."

// An image and two values on a background of the colour ("#rrggbb") or image it is given.
ListRow {
    id: item

    property string leftIconSource: ""
    property string leftValueText: ""
    property string rightValueText: ""
    property string backgroundSourceSet: ""

    panel: true
    reportsItem: false
    rowHeight: 64
    leftIcon: item.leftIconSource
    primaryText: item.leftValueText
    valueShown: item.rightValueText
    // The bright icon's colour on the coloured header.
    textColor: item.backgroundSourceSet !== "" ? "white" : "#001366"

    Rectangle {
        z: -1
        x: item.inset
        width: item.width - 2 * item.inset
        height: item.height
        visible: item.backgroundSourceSet.startsWith("#")
        color: visible ? item.backgroundSourceSet : "transparent"
    }
    Image {
        z: -1
        x: item.inset
        width: item.width - 2 * item.inset
        height: item.height
        visible: item.backgroundSourceSet !== "" && !item.backgroundSourceSet.startsWith("#")
        source: visible ? item.backgroundSourceSet : ""
        fillMode: Image.Stretch
    }
}
