import QtQuick
import "../../settingscreens"

// The busy page of the repair-data backup (366): the settings busy page with the
// presenter's text, turning until the backup is done, and the blue Cancel key.
BusyIndicatorScreen {
    busyText: context !== null ? context.BackupIndicateText : ""
    busy: context !== null && !context.BackupIndicateDone
    saveActive: RegularScreenData.saveButtonActive
}
