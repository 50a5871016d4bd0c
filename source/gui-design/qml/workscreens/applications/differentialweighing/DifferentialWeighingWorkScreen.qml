import QtQuick
import "../../workscreen"

// The work screen of differential weighing: the general work page with the two-column
// value panel (initial weight left, final weight right), each weight with the unit of the
// live weight. Without the right to configure
// applications the title's left button is blocked and the panel's lower and unit areas
// are closed, as on basic weighing's page.
WorkScreenLayout {
    id: page

    // The presenter; null for a preloaded page and once its presenter is gone.
    property var context: null
    readonly property bool configureOpen: WorkScreenData.isConfigureApplicationAccessOn

    titleLeftOpen: page.configureOpen
    panelCenterTopOpen: page.configureOpen
    panelCenterBottomOpen: page.configureOpen
    panelRightOpen: page.configureOpen
    // The columns' texts carry their units: a stored weight keeps its own.
    valuePanel: Component {
        BackWeighingValuePanel {}
    }
}
