import QtQuick
import QtQuick.Window
import QtTest

// The balance information view over RegularScreenData as the service information fills
// it: the software groups of an approved balance, the code block only with a
// description, the contact as plain text, the tabs and the licensing row; and the
// licence page's stepper greyed on its first and last page.
TestCase {
    id: testCase

    property var page: null

    name: "BalanceInformationScreen"
    when: windowShown

    // A TestCase is not drawn: the page goes into a window of its own.
    Window {
        id: stage

        width: 800
        height: 480
        visible: true
    }

    SignalSpy {
        id: rows

        signalName: "rowClicked"
    }

    SignalSpy {
        id: tabs

        signalName: "tabSelected"
    }

    function part(name) {
        const found = findChild(page, name)
        verify(found !== null, name)
        return found
    }

    function texts(item) {
        let out = []
        if (item.text !== undefined && item.visible)
            out.push(item.text)
        for (let i = 0; i < item.children.length; ++i)
            out = out.concat(texts(item.children[i]))
        return out
    }

    function load(path) {
        const component = Qt.createComponent(path)
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { width: 800, height: 480 })
        verify(page !== null)
        waitForRendering(page)
    }

    function init() {
        RegularScreenData.tabIndex = 21
        RegularScreenData.set_isOIMLBalance(false)
        RegularScreenData.set_isUserManagementOn(false)
        RegularScreenData.set_BalanceInfoSoftware([["System", "Digital load cell"], ["1.2.1", "Not available"]])
        RegularScreenData.set_BalanceInfoSoftwareLength(2)
        RegularScreenData.set_BalanceInfoSoftwareOIML([["Reliability"], ["4.0"]])
        RegularScreenData.set_BalanceInfoSoftwareOIMLLength(1)
        RegularScreenData.set_BalanceInfoSoftwareOther([["System"], ["1.2.1"]])
        RegularScreenData.set_BalanceInfoSoftwareOtherLength(1)
        RegularScreenData.set_BalanceInfoServiceSupportContact(["<b>x</b>", "", "line 3"])
        RegularScreenData.set_BalanceInfoQRCodeDesInfo([])
        RegularScreenData.set_BalanceInfoQRCode("")
        load("qrc:/balanceinfoscreens/BalanceInformationContent.qml")
        rows.clear()
        tabs.clear()
        rows.target = page
        tabs.target = page
    }

    function cleanup() {
        page.destroy()
        page = null
    }

    function test_anApprovedBalanceShowsTheOimlHeadings() {
        verify(part("softwareGroup").visible)
        verify(!part("oimlGroup").visible)
        verify(texts(part("balancePanel")).indexOf("Software") >= 0)
        RegularScreenData.set_isOIMLBalance(true)
        verify(!part("softwareGroup").visible)
        const shown = texts(part("balancePanel"))
        verify(shown.indexOf("Software – OIML relevant") >= 0, shown)
        verify(shown.indexOf("Software - Other") >= 0, shown)
        verify(shown.indexOf("Reliability") >= 0, shown)
        verify(shown.indexOf("Software") < 0, shown)
    }

    function test_theCodeBlockOnlyWithADescription() {
        RegularScreenData.tabIndex = 22
        verify(part("servicePanel").visible)
        verify(!part("codeBlock").visible)
        RegularScreenData.set_BalanceInfoQRCodeDesInfo(["Service request", "Scan it"])
        verify(part("codeBlock").visible)
        compare(part("codeDescription").text, "Scan it")
        compare(part("codePicture").smooth, false)
    }

    function test_theContactIsPlainText() {
        RegularScreenData.tabIndex = 22
        const lines = []
        const panel = part("servicePanel")
        for (let i = 0; i < panel.children.length; ++i) {
            if (panel.children[i].objectName === "contactLine")
                lines.push(panel.children[i])
        }
        compare(lines.length, 3)
        compare(lines[0].text, "<b>x</b>")
        compare(lines[0].textFormat, Text.PlainText)
        compare(lines[1].text, "")
    }

    function test_theLicensingRowIsItemZeroAndTabsAreReported() {
        const content = part("content")
        content.contentY = content.contentHeight - content.height
        waitForRendering(page)
        mouseClick(part("licensingRow"))
        compare(rows.count, 1)
        compare(rows.signalArguments[0][0], 0)
        mouseClick(part("tab2"))
        compare(tabs.count, 1)
        compare(tabs.signalArguments[0][0], 22)
    }

    function test_theLicenceStepperIsGreyOnTheFirstAndLastPage() {
        page.destroy()
        RegularScreenData.actionBarCenterTopTotalNum = 3
        RegularScreenData.actionBarCenterTopNumber = 1
        load("qrc:/balanceinfoscreens/LicensingInformationScreen.qml")
        verify(!part("stepperBackward").usable)
        verify(part("stepperForward").usable)
        RegularScreenData.actionBarCenterTopNumber = 3
        verify(part("stepperBackward").usable)
        verify(!part("stepperForward").usable)
        RegularScreenData.set_LicensingInfo("<i>kept</i>")
        compare(part("licenceText").text, "<i>kept</i>")
        compare(part("licenceText").textFormat, Text.PlainText)
    }
}
