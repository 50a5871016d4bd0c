import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The report layout page with a stub presenter: the stepper greys its backward key on
// the first page, its forward key on the last and both on a single page, and its keys
// send the page events.
TestCase {
    id: testCase

    property var page: null

    name: "ReportConfigurationDetail"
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

    function step(number, total) {
        RegularScreenData.actionCenterType = QMLTypeDefinition.QML_ActionBarCenter_E_ThreeIconCenter
        RegularScreenData.actionBarCenterTopNumber = number
        RegularScreenData.actionBarCenterTopTotalNum = total
        waitForRendering(page)
    }

    function init() {
        WorkTest.usePage(77)
        const component = Qt.createComponent(
            "qrc:/settingscreens/contextualsettings/reportconfiguration/ReportConfigurationDetail.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { "width": 800, "height": 480, "context": stub })
        verify(page !== null)
        waitForRendering(page)
    }

    function cleanup() {
        page.destroy()
        page = null
    }

    function test_theStepperKeysFollowTheNumber_data() {
        return [
            { tag: "first of five", number: 1, total: 5, backward: false, forward: true },
            { tag: "middle", number: 3, total: 5, backward: true, forward: true },
            { tag: "last of four", number: 4, total: 4, backward: true, forward: false },
            { tag: "one page", number: 1, total: 1, backward: false, forward: false },
        ]
    }

    function test_theStepperKeysFollowTheNumber(data) {
        step(data.number, data.total)
        const bar = part("reportActionBar")
        compare(bar.backwardEnabled, data.backward)
        compare(bar.forwardEnabled, data.forward)
        WorkTest.clearKeys()
        mouseClick(part("stepperBackward", bar))
        mouseClick(part("stepperForward", bar))
        const sent = []
        if (data.backward)
            sent.push(QMLTypeDefinition.QML_KeyEvent_E_Regular_PageBackward)
        if (data.forward)
            sent.push(QMLTypeDefinition.QML_KeyEvent_E_Regular_PageForward)
        compare(WorkTest.keys(), sent)
    }

    function test_theKeysSendThePageEvents() {
        step(2, 5)
        WorkTest.clearKeys()
        const bar = part("reportActionBar")
        mouseClick(part("stepperForward", bar))
        mouseClick(part("stepperBackward", bar))
        compare(WorkTest.keys(), [29, 30])
        // The standard action column stays hidden under the page's own.
        verify(!part("actionBar").visible)
    }
}
