import QtQuick
import "../../../../regularscreen"

// The auxiliary liquid (pages 426 and 427): a plain list screen of distilled water
// and the liquid of the user's own.
RegularScreenSimple {
}
