import QtQuick
import ".."

// An image, a label, at the right a main line over a sub line, and a check box.
ListRow {
    id: item

    property string leftIconSource: ""
    property string labelText: ""
    property string rightHeadlineText: ""
    property string rightSublineText: ""
    property bool isInitialSelected: false

    rowHeight: 80
    leftIcon: item.leftIconSource
    primaryText: item.labelText
    valueShown: item.rightHeadlineText
    valueSubShown: item.rightSublineText
    control: "check"
    controlOn: item.isInitialSelected
}
