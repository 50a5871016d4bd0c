import QtQuick
import ".."

// An image, a main line over a sub line and a radio button.
ListRow {
    id: item

    property string leftIconSource: ""
    property string mainLineText: ""
    property string subLineText: ""
    property bool isSelect: false

    rowHeight: 80
    leftIcon: item.leftIconSource
    primaryText: item.mainLineText
    secondaryText: item.subLineText
    control: "radio"
    controlOn: item.isSelect
    controlReports: "radio"
    controlInRow: true
}
