import QtQuick
import "../../regularscreen"

// A back-weighing sample in progress (pages 450 and 452): the list its presenter builds,
// the unmeasured values as "---", and the print and green buttons of the action bar.
RegularScreenSimple {
}
