import QtQuick
import ".."

// A section title with an image and a value; takes no clicks.
ListRow {
    id: item

    property string titleText: ""
    property string titleValueText: ""
    property string leftImgSource: ""

    reportsItem: false
    rowHeight: 64
    leftIcon: item.leftImgSource
    primaryText: item.titleText
    valueShown: item.titleValueText
}
