import QtQuick
import ".."

// A label whose value is not defined yet: "Not defined" in the hint colour.
ListRow {
    id: item

    property string labelText: ""

    primaryText: item.labelText
    valueShown: qsTr("Not defined")
    valueColor: item.inactive ? item.textColor : "#8A94A8"
}
