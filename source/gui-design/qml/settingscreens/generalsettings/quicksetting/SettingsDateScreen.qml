import QtQuick
import "../../../regularscreen/picker"

// Page 291: the balance date in the date picker.
PickerScreen {
    DatePicker {
        objectName: "datePicker"
        anchors.centerIn: parent
        visible: RegularScreenData.pickerVisible
    }
}
