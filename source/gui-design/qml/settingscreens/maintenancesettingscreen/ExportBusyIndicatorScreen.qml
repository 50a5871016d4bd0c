import QtQuick
import "../../settingscreens"

// The busy page of the settings export (375): the settings busy page with the
// presenter's text, turning until the export is done, and the blue Cancel key.
BusyIndicatorScreen {
    busyText: context !== null ? context.indicateText : ""
    busy: context !== null && !context.indicateExportDone
    saveActive: RegularScreenData.saveButtonActive
}
