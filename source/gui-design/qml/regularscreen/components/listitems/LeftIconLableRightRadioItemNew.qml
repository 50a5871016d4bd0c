import QtQuick
import ".."

// An image, a label and a radio button.
ListRow {
    id: item

    property string leftIconSource: ""
    property string labelText: ""
    property bool isSelect: false

    leftIcon: item.leftIconSource
    primaryText: item.labelText
    control: "radio"
    controlOn: item.isSelect
    controlReports: "radio"
    controlInRow: true
}
