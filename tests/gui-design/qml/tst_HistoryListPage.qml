import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The history list pages with a stub presenter (the history presenters' properties
// alone): the bars follow its properties, every row takes its publishing state
// while publishing is reported and returns after, and record texts render literally.
TestCase {
    id: testCase

    property var page: null

    name: "HistoryListPage"
    when: windowShown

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

    function rows() {
        return part("listContainer").createdItemList
    }

    readonly property var stub: HistoryTest.presenter

    function init() {
        WorkTest.usePage(98)
        stub.ContentTitleType = QMLTypeDefinition.QML_ContentTitleType_E_WithSublineLeft
        stub.ContentTitleMainText = "Adjustments history"
        stub.ActionBarCenterType = QMLTypeDefinition.QML_ActionBarCenter_E_PureTwoIconCenter
        stub.ActionBarTopType = QMLTypeDefinition.QML_ActionBarTop_E_BackButton
        stub.ActionBarBottomColor = QMLTypeDefinition.QML_ActionBarBottomColor_E_GreenButton
        stub.ActionBarBottomType = QMLTypeDefinition.QML_ActionBarBottom_E_GreenOk
        stub.SaveButtonActive = true
        RegularScreenData.contentTitleSubText = "2 User: <b>anna</b>, bert"
        const component = Qt.createComponent("qrc:/settingscreens/historyscreens/HistoryAdjustmentListScreen.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { "width": 800, "height": 480, "context": stub })
        verify(page !== null)
        const list = part("listContainer")
        list.createLeftIconLabelNewItem(0, "", "Show next items", QMLTypeDefinition.State_AE)
        list.createLeftIconLabelValueRightTwoIconsNewItem(1, "", "<b>01.02.2024 - 10:00</b>", "&amp;External", "", "",
                                                          QMLTypeDefinition.State_AE)
        list.createLeftIconLabelNewItem(2, "", "Shown only", QMLTypeDefinition.State_AN)
        waitForRendering(page)
    }

    function cleanup() {
        HistoryTest.setPublishing(false)
        page.destroy()
        page = null
        RegularScreenData.contentTitleSubText = ""
    }

    function test_barsFollowThePresenter() {
        compare(part("contentTitle").mainText, "Adjustments history")
        compare(part("actionBar").centerType, QMLTypeDefinition.QML_ActionBarCenter_E_PureTwoIconCenter)
        stub.ContentTitleMainText = "Tests history"
        stub.ActionBarCenterType = QMLTypeDefinition.QML_ActionBarCenter_E_PureOneIconCenter
        compare(part("contentTitle").mainText, "Tests history")
        compare(part("actionBar").centerType, QMLTypeDefinition.QML_ActionBarCenter_E_PureOneIconCenter)
        stub.ContentTitleMainText = "Adjustments history"
        stub.ActionBarCenterType = QMLTypeDefinition.QML_ActionBarCenter_E_PureTwoIconCenter
    }

    function test_rowsTakeThePublishingStateWhilePublishing() {
        const before = rows().map(row => row.currentState)
        HistoryTest.setPublishing(true)
        compare(rows().map(row => row.currentState),
                [QMLTypeDefinition.State_IN, QMLTypeDefinition.State_IN, QMLTypeDefinition.State_AN])
        HistoryTest.setPublishing(false)
        compare(rows().map(row => row.currentState), before)
    }

    function test_recordTextsRenderLiterally() {
        const row = rows()[1]
        const primary = part("primaryText", row)
        compare(primary.text, "<b>01.02.2024 - 10:00</b>")
        compare(primary.textFormat, Text.PlainText)
        compare(row.valueShown, "&amp;External")
        const title = part("contentTitle")
        compare(title.subText, "2 User: <b>anna</b>, bert")
    }
}
