import QtQuick
import VukoGeneral 1.0

// The balance menu in service mode (page 22): levelling aid, history, information and
// maintenance, history and maintenance as "User_DataHandler" says; no bottom bar.
BalanceMenu {
    id: page

    // The presenter; null for a preloaded page and once its presenter is gone.
    property var context: null

    entries: {
        const shown = [{key: QMLTypeDefinition.QML_KeyEvent_E_Leveling_ShortCut, text: qsTr("Leveling aid"),
                        icon: "leveling_menu"}]
        if (!(page.hidden & 2))
            shown.push({key: QMLTypeDefinition.QML_KeyEvent_E_History, text: qsTr("History"), icon: "history_menu"})
        shown.push({key: QMLTypeDefinition.QML_KeyEvent_E_Info, text: qsTr("Information"), icon: "info_menu"})
        if (!(page.hidden & 4))
            shown.push({key: QMLTypeDefinition.QML_KeyEvent_E_Maintenance, text: qsTr("Maintenance"),
                        icon: "maintenance_menu"})
        return shown
    }
    barState: 2
}
