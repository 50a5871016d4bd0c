import QtQuick
import ".."

// An image, two values and a radio button.
ListRow {
    id: item

    property string leftIconSource: ""
    property string leftValueText: ""
    property string rightValueText: ""
    property bool isSelect: false

    leftIcon: item.leftIconSource
    primaryText: item.leftValueText
    valueShown: item.rightValueText
    control: "radio"
    controlOn: item.isSelect
    controlReports: "radio"
    controlInRow: true
}
