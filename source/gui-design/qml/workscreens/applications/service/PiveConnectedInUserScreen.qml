import QtQuick
import "../../workscreen"

// The work screen while the service tool is connected in user mode: no live values,
// only disconnecting the tool in the bar and the service balance menu on the left button.
WorkScreenLayout {
    id: page

    // The presenter; null for a preloaded page and once its presenter is gone.
    property var context: null
}
