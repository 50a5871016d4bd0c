import QtQuick
import "../../../regularscreen"

// The barcode reader (178): the simple list page with its rows and the
// delete key.
RegularScreenSimple {
}
