import QtQuick
import "../regularscreen"

// Page 46: the introduction of a service self-test, a list page with its Start key.
RegularScreenSimple {
}
