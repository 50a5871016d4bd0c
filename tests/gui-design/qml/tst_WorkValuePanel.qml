import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The value panel of the work pages: what a running balance procedure asks the weight
// field to show (in the field, or over the live weight, with its warning look), and the
// marks of an overload, an underload and no weight in place of the digits, never the
// number from before.
TestCase {
    id: testCase

    property var page: null

    name: "WorkValuePanel"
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

    // Every text the panel draws now.
    function shownTexts() {
        const texts = []
        const collect = item => {
            if (!item.visible)
                return
            if (item.text !== undefined && item.textFormat !== undefined && item.text !== "")
                texts.push(item.text)
            for (let i = 0; i < item.children.length; ++i)
                collect(item.children[i])
        }
        collect(part("valuePanel"))
        return texts
    }

    function init() {
        WorkTest.usePage(24)
        WorkTest.requestWeight("", false)
        WorkTest.setWeightStatus(QMLTypeDefinition.WeightStates_E_Available)
        WorkTest.showWeight("   12.34", "g")
        const component = Qt.createComponent("qrc:/workscreens/applications/weighing/WeighingGeneralWorkScreen.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { "width": 800, "height": 480 })
        verify(page !== null)
        waitForRendering(page)
    }

    function cleanup() {
        WorkTest.requestWeight("", false)
        WorkTest.setWeightStatus(QMLTypeDefinition.WeightStates_E_Available)
        page.destroy()
        page = null
    }

    function test_aRequestInTheFieldReplacesTheWeightWithItsWarningLook() {
        WorkTest.requestWeight("  200.00", true)
        verify(!part("weightValue").visible, "the live weight gives way")
        const request = part("weightRequest")
        verify(request.visible)
        compare(request.text, "200.00")
        compare(request.color, Qt.color("#1c2733"))
        verify(part("weightUnit").visible)
        // Out of range: the warning look, until the request ends.
        WorkTest.showWarning(true)
        compare(request.color, Qt.color("#e53935"))
        WorkTest.requestWeight("", false)
        verify(!request.visible)
        verify(part("weightValue").visible)
        compare(part("weightValue").text, "12.34")
        WorkTest.requestWeight("---------", true)
        compare(request.color, Qt.color("#1c2733"), "the warning ended with its request")
    }

    function test_anEmptyRequestBlanksTheWholeField() {
        WorkTest.requestWeight("", true)
        verify(!part("weightValue").visible)
        verify(!part("weightUnit").visible)
        compare(shownTexts().filter(t => t.indexOf("12.34") >= 0), [])
    }

    function test_aRequestOutOfTheFieldStandsOverTheLiveWeight_data() {
        return [
            { tag: "a nominal weight", request: "200.0000", shown: "200.0000 g" },
            { tag: "waiting", request: "---------", shown: "---------" }
        ]
    }

    function test_aRequestOutOfTheFieldStandsOverTheLiveWeight(data) {
        WorkTest.requestWeight(data.request, false)
        verify(part("weightValue").visible)
        compare(part("weightValue").text, "12.34")
        verify(!part("weightRequest").visible)
        verify(part("weightRequestBeside").visible)
        compare(part("weightRequestBeside").text, data.shown)
        WorkTest.requestWeight("", false)
        verify(!part("weightRequestBeside").visible, "an empty request shows nothing")
    }

    function test_aUserMessageStaysOverARequest() {
        WorkTest.requestWeight("200.00", true)
        WorkTest.showUserMessage("Hello")
        verify(part("weightValue").visible)
        compare(part("weightValue").text, "Hello")
        verify(!part("weightRequest").visible)
        WorkTest.showWeight("   12.34", "g")
    }

    function test_eachWeightStatusShowsItsDigitsOrItsMark_data() {
        return [
            { tag: "underload", status: QMLTypeDefinition.WeightStates_E_Underload, mark: "underloadMark" },
            { tag: "overload", status: QMLTypeDefinition.WeightStates_E_Overload, mark: "overloadMark" },
            { tag: "no weight", status: QMLTypeDefinition.WeightStates_E_NotAvailable, mark: "noWeightMark" },
            { tag: "available", status: QMLTypeDefinition.WeightStates_E_Available, mark: "" },
            { tag: "inexact", status: QMLTypeDefinition.WeightStates_E_Inexact, mark: "" }
        ]
    }

    function test_eachWeightStatusShowsItsDigitsOrItsMark(data) {
        WorkTest.setWeightStatus(data.status)
        if (data.mark === "") {
            verify(part("weightValue").visible)
            compare(part("weightValue").text, "12.34")
            return
        }
        verify(!part("weightValue").visible, "no digits")
        verify(part(data.mark).visible, data.mark)
        compare(shownTexts().filter(t => t.indexOf("12.34") >= 0), [], "no number from before")
        // A procedure's request goes before the mark.
        WorkTest.requestWeight("0.00", true)
        verify(!part(data.mark).visible)
        compare(part("weightRequest").text, "0.00")
    }
}
