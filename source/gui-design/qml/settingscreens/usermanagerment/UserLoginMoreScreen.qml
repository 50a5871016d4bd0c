import QtQuick
import "../../regularscreen"

// The "More" page of the login (220): the simple list page with its one row.
RegularScreenSimple {
}
