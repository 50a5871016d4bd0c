import QtQuick
import "../../regularscreen"

// Page 124: the test weight of the eccentricity test in full; Back returns to its result.
RegularScreenSimple {
}
