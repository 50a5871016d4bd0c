import QtQuick
import QtTest
import VukoGeneral 1.0

TestCase {
    id: testCase

    property var root: null
    readonly property url page: Qt.resolvedUrl("TestPage.qml")
    readonly property url otherPage: Qt.resolvedUrl("OtherPage.qml")

    function part(name) {
        const found = findChild(root.contentItem, name)
        verify(found !== null, name)
        return found
    }

    function init() {
        const component = Qt.createComponent("qrc:/main.qml")
        verify(component.status === Component.Ready, component.errorString())
        root = component.createObject(null)
        verify(root !== null)
    }

    function cleanup() {
        root.destroy()
        root = null
    }

    function test_blackFramelessWindowOfTheLayoutSize() {
        compare(root.width, 800)
        compare(root.height, 480 + RegularScreenData.blankBarHeight)
        verify((root.flags & Qt.FramelessWindowHint) !== 0)
        compare(root.color, Qt.color("black"))
        compare(part("pageLoader").y, RegularScreenData.blankBarHeight)
        compare(part("preloadScreen").y, RegularScreenData.blankBarHeight)
        verify(!part("terminalBar").visible)
    }

    function test_pageLoadsWithItsPresenterAsContext() {
        ScreenManager.showCurrentPage(page, ScreenManager)
        const loader = part("pageLoader")
        compare(loader.source, page)
        verify(loader.visible)
        compare(loader.item.context, ScreenManager)
        verify(!part("preloadScreen").visible)
    }

    function test_cachedPageShowsItsPreloadedItem() {
        const preload = part("preloadScreen")
        const loader = part("pageLoader")
        preload.createPreloadScreenItem(page)
        preload.createPreloadScreenItem(page)
        verify(preload.isSourceInCaching(page))
        compare(Object.keys(preload.cachedItems).length, 1)
        const cached = preload.cachedItems[page]
        verify(!cached.visible && !cached.enabled)
        // Hidden, it is kept out of the scene.
        compare(cached.parent, null)
        compare(preload.children.length, 0)

        ScreenManager.showCurrentPage(otherPage, null)
        ScreenManager.showCurrentPage(page, ScreenManager)
        verify(preload.visible)
        verify(cached.visible && cached.enabled)
        compare(cached.parent, preload)
        verify(!loader.visible)
        compare(loader.source, "")
        compare(cached.context, null)  // keyboard pages get no presenter

        ScreenManager.showCurrentPage(otherPage, null)
        verify(!preload.visible)
        verify(!cached.visible && !cached.enabled)
        compare(cached.parent, null)
        verify(loader.visible)

        // The same item again, not a new one.
        ScreenManager.showCurrentPage(page, ScreenManager)
        verify(preload.cachedItems[page] === cached)
        verify(cached.visible && cached.enabled)
        compare(cached.parent, preload)
    }

    function test_aComponentThatIsNotReadyIsNotCached() {
        const preload = part("preloadScreen")
        preload.createPreloadScreenItem(Qt.resolvedUrl("NoSuchPage.qml"))
        verify(!preload.isSourceInCaching(Qt.resolvedUrl("NoSuchPage.qml")))
        compare(preload.children.length, 0)
    }

    function test_messageScreensHideThePageUntilNoneIsLeft() {
        ScreenManager.showCurrentPage(page, null)
        const loader = part("pageLoader")
        ScreenManager.messageScreenVisibleChanged(true, 1)
        verify(part("messageScreen").visible)
        verify(!loader.visible)
        ScreenManager.messageScreenVisibleChanged(true, 0)
        verify(part("topMessageScreen").visible)
        ScreenManager.messageScreenVisibleChanged(false, 1)
        verify(!loader.visible)  // the top-level one still shows
        ScreenManager.messageScreenVisibleChanged(false, 0)
        verify(loader.visible)
        ScreenManager.messageScreenVisibleChanged(true, 2)
        verify(part("bottomMessageScreen").visible)
        verify(!loader.visible)
        ScreenManager.messageScreenVisibleChanged(false, 2)
        verify(loader.visible)
    }

    function test_overlaysFollowTheirSignals() {
        const overlays = [["sleepScreen", ScreenManager.sleepModeScreenVisibleChanged],
                          ["levelingAidLoader", ScreenManager.levelingAidScreenVisibleChanged],
                          ["autoTriggerOverlay", ScreenManager.autoTriggerScreenVisibleChanged],
                          ["serviceInfoScreen", ScreenManager.serviceContactScreenVisibleChanged]]
        for (const [name, signal] of overlays) {
            signal(true)
            verify(part(name).visible, name)
            signal(false)
            verify(!part(name).visible, name)
        }
        compare(RegularScreenData.tabIndex, QMLTypeDefinition.QML_KeyEvent_E_Regular_Tab2)
    }

    // The overlays hidden for most of a run are made when shown and gone when hidden:
    // the start makes none of them and a balance at rest keeps none.
    function test_hiddenOverlaysHoldNothing_data() {
        return [{"tag": "bottom message", name: "bottomMessageScreen", show: v => ScreenManager.messageScreenVisibleChanged(v, 2)},
                {"tag": "middle message", name: "messageScreen", show: v => ScreenManager.messageScreenVisibleChanged(v, 1)},
                {"tag": "top message", name: "topMessageScreen", show: v => ScreenManager.messageScreenVisibleChanged(v, 0)},
                {"tag": "sleep", name: "sleepScreen", show: v => ScreenManager.sleepModeScreenVisibleChanged(v)},
                {"tag": "automatic adjustment", name: "autoTriggerOverlay", show: v => ScreenManager.autoTriggerScreenVisibleChanged(v)},
                {"tag": "service information", name: "serviceInfoScreen", show: v => ScreenManager.serviceContactScreenVisibleChanged(v)}]
    }

    function test_hiddenOverlaysHoldNothing(data) {
        const overlay = part(data.name)
        compare(overlay.item, null)
        data.show(true)
        verify(overlay.item !== null)
        verify(overlay.item.visible)
        compare(overlay.item.width, overlay.width)
        data.show(false)
        compare(overlay.item, null)
        data.show(true)
        verify(overlay.item !== null)
        data.show(false)
    }

    function test_aProgramPageLoadsThroughTheRootWithItsPresenter() {
        const presenter = Qt.createQmlObject("import QtQuick; QtObject { objectName: \"presenter\" }", testCase)
        ScreenManager.showCurrentPage("servicetestscreens/TouchTestScreen.qml", presenter)
        const loader = part("pageLoader")
        compare(loader.status, Loader.Ready)
        compare(loader.source, "qrc:/servicetestscreens/TouchTestScreen.qml")
        compare(loader.item.context, presenter)
        compare(loader.item.width, loader.width)
        // A presenter that is gone leaves the page with a null context, not an error.
        presenter.destroy()
        wait(0)
        compare(loader.item.context, null)
    }

    function test_catalogueValuesReachQml() {
        compare(QMLTypeDefinition.QML_KeyEvent_E_None, -1)
        compare(QMLTypeDefinition.QML_KeyEvent_E_Power, 9)
        compare(QMLTypeDefinition.QML_KeyEvent_E_LongPress_Power, 88)
        compare(QMLTypeDefinition.QML_KeyEvent_E_Stop_Capturing, 108)
        compare(QMLTypeDefinition.QML_PageIDType_E_RecallViewScreen, 113)
        compare(QMLTypeDefinition.QML_KeyBoardNumKey_E_Minus, 126)
        compare(QMLTypeDefinition.QML_KeyBoardAlphaKey_E_None, 97)
        compare(QMLTypeDefinition.State_IN, 3)
        compare(QMLTypeDefinition.QML_WeighingAidBar_Location_E_Pending, -1)
        compare(QMLTypeDefinition.StatusIconType_E_TotalValue, 49)
        compare(QMLTypeDefinition.QML_BackWeighing_AllSample_Collected, 6)
    }
}
