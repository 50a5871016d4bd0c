import QtQuick

// The bottom message level, drawn below the other two.
MessageLevelScreen {
    level: 2
}
