import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The group page over a stub presenter: the administrators' group shows its name and
// rights as not operable and its users greyed, its run applications row stays open;
// another group's rows are all operable. Names are plain text.
TestCase {
    id: testCase

    property var page: null

    name: "GroupTopLevelScreen"
    when: windowShown

    Window {
        id: stage

        width: 800
        height: 480
        visible: true
    }

    QtObject {
        id: stub
    }

    function part(name) {
        const found = findChild(page, name)
        verify(found !== null, name)
        return found
    }

    function open(group) {
        User_DataHandler.set_editGroupIndex(group)
        User_DataHandler.set_groupName("<b>Lab</b>")
        User_DataHandler.set_assignedUserNameList("anna, bert")
        User_DataHandler.set_runApplicationNum(" (3/9)")
        User_DataHandler.set_runAdjustments(true)
        User_DataHandler.set_runTests(false)
        const component = Qt.createComponent("qrc:/settingscreens/usermanagerment/GroupTopLevelScreen.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { width: 800, height: 480, context: stub })
        verify(page !== null)
        waitForRendering(page)
    }

    function cleanup() {
        if (page !== null)
            page.destroy()
        page = null
        User_DataHandler.set_editGroupIndex(0)
    }

    function test_groupZeroLeavesOnlyRunApplicationsOperable() {
        open(0)
        compare(part("row0").currentState, QMLTypeDefinition.State_AN)
        for (let item = 2; item <= 9; ++item)
            compare(part("row" + item).currentState, QMLTypeDefinition.State_AN, "row " + item)
        compare(part("row1").currentState, QMLTypeDefinition.State_AE)
        verify(part("row1").takesClicks(part("row1").lookState))
        verify(!part("row2").takesClicks(part("row2").lookState))
        verify(Qt.colorEqual(part("assignedUsers").color, "#A3ACBD"))
    }

    function test_anotherGroupIsOperableThroughout() {
        open(2)
        for (let item = 0; item <= 9; ++item)
            compare(part("row" + item).currentState, QMLTypeDefinition.State_AE, "row " + item)
        verify(Qt.colorEqual(part("assignedUsers").color, "#001366"))
    }

    function test_valuesFollowTheRightsAndNamesArePlainText() {
        open(2)
        compare(part("row1").valueShown, "Active (3/9)")
        compare(part("row2").valueShown, "Active (All)")
        compare(part("row3").valueShown, "Inactive")
        compare(part("row2").controlOn, true)
        compare(part("row0").valueShown, "<b>Lab</b>")
        compare(part("assignedUsers").textFormat, Text.PlainText)
    }
}
