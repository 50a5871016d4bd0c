import QtQuick
import ".."

// A label, its value and a control image at the right, which reports its own clicks.
ListRow {
    id: item

    property string labelText: ""
    property string valueText: ""
    property string rightControlIconSource: ""
    property int currentItemState: 0
    property int currentControlState: 0

    lookState: item.currentItemState
    primaryText: item.labelText
    valueShown: item.valueText
    control: "icon"
    controlIcon: item.rightControlIconSource
    controlState: item.currentControlState
    controlReports: "icon"
}
