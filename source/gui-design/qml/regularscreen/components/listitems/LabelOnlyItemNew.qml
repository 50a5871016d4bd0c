import QtQuick
import ".."

// A label alone.
ListRow {
    id: item

    property string labelText: ""

    primaryText: item.labelText
}
