import QtQuick
import ".."

// A label whose value is not defined yet: shown with a dash.
ListRow {
    id: item

    property string labelText: ""

    primaryText: item.labelText
    valueShown: "\u2013"
}
