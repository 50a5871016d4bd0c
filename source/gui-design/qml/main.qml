import QtQuick
import QtQuick.Window
import VukoGeneral 1.0
import globalDefinition 1.0
import "specialscreens/activityareascreens"

// The root of every screen: the page (a preloaded keyboard item or a loaded page)
// below the blank top bar, and the overlays above it.
Window {
    id: root

    readonly property int pageY: RegularScreenData.blankBarHeight
    property bool messageShown: false

    width: GlobalDefine.screenWidth
    height: GlobalDefine.screenHeight + GlobalDefine.terminalBarHeight + RegularScreenData.blankBarHeight
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    color: GlobalDefine.backgroundColor
    flags: Qt.Window | Qt.FramelessWindowHint
    visible: true
    title: "belsora"

    PreloadScreen {
        id: preloadScreen

        objectName: "preloadScreen"
        y: root.pageY
        width: GlobalDefine.screenWidth
        height: GlobalDefine.screenHeight
        visible: false
    }

    Loader {
        id: pageLoader

        objectName: "pageLoader"
        y: root.pageY
        width: GlobalDefine.screenWidth
        height: GlobalDefine.screenHeight
    }

    // The overlays hidden for most of a run (the automatic adjustment, the message levels,
    // the service information, the sleep screen) are made only while shown: the start
    // makes none of them and a balance at rest keeps none. Named by file, their types
    // load when first shown, not with the root.
    // The automatic adjustment's overlay: above the page, below the messages that it may
    // raise (the confirmation of its Cancel among them).
    Loader {
        id: autoTriggerOverlay

        objectName: "autoTriggerOverlay"
        y: root.pageY
        width: GlobalDefine.screenWidth
        height: GlobalDefine.screenHeight
        visible: false
        active: visible
        source: "workscreens/adjustments/InternalAdjustmentTestWorkScreen_AutoTrigger.qml"
    }

    // The overlays; the screens that fill them come with the message, work and
    // service screens. The fly-in: the activity selection area and its handle.
    FlyIn {
        id: flyIn

        objectName: "flyIn"
        y: root.pageY
        width: GlobalDefine.screenWidth
        height: GlobalDefine.screenHeight
    }

    // The message levels stack from below: bottom, middle, the service information,
    // top.
    Loader {
        id: bottomMessageScreen

        objectName: "bottomMessageScreen"
        y: root.pageY
        width: GlobalDefine.screenWidth
        height: GlobalDefine.screenHeight
        visible: false
        active: visible
        source: "messagescreens/BottomMessageScreen.qml"
    }

    Loader {
        id: messageScreen

        objectName: "messageScreen"
        y: root.pageY
        width: GlobalDefine.screenWidth
        height: GlobalDefine.screenHeight
        visible: false
        active: visible
        source: "messagescreens/MessageScreen.qml"
    }

    Loader {
        id: serviceInfoScreen

        objectName: "serviceInfoScreen"
        y: root.pageY
        width: GlobalDefine.screenWidth
        height: GlobalDefine.screenHeight
        visible: false
        active: visible
        source: "balanceinfoscreens/ServiceInformationScreen.qml"
    }

    Loader {
        id: topMessageScreen

        objectName: "topMessageScreen"
        y: root.pageY
        width: GlobalDefine.screenWidth
        height: GlobalDefine.screenHeight
        visible: false
        active: visible
        source: "messagescreens/TopMessageScreen.qml"
    }

    Loader {
        id: levelingAidLoader

        objectName: "levelingAidLoader"
        y: root.pageY
        width: GlobalDefine.screenWidth
        height: GlobalDefine.screenHeight
        visible: false
        source: RegularScreenData.levelingAdiQmlFile
    }

    Loader {
        id: sleepScreen

        objectName: "sleepScreen"
        y: root.pageY
        width: GlobalDefine.screenWidth
        height: GlobalDefine.screenHeight
        visible: false
        active: visible
        source: "messagescreens/SleepModeScreen.qml"
    }

    VukoTerminalBar {
        id: terminalBar

        objectName: "terminalBar"
        y: root.pageY + GlobalDefine.screenHeight
        width: GlobalDefine.screenWidth
        height: GlobalDefine.terminalBarHeight
        visible: GlobalDefine.showTerminalBar
    }

    function showPage(source, contextPresenter) {
        if (preloadScreen.isSourceInCaching(source)) {
            pageLoader.visible = false
            pageLoader.source = ""
            preloadScreen.visible = !root.messageShown
            preloadScreen.showCachedItem(source)
        } else {
            preloadScreen.visible = false
            preloadScreen.clear()
            pageLoader.visible = !root.messageShown
            pageLoader.setSource(source, { "context": contextPresenter })
        }
    }

    function setMessageScreenVisible(isVisible, level) {
        if (level === 0)
            topMessageScreen.visible = isVisible
        else if (level === 1)
            messageScreen.visible = isVisible
        else if (level === 2)
            bottomMessageScreen.visible = isVisible
        const anyShown = topMessageScreen.visible || messageScreen.visible || bottomMessageScreen.visible
        if (anyShown) {
            root.messageShown = true
            preloadScreen.visible = false
            pageLoader.visible = false
            if (!flyIn.atRest)
                ScreenManager.hideActivitySelectionScreen()
        } else if (root.messageShown) {
            root.messageShown = false
            ScreenManager.onMessageScreenHide()
            if (preloadScreen.shownItem !== null)
                preloadScreen.visible = true
            else
                pageLoader.visible = true
        }
    }

    Connections {
        target: ScreenManager

        function onShowCurrentPage(source, contextPresenter) {
            root.showPage(source, contextPresenter)
        }
        function onMessageScreenVisibleChanged(isVisible, level) {
            root.setMessageScreenVisible(isVisible, level)
        }
        function onSleepModeScreenVisibleChanged(visible) {
            sleepScreen.visible = visible
        }
        function onLevelingAidScreenVisibleChanged(visible) {
            levelingAidLoader.visible = visible
        }
        function onAutoTriggerScreenVisibleChanged(visible) {
            autoTriggerOverlay.visible = visible
        }
        function onServiceContactScreenVisibleChanged(visible) {
            serviceInfoScreen.visible = visible
            RegularScreenData.tabIndex = QMLTypeDefinition.QML_KeyEvent_E_Regular_Tab2
        }
    }
}
