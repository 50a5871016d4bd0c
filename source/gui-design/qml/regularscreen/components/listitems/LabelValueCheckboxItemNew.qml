import QtQuick
import ".."

// A label, its value and a check box; the whole row reports the click.
ListRow {
    id: item

    property string labelText: ""
    property string valueText: ""
    property bool isInitialSelected: false

    primaryText: item.labelText
    valueShown: item.valueText
    control: "check"
    controlOn: item.isInitialSelected
}
