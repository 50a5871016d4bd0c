import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The internal and external adjustment pages with a presenter that records the keys it
// is handed: their title's left button, which opens the adjustment's settings, is open
// only with the quality-management right; the test weight's name shows as plain text.
TestCase {
    id: testCase

    property var page: null

    name: "AdjustmentWorkScreens"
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

    function open(url) {
        const component = Qt.createComponent(url)
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { "width": 800, "height": 480 })
        verify(page !== null)
        waitForRendering(page)
        WorkTest.clearKeys()
    }

    function init() {
        WorkTest.usePage(39)
        WorkScreenData.workTitleLeftButtonState = QMLTypeDefinition.State_AE
        WorkScreenData.workTitleLeftButtonIcon = ""
        WorkScreenData.weighingActionButtonCenterLevel = QMLTypeDefinition.Work_Action_Level_1
        WorkScreenData.weighingActionButtonC1Text = "<b>E2 200 g</b>"
        WorkScreenData.weighingActionButtonC1State = QMLTypeDefinition.State_AE
        WorkScreenData.weighingActionButtonC1MouseAreaEnable = true
        WorkScreenData.weighingActionButtonC1KeyId = QMLTypeDefinition.QML_KeyEvent_E_WeightGenericCenter
    }

    function cleanup() {
        page.destroy()
        page = null
        WorkScreenData.isConfigureQualityManagementAccessOn = true
        WorkScreenData.weighingActionButtonC1Text = ""
    }

    function test_theSettingsButtonNeedsTheQualityRight_data() {
        return [
            { tag: "internal", url: "qrc:/workscreens/adjustments/internaladjustment/InternalAdjustmentTestWorkScreen.qml" },
            { tag: "external", url: "qrc:/workscreens/adjustments/externaladjustment/ExternalAdjustmentTestWorkScreen.qml" }
        ]
    }

    function test_theSettingsButtonNeedsTheQualityRight(data) {
        WorkScreenData.isConfigureQualityManagementAccessOn = false
        open(data.url)
        compare(part("titleLeftButton").controlState, QMLTypeDefinition.State_AN)
        mouseClick(part("titleLeftButton"))
        compare(WorkTest.keys(), [])
        WorkScreenData.isConfigureQualityManagementAccessOn = true
        compare(part("titleLeftButton").controlState, QMLTypeDefinition.State_AE)
        mouseClick(part("titleLeftButton"))
        compare(WorkTest.keys(), [QMLTypeDefinition.QML_KeyEvent_E_ContextualSetting])
    }

    function test_theTestWeightNameIsPlainText() {
        open("qrc:/workscreens/adjustments/externaladjustment/ExternalAdjustmentTestWorkScreen.qml")
        const button = part("actionButtonC1")
        const texts = []
        const search = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.text === "<b>E2 200 g</b>")
                    texts.push(child)
                search(child)
            }
        }
        search(button)
        compare(texts.length, 1)
        compare(texts[0].textFormat, Text.PlainText)
        mouseClick(button)
        compare(WorkTest.keys(), [QMLTypeDefinition.QML_KeyEvent_E_WeightGenericCenter])
    }
}
