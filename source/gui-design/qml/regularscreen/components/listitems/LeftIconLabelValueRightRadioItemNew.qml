import QtQuick
import ".."

// An image, a label, its value and a radio button.
ListRow {
    id: item

    property string leftIconSource: ""
    property string labelText: ""
    property string valueText: ""
    property bool isSelect: false

    leftIcon: item.leftIconSource
    primaryText: item.labelText
    valueShown: item.valueText
    control: "radio"
    controlOn: item.isSelect
    controlReports: "radio"
    controlInRow: true
}
