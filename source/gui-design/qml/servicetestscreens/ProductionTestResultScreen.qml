import QtQuick
import "../regularscreen"

// Page 48: the outcome of a service self-test, a list of the reports and Finish, which
// stays inactive until a report is chosen.
RegularScreenSimple {
    bottomNeedsSave: true
}
