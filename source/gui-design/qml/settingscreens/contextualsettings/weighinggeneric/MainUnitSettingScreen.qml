import QtQuick
import "../../../regularscreen"

// The main unit of the running application (pages 57 and 58): a plain list screen of
// one radio item per unit.
RegularScreenSimple {
}
