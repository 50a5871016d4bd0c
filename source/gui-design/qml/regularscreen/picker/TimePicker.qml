import QtQuick
import VukoGeneral 1.0

// The time picker: hour and minute columns with the format's separator, and the AM or
// PM of the 12-hour formats beside them.
Row {
    id: picker

    spacing: 4

    PickerColumn {
        objectName: "hour"
        pickerIndex: QMLTypeDefinition.QML_PickerIndex_E_1
        value: RegularScreenData.pickerItem1Value
    }

    PickerSeparator {
        source: RegularScreenData.pickerBarDotIcon
    }

    PickerColumn {
        objectName: "minute"
        pickerIndex: QMLTypeDefinition.QML_PickerIndex_E_2
        value: RegularScreenData.pickerItem2Value
    }

    Text {
        objectName: "ampm"
        width: visible ? 80 : 0
        height: 240
        visible: RegularScreenData.pickerBarAMPMText !== ""
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignHCenter
        color: "#001366"
        font.pixelSize: 32
        textFormat: Text.PlainText
        text: RegularScreenData.pickerBarAMPMText
    }
}
