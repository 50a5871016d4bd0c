import QtQuick
import "../../workscreen"

// The work screen of density determination: the general work page; before a
// determination the title shows the auxiliary liquid, its temperature and its density,
// each opening its editor, and during one the step. The liquid and its values are
// application settings: without the configure right the title's items and its left
// button are closed, as are the panel's touch areas.
WorkScreenLayout {
    id: page

    // The presenter; null for a preloaded page and once its presenter is gone.
    property var context: null
    readonly property bool configureOpen: WorkScreenData.isConfigureApplicationAccessOn

    titleLeftOpen: page.configureOpen
    titleCenterOpen: page.configureOpen
    panelCenterTopOpen: page.configureOpen
    panelCenterBottomOpen: page.configureOpen
    panelRightOpen: page.configureOpen
}
