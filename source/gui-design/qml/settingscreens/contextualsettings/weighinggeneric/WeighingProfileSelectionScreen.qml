import QtQuick
import "../../../regularscreen"

// The weighing profile choice (pages 63 to 66): a plain list screen of one radio item
// per active profile.
RegularScreenSimple {
}
