import QtQuick
import "../workscreen"

// The capture screens of a target weight or a preset tare: the live weight in the
// value's unit, what is captured in the title, Cancel in the centre and OK on the right.
// The title's buttons and the panel's shortcuts are closed during a capture.
WorkScreenLayout {
    id: page

    // The presenter; null for a preloaded page and once its presenter is gone.
    property var context: null

    titleLeftOpen: false
    titleRightOpen: false
    panelLeftOpen: false
    panelCenterTopOpen: false
    panelCenterBottomOpen: false
    panelRightOpen: false
}
