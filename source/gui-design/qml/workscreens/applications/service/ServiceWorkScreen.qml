import QtQuick
import "../../workscreen"

// The work screen of service mode: the dead load and the cell temperature in the title,
// leaving service mode (and disconnecting the service tool) in the bar, the service
// balance menu on the left button.
WorkScreenLayout {
    id: page

    // The presenter; null for a preloaded page and once its presenter is gone.
    property var context: null
}
