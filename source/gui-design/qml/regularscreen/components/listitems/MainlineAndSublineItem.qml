import QtQuick
import ".."

// Two columns, each a main line over a sub line.
ListRow {
    id: item

    property string leftHeadlineText: ""
    property string leftSublineText: ""
    property string rightHeadlineText: ""
    property string rightSublineText: ""

    rowHeight: 80
    primaryText: item.leftHeadlineText
    secondaryText: item.leftSublineText
    valueShown: item.rightHeadlineText
    valueSubShown: item.rightSublineText
}
