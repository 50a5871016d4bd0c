import QtQuick
import VukoGeneral 1.0
import "../regularscreen/components"

// Page 551, the licence texts page by page: the text as plain text, the page stepper
// with its counter, Back and OK to leave; keys go through the screen manager.
Rectangle {
    id: page

    // The presenter; null for a preloaded page and once its presenter is gone.
    property var context: null

    color: "white"

    TitleBar {
        id: titleBar

        objectName: "titleBar"
        width: parent.width
        tabCount: 1
        tabIcons: ["qrc:///icons/information_balance_tab"]
        tabTexts: [""]
        selectedTab: RegularScreenData.tabIndex
        active: false
        topType: RegularScreenData.actionTopType
        onTopKey: key => ScreenManager.onGlobalKeyPress(key)
    }

    ContentTitle {
        id: contentTitle

        objectName: "contentTitle"
        y: titleBar.height
        width: actionBar.x
        mainText: qsTr("Licensing information")
    }

    Flickable {
        id: flick

        objectName: "textArea"
        y: contentTitle.y + contentTitle.height
        width: actionBar.x
        height: parent.height - y
        clip: true
        contentHeight: licence.height
        boundsBehavior: Flickable.StopAtBounds

        Text {
            id: licence

            objectName: "licenceText"
            width: flick.width
            padding: 24
            color: "black"
            font.pixelSize: 14
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: RegularScreenData.LicensingInfo
        }
    }

    ActionBar {
        id: actionBar

        objectName: "actionBar"
        x: parent.width - width
        y: titleBar.height
        height: parent.height - y
        centerType: QMLTypeDefinition.QML_ActionBarCenter_E_ThreeIconCenter
        pageNumber: RegularScreenData.actionBarCenterTopNumber
        pageTotal: RegularScreenData.actionBarCenterTopTotalNum
        bottomType: QMLTypeDefinition.QML_ActionBarBottom_E_GreenOk
        bottomColor: QMLTypeDefinition.QML_ActionBarBottomColor_E_GreenButton
        saveActive: true
        backwardEnabled: RegularScreenData.actionBarCenterTopNumber > 1
        forwardEnabled: RegularScreenData.actionBarCenterTopNumber < RegularScreenData.actionBarCenterTopTotalNum
        onKey: key => ScreenManager.onGlobalKeyPress(key)
    }

    Component.onCompleted: {
        if (page.parent === null || page.parent.objectName !== "preloadScreen")
            ScreenManager.onQmlCompleted()
    }
}
