import QtQuick
import QtQuick.Window
import QtTest

// The fly-in over stubs of the data objects and the screen manager: the handle only on
// fly-in pages, a tap and a drag that open and close the area, the handle inactive
// while the work screen or a host command says so, and the rest position.
TestCase {
    id: testCase

    property var flyIn: null

    name: "FlyIn"
    when: windowShown

    Window {
        id: stage

        width: 800
        height: 480
        visible: true
    }

    QtObject {
        id: activity

        property var aboveText: ["Weighing", "Counting"]
        property var belowText: ["", ""]
        property var iconImage: ["", ""]
        property var bottomImage: ["", ""]
        property var keyId: [0, 1]
        property int buttonCount: 2
        property var aboveTextTest: []
        property var belowTextTest: []
        property var iconImageTest: []
        property var bottomImageTest: []
        property var keyIdTest: []
        property int buttonCountTest: 0
        property var aboveTextAdjustment: []
        property var belowTextAdjustment: []
        property var iconImageAdjustment: []
        property var bottomImageAdjustment: []
        property var keyIdAdjustment: []
        property int buttonCountAdjustment: 0
        property int tabIndex: 21
        property bool testDue: false
        property int currentApplicationId: 0
        property bool isAdjustmentShow: false
        property bool isTestShow: false
        property bool isLogoutShow: false
        property bool showAppSelectionScreen: false
        property int backs: 0

        function appSelectionKeyPress(key) {}
        function tabItemClicked(index) {}
        function flyinTabBackButtonClicked() {
            backs += 1
            showAppSelectionScreen = false
        }
        function flyinTabLogoutButtonClicked() {}
    }

    QtObject {
        id: screens

        property int shows: 0

        function showActivitySelectionScreen() {
            shows += 1
            activity.showAppSelectionScreen = true
        }
    }

    QtObject {
        id: work

        property bool isNeedInactiveFlyin: false

        signal keyControlChanged(bool enabled)
    }

    function handle() {
        const found = findChild(flyIn, "flyInHandle")
        verify(found !== null)
        return found
    }

    function init() {
        activity.showAppSelectionScreen = false
        activity.backs = 0
        screens.shows = 0
        work.isNeedInactiveFlyin = false
        const component = Qt.createComponent("qrc:/specialscreens/activityareascreens/FlyIn.qml")
        verify(component.status === Component.Ready, component.errorString())
        flyIn = component.createObject(stage.contentItem, {
            activity: activity, screens: screens, work: work, onFlyInPage: true, width: 800, height: 480 })
        verify(flyIn !== null)
        waitForRendering(flyIn)
    }

    function cleanup() {
        flyIn.destroy()
        flyIn = null
    }

    function test_theHandleShowsOnlyOnFlyInPages() {
        verify(handle().visible)
        compare(handle().x, 0)
        flyIn.onFlyInPage = false
        verify(!handle().visible)
        verify(flyIn.atRest)
    }

    function test_aTapOpensTheAreaAndAnotherClosesIt() {
        mouseClick(handle())
        compare(screens.shows, 1)
        tryCompare(findChild(flyIn, "activityArea"), "x", 0)
        verify(!flyIn.atRest)
        // Open, the handle stays at the area's right edge.
        tryCompare(handle(), "x", 800 - flyIn.handleWidth)
        mouseClick(handle())
        compare(activity.backs, 1)
        tryCompare(flyIn, "atRest", true)
        verify(!findChild(flyIn, "activityArea").visible)
    }

    function test_aDragPastHalfWayOpensAndAShortOneFallsBack() {
        mouseDrag(handle(), handle().width / 2, handle().height / 2, 600, 0)
        compare(screens.shows, 1)
        verify(activity.showAppSelectionScreen)
        tryCompare(findChild(flyIn, "activityArea"), "x", 0)
        // Back towards the edge, let go before half way: it closes.
        mouseDrag(handle(), handle().width / 2, handle().height / 2, -500, 0)
        compare(activity.backs, 1)
        tryCompare(flyIn, "atRest", true)
        // A short pull from the closed area falls back closed.
        mouseDrag(handle(), handle().width / 2, handle().height / 2, 100, 0)
        compare(activity.backs, 2)
        tryCompare(flyIn, "atRest", true)
    }

    function test_theHandleIsInactiveWhileTheWorkScreenOrAHostAsks() {
        work.isNeedInactiveFlyin = true
        verify(handle().opacity < 1)
        mouseClick(handle())
        compare(screens.shows, 0)
        work.isNeedInactiveFlyin = false
        work.keyControlChanged(false)
        mouseClick(handle())
        compare(screens.shows, 0)
        work.keyControlChanged(true)
        mouseClick(handle())
        compare(screens.shows, 1)
    }
}
