import QtQuick
import "../../../../regularscreen"

// The choice lists of a weighing profile (pages 310 to 313): one radio per value the
// balance offers.
RegularScreenSimple {
}
