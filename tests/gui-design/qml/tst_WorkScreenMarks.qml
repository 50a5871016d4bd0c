import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The work pages of the nine applications with a net weight still moving, under the
// fly-in's handle as the root lays them out: the marks beside the weight are the images
// the weighing value status list shows for them, and neither they nor the handle's touch
// area cover the other. The right action button wears the skin its key gives it.
TestCase {
    id: testCase

    property var page: null
    property var flyIn: null

    name: "WorkScreenMarks"
    when: windowShown

    Window {
        id: stage

        width: 800
        height: 480
        visible: true
    }

    QtObject {
        id: activity

        property var aboveText: []
        property var belowText: []
        property var iconImage: []
        property var bottomImage: []
        property var keyId: []
        property int buttonCount: 0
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

        function appSelectionKeyPress(key) {}
        function tabItemClicked(index) {}
        function flyinTabBackButtonClicked() {}
        function flyinTabLogoutButtonClicked() {}
    }

    QtObject {
        id: screens

        function showActivitySelectionScreen() {}
    }

    QtObject {
        id: work

        property bool isNeedInactiveFlyin: false

        signal keyControlChanged(bool enabled)
    }

    function part(root, name) {
        const found = findChild(root, name)
        verify(found !== null, name)
        return found
    }

    function rectOf(item) {
        const at = item.mapToItem(stage.contentItem, 0, 0)
        return Qt.rect(at.x, at.y, item.width, item.height)
    }

    function overlaps(a, b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height
    }

    function showPage(page, file) {
        WorkTest.usePage(page)
        WorkTest.setWeightStatus(QMLTypeDefinition.WeightStates_E_Available)
        WorkTest.showWeight("   12.50", "g")
        const component = Qt.createComponent("qrc:/workscreens/applications/" + file)
        verify(component.status === Component.Ready, component.errorString())
        testCase.page = component.createObject(stage.contentItem, { "width": 800, "height": 480 })
        verify(testCase.page !== null)
        const flyInComponent = Qt.createComponent("qrc:/specialscreens/activityareascreens/FlyIn.qml")
        verify(flyInComponent.status === Component.Ready, flyInComponent.errorString())
        testCase.flyIn = flyInComponent.createObject(stage.contentItem, {
            "width": 800, "height": 480, "z": 1, "activity": activity, "screens": screens, "work": work,
            "onFlyInPage": true
        })
        verify(testCase.flyIn !== null)
        // As the live weight reports them once the page is there.
        WorkTest.showMarks(true, false)
        waitForRendering(testCase.page)
    }

    function cleanup() {
        WorkTest.showMarks(false, true)
        WorkScreenData.set_weighingActionButtonRBackgroundSrc("")
        if (testCase.flyIn !== null)
            testCase.flyIn.destroy()
        if (testCase.page !== null)
            testCase.page.destroy()
        testCase.flyIn = null
        testCase.page = null
    }

    function test_theMarksAreTheStatusListsImagesClearOfTheHandle_data() {
        return [
            { tag: "basic weighing", page: 24, file: "weighing/WeighingGeneralWorkScreen.qml" },
            { tag: "piece counting", page: 25, file: "counting/CountingWorkScreen.qml" },
            { tag: "check weighing", page: 26, file: "checkweighing/CheckWeighingWorkScreen.qml" },
            { tag: "density", page: 27, file: "density/DensityWorkScreen.qml" },
            { tag: "totaling", page: 28, file: "totaling/TotalingWorkScreen.qml" },
            { tag: "formulation", page: 29, file: "formulation/FormulationWorkScreen.qml" },
            { tag: "dynamic weighing", page: 30, file: "dynamicweighing/DynamicWeighingWorkScreen.qml" },
            { tag: "back weighing", page: 31, file: "backweighing/BackWeighingWorkScreen.qml" },
            { tag: "differential weighing", page: 511, file: "differentialweighing/DifferentialWeighingWorkScreen.qml" }
        ]
    }

    function test_theMarksAreTheStatusListsImagesClearOfTheHandle(data) {
        showPage(data.page, data.file)
        const handle = part(testCase.flyIn, "flyInHandle")
        verify(handle.visible)
        // The handle takes touches a finger's width beyond its edges (8 left, 12 right).
        const reach = rectOf(handle)
        reach.width += 12
        const marks = [
            { name: "statusIcon" + QMLTypeDefinition.StatusIconType_E_Net, source: "qrc:///icons/value_net_header" },
            { name: "statusIcon" + QMLTypeDefinition.StatusIconType_E_Unstable,
              source: "qrc:///icons/value_unstable_header" }
        ]
        for (const mark of marks) {
            const item = part(testCase.page, mark.name)
            verify(item.visible, mark.name)
            compare(String(item.source), mark.source)
            compare(item.status, Image.Ready, mark.name + " draws")
            verify(!overlaps(rectOf(item), reach), mark.name + " lies clear of the handle")
        }
    }

    function test_theRightButtonWearsTheSkinOfItsKey_data() {
        return [
            { tag: "green", skin: "qrc:///skins/work_action_right_green", color: "#3da535" },
            { tag: "plain", skin: "qrc:///skins/work_action_right", color: "#f5f7f9" }
        ]
    }

    function test_theRightButtonWearsTheSkinOfItsKey(data) {
        showPage(24, "weighing/WeighingGeneralWorkScreen.qml")
        WorkScreenData.set_weighingActionButtonRText("Start")
        WorkScreenData.set_weighingActionButtonRBackgroundSrc(data.skin)
        compare(String(part(testCase.page, "actionButtonR").color), data.color)
    }
}
