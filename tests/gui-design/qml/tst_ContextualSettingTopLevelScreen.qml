import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The settings top level page with a stub presenter: the tab keys to their tab events,
// the tab icons by selection and publishing, no tab click while publishing, the end of a
// publication handed to the presenter, and user data in the list as plain text.
TestCase {
    id: testCase

    property var page: null

    name: "ContextualSettingTopLevelScreen"
    when: windowShown

    Window {
        id: stage

        width: 800
        height: 480
        visible: true
    }

    QtObject {
        id: stub

        property var tabListModel: [["key1", "Main", "qrc:///icons/methods_tab"],
            ["key2", "ID format", "qrc:///icons/generic_ID_tab"],
            ["key3", "Weighing", "qrc:///icons/settings_weighing_general_tab"],
            ["key4", "Automation", "qrc:///icons/automation_tab"],
            ["key5", "Report", "qrc:///icons/printer_tab"]]
        property bool publishStart: false
        property int publishEnds: 0

        function set_publishStart(start) {
            publishStart = start
            if (!start)
                ++publishEnds
        }
    }

    SignalSpy {
        id: released

        signalName: "tabReleased"
    }

    function part(name, from) {
        const found = findChild(from || page, name)
        verify(found !== null, name)
        return found
    }

    function init() {
        WorkTest.usePage(56)
        stub.publishStart = false
        stub.publishEnds = 0
        RegularScreenData.tabIndex = QMLTypeDefinition.QML_KeyEvent_E_Regular_Tab1
        const component = Qt.createComponent(
            "qrc:/settingscreens/contextualsettings/applications/basicweighing/BasicWeighingSettingScreen.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { "width": 800, "height": 480, "context": stub })
        verify(page !== null)
        released.target = part("tabBar")
        released.clear()
        waitForRendering(page)
    }

    function cleanup() {
        page.destroy()
        page = null
    }

    function test_tabKeysSendTheirTabEvents() {
        for (let n = 1; n <= 5; ++n) {
            const tab = part("tab" + n)
            mouseClick(tab)
            compare(released.count, n)
            compare(released.signalArguments[n - 1][0], QMLTypeDefinition.QML_KeyEvent_E_Regular_Tab1 + n - 1)
        }
    }

    function test_iconsFollowSelectionAndPublishing() {
        RegularScreenData.tabIndex = QMLTypeDefinition.QML_KeyEvent_E_Regular_Tab3
        waitForRendering(page)
        compare(String(part("tabIcon", part("tab3")).source), "qrc:///icons/settings_weighing_general_tab_hi.png")
        compare(String(part("tabIcon", part("tab1")).source), "qrc:///icons/methods_tab_ae.png")
        stub.publishStart = true
        for (let n = 1; n <= 5; ++n)
            verify(String(part("tabIcon", part("tab" + n)).source).endsWith("_in.png"), "tab " + n)
    }

    function test_noTabClickWhilePublishing() {
        stub.publishStart = true
        waitForRendering(page)
        mouseClick(part("tab2"))
        compare(released.count, 0)
        // The end of the publication rebuilds the presenter's tab.
        WorkTest.setPublishStatus(false)
        compare(stub.publishEnds, 1)
        verify(!stub.publishStart)
    }

    function test_aProfileNameIsShownAsPlainText() {
        const list = part("listContainer")
        list.createLabelValueNewItem(1, "Weighing profile", "<b>x</b>", QMLTypeDefinition.State_AE)
        waitForRendering(page)
        const shown = findText(page, "<b>x</b>")
        verify(shown !== null, "the name as it was typed")
        compare(shown.textFormat, Text.PlainText)
    }

    function findText(item, text) {
        if (item.text !== undefined && item.text === text)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findText(item.children[i], text)
            if (found !== null)
                return found
        }
        if (item.contentItem !== undefined && item.contentItem !== null && item.contentItem !== item) {
            const found = findText(item.contentItem, text)
            if (found !== null)
                return found
        }
        return null
    }
}
