import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The routine-test pages with a presenter that records the keys it is handed: the
// test-weight buttons send the keys WorkScreenData holds for them, the title's centre
// items send the nominal-weight keys only with the quality-management right, and a
// test weight's name shows as plain text.
TestCase {
    id: testCase

    property var page: null

    name: "RoutineTestWorkScreens"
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

    function centerButton(n, text, key) {
        WorkScreenData["weighingActionButtonC" + n + "Text"] = text
        WorkScreenData["weighingActionButtonC" + n + "State"] = QMLTypeDefinition.State_AE
        WorkScreenData["weighingActionButtonC" + n + "MouseAreaEnable"] = true
        WorkScreenData["weighingActionButtonC" + n + "KeyId"] = key
    }

    function init() {
        WorkTest.usePage(35)
        WorkTest.setWorkflowStart(false)
        WorkScreenData.weighingActionButtonCenterLevel = QMLTypeDefinition.Work_Action_Level_4
        centerButton(1, "<i>W</i>", QMLTypeDefinition.QML_KeyEvent_E_WeightGenericLeft)
        centerButton(2, "Set A", QMLTypeDefinition.QML_KeyEvent_E_CombinedTestWeight)
        centerButton(3, "F1 500 g", QMLTypeDefinition.QML_KeyEvent_E_WeightGenericRight)
        centerButton(4, "Set B", QMLTypeDefinition.QML_KeyEvent_E_CombinedTestWeight2)
    }

    function cleanup() {
        page.destroy()
        page = null
        WorkScreenData.isConfigureQualityManagementAccessOn = true
        WorkScreenData.workTitleCenterType = QMLTypeDefinition.Work_Title_Center_TitleOnly
        WorkScreenData.workTitleRightLabel = ""
        for (let n = 1; n <= 4; ++n)
            WorkScreenData["weighingActionButtonC" + n + "Text"] = ""
    }

    function test_theTestWeightButtonsSendTheirKeys_data() {
        return [
            { tag: "sensitivity", url: "qrc:/workscreens/tests/sensitivitytest/SensitivityTestWorkScreen.qml" },
            { tag: "repeatability", url: "qrc:/workscreens/tests/repeatabilitytest/RepeatabilityTestWorkScreen.qml" },
            { tag: "eccentricity", url: "qrc:/workscreens/tests/eccentricitytest/EccentricityTestWorkScreen.qml" }
        ]
    }

    function test_theTestWeightButtonsSendTheirKeys(data) {
        open(data.url)
        for (let n = 1; n <= 4; ++n)
            mouseClick(part("actionButtonC" + n))
        compare(WorkTest.keys(), [QMLTypeDefinition.QML_KeyEvent_E_WeightGenericLeft,
                                  QMLTypeDefinition.QML_KeyEvent_E_CombinedTestWeight,
                                  QMLTypeDefinition.QML_KeyEvent_E_WeightGenericRight,
                                  QMLTypeDefinition.QML_KeyEvent_E_CombinedTestWeight2])
    }

    function test_theTitleCentreNeedsTheQualityRight_data() {
        return [
            { tag: "one item", type: QMLTypeDefinition.Work_Title_Center_TitleOnly,
              keys: [QMLTypeDefinition.QML_KeyEvent_E_WorkTileBarCenter] },
            { tag: "two items", type: QMLTypeDefinition.Work_Title_Center_TextLeft_IconRight_2,
              keys: [QMLTypeDefinition.QML_KeyEvent_E_WorkTileBarCenterLeft,
                     QMLTypeDefinition.QML_KeyEvent_E_WorkTileBarCenterRight] }
        ]
    }

    function test_theTitleCentreNeedsTheQualityRight(data) {
        WorkScreenData.workTitleCenterType = data.type
        open("qrc:/workscreens/tests/sensitivitytest/SensitivityTestWorkScreen.qml")
        const title = part("titleBar")
        const left = title.mapToItem(page, 96 + 40, title.height / 2)
        const right = title.mapToItem(page, title.width - 96 - 40, title.height / 2)
        WorkScreenData.isConfigureQualityManagementAccessOn = false
        mouseClick(page, left.x, left.y)
        mouseClick(page, right.x, right.y)
        compare(WorkTest.keys(), [])
        // A running test: the centre shows the test point, it opens no setting.
        WorkScreenData.isConfigureQualityManagementAccessOn = true
        WorkTest.setWorkflowStart(true)
        mouseClick(page, left.x, left.y)
        compare(WorkTest.keys(), [])
        WorkTest.setWorkflowStart(false)
        mouseClick(page, left.x, left.y)
        mouseClick(page, right.x, right.y)
        const sent = data.keys.length === 1 ? [data.keys[0], data.keys[0]] : data.keys
        compare(WorkTest.keys(), sent)
    }

    function test_aTestWeightNameIsPlainText() {
        WorkScreenData.workTitleCenterType = QMLTypeDefinition.Work_Title_Center_TextLeft_IconRight_2
        WorkScreenData.workTitleRightLabel = "<i>W</i>"
        open("qrc:/workscreens/tests/sensitivitytest/SensitivityTestWorkScreen.qml")
        const texts = []
        const search = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.text === "<i>W</i>")
                    texts.push(child)
                search(child)
            }
        }
        search(part("actionButtonC1"))
        search(part("titleBar"))
        compare(texts.length, 2)
        for (const text of texts)
            compare(text.textFormat, Text.PlainText)
    }
}
