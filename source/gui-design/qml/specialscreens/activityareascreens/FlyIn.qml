import QtQuick

// The fly-in of the QML root: the activity selection area (page 2) slides in from the
// left over the page, pulled by its handle at the left edge of every fly-in page. A tap
// on the handle opens the area and, when open, closes it again; a drag along the
// handle moves the area with the finger, and the area opens or closes by where it is
// let go. The handle is inactive while the work screen asks for it (a running capture
// or procedure, after a logout) and while a host command holds the terminal's keys.
// Opening goes through the screen manager, closing through the area's back button, so
// the C++ side checks every press again.
Item {
    id: flyIn

    // The data objects; the program's unless a test gives others.
    property var activity: ActivityAreaData
    property var screens: ScreenManager
    property var work: WorkScreenData
    // The current page is a fly-in page (or the area opened over another).
    property bool onFlyInPage: RegularScreenData.IsShowFlyin
    // Balance events 611 and 612: a host command took or gave back the terminal's keys.
    property bool hostKeysEnabled: true

    readonly property bool open: flyIn.activity.showAppSelectionScreen
    readonly property int handleWidth: 32
    readonly property real closedX: -panel.width
    property bool dragging: false
    // Closed and not held: nothing of the area lies over the page.
    readonly property bool atRest: !flyIn.dragging && panel.x <= flyIn.closedX + 0.5
    readonly property bool handleActive: !flyIn.work.isNeedInactiveFlyin && flyIn.hostKeysEnabled

    function openArea() {
        if (!flyIn.open)
            flyIn.screens.showActivitySelectionScreen()
    }
    function closeArea() {
        if (flyIn.open)
            flyIn.activity.flyinTabBackButtonClicked()
    }
    // The area follows the data object again, sliding to where it says.
    function settle() {
        flyIn.dragging = false
        panel.x = Qt.binding(function () { return flyIn.open ? 0 : flyIn.closedX })
    }

    Connections {
        target: flyIn.work

        function onKeyControlChanged(enabled) {
            flyIn.hostKeysEnabled = enabled
        }
    }

    ActiveAreaScreen {
        id: panel

        objectName: "activityArea"
        activity: flyIn.activity
        width: flyIn.width - flyIn.handleWidth
        height: flyIn.height
        x: flyIn.open ? 0 : flyIn.closedX
        visible: panel.x > flyIn.closedX + 0.5

        Behavior on x {
            enabled: !flyIn.dragging

            NumberAnimation {
                duration: 180
                easing.type: Easing.OutCubic
            }
        }
    }

    // Half hidden below the shadow of the area's edge when it is open.
    Rectangle {
        id: handle

        objectName: "flyInHandle"
        visible: flyIn.onFlyInPage || flyIn.open || !flyIn.atRest
        x: panel.x + panel.width
        y: 150
        width: flyIn.handleWidth
        height: 140
        radius: 8
        color: handleArea.pressed ? "#0a2a8a" : "#1b3a9a"
        opacity: flyIn.handleActive ? 1.0 : 0.4

        // The left corners lie under the area's edge: only the right ones are round.
        Rectangle {
            width: parent.radius
            height: parent.height
            color: parent.color
        }

        Canvas {
            id: chevron

            readonly property bool pointsLeft: flyIn.open

            anchors.centerIn: parent
            width: 16
            height: 28
            onPointsLeftChanged: requestPaint()
            onPaint: {
                const c = getContext("2d")
                c.reset()
                c.strokeStyle = "white"
                c.lineWidth = 3
                c.lineCap = "round"
                c.beginPath()
                if (chevron.pointsLeft) {
                    c.moveTo(12, 4)
                    c.lineTo(4, 14)
                    c.lineTo(12, 24)
                } else {
                    c.moveTo(4, 4)
                    c.lineTo(12, 14)
                    c.lineTo(4, 24)
                }
                c.stroke()
            }
        }

        MouseArea {
            id: handleArea

            property real startX: 0
            property real startPanelX: 0
            property bool moved: false

            // A finger's width on either side of the narrow handle.
            anchors.fill: parent
            anchors.leftMargin: -8
            anchors.rightMargin: -12
            enabled: flyIn.handleActive
            onPressed: function (mouse) {
                handleArea.startX = handleArea.mapToItem(flyIn, mouse.x, 0).x
                handleArea.startPanelX = panel.x
                handleArea.moved = false
            }
            onPositionChanged: function (mouse) {
                const dx = handleArea.mapToItem(flyIn, mouse.x, 0).x - handleArea.startX
                if (!handleArea.moved) {
                    if (Math.abs(dx) < 12)
                        return
                    handleArea.moved = true
                    flyIn.dragging = true
                    // The tiles are filled as the area starts to show.
                    flyIn.openArea()
                }
                panel.x = Math.max(flyIn.closedX, Math.min(0, handleArea.startPanelX + dx))
            }
            onReleased: {
                if (!handleArea.moved) {
                    if (flyIn.open)
                        flyIn.closeArea()
                    else
                        flyIn.openArea()
                    return
                }
                const keepOpen = panel.x > flyIn.closedX / 2
                flyIn.settle()
                if (keepOpen)
                    flyIn.openArea()
                else
                    flyIn.closeArea()
            }
            onCanceled: {
                if (handleArea.moved)
                    flyIn.settle()
            }
        }
    }
}
