import QtQuick

// Keeps one hidden item per keyboard page alive, so those pages show without loading.
// A hidden item stays out of the window's scene (it keeps this item as its owner): Qt
// Quick draws nothing of it, but would keep the drawing nodes of all its keys.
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
        item.parent = null
        const items = cachedItems
        items[source] = item
        cachedItems = items
    }

    function hide(item) {
        item.visible = false
        item.enabled = false
        item.parent = null
    }

    function showCachedItem(source) {
        const item = cachedItems[source]
        if (shownItem !== null && shownItem !== item)
            hide(shownItem)
        shownItem = item
        item.parent = preloadScreen
        item.visible = true
        item.enabled = true
    }

    function clear() {
        if (shownItem !== null)
            hide(shownItem)
        shownItem = null
    }

    Component.onCompleted: ScreenManager.createPreloadScreens(preloadScreen)
}
