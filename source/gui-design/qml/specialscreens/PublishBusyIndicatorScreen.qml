import QtQuick
import "../settingscreens"

// The busy page while data is published: the settings busy page with the text naming
// what is published, turning until publishing is over, and the Cancel key.
BusyIndicatorScreen {
    busyText: RegularScreenData.publishingBusyInfo
    busy: context !== null && !context.publishFinished
    saveActive: RegularScreenData.saveButtonActive
}
