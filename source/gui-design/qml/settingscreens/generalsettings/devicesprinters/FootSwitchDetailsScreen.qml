import QtQuick
import "../../../regularscreen"

// The foot switch (174) and the second display (176): the simple list
// page with the device's rows and its delete key.
RegularScreenSimple {
}
