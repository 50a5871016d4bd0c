import QtQuick
import "../../regularscreen"

// The result overview of a series (pages 99 to 102): the sample list and the statistics
// in the list, the identifications of the next sample in a view of their own over it
// while that tab is shown.
RegularScreenSimple {
    id: page

    singleTabHidden: true

    Binding {
        target: page.listArea
        property: "visible"
        value: !ContextSettingData.idsResultTab
    }

    ResultsIDsScreen {
        objectName: "idsView"
        x: page.listArea.x
        y: page.listArea.y
        width: page.listArea.width
        height: page.listArea.height
        visible: ContextSettingData.idsResultTab
    }
}
