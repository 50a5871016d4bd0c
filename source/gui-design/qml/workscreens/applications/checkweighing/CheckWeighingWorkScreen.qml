import QtQuick
import "../../workscreen"

// The work screen of check weighing: the general work page with check weighing's value
// panel (target, tolerance limits and the tolerance bar). The areas are gated as on
// basic weighing's page: without the right to configure applications the title's left
// button is blocked and the panel's lower and unit areas are closed; the weight stays
// open while a recall is on.
WorkScreenLayout {
    id: page

    // The presenter; null for a preloaded page and once its presenter is gone.
    property var context: null
    readonly property bool configureOpen: WorkScreenData.isConfigureApplicationAccessOn

    titleLeftOpen: page.configureOpen
    panelCenterTopOpen: page.configureOpen || WorkScreenData.isRecallOn
    panelCenterBottomOpen: page.configureOpen
    panelRightOpen: page.configureOpen
    valuePanel: Component {
        CheckWeighingValuePanel {}
    }
}
