import QtQuick
import "../../../regularscreen"
import "../../../regularscreen/picker"

// A start time of the automatic adjustment (pages 165 to 167): the list screen with the
// hour and minute picker, shown while RegularScreenData.pickerVisible is set.
RegularScreenSimple {
    id: screen

    TimePicker {
        objectName: "timePicker"
        x: (screen.width - 160 - width) / 2
        y: 170
        visible: RegularScreenData.pickerVisible
    }
}
