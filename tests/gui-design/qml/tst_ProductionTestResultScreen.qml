import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// Page 48, the report of a service self-test, over a stub presenter with the action bar
// its presenter sets (green Finish, the save button off until a report is chosen): the
// Finish key is drawn inactive and sends nothing until then, and active once chosen. A
// plain list page with the same bar keeps its Finish drawn active whatever the save
// button says.
TestCase {
    id: testCase

    property var page: null

    name: "ProductionTestResultScreen"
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

    function part(name) {
        const found = findChild(page, name)
        verify(found !== null, name)
        return found
    }

    function open(source, pageNumber, saveActive) {
        WorkTest.usePage(pageNumber)
        RegularScreenData.isKmodeEnable = true
        RegularScreenData.actionTopType = QMLTypeDefinition.QML_ActionBarTop_E_BackButton
        RegularScreenData.actionCenterType = QMLTypeDefinition.QML_ActionBarCenter_E_NoneIconCenter
        RegularScreenData.actionBottomType = QMLTypeDefinition.QML_ActionBarBottom_E_GreenFinish
        RegularScreenData.actionBottomColorType = QMLTypeDefinition.QML_ActionBarBottomColor_E_GreenButton
        RegularScreenData.saveButtonActive = saveActive
        const component = Qt.createComponent(source)
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { width: 800, height: 480, context: stubPresenter })
        verify(page !== null)
        waitForRendering(page)
        WorkTest.clearKeys()
    }

    function cleanup() {
        if (page !== null)
            page.destroy()
        page = null
        RegularScreenData.saveButtonActive = false
    }

    function test_finishIsDrawnAndActsAsTheChoiceAllows_data() {
        return [
            { tag: "page 48 before a choice", source: "qrc:/servicetestscreens/ProductionTestResultScreen.qml",
              page: 48, saveActive: false, drawnActive: false },
            { tag: "another Finish page", source: "qrc:/regularscreen/RegularScreenSimple.qml",
              page: 161, saveActive: false, drawnActive: true },
        ]
    }

    function test_finishIsDrawnAndActsAsTheChoiceAllows(data) {
        open(data.source, data.page, data.saveActive)
        const finish = part("bottomButton")
        verify(finish.visible)
        compare(finish.opacity, data.drawnActive ? 1 : 0.4)
        mouseClick(finish)
        compare(WorkTest.keys(), data.drawnActive ? [QMLTypeDefinition.QML_KeyEvent_E_Regular_Confirm] : [])
    }

    function test_choosingAReportOpensFinishOnThePageShown() {
        open("qrc:/servicetestscreens/ProductionTestResultScreen.qml", 48, false)
        const finish = part("bottomButton")
        compare(finish.opacity, 0.4)
        RegularScreenData.saveButtonActive = true  // what the presenter does on a choice
        compare(finish.opacity, 1)
        mouseClick(finish)
        compare(WorkTest.keys(), [QMLTypeDefinition.QML_KeyEvent_E_Regular_Confirm])
    }
}
