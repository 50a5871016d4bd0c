import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The check weighing work page (26) with a presenter that records the keys the screen
// manager hands it: the tolerance bar lights the zone of checkWeighingRangeStatus once
// the threshold is reached, the limits and target show as plain text, and the areas are
// gated by the configure right as on basic weighing's page.
TestCase {
    id: testCase

    property var page: null

    name: "CheckWeighingWorkScreen"
    when: windowShown

    Window {
        id: stage

        width: 800
        height: 480
        visible: true
    }

    function part(name) {
        const found = findChild(page, name)
        verify(found !== null, name)
        return found
    }

    function init() {
        WorkTest.usePage(26)
        WorkScreenData.isConfigureApplicationAccessOn = true
        WorkScreenData.isRecallOn = false
        WorkScreenData.isNeedInactiveContextualsetting = false
        WorkScreenData.workTitleLeftButtonState = QMLTypeDefinition.State_AE
        WorkScreenData.workTitleCenterType = QMLTypeDefinition.Work_Title_Center_Empty
        WorkScreenData.isReachThreshold = false
        WorkScreenData.checkWeighingRangeStatus = 0
        WorkScreenData.targetWeight = "100.00 g"
        WorkScreenData.toleranceLow = "95.00 g"
        WorkScreenData.toleranceUpper = "105.00 g"
        WorkScreenData.toleranceLowEmpty = false
        WorkScreenData.toleranceUpperEmpty = false
        WorkTest.showWeight("  100.00", "g")
        const component = Qt.createComponent("qrc:/workscreens/applications/checkweighing/CheckWeighingWorkScreen.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { "width": 800, "height": 480 })
        verify(page !== null)
        waitForRendering(page)
        WorkTest.clearKeys()
    }

    function cleanup() {
        page.destroy()
        page = null
        WorkScreenData.isReachThreshold = false
    }

    function lit() {
        return ["toleranceBelow", "toleranceIn", "toleranceAbove"].filter(name => part(name).lit)
    }

    function test_theBarLightsTheZoneOfTheResultOnceTheThresholdIsReached_data() {
        return [
            { tag: "below", status: 1, lit: ["toleranceBelow"] },
            { tag: "in", status: 2, lit: ["toleranceIn"] },
            { tag: "above", status: 3, lit: ["toleranceAbove"] },
            { tag: "undefined", status: 0, lit: [] }
        ]
    }

    function test_theBarLightsTheZoneOfTheResultOnceTheThresholdIsReached(data) {
        WorkScreenData.checkWeighingRangeStatus = data.status
        compare(lit(), [], "below the threshold nothing is lit")
        verify(!part("toleranceUndefined").visible)
        WorkScreenData.isReachThreshold = true
        compare(lit(), data.lit)
        compare(part("toleranceUndefined").visible, data.status === 0)
        WorkScreenData.isReachThreshold = false
        compare(lit(), [])
    }

    function test_theLimitsShowAsPlainTextAndAnEmptyLimitAsADash() {
        WorkScreenData.toleranceLow = "<b>95</b>"
        compare(part("toleranceLow").textFormat, Text.PlainText)
        compare(part("toleranceLow").text, "<b>95</b>")
        WorkScreenData.toleranceUpperEmpty = true
        compare(part("toleranceUpper").text, "-")
        compare(part("toleranceTarget").text, "100.00 g")
        verify(!part("weighAid").visible, "the general weigh aid gives way")
    }

    function test_withoutTheConfigureRightTheAreasCloseAsOnBasicWeighing() {
        mouseClick(part("valuePanelRight"))
        compare(WorkTest.keys(), [QMLTypeDefinition.QML_KeyEvent_E_MainUnit_ShortCut])
        WorkTest.clearKeys()
        WorkScreenData.isConfigureApplicationAccessOn = false
        compare(part("titleLeftButton").controlState, QMLTypeDefinition.State_AN)
        mouseClick(part("titleLeftButton"))
        mouseClick(part("valuePanelCenterTop"))
        mouseClick(part("valuePanelRight"))
        compare(WorkTest.keys(), [])
        verify(!part("valuePanelCenterBottom").enabled)
        WorkScreenData.isRecallOn = true
        mouseClick(part("valuePanelCenterTop"))
        compare(WorkTest.keys(), [QMLTypeDefinition.QML_KeyEvent_E_ProfileSelection_ShortCut])
    }
}
