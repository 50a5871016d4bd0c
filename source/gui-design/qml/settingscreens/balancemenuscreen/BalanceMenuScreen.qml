import QtQuick
import VukoGeneral 1.0

// The balance menu (page 171): levelling aid, history, information, user management,
// settings and maintenance, the optional ones as "User_DataHandler" says, and the
// logout and block buttons.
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
        if (!(page.hidden & 1))
            shown.push({key: QMLTypeDefinition.QML_KeyEvent_E_UserManager, text: qsTr("User management"),
                        icon: "usermanagement_menu"})
        shown.push({key: QMLTypeDefinition.QML_KeyEvent_E_MainSetting, text: qsTr("Settings"), icon: "settings_menu"})
        if (!(page.hidden & 4))
            shown.push({key: QMLTypeDefinition.QML_KeyEvent_E_Maintenance, text: qsTr("Maintenance"),
                        icon: "maintenance_menu"})
        return shown
    }
    barState: User_DataHandler.balanceMenuWorkactionButtonState
    logoutText: qsTr("Logout")
    blockText: qsTr("Block balance")
}
