import QtQuick
import "../../settingscreens"

// The busy page of the support file (364): the settings busy page with the presenter's
// text, turning until the save is done, and the blue Cancel key unless the save was
// asked from the system-error message.
BusyIndicatorScreen {
    busyText: context !== null ? context.indicateSaveFileText : ""
    busy: context !== null && !context.indicateSaveFileDone
    saveActive: RegularScreenData.saveButtonActive
}
