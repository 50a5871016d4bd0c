import QtQuick
import "../../../regularscreen/picker"

// Pages 286 and 287: the power-saving "Start work" or "End work" time in the time picker.
PickerScreen {
    TimePicker {
        objectName: "timePicker"
        anchors.centerIn: parent
        visible: RegularScreenData.pickerVisible
    }
}
