import QtQuick
import "../../settingscreens"

// The busy page of the settings import (379): the settings busy page with the
// presenter's text, turning until the import is done; no keys.
BusyIndicatorScreen {
    busyText: context !== null ? context.indicateImportText : ""
    busy: context !== null && !context.indicateImportDone
    saveActive: RegularScreenData.saveButtonActive
}
