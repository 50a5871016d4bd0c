import QtQuick
import "../../../regularscreen"
import "../../../regularscreen/components"

// The report layout pages 77 and 80 to 83: the list screen with the page stepper (its
// backward key greyed on the first page and the forward key on the last).
RegularScreenSimple {
    id: page

    standardActionBar: false

    ActionBar {
        objectName: "reportActionBar"
        x: parent.width - width
        y: 64  // below the title bar
        height: parent.height - y
        centerType: RegularScreenData.actionCenterType
        pageNumber: RegularScreenData.actionBarCenterTopNumber
        pageTotal: RegularScreenData.actionBarCenterTopTotalNum
        bottomType: RegularScreenData.actionBottomType
        bottomColor: RegularScreenData.actionBottomColorType
        saveActive: RegularScreenData.saveButtonActive
        onKey: key => ScreenManager.onGlobalKeyPress(key)
    }
}
