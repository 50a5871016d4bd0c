import QtQuick
import "../workscreen"

// The reference screen of piece counting: the live weight in the piece weight's unit,
// the number of reference pieces and the average piece weight in the title (each opens
// its editor), Cancel in the centre and OK on the right. The title's buttons and the
// panel's shortcuts are closed while a reference is taken.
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
