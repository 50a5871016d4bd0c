import QtQuick
import "../../regularscreen"

// Every identification of one sample in full length (page 111).
RegularScreenSimple {
}
