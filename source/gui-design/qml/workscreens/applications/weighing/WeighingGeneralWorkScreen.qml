import QtQuick
import "../../workscreen"

// The work screen of basic weighing: the shared work-screen items bound to
// WorkScreenData. Configuring the application is a right: without it the title's left
// button is blocked and the panel's lower and unit areas are closed; the weight stays
// open while a recall is on.
WorkScreenLayout {
    id: page

    // The presenter; null for a preloaded page and once its presenter is gone.
    property var context: null
    readonly property bool configureOpen: WorkScreenData.isConfigureApplicationAccessOn
    readonly property bool weightOpen: WorkScreenData.isConfigureApplicationAccessOn || WorkScreenData.isRecallOn

    titleLeftOpen: page.configureOpen
    panelCenterTopOpen: page.weightOpen
    panelCenterBottomOpen: page.configureOpen
    panelRightOpen: page.configureOpen
}
