pragma Singleton
import QtQuick

// The layout of the terminal's screen, shared by every page.
QtObject {
    readonly property int screenWidth: 800
    readonly property int screenHeight: 480
    // The on-screen terminal bar exists only in the simulation on Windows.
    readonly property bool showTerminalBar: Qt.platform.os === "windows"
    readonly property int terminalBarHeight: showTerminalBar ? 64 : 0
    readonly property color backgroundColor: "black"
}
