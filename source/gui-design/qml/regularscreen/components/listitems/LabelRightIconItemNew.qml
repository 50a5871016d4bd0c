import QtQuick
import ".."

// A label with an image at the right.
ListRow {
    id: item

    property string labelText: ""
    property string rightIconSource: ""

    primaryText: item.labelText
    rightIcons: [item.rightIconSource]
}
