import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The weighing profile editor, the indicator and the calibration dates pages: each tab
// touch reaches the presenter with its key, the indicator's text is written on its tag,
// and the calibration date picker is usable only while the certificate is on.
TestCase {
    id: testCase

    property var page: null

    name: "WeighingProfilePages"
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
        RegularScreenData.tabItemNumber = 0
        RegularScreenData.tabItem2TextOnIcon = ""
        RegularScreenData.tabIndex = QMLTypeDefinition.QML_KeyEvent_E_Regular_Tab1
    }

    function touchTabs(count) {
        // Start on the last tab: a touch on the current tab is no change.
        RegularScreenData.tabIndex = QMLTypeDefinition.QML_KeyEvent_E_Regular_Tab1 + count - 1
        for (let tab = 1; tab <= count; ++tab)
            mouseClick(part("tab" + tab))
    }

    function test_theEditorsTabsSendTheirKeys() {
        WorkTest.useTabPage(306)
        RegularScreenData.tabItemNumber = 3
        open("qrc:/settingscreens/generalsettings/weighingoptions/weighingprofile/WeighingProfileTopLevelScreen.qml")
        touchTabs(3)
        compare(WorkTest.tabs(), [21, 22, 23])
    }

    function test_theIndicatorsTabsSendTheirKeysAndItsTextSitsOnTheTag() {
        WorkTest.useTabPage(308)
        RegularScreenData.tabItemNumber = 2
        RegularScreenData.tabItem2TextOnIcon = "<b>"
        open("qrc:/settingscreens/generalsettings/weighingoptions/weighingprofile/WeighingProfileTagScreen.qml")
        const onIcon = findChild(part("tab2"), "tabTextOnIcon")
        verify(onIcon !== null)
        compare(onIcon.text, "<b>")
        compare(onIcon.textFormat, Text.PlainText)
        touchTabs(2)
        compare(WorkTest.tabs(), [21, 22])
    }

    function test_theDatePickerIsUsableOnlyWhileTheCertificateIsOn() {
        WorkTest.useTabPage(318)
        RegularScreenData.contentOnOff = true
        open("qrc:/settingscreens/generalsettings/weighingoptions/weighingprofile/WeighingProfileCalibrationDateScreen.qml")
        const picker = part("datePicker")
        verify(picker.enabled)
        RegularScreenData.contentOnOff = false
        verify(!picker.enabled)
        RegularScreenData.contentOnOff = true
        touchTabs(3)
        compare(WorkTest.tabs(), [21, 22, 23])
    }
}
