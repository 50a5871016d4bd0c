import QtQuick
import ".."

// A label, a main line over a sub line and a check box.
ListRow {
    id: item

    property string labelText: ""
    property string mainlineText: ""
    property string sublineText: ""
    property bool isInitialSelected: false

    rowHeight: 80
    primaryText: item.labelText
    valueShown: item.mainlineText
    valueSubShown: item.sublineText
    control: "check"
    controlOn: item.isInitialSelected
}
