import QtQuick
import ".."

// A section title with an image that follows its on/off switch; a click on the row reports it.
ListRow {
    id: item

    property string leftIconSource_on: ""
    property string leftIconSource_off: ""
    property string titleText: ""
    property bool isOnOff: false

    rowHeight: 64
    leftIcon: item.isOnOff ? item.leftIconSource_on : item.leftIconSource_off
    primaryText: item.titleText
    control: "onoff"
    controlOn: item.isOnOff
}
