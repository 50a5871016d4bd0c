import QtQuick

// The middle message level.
MessageLevelScreen {
    level: 1
}
