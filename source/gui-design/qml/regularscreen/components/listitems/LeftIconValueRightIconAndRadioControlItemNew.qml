import QtQuick
import ".."

// An image, a value, an image and a radio button.
ListRow {
    id: item

    property string leftIconSource: ""
    property string valueText: ""
    property string rightIconSource: ""
    property bool isSelect: false

    leftIcon: item.leftIconSource
    primaryText: item.valueText
    rightIcons: [item.rightIconSource]
    control: "radio"
    controlOn: item.isSelect
    controlReports: "radio"
}
