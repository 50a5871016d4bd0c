import QtQuick
import "../../../regularscreen/picker"

// Page 292: the balance time in the time picker.
PickerScreen {
    TimePicker {
        objectName: "timePicker"
        anchors.centerIn: parent
        visible: RegularScreenData.pickerVisible
    }
}
