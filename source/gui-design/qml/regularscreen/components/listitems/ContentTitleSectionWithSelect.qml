import QtQuick
import ".."

// A section title with a select-all box; a click on the box reports the select-all state.
ListRow {
    id: item

    property string titleText: ""
    property int selectState: 0

    rowHeight: 64
    reportsItem: false
    primaryText: item.titleText
    control: "selectall"
    controlSelectState: item.selectState
    controlReports: "selectall"
}
