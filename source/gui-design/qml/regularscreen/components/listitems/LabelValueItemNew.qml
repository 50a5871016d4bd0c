import QtQuick
import ".."

// A label and its value.
ListRow {
    id: item

    property string labelText: ""
    property string valueText: ""

    primaryText: item.labelText
    valueShown: item.valueText
}
