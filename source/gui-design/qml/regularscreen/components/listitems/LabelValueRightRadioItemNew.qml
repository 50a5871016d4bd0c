import QtQuick
import ".."

// A label, its value and a radio button.
ListRow {
    id: item

    property string labelText: ""
    property string valueText: ""
    property bool isSelect: false

    primaryText: item.labelText
    valueShown: item.valueText
    control: "radio"
    controlOn: item.isSelect
    controlReports: "radio"
    controlInRow: true
}
