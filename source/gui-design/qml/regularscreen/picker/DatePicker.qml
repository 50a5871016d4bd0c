import QtQuick
import VukoGeneral 1.0

// The date picker: three columns with the texts the presenter's picker gives in the
// order of the date format, the format's separator between them, and for the Chinese
// format the units 年, 月 and 日 after the values.
Row {
    id: picker

    readonly property bool chinese: RegularScreenData.isPickerChineseUnit

    spacing: 4

    PickerColumn {
        objectName: "column1"
        width: picker.chinese ? 168 : 140
        pickerIndex: QMLTypeDefinition.QML_PickerIndex_E_1
        value: RegularScreenData.pickerItem1Value + (picker.chinese ? "\u5E74" : "")
    }

    PickerSeparator {
        source: RegularScreenData.pickerBarDotIcon
    }

    PickerColumn {
        objectName: "column2"
        width: picker.chinese ? 168 : 140
        pickerIndex: QMLTypeDefinition.QML_PickerIndex_E_2
        value: RegularScreenData.pickerItem2Value + (picker.chinese ? "\u6708" : "")
    }

    PickerSeparator {
        source: RegularScreenData.pickerBarDotIcon
    }

    PickerColumn {
        objectName: "column3"
        width: picker.chinese ? 168 : 140
        pickerIndex: QMLTypeDefinition.QML_PickerIndex_E_3
        value: RegularScreenData.pickerItem3Value + (picker.chinese ? "\u65E5" : "")
    }
}
