import QtQuick
import QtTest
import VukoGeneral 1.0

// The reference panel of the piece counting settings, made through the list-item
// factory: the way the reference was obtained by mode, the count and the weight as
// plain text, and a click anywhere on the panel reports its item.
Item {
    id: root

    width: 640
    height: 400

    TestCase {
        name: "PieceCountingReferenceComponent"
        when: windowShown

        property Component containerType: Qt.createComponent("qrc:/regularscreen/components/ContentScrollContainer.qml")
        property var container: null

        function init() {
            ListFactory.usePresenter(84)
            RegularScreenData.tabIndex = QMLTypeDefinition.QML_KeyEvent_E_Regular_Tab1
            RegularScreenData.set_isKmodeEnable(true)
            verify(containerType.status === Component.Ready, containerType.errorString())
            container = containerType.createObject(root, { "width": 640, "height": 400 })
            verify(container !== null)
        }

        function cleanup() {
            container.destroy()
            container = null
            ListFactory.takeRecords()
        }

        function panel(mode, pieces, weight) {
            ListFactory.pieceReference(container, 0, mode, pieces, weight)
            compare(container.createdItemList.length, 1)
            const row = container.createdItemList[0]
            container.flickable.contentItem.children[0].forceLayout()
            waitForRendering(row)
            return row
        }

        function text(row, name) {
            const found = findChild(row, name)
            verify(found !== null, name)
            return found
        }

        function test_theWayFollowsTheMode_data() {
            return [
                { tag: "default", mode: 0, way: "Reference (Default)" },
                { tag: "manual", mode: 1, way: "Reference (Manual)" },
                { tag: "measured", mode: 2, way: "Reference (Measured)" },
                { tag: "any other", mode: 7, way: "Reference (Measured)" },
            ]
        }

        function test_theWayFollowsTheMode(data) {
            const row = panel(data.mode, 10, "2.50000 g")
            compare(text(row, "referenceWay").text, data.way)
            compare(text(row, "referencePieces").text, "10")
            compare(text(row, "referenceWeight").text, "2.50000 g")
            compare(text(row, "referenceWeight").textFormat, Text.PlainText)
            verify(text(row, "referenceWay").visible)
        }

        function test_aClickAnywhereOnThePanelReportsItemZero() {
            const row = panel(1, 12, "<b>1 g</b>")
            compare(text(row, "referenceWeight").text, "<b>1 g</b>")
            for (const y of [8, row.height / 2, row.height - 8]) {
                mouseClick(row, row.width / 2, y)
                compare(ListFactory.takeRecords(), ["item " + QMLTypeDefinition.QML_KeyEvent_E_Regular_Tab1 + " 0"], "y " + y)
            }
        }
    }
}
