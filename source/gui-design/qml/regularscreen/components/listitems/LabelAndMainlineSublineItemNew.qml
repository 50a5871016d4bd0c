import QtQuick
import ".."

// A label, and at the right a main line over a sub line.
ListRow {
    id: item

    property string labelText: ""
    property string rightHeadlineText: ""
    property string rightSublineText: ""

    rowHeight: 80
    primaryText: item.labelText
    valueShown: item.rightHeadlineText
    valueSubShown: item.rightSublineText
}
