import QtQuick
import "../../regularscreen"

// Page 411: the level sensor's centre adjusted, by whom and when.
RegularScreenSimple {
}
