import QtQuick

// The frame every application work page shares: status bar with the time, title bar,
// weight indicator, value panel and action bar, bound to WorkScreenData. A page sets
// which touch areas the user's rights leave open.
Rectangle {
    id: layout

    property bool titleLeftOpen: true
    property bool titleRightOpen: true
    property bool titleCenterOpen: true
    property bool panelLeftOpen: true
    property bool panelCenterTopOpen: true
    property bool panelCenterBottomOpen: true
    property bool panelRightOpen: true
    // The title bar, for a page that fixes its buttons.
    property alias titleBar: titleBar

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
        leftButtonOpen: layout.titleLeftOpen
        rightButtonOpen: layout.titleRightOpen
        centerOpen: layout.titleCenterOpen
    }

    WorkWeightIndicatorBar {
        id: indicator

        objectName: "weightIndicatorBar"
        anchors.top: titleBar.bottom
        width: parent.width
        height: 6
    }

    // An application whose value panel differs sets its own (a WorkValuePanel).
    property Component valuePanel: generalPanel

    Component {
        id: generalPanel

        WorkValuePanel {}
    }

    Loader {
        id: panelLoader

        anchors.top: indicator.bottom
        anchors.bottom: actionBar.top
        width: parent.width
        sourceComponent: layout.valuePanel
        onLoaded: panelLoader.item.objectName = "valuePanel"
    }
    Binding {
        target: panelLoader.item
        property: "leftOpen"
        value: layout.panelLeftOpen
    }
    Binding {
        target: panelLoader.item
        property: "centerTopOpen"
        value: layout.panelCenterTopOpen
    }
    Binding {
        target: panelLoader.item
        property: "centerBottomOpen"
        value: layout.panelCenterBottomOpen
    }
    Binding {
        target: panelLoader.item
        property: "rightOpen"
        value: layout.panelRightOpen
    }

    WorkActionBar {
        id: actionBar

        objectName: "actionBar"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 96
    }

    Component.onCompleted: {
        if (layout.parent === null || layout.parent.objectName !== "preloadScreen")
            ScreenManager.onQmlCompleted()
    }
}
