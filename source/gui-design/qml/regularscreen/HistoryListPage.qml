import QtQuick
import VukoGeneral 1.0
import "components"

// The history top level and lists: the title bar, content title and action bar from
// the presenter's own properties (the subline and the centre icons from
// RegularScreenData), and the list its presenter fills. While publishing runs every
// row shows its publishing state.
Rectangle {
    id: page

    // The presenter; null for a preloaded page and once its presenter is gone.
    property var context: null
    // True while the action bar reports publishing.
    property bool publishing: false
    readonly property Item listArea: list

    color: "white"

    TitleBar {
        id: titleBar

        objectName: "titleBar"
        width: parent.width
        tabCount: 0
        topIcon: page.context ? page.context.TitleBarTopIcon : ""
        topBottomIcon: page.context ? page.context.TitleBarTopBottomIcon : ""
        topType: page.context ? page.context.ActionBarTopType : 0
        onTopKey: key => ScreenManager.onGlobalKeyPress(key)
    }

    ContentTitle {
        id: contentTitle

        objectName: "contentTitle"
        y: titleBar.height
        width: actionBar.x
        visible: mainText !== ""
        type: page.context ? page.context.ContentTitleType : 0
        mainText: page.context ? page.context.ContentTitleMainText : ""
        subText: RegularScreenData.contentTitleSubText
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
        x: parent.width - width
        y: titleBar.height
        height: parent.height - y
        centerType: page.context ? page.context.ActionBarCenterType : 0
        oneIcon: RegularScreenData.ActionBarOneCenterIconSource
        oneState: RegularScreenData.ActionBarOneCenterIconState
        twoIcon1: RegularScreenData.ActionBarTwoCenter21IconSource
        twoState1: RegularScreenData.ActionBarTwoCenter21IconState
        twoIcon2: RegularScreenData.ActionBarTwoCenter22IconSource
        twoState2: RegularScreenData.ActionBarTwoCenter22IconState
        bottomType: page.context ? page.context.ActionBarBottomType : 0
        bottomColor: page.context ? page.context.ActionBarBottomColor : 0
        saveActive: page.context ? page.context.SaveButtonActive : false
        onKey: key => ScreenManager.onGlobalKeyPress(key)
    }

    onPublishingChanged: list.updateAllItemStatus(page.publishing ? QMLTypeDefinition.State_IN
                                                                  : QMLTypeDefinition.State_AE)

    Connections {
        target: RegularScreenData

        function onPublishStatusChanged(publishStarted) {
            page.publishing = publishStarted
        }
    }

    // A preloaded item is not a page being shown: only shown pages hand their list over.
    Component.onCompleted: {
        if (page.parent === null || page.parent.objectName !== "preloadScreen")
            ScreenManager.onQmlCompleted(list)
    }
}
