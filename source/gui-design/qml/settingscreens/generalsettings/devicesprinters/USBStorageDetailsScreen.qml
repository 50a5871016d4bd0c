import QtQuick
import "../../../regularscreen"

// The USB storage (177): the simple list page with its one row and the
// delete key.
RegularScreenSimple {
}
