import QtQuick
import ".."

// A value and a check box that reports its own clicks.
ListRow {
    id: item

    property string leftValueText: ""
    property bool isInitialSelected: false

    primaryText: item.leftValueText
    control: "check"
    controlOn: item.isInitialSelected
    controlReports: "checkbox"
}
