import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// Page 163 with a stub presenter: its own title bar with the two tabs "Start events"
// and "Schedule" while tabItemNumber is 2, the plain one at 0, the tab icons from
// AdjustmentTestSettingData, the Schedule tab's corner icon, and tab texts of 12
// characters on at most two lines within their tab.
TestCase {
    id: testCase

    property var page: null

    name: "AdjustmentEventsScheduleScreen"
    when: windowShown

    Window {
        id: stage

        width: 800
        height: 480
        visible: true
    }

    QtObject {
        id: stub
    }

    function part(name, from) {
        const found = findChild(from || page, name)
        verify(found !== null, name)
        return found
    }

    function init() {
        WorkTest.usePage(163)
        RegularScreenData.tabIndex = QMLTypeDefinition.QML_KeyEvent_E_Regular_Tab1
        RegularScreenData.tabItem2BottomIcon = ""
        AdjustmentTestSettingData.adjustmentEventsIcon = "qrc:///icons/start_events_tab"
        AdjustmentTestSettingData.adjustmentSheduleIcon = "qrc:///icons/time_OFF_tab"
        const component = Qt.createComponent(
            "qrc:/settingscreens/contextualsettings/adjustments/AdjustmentEvensScheduleSettingScreen.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { "width": 800, "height": 480, "context": stub })
        verify(page !== null)
    }

    function cleanup() {
        if (page !== null)
            page.destroy()
        page = null
        RegularScreenData.tabItemNumber = 0
        RegularScreenData.tabItem2BottomIcon = ""
    }

    function test_twoTabsAtTwoAndThePlainBarAtZero() {
        RegularScreenData.tabItemNumber = 2
        waitForRendering(page)
        const tabs = part("tabTitleBar")
        verify(tabs.visible)
        verify(!part("plainTitleBar").visible)
        verify(!part("titleBar").visible)  // the list screen's own bar stays hidden
        compare(tabs.tabCount, 2)
        compare(tabs.tabTexts, ["Start events", "Schedule"])
        compare(tabs.tabIcons, ["qrc:///icons/start_events_tab", "qrc:///icons/time_OFF_tab"])
        verify(part("tab2", tabs).visible)

        RegularScreenData.tabItemNumber = 0
        waitForRendering(page)
        verify(!tabs.visible)
        verify(part("plainTitleBar").visible)
        compare(part("plainTitleBar").tabCount, 0)
    }

    function test_theScheduleTabCarriesTheCornerIcon() {
        RegularScreenData.tabItemNumber = 2
        RegularScreenData.tabItem2BottomIcon = "qrc:///icons/warning_modifier_tab"
        const tabs = part("tabTitleBar")
        compare(tabs.tabBottomIcons[1], "qrc:///icons/warning_modifier_tab")
        compare(tabs.tabBottomIcons[0], "")
        AdjustmentTestSettingData.adjustmentSheduleIcon = "qrc:///icons/time_tab"
        compare(tabs.tabIcons[1], "qrc:///icons/time_tab")
    }

    function test_twelveCharactersFitOnTwoLines() {
        RegularScreenData.tabItemNumber = 2
        const tabs = part("tabTitleBar")
        tabs.tabTexts = ["Startereignis", "Zeitplanung"]
        waitForRendering(page)
        const tab = part("tab1", tabs)
        const text = findChild(tab, "tabText")
        verify(text !== null)
        verify(text.lineCount <= 2, text.lineCount)
        verify(text.width <= tab.width, text.width + " > " + tab.width)
    }
}
