import QtQuick
import ".."

// An image, a value and a radio button.
ListRow {
    id: item

    property string leftIconSource: ""
    property string valueText: ""
    property bool isSelect: false

    leftIcon: item.leftIconSource
    primaryText: item.valueText
    control: "radio"
    controlOn: item.isSelect
    controlReports: "radio"
    controlInRow: true
}
