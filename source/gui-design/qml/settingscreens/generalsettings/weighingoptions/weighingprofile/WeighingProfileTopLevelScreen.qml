import QtQuick
import "../../../../regularscreen"

// The weighing profile editor (page 306): three profile tabs over one list, which the
// presenter rebuilds on every tab change.
RegularScreenSimple {
}
