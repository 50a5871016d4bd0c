import QtQuick
import ".."

// A label, its value and an image at the right.
ListRow {
    id: item

    property string labelText: ""
    property string valueText: ""
    property string rightIconSource: ""

    primaryText: item.labelText
    valueShown: item.valueText
    rightIcons: [item.rightIconSource]
}
