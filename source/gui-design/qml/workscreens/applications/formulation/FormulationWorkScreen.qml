import QtQuick
import "../../workscreen"

// The work screen of formulation: the general work page; the running net total, or the
// fill-up weight while the last component is poured, stands in the title. Configuring
// the application is a right: without it the title's left button is blocked and the
// panel's touch areas are closed.
WorkScreenLayout {
    id: page

    // The presenter; null for a preloaded page and once its presenter is gone.
    property var context: null
    readonly property bool configureOpen: WorkScreenData.isConfigureApplicationAccessOn

    titleLeftOpen: page.configureOpen
    panelCenterTopOpen: page.configureOpen || WorkScreenData.isRecallOn
    panelCenterBottomOpen: page.configureOpen
    panelRightOpen: page.configureOpen
}
