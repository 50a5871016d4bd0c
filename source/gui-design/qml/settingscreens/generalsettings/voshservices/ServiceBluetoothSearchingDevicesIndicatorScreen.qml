import QtQuick
import "../.."

// Page 214, searching for Bluetooth devices: the settings busy page with the
// presenter's text, turning until the presenter says it is done, and the X key.
BusyIndicatorScreen {
    busyText: context !== null ? context.indicateServiceSearchingDevicesText : ""
    busy: context !== null && !context.indicateServiceSearchingDevicesDone
    saveActive: RegularScreenData.saveButtonActive
}
