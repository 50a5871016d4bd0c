import QtQuick
import "../../../regularscreen"

// The weight capture mode (page 68): a plain list screen of one radio item per mode,
// continuous with its interval as the second value.
RegularScreenSimple {
}
