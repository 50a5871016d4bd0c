import QtQuick
import VukoGeneral 1.0
import "../../workscreen"

// The work screen of production mode: the dead load and the cell temperature in the
// title, no application. Its title buttons are fixed: the left one asks for the
// production software upgrade (key 4), the right one opens the balance information
// (key 87).
WorkScreenLayout {
    id: page

    // The presenter; null for a preloaded page and once its presenter is gone.
    property var context: null

    titleBar.leftIcon: "qrc:///icons/software_update_header"
    titleBar.leftBottomIcon: ""
    titleBar.leftState: QMLTypeDefinition.State_AE
    titleBar.rightIcon: "qrc:///icons/info_menu"
    titleBar.rightBottomIcon: ""
    titleBar.rightState: QMLTypeDefinition.State_AE
}
