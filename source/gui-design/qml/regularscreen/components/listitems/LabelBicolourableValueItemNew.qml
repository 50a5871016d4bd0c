import QtQuick
import ".."

// A label and a value, dark while it is a real value and grey while it is a hint.
ListRow {
    id: item

    property string labelText: ""
    property string valueText: ""
    property bool isRealValueText: false

    primaryText: item.labelText
    valueShown: item.valueText
    valueColor: item.isRealValueText || item.inactive ? item.textColor : "#8A94A8"
}
