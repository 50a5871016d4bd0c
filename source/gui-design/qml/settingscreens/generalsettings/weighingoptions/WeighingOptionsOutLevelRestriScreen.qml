import QtQuick
import "../../../regularscreen"

// The levelling restriction (page 305): the warning's switch over two radios.
RegularScreenSimple {
}
