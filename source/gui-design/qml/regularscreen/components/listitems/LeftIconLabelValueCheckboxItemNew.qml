import QtQuick
import ".."

// An image, a label, its value and a check box.
ListRow {
    id: item

    property string leftIconSource: ""
    property string labelText: ""
    property string valueText: ""
    property bool isInitialSelected: false

    leftIcon: item.leftIconSource
    primaryText: item.labelText
    valueShown: item.valueText
    control: "check"
    controlOn: item.isInitialSelected
}
