import QtQuick
import "../../../regularscreen"

// The printer's details (173): the simple list page with its rows,
// the test print and the delete key.
RegularScreenSimple {
}
