import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The density work page (27) with a presenter that records the keys the screen manager
// hands it: the liquid, its temperature and its density in the title open their editors
// only while their items are pressable and the user may configure applications, and the
// liquid's name, user data, shows as plain text.
TestCase {
    id: testCase

    property var page: null

    name: "DensityWorkScreen"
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

    function open() {
        WorkTest.usePage(27)
        const component = Qt.createComponent("qrc:/workscreens/applications/density/DensityWorkScreen.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { "width": 800, "height": 480 })
        verify(page !== null)
        waitForRendering(page)
        WorkTest.clearKeys()
    }

    function item(name) {
        return part(name, part("titleBar").centerItem)
    }

    function init() {
        WorkScreenData.isConfigureApplicationAccessOn = true
        WorkScreenData.workTitleLeftButtonState = QMLTypeDefinition.State_AE
        WorkScreenData.workTitleCenterLeftCurrentState = QMLTypeDefinition.State_AE
        WorkScreenData.workTitleCenterRightCurrentState = QMLTypeDefinition.State_AE
        WorkScreenData.workTitleCenterLeftKeyEvent = QMLTypeDefinition.QML_KeyEvent_E_AuxiliaryLiquid_Shortcut
        WorkScreenData.workTitleCenterRightKeyEvent = QMLTypeDefinition.QML_KeyEvent_E_AuxiliaryLiquidDensity_Shortcut
        WorkScreenData.workTitleLeftLabel = ""
        WorkScreenData.workTitleLeftValue = "<b>Oil</b>"
        WorkScreenData.workTitleRightLabel = "25.0 \u00b0C"
        WorkScreenData.workTitleRightValue = "0.78900 g/cm3"
        WorkScreenData.workTitleCenterType = QMLTypeDefinition.Work_Title_Center_LeftRightLableValue
        WorkTest.showWeight("10.00", "g")
    }

    function cleanup() {
        page.destroy()
        page = null
        WorkScreenData.isConfigureApplicationAccessOn = true
        WorkScreenData.workTitleCenterType = QMLTypeDefinition.Work_Title_Center_TitleOnly
    }

    function test_theTitleItemsOpenTheirEditors_data() {
        return [
            { tag: "liquid", item: "titleCenterLeft", key: QMLTypeDefinition.QML_KeyEvent_E_AuxiliaryLiquid_Shortcut },
            { tag: "density", item: "titleCenterRight",
              key: QMLTypeDefinition.QML_KeyEvent_E_AuxiliaryLiquidDensity_Shortcut }
        ]
    }

    function test_theTitleItemsOpenTheirEditors(data) {
        open()
        mouseClick(item(data.item))
        compare(WorkTest.keys(), [data.key])
    }

    function test_itemsNotPressableSendNothing_data() {
        return [
            { tag: "shown only", state: QMLTypeDefinition.State_AN, configure: true },
            { tag: "without the configure right", state: QMLTypeDefinition.State_AE, configure: false }
        ]
    }

    function test_itemsNotPressableSendNothing(data) {
        WorkScreenData.workTitleCenterLeftCurrentState = data.state
        WorkScreenData.workTitleCenterRightCurrentState = data.state
        WorkScreenData.isConfigureApplicationAccessOn = data.configure
        open()
        mouseClick(item("titleCenterLeft"))
        mouseClick(item("titleCenterRight"))
        if (!data.configure)
            mouseClick(part("titleLeftButton"))
        compare(WorkTest.keys(), [])
        verify(!item("titleCenterLeft").clickable, "the item does not look pressable")
    }

    function test_theLiquidsNameShowsLiterally() {
        open()
        const texts = []
        const collect = it => {
            if (it.text !== undefined && it.textFormat !== undefined && it.text === "<b>Oil</b>")
                texts.push(it)
            for (let i = 0; i < it.children.length; ++i)
                collect(it.children[i])
        }
        collect(item("titleCenterLeft"))
        verify(texts.length > 0, "the name is shown")
        for (const text of texts) {
            compare(text.textFormat, Text.PlainText)
            verify(text.contentWidth > 4 * text.font.pixelSize, "the tags are shown too: " + text.contentWidth)
        }
    }
}
