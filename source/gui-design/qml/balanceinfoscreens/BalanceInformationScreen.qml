import QtQuick
import VukoGeneral 1.0

// Page 55, the balance information: tab clicks go to the presenter through
// RegularScreenData, rows to its contentItemClicked, and Back and OK send the Back key.
BalanceInformationContent {
    id: page

    // The presenter; null for a preloaded page and once its presenter is gone.
    property var context: null

    onTabSelected: tab => RegularScreenData.tabItemClicked(tab)
    onRowClicked: itemIndex => RegularScreenData.contentItemClicked(itemIndex)
    onBack: ScreenManager.onGlobalKeyPress(QMLTypeDefinition.QML_KeyEvent_E_Regular_Back)

    Component.onCompleted: {
        if (page.parent === null || page.parent.objectName !== "preloadScreen")
            ScreenManager.onQmlCompleted()
    }
}
