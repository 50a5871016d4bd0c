import QtQuick
import "../../regularscreen"

// Page 119: the test weight of the repeatability test in full; Back returns to its result.
RegularScreenSimple {
}
