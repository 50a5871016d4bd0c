import QtQuick
import ".."

// A result: its image, sample text and tag, main and sub lines, and a check box that reports its own clicks.
ListRow {
    id: item

    property string leftIconSource: ""
    property string labelText: ""
    property string tagText: ""
    property var mainlineText: []
    property var sublineText: []
    property bool isCurrentSample: false
    property bool isInitialSelected: false

    rowHeight: 88
    leftIcon: item.leftIconSource
    primaryText: item.labelText
    tagShown: item.tagText
    secondaryText: item.mainlineText.join("   ")
    valueShown: item.sublineText.join("   ")
    markCurrent: item.isCurrentSample
    control: "check"
    controlOn: item.isInitialSelected
    controlReports: "checkbox"
}
