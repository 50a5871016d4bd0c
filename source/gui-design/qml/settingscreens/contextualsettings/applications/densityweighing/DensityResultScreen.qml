import QtQuick
import "../../../../regularscreen"

// The decimal places of the density result (page 425): a plain list screen of one
// radio item per number of places.
RegularScreenSimple {
}
