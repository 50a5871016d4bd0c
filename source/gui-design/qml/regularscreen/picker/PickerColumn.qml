import QtQuick
import VukoGeneral 1.0

// One column of a picker: its value between an up and a down key, which send the
// column's index and the key to RegularScreenData.
Item {
    id: column

    // QML_PickerIndex_E: 0, 1 or 2 from the left.
    property int pickerIndex: QMLTypeDefinition.QML_PickerIndex_E_1
    property string value: ""

    width: 140
    height: 240

    Repeater {
        model: [QMLTypeDefinition.QML_PickerKey_E_Increase, QMLTypeDefinition.QML_PickerKey_E_Decrease]

        Rectangle {
            id: key

            required property int index
            required property int modelData

            objectName: key.index === 0 ? "increase" : "decrease"
            y: key.index === 0 ? 0 : column.height - height
            width: column.width
            height: 64
            radius: 8
            color: keyArea.pressed ? "#C8D6EE" : "#E8ECF4"

            Text {
                anchors.centerIn: parent
                color: "#001366"
                font.pixelSize: 30
                text: key.index === 0 ? "\u25B2" : "\u25BC"
            }

            MouseArea {
                id: keyArea

                anchors.fill: parent
                enabled: RegularScreenData.isKmodeEnable
                onClicked: {
                    DeviceUtility.beepOnKey()
                    RegularScreenData.pickerKeyClicked(column.pickerIndex, key.modelData)
                }
            }
        }
    }

    Rectangle {
        y: 72
        width: column.width
        height: column.height - 144
        radius: 8
        border.color: "#0B6FD8"
        border.width: 2

        Text {
            objectName: "value"
            anchors.centerIn: parent
            width: parent.width - 8
            horizontalAlignment: Text.AlignHCenter
            color: "#001366"
            font.pixelSize: 40
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 20
            textFormat: Text.PlainText
            text: column.value
        }
    }
}
