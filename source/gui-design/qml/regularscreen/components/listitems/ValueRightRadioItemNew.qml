import QtQuick
import ".."

// A value and a radio button.
ListRow {
    id: item

    property string valueText: ""
    property bool isSelect: false

    primaryText: item.valueText
    control: "radio"
    controlOn: item.isSelect
    controlReports: "radio"
    controlInRow: true
}
