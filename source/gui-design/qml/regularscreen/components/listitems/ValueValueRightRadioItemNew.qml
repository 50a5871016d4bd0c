import QtQuick
import ".."

// Two values and a radio button.
ListRow {
    id: item

    property string leftValueText: ""
    property string rightValueText: ""
    property bool isSelect: false

    primaryText: item.leftValueText
    valueShown: item.rightValueText
    control: "radio"
    controlOn: item.isSelect
    controlReports: "radio"
    controlInRow: true
}
