import QtQuick
import "../../regularscreen"

// The adjustment strategy: a plain list of radio rows.
RegularScreenSimple {
}
