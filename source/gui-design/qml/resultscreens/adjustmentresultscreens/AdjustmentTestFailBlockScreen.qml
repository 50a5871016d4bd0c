import QtQuick
import "../../regularscreen"

// Page 459: the failed internal adjustment blocks the balance on Confirm.
RegularScreenSimple {
}
