import QtQuick
import "../../../regularscreen"

// One weighing profile read only (page 67): a plain list screen of one panel.
RegularScreenSimple {
}
