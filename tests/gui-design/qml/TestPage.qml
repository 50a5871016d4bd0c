import QtQuick

// A page as the loader gets it: its presenter arrives as the property context.
Rectangle {
    property var context: null

    color: "darkblue"
}
