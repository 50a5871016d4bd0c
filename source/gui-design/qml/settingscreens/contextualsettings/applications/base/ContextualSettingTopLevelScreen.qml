import QtQuick
import VukoGeneral 1.0
import "../../../../regularscreen/components"

// The settings top level of a weighing application (pages 56, 412, 424, 435, 439, 444,
// 445, 453, 510): the vertical tab bar from the presenter's tab model, the content
// title, the one list its presenter fills tab by tab, and the action column with its
// close, cancel and print buttons, all from RegularScreenData.
Rectangle {
    id: page

    // The presenter; null for a preloaded page and once its presenter is gone.
    property var context: null
    readonly property bool publishing: page.context !== null && page.context.publishStart

    color: "white"

    TitleBarListView {
        id: tabBar

        objectName: "tabBar"
        height: parent.height
        model: page.context !== null ? page.context.tabListModel : []
        publishing: page.publishing
        selectedTab: RegularScreenData.tabIndex
        topIcon: RegularScreenData.titleBarTopIcon
        topBottomIcon: RegularScreenData.titleBarTopBottomIcon
        onTabReleased: tab => {
            if (!page.publishing)
                RegularScreenData.tabItemClicked(tab)
        }
    }

    ContentTitle {
        id: contentTitle

        objectName: "contentTitle"
        x: tabBar.width
        width: actionBar.x - x
        type: RegularScreenData.contentTitleType
        mainText: RegularScreenData.contentTitleMainText
        subText: RegularScreenData.contentTitleSubText
        control1: RegularScreenData.contentTitleControl1Type
        control2: RegularScreenData.contentTitleControl2Type
        isOn: RegularScreenData.contentOnOff
        onSwitched: isOn => RegularScreenData.contentTitleOnOffSwitch(isOn)
    }

    SettingListContainer {
        id: listArea

        x: tabBar.width
        y: contentTitle.height
        width: actionBar.x - x
        height: parent.height - y
    }

    // The top button of the action column: close while nothing changed, cancel after.
    Rectangle {
        id: topButton

        readonly property bool isCancel: RegularScreenData.actionTopType === QMLTypeDefinition.QML_ActionBarTop_E_BlueXButton

        objectName: "topButton"
        x: actionBar.x
        width: actionBar.width
        height: 64
        color: topArea.pressed ? "#335599" : "#001366"
        visible: RegularScreenData.actionTopType !== QMLTypeDefinition.QML_ActionBarTop_E_NoneIconTop

        Text {
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: 28
            text: topButton.isCancel || RegularScreenData.actionTopType === QMLTypeDefinition.QML_ActionBarTop_E_CloseBackButton
                  ? "\u2715" : "\u2190"
        }
        MouseArea {
            id: topArea

            anchors.fill: parent
            enabled: RegularScreenData.isKmodeEnable
            onClicked: ScreenManager.onGlobalKeyPress(topButton.isCancel ? QMLTypeDefinition.QML_KeyEvent_E_Regular_Cancel
                                                                         : QMLTypeDefinition.QML_KeyEvent_E_Regular_Back)
        }
    }

    ActionBar {
        id: actionBar

        objectName: "actionBar"
        x: parent.width - width
        y: topButton.height
        height: parent.height - y
        centerType: RegularScreenData.actionCenterType
        oneIcon: RegularScreenData.ActionBarOneCenterIconSource
        oneState: page.publishing ? QMLTypeDefinition.State_IN : RegularScreenData.ActionBarOneCenterIconState
        // The external adjustment's print and test-weight icons.
        twoIcon1: RegularScreenData.ActionBarTwoCenter21IconSource
        twoState1: page.publishing ? QMLTypeDefinition.State_IN : RegularScreenData.ActionBarTwoCenter21IconState
        twoIcon2: RegularScreenData.ActionBarTwoCenter22IconSource
        twoState2: page.publishing ? QMLTypeDefinition.State_IN : RegularScreenData.ActionBarTwoCenter22IconState
        bottomType: RegularScreenData.actionBottomType
        bottomColor: RegularScreenData.actionBottomColorType
        saveActive: RegularScreenData.saveButtonActive
        onKey: key => ScreenManager.onGlobalKeyPress(key)
    }

    // A publication started here has ended: the presenter rebuilds its tab.
    Connections {
        target: RegularScreenData

        function onPublishStatusChanged(publishStarted) {
            if (!publishStarted && page.context !== null && page.context.publishStart)
                page.context.set_publishStart(false)
        }
    }

    Component.onCompleted: {
        if (page.parent === null || page.parent.objectName !== "preloadScreen")
            ScreenManager.onQmlCompleted(listArea.container)
    }
    Component.onDestruction: ScreenManager.onQmlDestruction()
}
