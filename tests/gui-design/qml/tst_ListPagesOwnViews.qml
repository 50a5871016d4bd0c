import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The list pages that lay a view of their own over the list (the user-management menu
// and a group's settings): the scroll bar stays beside that view and its handle follows
// it, filling the track while everything is in view, at the track's end once the view
// is scrolled to its end.
TestCase {
    id: testCase

    property var page: null

    name: "ListPagesOwnViews"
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

    function part(root, name) {
        const found = findChild(root, name)
        verify(found !== null, name)
        return found
    }

    function open(file) {
        const component = Qt.createComponent("qrc:/settingscreens/usermanagerment/" + file)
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

    function test_theHandleFollowsThePagesView_data() {
        return [
            { tag: "user management, one row", file: "UserManagermentTopLevelScreen.qml", scrolls: false },
            { tag: "a group's settings", file: "GroupTopLevelScreen.qml", scrolls: true }
        ]
    }

    function test_theHandleFollowsThePagesView(data) {
        RegularScreenData.set_tableIndex(QMLTypeDefinition.QML_KeyEvent_E_Regular_Tab1)
        User_DataHandler.set_editGroupIndex(2)
        open(data.file)
        const container = part(page, "listContainer")
        const view = container.view
        verify(view !== container.flickable, "the page's view, not the list's own")
        const bar = part(container, "scrollBar")
        const handle = part(bar, "scrollHandle")
        verify(view.mapToItem(container, view.width, 0).x <= bar.x, "the view leaves the bar free")
        compare(handle.y, 0)
        if (!data.scrolls) {
            compare(handle.height, bar.height, "everything is in view")
            return
        }
        verify(view.contentHeight > view.height)
        verify(handle.height < bar.height)
        view.contentY = view.contentHeight - view.height
        fuzzyCompare(handle.y + handle.height, bar.height, 0.5, "at its end")
    }
}
