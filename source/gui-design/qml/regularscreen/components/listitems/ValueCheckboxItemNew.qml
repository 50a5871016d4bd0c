import QtQuick
import ".."

// A value with a check box; the whole row reports the click.
ListRow {
    id: item

    property string valueText: ""
    property bool isInitialSelected: false

    primaryText: item.valueText
    control: "check"
    controlOn: item.isInitialSelected
}
