import QtQuick
import QtQuick.Window
import QtTest

// Page 2 over a stub of ActivityAreaData: which tabs show, the current application's
// tile, the keys a press sends and the logout button.
TestCase {
    id: testCase

    property var page: null

    name: "ActiveAreaScreen"
    when: windowShown

    // A TestCase is not drawn: the page goes into a window of its own.
    Window {
        id: stage

        width: 800
        height: 480
        visible: true
    }

    QtObject {
        id: stub

        property var aboveText: ["Weighing", "Counting", "Density"]
        property var belowText: ["", "", ""]
        property var iconImage: ["qrc:///icons/weighing_header", "qrc:///icons/counting_header",
            "qrc:///icons/density_header"]
        property var bottomImage: ["", "qrc:///icons/pause_modifier_header", ""]
        property var keyId: [0, 1, 7]
        property int buttonCount: 3
        property var aboveTextTest: ["Sensitivity"]
        property var belowTextTest: [""]
        property var iconImageTest: [""]
        property var bottomImageTest: [""]
        property var keyIdTest: [29]
        property int buttonCountTest: 1
        property var aboveTextAdjustment: ["External\n(OFF)", "Internal"]
        property var belowTextAdjustment: ["", ""]
        property var iconImageAdjustment: ["", ""]
        property var bottomImageAdjustment: ["", ""]
        property var keyIdAdjustment: [39, 41]
        property int buttonCountAdjustment: 2
        property int tabIndex: 21
        property bool testDue: false
        property int currentApplicationId: 1
        property bool isAdjustmentShow: true
        property bool isTestShow: false
        property bool isLogoutShow: false
        property bool showAppSelectionScreen: true
        property var pressed: []
        property var tabs: []
        property int backs: 0
        property int logouts: 0

        function appSelectionKeyPress(key) { pressed.push(key) }
        function tabItemClicked(index) {
            tabs.push(index)
            tabIndex = index
        }
        function flyinTabBackButtonClicked() { backs += 1 }
        function flyinTabLogoutButtonClicked() { logouts += 1 }
    }

    function part(name) {
        const found = findChild(page, name)
        verify(found !== null, name)
        return found
    }

    function init() {
        stub.pressed = []
        stub.tabs = []
        stub.backs = 0
        stub.logouts = 0
        stub.tabIndex = 21
        stub.isTestShow = false
        stub.isLogoutShow = false
        const component = Qt.createComponent("qrc:/specialscreens/activityareascreens/ActiveAreaScreen.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { activity: stub, width: 800, height: 480 })
        verify(page !== null)
        waitForRendering(page)
    }

    function cleanup() {
        page.destroy()
        page = null
    }

    function test_hiddenTabsAreNotShown() {
        verify(part("tab21").visible)
        verify(part("tab22").visible)
        verify(!part("tab23").visible)
        stub.isTestShow = true
        verify(part("tab23").visible)
    }

    function test_theCurrentApplicationsTileHasTheOnIcon() {
        compare(findChild(part("tile1"), "icon").source, "qrc:///icons/counting_header_on")
        compare(findChild(part("tile0"), "icon").source, "qrc:///icons/weighing_header")
        verify(findChild(part("tile1"), "bottomIcon").visible)
        verify(!findChild(part("tile0"), "bottomIcon").visible)
    }

    function test_aPressSendsItsKey() {
        mouseClick(part("tile7"))
        compare(stub.pressed, [7])
        mouseClick(part("tab22"))
        compare(stub.tabs, [22])
        stub.buttonCountAdjustment = 0
        stub.buttonCountAdjustment = 2
        waitForRendering(page)
        mouseClick(part("tile39"))
        compare(stub.pressed, [7, 39])
        compare(findChild(part("tile39"), "title").text, "External\n(OFF)")
        compare(findChild(part("tile39"), "title").textFormat, Text.PlainText)
        mouseClick(part("backButton"))
        compare(stub.backs, 1)
    }

    function test_theLogoutButtonOnlyWithIsLogoutShow() {
        verify(!part("logoutButton").visible)
        mouseClick(part("logoutButton"))
        compare(stub.logouts, 0)
        stub.isLogoutShow = true
        verify(part("logoutButton").visible)
        mouseClick(part("logoutButton"))
        compare(stub.logouts, 1)
    }
}
