import QtQuick

// The date and time, while the work screen shows them.
Text {
    objectName: "systemTime"
    visible: WorkScreenData.isDateTimeWidgetOnOff
    color: "#b0c4de"
    font.pixelSize: 14
    textFormat: Text.PlainText
    text: WorkScreenData.systemDateTimeText
}
