import QtQuick
import "qrc:/regularscreen/components"
import "qrc:/regularscreen/picker"

// The page viewer's host of the pickers: a list screen's title and action bars with the
// date picker, or the time picker when the page's presenter shows a time.
Rectangle {
    id: page

    property var context: null
    property bool time: false

    color: "white"

    TitleBar {
        id: titleBar

        width: parent.width
        topIcon: RegularScreenData.titleBarTopIcon
        topType: RegularScreenData.actionTopType
    }

    ContentTitle {
        id: contentTitle

        y: titleBar.height
        width: actionBar.x
        mainText: RegularScreenData.contentTitleMainText
    }

    DatePicker {
        anchors.centerIn: pickerArea
        visible: RegularScreenData.pickerVisible && !page.time
    }

    TimePicker {
        anchors.centerIn: pickerArea
        visible: RegularScreenData.pickerVisible && page.time
    }

    Item {
        id: pickerArea

        y: contentTitle.y + contentTitle.height
        width: actionBar.x
        height: parent.height - y
    }

    ActionBar {
        id: actionBar

        x: parent.width - width
        y: titleBar.height
        height: parent.height - y
        bottomType: RegularScreenData.actionBottomType
        bottomColor: RegularScreenData.actionBottomColorType
        saveActive: RegularScreenData.saveButtonActive
    }

    Component.onCompleted: ScreenManager.onQmlCompleted()
}
