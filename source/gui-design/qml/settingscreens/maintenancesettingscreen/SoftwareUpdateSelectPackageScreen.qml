import QtQuick
import "../../regularscreen"

// Step 2 of the software update (386): the bundles found on the stick, filled by the
// presenter through the list-item factory.
RegularScreenSimple {
}
