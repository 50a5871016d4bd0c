import QtQuick
import ".."

// A label with a check box; the whole row reports the click.
ListRow {
    id: item

    property string labelText: ""
    property bool isInitialSelected: false

    primaryText: item.labelText
    control: "check"
    controlOn: item.isInitialSelected
}
