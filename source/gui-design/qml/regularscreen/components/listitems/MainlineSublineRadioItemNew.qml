import QtQuick
import ".."

// A main line over a sub line and a radio button.
ListRow {
    id: item

    property string mainlineText: ""
    property string sublineText: ""
    property bool isSelect: false

    rowHeight: 80
    primaryText: item.mainlineText
    secondaryText: item.sublineText
    control: "radio"
    controlOn: item.isSelect
    controlReports: "radio"
    controlInRow: true
}
