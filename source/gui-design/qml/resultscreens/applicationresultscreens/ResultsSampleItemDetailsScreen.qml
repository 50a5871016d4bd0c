import QtQuick
import "../../regularscreen"

// A sample's details (pages 104 and 105): the list its presenter builds, stepped with
// the action bar's page stepper.
RegularScreenSimple {
}
