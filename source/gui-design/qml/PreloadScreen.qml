import QtQuick

// Keeps one hidden item per keyboard page alive, so those pages show without loading.
Item {
    id: preloadScreen

    property var cachedItems: ({})
    property Item shownItem: null

    function isSourceInCaching(source) {
        return cachedItems[source] !== undefined
    }

    function createPreloadScreenItem(source) {
        if (isSourceInCaching(source))
            return
        const component = Qt.createComponent(source)
        if (component.status !== Component.Ready)
            return
        // Sized like the loaded pages, which the loader sizes to itself.
        const item = component.createObject(preloadScreen, {
            "visible": false,
            "enabled": false,
            "width": preloadScreen.width,
            "height": preloadScreen.height
        })
        if (item === null)
            return
        const items = cachedItems
        items[source] = item
        cachedItems = items
    }

    function showCachedItem(source) {
        if (shownItem !== null) {
            shownItem.visible = false
            shownItem.enabled = false
        }
        shownItem = cachedItems[source]
        shownItem.visible = true
        shownItem.enabled = true
    }

    function clear() {
        if (shownItem !== null) {
            shownItem.visible = false
            shownItem.enabled = false
        }
        shownItem = null
    }

    Component.onCompleted: ScreenManager.createPreloadScreens(preloadScreen)
}
