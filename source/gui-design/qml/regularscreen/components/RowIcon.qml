import QtQuick

// An image of a row: shown only with a source, paler when its row or control is
// inactive, turning while a busy row waits.
Image {
    id: icon

    property int size: 40
    property bool dimmed: false
    property bool rotating: false

    width: icon.size
    height: icon.size
    visible: String(icon.source) !== ""
    fillMode: Image.PreserveAspectFit
    sourceSize.width: icon.size
    sourceSize.height: icon.size
    opacity: icon.dimmed ? 0.35 : 1

    RotationAnimator on rotation {
        running: icon.rotating && icon.visible
        from: 0
        to: 360
        duration: 1200
        loops: Animation.Infinite
    }
}
