import QtQuick
import "../../workscreens/workscreen"

// The maintenance test screen (480): the work screens' action bar alone, drawn from
// WorkScreenData; its buttons send their key ids to the presenter, which answers by
// setting the bar up again.
Rectangle {
    id: page

    // The presenter; null for a preloaded page and once its presenter is gone.
    property var context: null

    color: "white"

    WorkActionBar {
        id: actionBar

        objectName: "actionBar"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 96
    }

    Component.onCompleted: {
        if (page.parent === null || page.parent.objectName !== "preloadScreen")
            ScreenManager.onQmlCompleted()
    }
}
