import QtQuick
import ".."

// An image, a label and a check box.
ListRow {
    id: item

    property string leftIconSource: ""
    property string labelText: ""
    property bool isInitialSelected: false

    leftIcon: item.leftIconSource
    primaryText: item.labelText
    control: "check"
    controlOn: item.isInitialSelected
}
