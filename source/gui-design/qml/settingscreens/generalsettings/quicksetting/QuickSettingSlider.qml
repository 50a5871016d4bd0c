import QtQuick

// The step bar of the quick-settings screens: minus, a bar of segments with its handle
// and the value text above it, plus. A touch selects the step under the finger and the
// handle snaps to it on release; minus and plus move one step and are inactive at the
// ends. Every change of the step while the finger moves is `moved`, the step at release
// `released`, a minus or plus click `clicked`.
Item {
    id: slider

    property int maximum: 9
    property int value: 0
    property string text: ""
    property bool active: true

    signal moved(int step)
    signal released(int step)
    signal clicked(int step)

    readonly property real stepWidth: track.width / slider.maximum

    function stepAt(x) {
        return Math.max(0, Math.min(slider.maximum, Math.round(x / slider.stepWidth)))
    }

    implicitHeight: 140

    Rectangle {
        id: minus

        objectName: "minus"
        readonly property bool enabledNow: slider.active && slider.value > 0
        width: 64
        height: 64
        y: track.y + track.height / 2 - height / 2
        radius: 32
        color: enabledNow ? "#0a5fb4" : "#c8c8c8"

        Text {
            anchors.centerIn: parent
            text: "\u2212"
            color: "white"
            font.pixelSize: 36
        }
        MouseArea {
            anchors.fill: parent
            enabled: minus.enabledNow
            onClicked: slider.clicked(slider.value - 1)
        }
    }

    Item {
        id: track

        objectName: "track"
        x: minus.width + 36
        y: 70
        width: slider.width - 2 * x
        height: 16

        Repeater {
            model: slider.maximum
            Rectangle {
                required property int index
                x: index * slider.stepWidth + 2
                width: slider.stepWidth - 4
                height: track.height
                radius: 3
                color: !slider.active ? "#dcdcdc" : (index < slider.value ? "#0a5fb4" : "#b4c8e1")
            }
        }

        Rectangle {
            id: handle

            objectName: "handle"
            width: 36
            height: 36
            radius: 18
            x: (area.pressed ? area.dragX : slider.value * slider.stepWidth) - width / 2
            y: track.height / 2 - height / 2
            color: "white"
            border.color: slider.active ? "#0a5fb4" : "#a0a0a0"
            border.width: 3
        }

        Text {
            objectName: "valueText"
            anchors.horizontalCenter: handle.horizontalCenter
            anchors.bottom: handle.top
            anchors.bottomMargin: 8
            text: slider.text
            color: slider.active ? "black" : "#a0a0a0"
            font.pixelSize: 24
            textFormat: Text.PlainText
        }

        MouseArea {
            id: area

            objectName: "trackArea"
            property real dragX: 0
            anchors.fill: parent
            anchors.topMargin: -40
            anchors.bottomMargin: -40
            enabled: slider.active
            function follow(x) {
                area.dragX = Math.max(0, Math.min(track.width, x))
                const step = slider.stepAt(area.dragX)
                if (step !== slider.value)
                    slider.moved(step)
            }
            onPressed: mouse => follow(mouse.x)
            onPositionChanged: mouse => follow(mouse.x)
            onReleased: mouse => slider.released(slider.stepAt(Math.max(0, Math.min(track.width, mouse.x))))
        }
    }

    Rectangle {
        id: plus

        objectName: "plus"
        readonly property bool enabledNow: slider.active && slider.value < slider.maximum
        x: slider.width - width
        width: 64
        height: 64
        y: minus.y
        radius: 32
        color: enabledNow ? "#0a5fb4" : "#c8c8c8"

        Text {
            anchors.centerIn: parent
            text: "+"
            color: "white"
            font.pixelSize: 36
        }
        MouseArea {
            anchors.fill: parent
            enabled: plus.enabledNow
            onClicked: slider.clicked(slider.value + 1)
        }
    }
}
