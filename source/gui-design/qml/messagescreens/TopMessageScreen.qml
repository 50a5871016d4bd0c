import QtQuick

// The top message level, drawn above everything else of the page area.
MessageLevelScreen {
    level: 0
}
