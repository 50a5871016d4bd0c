import QtQuick
import ".."

// A main line over a sub line and a check box that reports its own clicks.
ListRow {
    id: item

    property string mainlineText: ""
    property string sublineText: ""
    property bool isInitialSelected: false

    rowHeight: 80
    primaryText: item.mainlineText
    secondaryText: item.sublineText
    control: "check"
    controlOn: item.isInitialSelected
    controlReports: "checkbox"
}
