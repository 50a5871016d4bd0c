import QtQuick
import ".."

// A value alone.
ListRow {
    id: item

    property string valueText: ""

    primaryText: item.valueText
}
