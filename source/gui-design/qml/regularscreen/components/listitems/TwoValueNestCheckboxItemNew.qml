import QtQuick
import ".."

// Two values and a check box that reports its own clicks.
ListRow {
    id: item

    property string leftValueText: ""
    property string rightValueText: ""
    property bool isInitialSelected: false

    primaryText: item.leftValueText
    valueShown: item.rightValueText
    control: "check"
    controlOn: item.isInitialSelected
    controlReports: "checkbox"
}
