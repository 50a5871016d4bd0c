import QtQuick
import ".."

// A result: its picture, sample text and tag, main and sub lines, and a control image that reports its own clicks.
ListRow {
    id: item

    property string leftIconSource: ""
    property string labelText: ""
    property string tagText: ""
    property var mainlineText: []
    property var sublineText: []
    property bool isCurrentSample: false
    property string rightControlIconSource: ""
    property int currentControlState: 0

    rowHeight: 88
    leftIcon: item.leftIconSource
    primaryText: item.labelText
    tagShown: item.tagText
    secondaryText: item.mainlineText.join("   ")
    valueShown: item.sublineText.join("   ")
    markCurrent: item.isCurrentSample
    control: "icon"
    controlIcon: item.rightControlIconSource
    controlState: item.currentControlState
    controlReports: "icon"
}
