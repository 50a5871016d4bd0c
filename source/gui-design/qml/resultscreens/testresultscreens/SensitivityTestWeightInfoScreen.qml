import QtQuick
import "../../regularscreen"

// Page 117: the test weight of the sensitivity test in full; Back returns to its result.
RegularScreenSimple {
}
