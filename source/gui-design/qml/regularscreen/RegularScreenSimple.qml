import QtQuick
import VukoGeneral 1.0
import "components"

// The list screen of about 175 pages: the title bar with its tabs, the content title,
// the list its presenter fills through the list-item factory, and the action column,
// all drawn from RegularScreenData. Keys go through the screen manager's key routing;
// list events through RegularScreenData to the current presenter.
Rectangle {
    id: page

    // The presenter; null for a preloaded page and once its presenter is gone.
    property var context: null
    // The list, for pages that lay a view of their own over it: such a view leaves the
    // list's scroll bar free on the right and is handed to the list as its "view".
    readonly property Item listArea: list
    readonly property int listBarWidth: list.barWidth
    // Pages whose presenter counts a single list as one tab show no tab bar for it.
    property bool singleTabHidden: false
    // Pages that draw a title bar or an action column of their own hide these.
    property bool standardTitleBar: true
    property bool standardActionBar: true
    // Pages whose bottom key acts only once an item is chosen draw it inactive until then.
    property bool bottomNeedsSave: false

    color: "white"

    TitleBar {
        id: titleBar

        objectName: "titleBar"
        width: parent.width
        visible: page.standardTitleBar
        tabCount: page.singleTabHidden && RegularScreenData.tabItemNumber === 1 ? 0 : RegularScreenData.tabItemNumber
        tabTexts: [RegularScreenData.tabItem1Text, RegularScreenData.tabItem2Text, RegularScreenData.tabItem3Text,
            RegularScreenData.tabItem4Text]
        tabIcons: [RegularScreenData.tabItem1Icon, RegularScreenData.tabItem2Icon, RegularScreenData.tabItem3Icon,
            RegularScreenData.tabItem4Icon]
        tabBottomIcons: [RegularScreenData.tabItem1BottomIcon, RegularScreenData.tabItem2BottomIcon,
            RegularScreenData.tabItem3BottomIcon, RegularScreenData.tabItem4BottomIcon]
        tabTextsOnIcon: ["", RegularScreenData.tabItem2TextOnIcon]
        selectedTab: RegularScreenData.tabIndex
        active: RegularScreenData.titleBarActive
        topIcon: RegularScreenData.titleBarTopIcon
        topBottomIcon: RegularScreenData.titleBarTopBottomIcon
        topType: RegularScreenData.actionTopType
        onTabClicked: tab => RegularScreenData.tabItemClicked(tab)
        onTopKey: key => ScreenManager.onGlobalKeyPress(key)
    }

    ContentTitle {
        id: contentTitle

        objectName: "contentTitle"
        y: titleBar.height
        width: actionBar.x
        visible: RegularScreenData.contentTitleMainText !== "" || RegularScreenData.contentTitleSubText !== ""
        type: RegularScreenData.contentTitleType
        mainText: RegularScreenData.contentTitleMainText
        subText: RegularScreenData.contentTitleSubText
        icon: RegularScreenData.contentTitleIcon
        control1: RegularScreenData.contentTitleControl1Type
        control2: RegularScreenData.contentTitleControl2Type
        isOn: RegularScreenData.contentOnOff
        switchState: RegularScreenData.contentOnOffInactive
        onSwitched: isOn => RegularScreenData.contentTitleOnOffSwitch(isOn)
        onSearchClicked: ScreenManager.onGlobalKeyPress(QMLTypeDefinition.QML_KeyEvent_E_Search)
    }

    ContentScrollContainer {
        id: list

        objectName: "listContainer"
        y: contentTitle.visible ? contentTitle.y + contentTitle.height : titleBar.height
        width: actionBar.x
        height: parent.height - y
    }

    ActionBar {
        id: actionBar

        objectName: "actionBar"
        visible: page.standardActionBar
        x: parent.width - width
        y: titleBar.height
        height: parent.height - y
        centerType: RegularScreenData.actionCenterType
        oneIcon: RegularScreenData.ActionBarOneCenterIconSource
        oneState: RegularScreenData.ActionBarOneCenterIconState
        twoIcon1: RegularScreenData.ActionBarTwoCenter21IconSource
        twoState1: RegularScreenData.ActionBarTwoCenter21IconState
        twoIcon2: RegularScreenData.ActionBarTwoCenter22IconSource
        twoState2: RegularScreenData.ActionBarTwoCenter22IconState
        pageNumber: RegularScreenData.actionBarCenterTopNumber
        pageTotal: RegularScreenData.actionBarCenterTopTotalNum
        bottomType: RegularScreenData.actionBottomType
        bottomColor: RegularScreenData.actionBottomColorType
        saveActive: RegularScreenData.saveButtonActive
        bottomNeedsSave: page.bottomNeedsSave
        onKey: key => ScreenManager.onGlobalKeyPress(key)
    }

    // A preloaded item is not a page being shown: only shown pages hand their list over.
    Component.onCompleted: {
        if (page.parent === null || page.parent.objectName !== "preloadScreen")
            ScreenManager.onQmlCompleted(list)
    }
}
