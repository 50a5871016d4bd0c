import QtQuick
import "../../workscreen"

// The work screen of piece counting: the count in the value panel, the reference in the
// title (it opens the reference screen). Configuring the application is a right:
// without it the title's left button is blocked and the panel's lower and unit areas
// are closed; the weight stays open while a recall is on.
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
