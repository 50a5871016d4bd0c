import QtQuick
import "../.."

// Page 217, connecting a Bluetooth device: the settings busy page with the presenter's
// text, turning until the presenter says it is done, and the X key.
BusyIndicatorScreen {
    busyText: context !== null ? context.serviceIndicatePairingConnectingDevicesText : ""
    busy: context !== null && !context.serviceIndicatePairingConnectingDevicesDone
    saveActive: RegularScreenData.saveButtonActive
}
