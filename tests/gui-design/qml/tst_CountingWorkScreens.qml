import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The piece counting work page (25) and its reference page (43) with a presenter that
// records the keys the screen manager hands it: the reference in the title opens the
// reference screen, the reference page's title opens the editors, the title's left
// button follows the configure right on page 25 and stays closed on page 43, and user
// data shows as plain text.
TestCase {
    id: testCase

    property var page: null

    name: "CountingWorkScreens"
    when: windowShown

    Window {
        id: stage

        width: 800
        height: 480
        visible: true
    }

    function part(name, from) {
        const root = from || page
        const found = root.objectName === name ? root : findChild(root, name)
        verify(found !== null, name)
        return found
    }

    function open(number, file) {
        WorkTest.usePage(number)
        const component = Qt.createComponent(file)
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { "width": 800, "height": 480 })
        verify(page !== null)
        waitForRendering(page)
        WorkTest.clearKeys()
    }

    function openCounting() {
        open(25, "qrc:/workscreens/applications/counting/CountingWorkScreen.qml")
    }

    function openReference() {
        open(43, "qrc:/workscreens/targetcapture/PieceCountingReferenceWorkScreen.qml")
    }

    function init() {
        WorkScreenData.isConfigureApplicationAccessOn = true
        WorkScreenData.isRecallOn = false
        WorkScreenData.workTitleLeftButtonState = QMLTypeDefinition.State_AE
        WorkScreenData.workTitleRightButtonState = QMLTypeDefinition.State_AE
        WorkScreenData.workTitleCenterLeftCurrentState = QMLTypeDefinition.State_AE
        WorkScreenData.workTitleCenterRightCurrentState = QMLTypeDefinition.State_AE
        WorkScreenData.workTitleLeftLabel = "Reference"
        WorkScreenData.workTitleLeftValue = "0.25000 g"
        WorkScreenData.workTitleRightLabel = "Average"
        WorkScreenData.workTitleRightValue = "0.25000 g"
        WorkTest.showWeight("   40", "PCS")
    }

    function cleanup() {
        page.destroy()
        page = null
        WorkScreenData.workTitleCenterType = QMLTypeDefinition.Work_Title_Center_TitleOnly
    }

    function test_theReferenceInTheTitleOpensTheReferenceScreen() {
        WorkScreenData.workTitleCenterLeftKeyEvent = QMLTypeDefinition.QML_KeyEvent_E_ReferenceWeight_Shortcut
        WorkScreenData.workTitleCenterType = QMLTypeDefinition.Work_Title_Center_RefMain_1
        openCounting()
        mouseClick(part("titleRefMain1", part("titleBar").centerItem))
        compare(WorkTest.keys(), [QMLTypeDefinition.QML_KeyEvent_E_ReferenceWeight_Shortcut])
    }

    function test_theSettingsButtonFollowsTheConfigureRight() {
        WorkScreenData.workTitleCenterType = QMLTypeDefinition.Work_Title_Center_RefMain_1
        openCounting()
        mouseClick(part("titleLeftButton"))
        compare(WorkTest.keys(), [QMLTypeDefinition.QML_KeyEvent_E_ContextualSetting])
        WorkTest.clearKeys()
        WorkScreenData.isConfigureApplicationAccessOn = false
        compare(part("titleLeftButton").controlState, QMLTypeDefinition.State_AN)
        mouseClick(part("titleLeftButton"))
        compare(WorkTest.keys(), [])
    }

    function test_theReferenceTitleOpensTheEditors_data() {
        return [
            { tag: "pieces", type: QMLTypeDefinition.Work_Title_Center_RefMain_2_CanClick, item: "titleCenterLeft",
              key: QMLTypeDefinition.QML_KeyEvent_E_WorkTileBarCenterLeft },
            { tag: "average", type: QMLTypeDefinition.Work_Title_Center_RefMain_2_CanClick, item: "titleCenterRight",
              key: QMLTypeDefinition.QML_KeyEvent_E_WorkTileBarCenterRight },
            { tag: "pieces alone", type: QMLTypeDefinition.Work_Title_Center_TitleOnly_CanClick, item: "titleOnly",
              key: QMLTypeDefinition.QML_KeyEvent_E_WorkTileBarCenter }
        ]
    }

    function test_theReferenceTitleOpensTheEditors(data) {
        WorkScreenData.workTitleCenterType = data.type
        openReference()
        mouseClick(part(data.item, part("titleBar").centerItem))
        compare(WorkTest.keys(), [data.key])
    }

    function test_theReferencePageKeepsItsTitleButtonsClosed() {
        WorkScreenData.workTitleCenterType = QMLTypeDefinition.Work_Title_Center_RefMain_2_CanClick
        openReference()
        compare(part("titleLeftButton").controlState, QMLTypeDefinition.State_AN)
        compare(part("titleRightButton").controlState, QMLTypeDefinition.State_AN)
        mouseClick(part("titleLeftButton"))
        mouseClick(part("titleRightButton"))
        mouseClick(part("valuePanelRight"))
        compare(WorkTest.keys(), [])
    }

    function test_userDataShowsLiterally_data() {
        return [
            { tag: "identification on page 25", open: openCounting, item: "titleCenterRight",
              type: QMLTypeDefinition.Work_Title_Center_LeftRightLableValue },
            { tag: "average on page 43", open: openReference, item: "titleCenterRight",
              type: QMLTypeDefinition.Work_Title_Center_RefMain_2_CanClick }
        ]
    }

    function test_userDataShowsLiterally(data) {
        WorkScreenData.workTitleRightValue = "<b>x</b>"
        WorkScreenData.workTitleCenterType = data.type
        data.open()
        const area = part(data.item, part("titleBar").centerItem)
        const texts = []
        const collect = item => {
            if (item.text !== undefined && item.textFormat !== undefined && item.text === "<b>x</b>")
                texts.push(item)
            for (let i = 0; i < item.children.length; ++i)
                collect(item.children[i])
        }
        collect(area)
        verify(texts.length > 0, "the text is shown")
        for (const text of texts) {
            compare(text.textFormat, Text.PlainText)
            verify(text.contentWidth > text.font.pixelSize, "wider than one letter: " + text.contentWidth)
        }
    }
}
