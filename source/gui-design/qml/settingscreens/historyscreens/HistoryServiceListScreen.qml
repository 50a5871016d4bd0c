import QtQuick
import "../../regularscreen"

// A page of the history screens: the shared history list page.
HistoryListPage {}
