import QtQuick
import ".."

// A section title with an on/off switch; a click on the row reports it.
ListRow {
    id: item

    property string titleText: ""
    property bool isOnOff: false

    rowHeight: 64
    primaryText: item.titleText
    control: "onoff"
    controlOn: item.isOnOff
}
