import QtQuick
import ".."

// An image, a label and its value.
ListRow {
    id: item

    property string leftIconSource: ""
    property string labelText: ""
    property string valueText: ""

    leftIcon: item.leftIconSource
    primaryText: item.labelText
    valueShown: item.valueText
}
