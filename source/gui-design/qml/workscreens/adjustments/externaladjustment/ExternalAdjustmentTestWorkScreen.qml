import QtQuick
import "../../workscreen"

// The work screen of the external adjustment with a test weight: the shared work-screen
// items bound to WorkScreenData. Its settings are a quality-management right: without it
// the title's left button is blocked.
Rectangle {
    id: page

    // The presenter; null for a preloaded page and once its presenter is gone.
    property var context: null
    readonly property bool configureOpen: WorkScreenData.isConfigureQualityManagementAccessOn

    color: "white"

    WorkStatusInfoBar {
        id: statusBar

        objectName: "statusInfoBar"
        width: parent.width
        height: 32
    }

    WorkSystemTime {
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: statusBar.verticalCenter
    }

    WorkTitleBar {
        id: titleBar

        objectName: "titleBar"
        anchors.top: statusBar.bottom
        width: parent.width
        height: 72
        leftButtonOpen: page.configureOpen
    }

    WorkWeightIndicatorBar {
        id: indicator

        objectName: "weightIndicatorBar"
        anchors.top: titleBar.bottom
        width: parent.width
        height: 6
    }

    WorkValuePanel {
        objectName: "valuePanel"
        anchors.top: indicator.bottom
        anchors.bottom: actionBar.top
        width: parent.width
        centerBottomOpen: false
        rightOpen: false
    }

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
