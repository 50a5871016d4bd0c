import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The test weight's calibration date page and the adding steps' action column: the
// picker usable only while the date is switched on, the column keys reaching the
// presenter, and a step's number with the way back to the step before.
TestCase {
    id: testCase

    property var page: null

    name: "TestWeightPages"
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

    function open(file) {
        const component = Qt.createComponent(file)
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { width: 800, height: 480 })
        verify(page !== null)
        waitForRendering(page)
    }

    function cleanup() {
        if (page !== null)
            page.destroy()
        page = null
        RegularScreenData.contentOnOff = true
        RegularScreenData.actionCenterType = QMLTypeDefinition.QML_ActionBarCenter_E_NoneIconCenter
    }

    function test_thePickerIsUsableOnlyWhileTheDateIsOn() {
        WorkTest.usePage(337)
        RegularScreenData.pickerItem1Value = "15"
        RegularScreenData.pickerItem2Value = "Jun"
        RegularScreenData.pickerItem3Value = "2027"
        RegularScreenData.contentOnOff = true
        open("qrc:/settingscreens/generalsettings/weighingoptions/testweights/TestWeightEditWeightCalibrationDateScreen.qml")
        const picker = part("datePicker")
        verify(picker.enabled)
        compare(part("column3").value, "2027")
        RegularScreenData.contentOnOff = false
        verify(!picker.enabled)
        RegularScreenData.contentOnOff = true
        verify(picker.enabled)
    }

    function test_aStepShowsItsNumberAndTheWayBack() {
        WorkTest.usePage(323)
        RegularScreenData.actionBarCenterTopNumber = 2
        RegularScreenData.actionBarCenterTopTotalNum = 4
        RegularScreenData.actionCenterType = QMLTypeDefinition.QML_ActionBarCenter_E_OneTextOneIconCenter
        open("qrc:/regularscreen/RegularScreenSimple.qml")
        compare(part("stepText").text, "2 / 4")
        verify(part("stepBackward").visible)
        verify(!part("centerButtons").visible)
        WorkTest.clearKeys()
        mouseClick(part("stepBackward"))
        compare(WorkTest.keys(), [QMLTypeDefinition.QML_KeyEvent_E_Regular_PageBackward])

        RegularScreenData.actionCenterType = QMLTypeDefinition.QML_ActionBarCenter_E_OneTextCenter
        verify(part("stepCounter").visible)
        verify(!part("stepBackward").visible)
    }
}
