import QtQuick
import VukoGeneral 1.0
import "../../workscreen"

// The result view of dynamic weighing: the value panel frozen at the result (no
// shortcut of its areas acts here), "End result" in the title, and the simple action
// bar: the balance menu, Publish and Finish. While a publication runs Finish is
// greyed and takes no touch.
Rectangle {
    id: page

    // The presenter; null for a preloaded page and once its presenter is gone.
    property var context: null
    property bool publishing: false

    color: "white"

    Connections {
        target: WorkScreenData

        function onPublishSampleStatusChanged(started) {
            page.publishing = started
        }
    }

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
        leftButtonOpen: false
    }

    WorkWeightIndicatorBar {
        id: indicator

        objectName: "weightIndicatorBar"
        anchors.top: titleBar.bottom
        width: parent.width
        height: 6
    }

    DynamicWeighingValuePanel {
        objectName: "valuePanel"
        anchors.top: indicator.bottom
        anchors.bottom: actionBar.top
        width: parent.width
        leftOpen: false
        centerTopOpen: false
        centerBottomOpen: false
        rightOpen: false
        stripShown: false
    }

    Rectangle {
        id: actionBar

        objectName: "actionBar"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 96
        color: "#dfe5eb"

        WorkButton {
            objectName: "resultMenuButton"
            x: 8
            width: 150
            height: parent.height - 16
            anchors.verticalCenter: parent.verticalCenter
            key: QMLTypeDefinition.QML_KeyEvent_E_BalanceMenu
            iconSource: "qrc:///icons/menu_home"
            text: qsTr("Menu")
            controlState: WorkScreenData.actionBarLeftButtonState
        }
        WorkButton {
            objectName: "resultPublishButton"
            anchors.centerIn: parent
            width: 240
            height: parent.height - 16
            visible: WorkScreenData.actionCenterLevel >= 1
                && controlState !== QMLTypeDefinition.State_IN
            baseColor: "#f5f7f9"
            key: WorkScreenData.actionCenterButtonKeyID1
            iconSource: WorkScreenData.actionCenterButtonIcon1
            text: WorkScreenData.actionCenterButtonText1
            controlState: WorkScreenData.actionCenterButtonState1
        }
        WorkButton {
            objectName: "resultFinishButton"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 170
            height: parent.height - 16
            baseColor: "#3DA535"
            textColor: "white"
            key: QMLTypeDefinition.QML_KeyEvent_E_GreenFinish
            iconSource: "qrc:///icons/accept_action_bottom_green"
            text: qsTr("Finish")
            controlState: page.publishing ? QMLTypeDefinition.State_AN : WorkScreenData.actionBarRightButtonState
            mouseAreaEnabled: !page.publishing
        }
    }

    Component.onCompleted: {
        if (page.parent === null || page.parent.objectName !== "preloadScreen")
            ScreenManager.onQmlCompleted()
    }
}
