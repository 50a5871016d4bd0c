import QtQuick
import VukoGeneral 1.0

// Page 49: the display test. Five full-screen frames a second apart (white, black, red,
// green, blue), then the confirm key, which ends the test.
Rectangle {
    id: page

    // The presenter; null for a preloaded page and once its presenter is gone.
    property var context: null
    // The frame shown, 0 to 4.
    property int frame: 0
    readonly property var frameNames: ["screen_white_ae", "screen_black_ae", "screen_red_ae", "screen_green_ae",
        "screen_blue_ae"]
    readonly property var frameColours: ["#ffffff", "#000000", "#ff0000", "#00ff00", "#0000ff"]
    readonly property string frameName: page.frameNames[page.frame]
    // Only a page being shown runs the test (a preloaded one sends no key).
    readonly property bool shown: page.parent === null || page.parent.objectName !== "preloadScreen"
    property int ticks: 0

    objectName: "displayTest"
    color: page.frameColours[page.frame]

    function step() {
        if (page.ticks >= page.frameNames.length) {
            frameTimer.stop()
            ScreenManager.onGlobalKeyPress(QMLTypeDefinition.QML_KeyEvent_E_Confirm)
            return
        }
        page.frame = page.ticks
        page.ticks = page.ticks + 1
    }

    Timer {
        id: frameTimer

        objectName: "frameTimer"
        interval: 1000
        repeat: true
        triggeredOnStart: true
        running: page.shown
        onTriggered: page.step()
    }

    Component.onCompleted: {
        if (page.shown)
            ScreenManager.onQmlCompleted()
    }
}
