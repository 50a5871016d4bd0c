import QtQuick
import ".."

// A label, its value and a check box that reports its own clicks.
ListRow {
    id: item

    property string labelText: ""
    property string valueText: ""
    property bool isInitialSelected: false

    primaryText: item.labelText
    valueShown: item.valueText
    control: "check"
    controlOn: item.isInitialSelected
    controlReports: "checkbox"
}
