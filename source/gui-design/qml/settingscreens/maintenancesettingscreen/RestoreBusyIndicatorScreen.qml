import QtQuick
import "../../settingscreens"

// The busy page of the repair-data restore (369): the settings busy page with the
// presenter's text, turning until the restore is done; no keys, it cannot be cancelled.
BusyIndicatorScreen {
    busyText: context !== null ? context.indicateRestoreText : ""
    busy: context !== null && !context.indicateRestoreDone
}
