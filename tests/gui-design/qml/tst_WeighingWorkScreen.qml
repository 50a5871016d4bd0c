import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The basic weighing work page with a presenter that records the keys the screen
// manager hands it: the key of each touch area, the gating by the configure right,
// the title centre items and user data shown as plain text.
TestCase {
    id: testCase

    property var page: null

    name: "WeighingWorkScreen"
    when: windowShown

    // A TestCase is not drawn: the page goes into a window of its own.
    Window {
        id: stage

        width: 800
        height: 480
        visible: true
    }

    function part(name, from) {
        const found = findChild(from || page, name)
        verify(found !== null, name)
        return found
    }

    function tap(name) {
        const item = part(name)
        verify(item.visible, name + " is visible")
        mouseClick(item)
    }

    function init() {
        WorkTest.usePage(24)
        WorkScreenData.isConfigureApplicationAccessOn = true
        WorkScreenData.isRecallOn = false
        WorkScreenData.isBusying = false
        WorkScreenData.isNeedInactiveContextualsetting = false
        WorkScreenData.workTitleLeftButtonState = QMLTypeDefinition.State_AE
        WorkScreenData.workTitleRightButtonState = QMLTypeDefinition.State_AE
        WorkScreenData.workTitleCenterType = QMLTypeDefinition.Work_Title_Center_TitleOnly
        WorkScreenData.weighingActionButtonCenterLevel = QMLTypeDefinition.Work_Action_Level_4
        const buttons = ["L", "C1", "C2", "C3", "C4", "R"]
        for (let i = 0; i < buttons.length; ++i) {
            WorkScreenData["weighingActionButton" + buttons[i] + "Text"] = "B" + buttons[i]
            WorkScreenData["weighingActionButton" + buttons[i] + "State"] = QMLTypeDefinition.State_AE
            WorkScreenData["weighingActionButton" + buttons[i] + "MouseAreaEnable"] = true
            WorkScreenData["weighingActionButton" + buttons[i] + "KeyId"] = 60 + i
        }
        WorkTest.showWeight("    0.00", "g")
        const component = Qt.createComponent("qrc:/workscreens/applications/weighing/WeighingGeneralWorkScreen.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { "width": 800, "height": 480 })
        verify(page !== null)
        waitForRendering(page)
        WorkTest.clearKeys()
    }

    function cleanup() {
        page.destroy()
        page = null
        WorkScreenData.workTitleCenterType = QMLTypeDefinition.Work_Title_Center_TitleOnly
        WorkScreenData.tagIconOn = false
        WorkScreenData.tagIconName = ""
    }

    function test_eachTouchAreaSendsItsKey_data() {
        return [
            { tag: "title left button", area: "titleLeftButton", key: QMLTypeDefinition.QML_KeyEvent_E_ContextualSetting },
            { tag: "title right button", area: "titleRightButton", key: QMLTypeDefinition.QML_KeyEvent_E_WorkTitleRightButton },
            { tag: "levelling indicator", area: "levelingIndicator", key: QMLTypeDefinition.QML_KeyEvent_E_Leveling_ShortCut },
            { tag: "notification icon", area: "notificationIcon",
              key: QMLTypeDefinition.QML_KeyEvent_E_StatusInfoBar_Notification },
            { tag: "status icons", area: "valuePanelLeft", key: QMLTypeDefinition.QML_KeyEvent_E_StatusList_ShortCut },
            { tag: "weight", area: "valuePanelCenterTop", key: QMLTypeDefinition.QML_KeyEvent_E_ProfileSelection_ShortCut },
            { tag: "unit", area: "valuePanelRight", key: QMLTypeDefinition.QML_KeyEvent_E_MainUnit_ShortCut },
            { tag: "action left", area: "actionButtonL", key: 60 },
            { tag: "action centre 1", area: "actionButtonC1", key: 61 },
            { tag: "action centre 2", area: "actionButtonC2", key: 62 },
            { tag: "action centre 3", area: "actionButtonC3", key: 63 },
            { tag: "action centre 4", area: "actionButtonC4", key: 64 },
            { tag: "action right", area: "actionButtonR", key: 65 }
        ]
    }

    function test_eachTouchAreaSendsItsKey(data) {
        tap(data.area)
        compare(WorkTest.keys(), [data.key])
    }

    function test_aClickableTitleCentreItemSendsTheKeyBoundToIt() {
        WorkScreenData.workTitleCenterLeftKeyEvent = 41
        WorkScreenData.workTitleCenterRightKeyEvent = 42
        WorkScreenData.workTitleCenterLeftCurrentState = QMLTypeDefinition.State_AE
        WorkScreenData.workTitleCenterRightCurrentState = QMLTypeDefinition.State_AE
        WorkScreenData.workTitleCenterType = QMLTypeDefinition.Work_Title_Center_LeftRightLableValue
        const centre = part("titleBar").centerItem
        mouseClick(part("titleCenterLeft", centre))
        mouseClick(part("titleCenterRight", centre))
        compare(WorkTest.keys(), [41, 42])
    }

    function test_anActionButtonSendsTheKeyItHoldsAtTheTouch() {
        WorkScreenData.weighingActionButtonC2KeyId = QMLTypeDefinition.QML_KeyEvent_E_Publish
        WorkScreenData.weighingActionButtonRKeyId = QMLTypeDefinition.QML_KeyEvent_E_Start
        tap("actionButtonC2")
        tap("actionButtonR")
        compare(WorkTest.keys(), [QMLTypeDefinition.QML_KeyEvent_E_Publish, QMLTypeDefinition.QML_KeyEvent_E_Start])
    }

    function test_anInactiveOrHiddenButtonSendsNothing() {
        WorkScreenData.weighingActionButtonC1State = QMLTypeDefinition.State_AN
        WorkScreenData.weighingActionButtonLMouseAreaEnable = false
        WorkScreenData.weighingActionButtonRState = QMLTypeDefinition.State_IN
        WorkScreenData.weighingActionButtonC2State = QMLTypeDefinition.State_IN
        mouseClick(part("actionButtonC1"))
        mouseClick(part("actionButtonL"))
        // An inactive key is drawn greyed: there, not pressable.
        for (const name of ["actionButtonR", "actionButtonC2"]) {
            verify(part(name).visible, name)
            verify(part(name).opacity < 1, name + " greyed")
            mouseClick(part(name))
        }
        compare(WorkTest.keys(), [])
        // A side button without a key has neither text nor icon and is not drawn.
        WorkScreenData.weighingActionButtonRText = ""
        WorkScreenData.weighingActionButtonRIconSrc = ""
        verify(!part("actionButtonR").visible)
    }

    function test_withoutTheConfigureRightAndRecallOffTheTitleLeftIsBlockedAndTheWeightSendsNothing() {
        WorkScreenData.isConfigureApplicationAccessOn = false
        WorkScreenData.isRecallOn = false
        compare(part("titleLeftButton").controlState, QMLTypeDefinition.State_AN)
        mouseClick(part("titleLeftButton"))
        mouseClick(part("valuePanelCenterTop"))
        mouseClick(part("valuePanelRight"))
        compare(WorkTest.keys(), [])
        // Recall opens the weight again, not the title button.
        WorkScreenData.isRecallOn = true
        mouseClick(part("valuePanelCenterTop"))
        compare(WorkTest.keys(), [QMLTypeDefinition.QML_KeyEvent_E_ProfileSelection_ShortCut])
        compare(part("titleLeftButton").controlState, QMLTypeDefinition.State_AN)
        // With the right the button follows its state from WorkScreenData.
        WorkScreenData.isConfigureApplicationAccessOn = true
        WorkScreenData.workTitleLeftButtonState = QMLTypeDefinition.State_HI
        compare(part("titleLeftButton").controlState, QMLTypeDefinition.State_HI)
    }

    function test_theRightTitleButtonReturnsToItsStateAfterTheHighlight() {
        const button = part("titleRightButton")
        mousePress(button)
        compare(button.controlState, QMLTypeDefinition.State_HI)
        mouseRelease(button)
        compare(button.controlState, QMLTypeDefinition.State_AE)
        WorkScreenData.workTitleRightButtonState = QMLTypeDefinition.State_AN
        compare(button.controlState, QMLTypeDefinition.State_AN)
    }

    function test_eachCentreTypeShowsItsItem_data() {
        const names = ["titleOnly", "titleEmpty", "titleInfoUnitOnly", "titleLeftRefAndInfoUnit",
                       "titleLeftRefAndInfoUnitFixed", "titleRefMain1", "titleRefMain2", "titleRefMain3",
                       "titleTextIcon", "titleTextIconModifier", "titleTextNumberValue", "titleTextNumber",
                       "titleTextNumberValue", "titleTextLeftIconRight", "titleLeftRightLabelValue",
                       "titleRefMain2Clickable", "titleOnly", "titleWeightOnlyValueRight", "titleItemIdValue",
                       "titleItemWithValue"]
        const rows = names.map((item, type) => ({ tag: "type " + type, type: type, item: item }))
        rows.push({ tag: "type 20, outside the table", type: 20, item: "titleRefMain1" })
        rows.push({ tag: "type -1, outside the table", type: -1, item: "titleRefMain1" })
        return rows
    }

    function test_eachCentreTypeShowsItsItem(data) {
        WorkScreenData.workTitleCenterType = data.type
        compare(part("titleBar").centerItem.objectName, data.item)
    }

    function test_theCentreItemIsReloadedOnEveryTypeChange() {
        WorkScreenData.workTitleCenterType = QMLTypeDefinition.Work_Title_Center_Text_Number_2
        const before = part("titleBar").centerItem
        WorkScreenData.workTitleCenterType = QMLTypeDefinition.Work_Title_Center_Text_NumberValue
        verify(part("titleBar").centerItem !== before)
    }

    function test_userDataShowsLiterally_data() {
        return [
            { tag: "user message", show: () => WorkTest.showUserMessage("<b>x</b>"), item: "weightValue" },
            { tag: "tag name", show: () => { WorkScreenData.tagIconName = "<b>x</b>"; WorkScreenData.tagIconOn = true },
              item: "profileTag" },
            { tag: "identification value",
              show: () => { WorkScreenData.workTitleLeftValue = "<b>x</b>"
                  WorkScreenData.workTitleCenterType = QMLTypeDefinition.Work_Title_Center_RefMain_1 },
              item: "titleRefMain1" }
        ]
    }

    function test_userDataShowsLiterally(data) {
        data.show()
        const area = data.item === "titleRefMain1" ? part("titleBar").centerItem : part(data.item)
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
            // Drawn as the eight characters, not as a bold x.
            verify(text.contentWidth > text.font.pixelSize, "wider than one letter: " + text.contentWidth)
        }
    }
}
