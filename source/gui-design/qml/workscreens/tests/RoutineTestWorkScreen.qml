import QtQuick
import VukoGeneral 1.0
import "../workscreen"

// The work screen of a routine test: the shared work-screen items bound to
// WorkScreenData. The test's settings and nominal weights are a quality-management
// right: without it the title's left button is blocked and the title's centre items
// send nothing. While a test runs the centre items only show the test point.
Rectangle {
    id: page

    // The presenter; null for a preloaded page and once its presenter is gone.
    property var context: null
    readonly property bool configureOpen: WorkScreenData.isConfigureQualityManagementAccessOn
    readonly property bool centerTouchOpen: page.configureOpen && !WorkScreenData.isWorkflowStart
    readonly property bool twoItems: WorkScreenData.workTitleCenterType
        === QMLTypeDefinition.Work_Title_Center_TextLeft_IconRight_2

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

    // Over the title's centre, between its two buttons: one item (35), or the left (36)
    // and right (37) halves.
    Item {
        anchors.fill: titleBar
        anchors.leftMargin: 96
        anchors.rightMargin: 96

        MouseArea {
            objectName: "titleCenterTouch"
            width: page.twoItems ? parent.width / 2 : parent.width
            height: parent.height
            enabled: page.centerTouchOpen
            onClicked: ScreenManager.onGlobalKeyPress(page.twoItems
                                                      ? QMLTypeDefinition.QML_KeyEvent_E_WorkTileBarCenterLeft
                                                      : QMLTypeDefinition.QML_KeyEvent_E_WorkTileBarCenter)
        }
        MouseArea {
            objectName: "titleCenterRightTouch"
            x: parent.width / 2
            width: parent.width / 2
            height: parent.height
            visible: page.twoItems
            enabled: page.centerTouchOpen
            onClicked: ScreenManager.onGlobalKeyPress(QMLTypeDefinition.QML_KeyEvent_E_WorkTileBarCenterRight)
        }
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
