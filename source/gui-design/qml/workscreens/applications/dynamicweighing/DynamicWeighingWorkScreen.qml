import QtQuick
import "../../workscreen"

// The work screen of dynamic weighing: the general work page with dynamic weighing's
// value panel; the measuring time counts down in the title. The areas are gated as on
// basic weighing's page.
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
        DynamicWeighingValuePanel {}
    }
}
