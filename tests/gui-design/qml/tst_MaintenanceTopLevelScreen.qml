import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The maintenance menu over a stub presenter: one row per item of "MaintenanceData",
// each sending its key id, not its position; the service section only while
// showServiceItems; a highlighted row back to active once the list scrolls.
TestCase {
    id: testCase

    property var page: null

    name: "MaintenanceTopLevelScreen"
    when: windowShown

    Window {
        id: stage

        width: 800
        height: 480
        visible: true
    }

    QtObject {
        id: stubPresenter
    }

    function model(icons, texts, states) {
        return [icons, texts, states]
    }

    function init() {
        WorkTest.usePage(362)
        MaintenanceData.dataModel = model(["qrc:///icons/reset_header", "qrc:///icons/leveling_adjustment_header",
                                           "qrc:///icons/service_OFF_header"],
                                          ["Reset", "Level center adjustment", "Service tool connection"],
                                          ["0", "0", "0"])
        MaintenanceData.keyId = [2, 8, 11]
        MaintenanceData.serviceDataModel = model(["qrc:///icons/backup_header", "qrc:///icons/restore_header",
                                                  "qrc:///icons/approved_mode_OFF_header"],
                                                 ["Backup repair data", "Restore repair data", "Approved mode"],
                                                 ["0", "0", "3"])
        MaintenanceData.serviceKeyId = [5, 6, 7]
        MaintenanceData.showServiceItems = false
        const component = Qt.createComponent("qrc:/settingscreens/maintenancesettingscreen/MaintenanceTopLevelScreen.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { width: 800, height: 480, context: stubPresenter })
        verify(page !== null)
        waitForRendering(page)
    }

    function cleanup() {
        page.destroy()
        page = null
        MaintenanceData.showServiceItems = false
    }

    function test_rowsCarryTheKeyIdsOfTheModel() {
        const reset = findChild(page, "mainRow2")
        verify(reset !== null)
        compare(reset.itemIndex, 2)
        compare(reset.labelText, "Reset")
        compare(reset.leftIconSource, "qrc:///icons/reset_header")
        const channel = findChild(page, "mainRow11")
        verify(channel !== null)
        compare(channel.itemIndex, 11)
        verify(channel.y > reset.y)
        // Nothing at the positions 0 and 1: the ids are not the places.
        compare(findChild(page, "mainRow0"), null)
        compare(findChild(page, "mainRow1"), null)
    }

    function test_serviceSectionOnlyWhileShown() {
        const section = findChild(page, "serviceSection")
        verify(section !== null)
        verify(!section.visible)
        compare(findChild(page, "serviceRow5"), null)
        MaintenanceData.showServiceItems = true
        waitForRendering(page)
        verify(section.visible)
        const approved = findChild(page, "serviceRow7")
        verify(approved !== null)
        compare(approved.itemIndex, 7)
        compare(approved.currentState, QMLTypeDefinition.State_IN)
        verify(approved.y > section.y)
        verify(section.y > findChild(page, "mainRow11").y)
        MaintenanceData.showServiceItems = false
        waitForRendering(page)
        compare(findChild(page, "serviceRow7"), null)
    }

    function test_scrollingReturnsHighlightedRowsToActive() {
        MaintenanceData.showServiceItems = true
        waitForRendering(page)
        // The menu's own list, not the list page's container under it.
        const list = findChild(page, "menuRows").parent.parent
        verify(list !== null && list.contentY !== undefined)
        verify(list.contentHeight > list.height, "the menu scrolls")
        const reset = findChild(page, "mainRow2")
        const backup = findChild(page, "serviceRow5")
        reset.currentState = QMLTypeDefinition.State_HI
        backup.currentState = QMLTypeDefinition.State_HI
        list.contentY = 40
        compare(reset.currentState, QMLTypeDefinition.State_AE)
        compare(backup.currentState, QMLTypeDefinition.State_AE)
        // An inactive row stays inactive.
        compare(findChild(page, "serviceRow7").currentState, QMLTypeDefinition.State_IN)
        verify(findChild(page, "menuScrollHandle").y > 0)
    }
}
