import QtQuick
import VukoGeneral 1.0
import "../../regularscreen/components"

// The balance menu as both of its pages draw it: the title bar with the menu icon and
// the close button, the title, one tile per entry shown and, below them, the logout and
// block buttons. Every tile and button sends its key through the screen manager.
Rectangle {
    id: menu

    // The entries of the page, in order: {key, text, icon}.
    property var entries: []
    property string logoutText: ""
    property string blockText: ""
    // 0 logout, 1 logout and block, 2 no bar.
    property int barState: 2
    // The optional entries hidden, by label-list type: bit 1 user management, bit 2
    // history, bit 4 maintenance.
    readonly property int hidden: [0, 1, 2, 4, 3, 5, 6, 7][User_DataHandler.balanceMenuLabelListType] ?? 7

    color: "white"

    TitleBar {
        id: titleBar

        objectName: "titleBar"
        width: parent.width
        active: RegularScreenData.titleBarActive
        topIcon: RegularScreenData.titleBarTopIcon
        topBottomIcon: RegularScreenData.titleBarTopBottomIcon
        topType: RegularScreenData.actionTopType
        onTopKey: key => ScreenManager.onGlobalKeyPress(key)
    }

    ContentTitle {
        id: contentTitle

        objectName: "contentTitle"
        y: titleBar.height
        width: parent.width
        type: RegularScreenData.contentTitleType
        mainText: RegularScreenData.contentTitleMainText
    }

    Grid {
        id: tiles

        objectName: "entries"
        x: 24
        y: contentTitle.y + contentTitle.height + 16
        columns: 3
        spacing: 12

        Repeater {
            model: menu.entries

            Rectangle {
                id: tile

                required property var modelData

                objectName: "entry" + tile.modelData.key
                width: (menu.width - 48 - 2 * tiles.spacing) / 3
                height: 100
                radius: 8
                color: tileArea.pressed ? "#d5dbe8" : "#eef1f6"

                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 12
                    width: 44
                    height: 44
                    source: "qrc:///icons/" + tile.modelData.icon
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 62
                    width: parent.width - 16
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    // Longer languages shrink a little before they are cut.
                    fontSizeMode: Text.HorizontalFit
                    // A tile is narrow: its one line may shrink further than a list's.
                    minimumPixelSize: 14
                    color: "#001366"
                    font.pixelSize: 22
                    text: tile.modelData.text
                }
                MouseArea {
                    id: tileArea

                    anchors.fill: parent
                    onClicked: ScreenManager.onGlobalKeyPress(tile.modelData.key)
                }
            }
        }
    }

    Row {
        objectName: "bottomBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        spacing: 24
        visible: menu.barState === 0 || menu.barState === 1

        Repeater {
            model: menu.barState === 1
                   ? [{key: QMLTypeDefinition.QML_KeyEvent_E_UserLoginLogout, text: menu.logoutText, icon: "logout_menu"},
                      {key: QMLTypeDefinition.QML_KeyEvent_E_UserLoginBlock, text: menu.blockText, icon: "block_menu"}]
                   : [{key: QMLTypeDefinition.QML_KeyEvent_E_UserLoginLogout, text: menu.logoutText, icon: "logout_menu"}]

            Rectangle {
                id: button

                required property var modelData

                objectName: "button" + button.modelData.key
                width: 300
                height: 56
                radius: 28
                color: buttonArea.pressed ? "#0a2a8a" : "#001366"

                Row {
                    anchors.centerIn: parent
                    spacing: 12

                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32
                        height: 32
                        source: "qrc:///icons/" + button.modelData.icon
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        color: "white"
                        font.pixelSize: 22
                        text: button.modelData.text
                    }
                }
                MouseArea {
                    id: buttonArea

                    anchors.fill: parent
                    onClicked: ScreenManager.onGlobalKeyPress(button.modelData.key)
                }
            }
        }
    }

    // A preloaded item is not a page being shown: only shown pages report.
    Component.onCompleted: {
        if (menu.parent === null || menu.parent.objectName !== "preloadScreen")
            ScreenManager.onQmlCompleted()
    }
}
