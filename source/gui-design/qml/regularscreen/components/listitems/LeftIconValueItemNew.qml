import QtQuick
import ".."

// An image and a value.
ListRow {
    id: item

    property string leftIconSource: ""
    property string valueText: ""

    leftIcon: item.leftIconSource
    primaryText: item.valueText
}
