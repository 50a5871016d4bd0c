import QtQuick
import QtTest
import VukoGeneral 1.0

// The list container with the real row components, filled through the presenter
// base's list-item factory; clicks go through RegularScreenData to a recording
// presenter. The containers stand in the visible root item (a TestCase is not shown).
Item {
    id: root

    width: 640
    height: 400

    TestCase {
        id: testCase

        name: "ListItemFactory"
        when: windowShown

        readonly property int firstTab: QMLTypeDefinition.QML_KeyEvent_E_Regular_Tab1
        property Component containerType: Qt.createComponent("qrc:/regularscreen/components/ContentScrollContainer.qml")

        function newContainer() {
            verify(containerType.status === Component.Ready, containerType.errorString())
            const container = containerType.createObject(root, { "width": 640, "height": 400 })
            verify(container !== null)
            return container
        }

        // Lets the column lay the rows out, so clicks and positions see their places.
        function settle(container) {
            container.flickable.contentItem.children[0].forceLayout()
            wait(0)
        }

        function clickable(row) {
            row.currentState = QMLTypeDefinition.State_AE
            if ("currentItemState" in row)
                row.currentItemState = QMLTypeDefinition.State_AE
            if ("currentControlState" in row)
                row.currentControlState = QMLTypeDefinition.State_AE
        }

        function init() {
            ListFactory.usePresenter(84)
            RegularScreenData.tabIndex = firstTab
            RegularScreenData.set_isKmodeEnable(true)
        }

        function test_everyCreateOperation_data() {
            return ListFactory.cases().map(c => Object.assign({ "tag": c.op }, c))
        }

        function test_everyCreateOperation(data) {
            for (const emptyNames of data.hasNames ? [false, true] : [false]) {
                const container = newContainer()
                verify(ListFactory.call(data.op, container, emptyNames))
                compare(container.createdItemList.length, 1, "one row")
                const row = container.createdItemList[0]
                // A file name in lower case makes no type name of its own.
                const typeName = data.component[0] === data.component[0].toUpperCase() ? data.component : "ListRow"
                verify(String(row).startsWith(typeName), String(row))
                const expected = emptyNames ? data.emptyNameProperties : data.properties
                for (const property in expected)
                    compare(row[property], expected[property], property)
                settle(container)

                // The row's own click, away from its control.
                clickable(row)
                mouseClick(row, 20, row.height / 2)
                const itemRecord = "item " + firstTab + " " + row.itemIndex
                // A radio button that marks the row: row and radio report both, radio first.
                const bothRecords = ["radio " + row.itemIndex, itemRecord]
                compare(ListFactory.takeRecords(), row.controlInRow ? bothRecords
                        : data.reports.indexOf("item") >= 0 ? [itemRecord] : [], "row click")

                const control = findChild(row, "controlArea")
                const controlReports = data.reports.filter(r => r !== "item")
                if (row.controlInRow) {
                    mouseClick(control)
                    compare(ListFactory.takeRecords(), bothRecords, "radio click")
                } else if (controlReports.length > 0) {
                    verify(control !== null && control.enabled)
                    let expectedRecord = controlReports[0] + " " + row.itemIndex
                    if (controlReports[0] === "checkbox")
                        expectedRecord += " " + (row.isInitialSelected ? 0 : 1)
                    if (controlReports[0] === "selectall")
                        expectedRecord = "selectall 0 " + row.selectState
                    mouseClick(control)
                    compare(ListFactory.takeRecords(), [expectedRecord], "control click")
                } else if (control !== null) {
                    verify(!control.enabled, "a control that reports nothing of its own")
                }
                container.destroy()
            }
        }

        // A row makes only what it shows: its right images in order without the empty
        // ones, the control of its kind alone, a tag only with a text.
        property Component rowType: Qt.createComponent("qrc:/regularscreen/components/ListRow.qml")

        function shownImages(row) {
            return Array.from(findChild(row, "rightIcons").children).filter(image => image.visible).map(image => String(image.source))
        }

        function test_aRowMakesOnlyWhatItShows() {
            verify(rowType.status === Component.Ready, rowType.errorString())
            const a = "qrc:///icons/weighing_header", b = "qrc:///icons/counting_header"
            const row = rowType.createObject(root, { "width": 640, "rightIcons": ["", b] })
            compare(shownImages(row), [b])
            row.rightIcons = [a, b]
            compare(shownImages(row), [a, b])
            row.rightIcons = []
            compare(shownImages(row), [])

            compare(findChild(row, "checkMark"), null)
            compare(findChild(row, "radioMark"), null)
            row.control = "check"
            row.controlOn = true
            verify(findChild(row, "checkMark").checked)
            verify(findChild(row, "checkTick").visible)
            compare(findChild(row, "radioMark"), null)
            row.control = "radio"
            // The loader deletes the control it leaves later.
            tryVerify(() => findChild(row, "checkMark") === null)
            verify(findChild(row, "radioMark").checked)
            // The chosen row's dot is drawn, and only the chosen row's.
            verify(findChild(row, "radioDot").visible)
            row.controlOn = false
            verify(!findChild(row, "radioDot").visible)
            row.controlOn = true
            row.controlState = QMLTypeDefinition.State_IN
            verify(findChild(row, "radioMark").dimmed)

            compare(findChild(row, "tag"), null)
            row.tagShown = "T-1"
            compare(findChild(row, "tag").text, "T-1")
            row.destroy()
        }

        // A row shown but not selectable draws no drill-down mark, its other images it
        // does; an inactive row keeps its mark, dimmed.
        function test_aShownOnlyRowDrawsNoDrillDownMark() {
            const drill = "qrc:///icons/drill_down_header", other = "qrc:///icons/counting_header"
            const row = rowType.createObject(root, { "width": 640, "rightIcons": [other, drill] })
            compare(shownImages(row), [other, drill])
            row.currentState = QMLTypeDefinition.State_AN
            compare(shownImages(row), [other])
            row.currentState = QMLTypeDefinition.State_IN
            compare(shownImages(row), [other, drill])
            row.destroy()
        }

        function test_noClickWhileTheKeyControlModeBlocksTheScreen() {
            const container = newContainer()
            ListFactory.labelValue(container, 3, "Label", "Value", QMLTypeDefinition.State_AE)
            ListFactory.radio(container, 4, false)
            settle(container)
            RegularScreenData.set_isKmodeEnable(false)
            mouseClick(container.createdItemList[0], 20, 20)
            mouseClick(findChild(container.createdItemList[1], "controlArea"))
            compare(ListFactory.takeRecords(), [])
            RegularScreenData.set_isKmodeEnable(true)
            mouseClick(container.createdItemList[0], 20, 20)
            compare(ListFactory.takeRecords(), ["item " + firstTab + " 3"])
            container.destroy()
        }

        function test_inactiveAndShownOnlyRowsTakeNoClick() {
            const container = newContainer()
            ListFactory.labelValue(container, 1, "Inactive", "", QMLTypeDefinition.State_IN)
            ListFactory.labelValue(container, 2, "Shown", "", QMLTypeDefinition.State_AN)
            ListFactory.labelValue(container, 3, "Marked", "", QMLTypeDefinition.State_HI)
            settle(container)
            for (const row of container.createdItemList)
                mouseClick(row, 20, 20)
            compare(ListFactory.takeRecords(), ["item " + firstTab + " 3"])
            container.destroy()
        }

        function test_theSameIndexTwiceMakesTwoRowsAndAnUpdateChangesTheFirst() {
            const container = newContainer()
            ListFactory.labelValue(container, 7, "First", "1", QMLTypeDefinition.State_AE)
            ListFactory.labelValue(container, 7, "Second", "2", QMLTypeDefinition.State_AE)
            compare(container.createdItemList.length, 2)
            ListFactory.updateValue(container, 7, "changed")
            compare(container.createdItemList[0].valueText, "changed")
            compare(container.createdItemList[1].valueText, "2")
            ListFactory.updateValue(container, 8, "nobody")
            compare(container.createdItemList[1].valueText, "2")
            container.destroy()
        }

        function test_aRadioUpdateSelectsOneRowOfTheList() {
            const container = newContainer()
            for (const index of [3, 5, 9])
                ListFactory.radio(container, index, index === 9)
            ListFactory.labelValue(container, 5, "No radio", "", QMLTypeDefinition.State_AE)
            ListFactory.updateRadio(container, 5)
            compare(container.createdItemList.map(row => row.isSelect), [false, true, false, undefined])
            container.destroy()
        }

        // The mark follows the tap, on the row or on its radio button, and a screen that
        // keeps its choice puts it back.
        function test_aRadioClickMarksItsRowAlone() {
            const container = newContainer()
            for (const index of [3, 5, 9])
                ListFactory.radio(container, index, index === 9)
            settle(container)
            const marks = () => container.createdItemList.map(row => row.isSelect)
            mouseClick(container.createdItemList[0], 20, 20)
            compare(marks(), [true, false, false], "row tap")
            mouseClick(findChild(container.createdItemList[1], "controlArea"))
            compare(marks(), [false, true, false], "radio tap")
            compare(ListFactory.takeRecords(), ["radio 3", "item " + firstTab + " 3", "radio 5", "item " + firstTab + " 5"])
            RegularScreenData.selectedRadioIndexChanged(9)
            compare(marks(), [false, false, true], "kept choice")
            container.destroy()
        }

        // A check box turns where it is tapped: a row's mark with the row, a nested one with
        // its own tap only; a screen that keeps the old state sets it back.
        function test_aCheckBoxTurnsWhereItIsTapped() {
            const container = newContainer()
            ListFactory.checkRow(container, 2, true)
            ListFactory.nestedCheckRow(container, 7, false)
            settle(container)
            const [mark, nested] = container.createdItemList
            mouseClick(mark, 20, 20)
            compare(mark.isInitialSelected, false, "the row's mark")
            mouseClick(nested, 20, 20)
            compare(nested.isInitialSelected, false, "the nested box stays with a tap on the row")
            mouseClick(findChild(nested, "controlArea"))
            compare(nested.isInitialSelected, true, "the nested box")
            compare(ListFactory.takeRecords(), ["item " + firstTab + " 2", "item " + firstTab + " 7", "checkbox 7 1"])
            ListFactory.updateSelected(container, 2, true)
            compare(mark.isInitialSelected, true, "kept")
            container.destroy()
        }

        function test_theCurrentTabsRowsChangeStateAroundTheShownOnlyOnes() {
            const container = newContainer()
            RegularScreenData.createContentItems(container, firstTab)
            ListFactory.labelValue(container, 30, "a", "", QMLTypeDefinition.State_AE)
            ListFactory.labelValue(container, 10, "b", "", QMLTypeDefinition.State_AN)
            ListFactory.labelValue(container, 20, "c", "", QMLTypeDefinition.State_HI)
            const states = () => container.createdItemList.map(row => row.currentState)
            ListFactory.updateAllStatus(QMLTypeDefinition.State_IN)
            compare(states(), [QMLTypeDefinition.State_IN, QMLTypeDefinition.State_AN, QMLTypeDefinition.State_IN])
            ListFactory.updateAllStatus(QMLTypeDefinition.State_AE)
            compare(states(), [QMLTypeDefinition.State_AE, QMLTypeDefinition.State_AN, QMLTypeDefinition.State_AE])
            // By position, whatever the item index.
            ListFactory.updateOneStatus(0, QMLTypeDefinition.State_HI)
            compare(states(), [QMLTypeDefinition.State_HI, QMLTypeDefinition.State_AN, QMLTypeDefinition.State_AE])
            ListFactory.updateOneStatus(3, QMLTypeDefinition.State_IN)
            compare(states(), [QMLTypeDefinition.State_HI, QMLTypeDefinition.State_AN, QMLTypeDefinition.State_AE])
            // Another tab without a container: the rows stay.
            ListFactory.setCurrentTab(QMLTypeDefinition.QML_KeyEvent_E_Regular_Tab2)
            ListFactory.updateAllStatus(QMLTypeDefinition.State_IN)
            compare(states(), [QMLTypeDefinition.State_HI, QMLTypeDefinition.State_AN, QMLTypeDefinition.State_AE])
            container.destroy()
        }

        function test_aPanelListNumbersItsRowsAndAMissingValueIsEmpty() {
            const container = newContainer()
            ListFactory.panelList(container, 10, ["Net", "Tare", "Gross"], ["1 g", "2 g", "3 g"])
            compare(container.createdItemList.map(row => row.itemIndex), [10, 11, 12])
            compare(container.createdItemList.map(row => row.valueText), ["1 g", "2 g", "3 g"])
            ListFactory.removeAll(container)
            compare(container.createdItemList.length, 0)
            ListFactory.panelList(container, 10, ["Net", "Tare", "Gross"], ["1 g", "2 g"])
            compare(container.createdItemList.map(row => row.valueText), ["1 g", "2 g", ""])
            ListFactory.panelList(container, 20, [], ["1 g"])
            compare(container.createdItemList.length, 3)
            container.destroy()
        }

        function test_deletingTakesTheFirstRowWithTheIndex() {
            const container = newContainer()
            ListFactory.labelValue(container, 1, "a", "", QMLTypeDefinition.State_AE)
            ListFactory.labelValue(container, 2, "b", "", QMLTypeDefinition.State_AE)
            ListFactory.labelValue(container, 2, "c", "", QMLTypeDefinition.State_AE)
            ListFactory.deleteRow(container, 2)
            compare(container.createdItemList.map(row => row.labelText), ["a", "c"])
            ListFactory.deleteRow(container, 9)
            compare(container.createdItemList.length, 2)
            container.destroy()
        }

        function test_eachKindLoadsOnceAndOneThatFailsCreatesNothing() {
            const container = newContainer()
            ListFactory.labelValue(container, 1, "a", "", QMLTypeDefinition.State_AE)
            const component = container.components["listitems/LabelValueItemNew"]
            ListFactory.labelValue(container, 2, "b", "", QMLTypeDefinition.State_AE)
            verify(container.components["listitems/LabelValueItemNew"] === component)
            ignoreWarning(new RegExp("list item listitems/NoSuchRow does not load"))
            compare(container.createRow("listitems/NoSuchRow", {}), null)
            compare(container.createRow("listitems/NoSuchRow", {}), null)
            compare(container.components["listitems/NoSuchRow"], null)
            compare(container.createdItemList.length, 2)
            container.destroy()
        }

        // The block page's text: its line breaks break, and the row grows with the lines.
        function test_aHeadlineBreaksAtItsLineBreaksAndGrows() {
            const container = newContainer()
            container.createPureHeadlineTextItem("One line")
            container.createPureHeadlineTextItem("First.<br></br><br></br>Second.<br></br><br></br>Third.")
            settle(container)
            const one = container.createdItemList[0]
            const three = container.createdItemList[1]
            compare(one.height, 60)
            verify(three.height > 4 * one.height / 2, "five lines: " + three.height)
            const text = findChild(three, "headlineText")
            verify(text !== null)
            verify(text.lineCount >= 5, "lines: " + text.lineCount)
            container.destroy()
        }

        // The check-weighing header of a sample's details: its texts in white on the
        // coloured background, as its bright icon is.
        function test_aColouredHeaderWritesInWhite() {
            const container = newContainer()
            container.createPanelItemCenterLeftIconTwoValueBackground("", "In tolerance", "On target",
                                                                      "qrc:///skins/content_panel_item_center_height_2_ok")
            container.createPanelItemCenterLeftIconTwoValueBackground("", "Plain", "", "")
            settle(container)
            compare(findChild(container.createdItemList[0], "primaryText").color, Qt.color("white"))
            compare(findChild(container.createdItemList[1], "primaryText").color, Qt.color("#001366"))
            container.destroy()
        }

        // A paragraph stays inside its row, an identifier longer than the line included.
        function test_aParagraphWrapsEvenALongWord() {
            const container = newContainer()
            container.createMultiLinePureTextItem("A-" + "0123456789".repeat(12), 0)
            settle(container)
            const row = container.createdItemList[0]
            const text = findChild(row, "paragraph")
            verify(text !== null)
            verify(text.lineCount >= 2, "lines: " + text.lineCount)
            verify(text.contentWidth <= text.width, text.contentWidth + " in " + text.width)
            container.destroy()
        }

        function dividerLines(row) {
            const line = findChild(row, "dividerLine")
            return line !== null && line.visible ? 1 : 0
        }

        // A divider closing a part and one opening the next with nothing between them are
        // one line; with a part between them each draws its own.
        function test_twoDividersWithNothingBetweenThemDrawOneLine() {
            const an = QMLTypeDefinition.State_AN
            const container = newContainer()
            container.createPanelItemTop(an)
            container.createPanelItemCenter(0, "Result state", "OK", false, an)
            container.createPanelItemDividerTop(an)
            container.createPanelItemDividerBottom(an)
            container.createPanelItemCenter(1, "Difference", "1 g", false, an)
            container.createPanelItemDividerTop(an)
            container.createPanelItemCenter(2, "Sample ID", "A-1", false, an)
            container.createPanelItemDividerBottom(an)
            container.createPanelItemBottom(an)
            settle(container)
            const rows = container.createdItemList
            compare(rows.map(row => dividerLines(row)), [0, 0, 1, 0, 0, 1, 0, 1, 0])
            verify(rows[3].height < rows[7].height, "the joined divider keeps only the room below its line")
            container.destroy()
        }

        function test_aNullContainerGetsNothing() {
            verify(ListFactory.call("createLabelValueNewItem", null, false))
            ListFactory.updateValue(null, 1, "x")
            compare(ListFactory.position(null), 0)
        }

        function test_scrollingReturnsHighlightedRowsAndARestoredPositionIsClamped() {
            const container = newContainer()
            for (let i = 0; i < 20; ++i)
                ListFactory.labelValue(container, i, "Row " + i, "", i === 2 ? QMLTypeDefinition.State_HI : QMLTypeDefinition.State_AE)
            settle(container)
            const last = 1 - container.height / container.flickable.contentHeight
            ListFactory.setPosition(container, 0.95)
            compare(ListFactory.position(container), last, "reduced to the last position")
            ListFactory.setPosition(container, 0.25)
            fuzzyCompare(ListFactory.position(container), 0.25, 0.0001)
            compare(container.createdItemList[2].currentState, QMLTypeDefinition.State_HI, "a restore is no scroll")
            container.flickable.flick(0, 3000)
            tryCompare(container.createdItemList[2], "currentState", QMLTypeDefinition.State_AE)
            container.destroy()

            // A position asked for before the rows exist is taken once they do.
            const later = newContainer()
            ListFactory.setPosition(later, 0.5)
            for (let i = 0; i < 20; ++i)
                ListFactory.labelValue(later, i, "Row " + i, "", QMLTypeDefinition.State_AE)
            settle(later)
            fuzzyCompare(ListFactory.position(later), 0.5, 0.0001)
            later.destroy()
        }
    }
}
