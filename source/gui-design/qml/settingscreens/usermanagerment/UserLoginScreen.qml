import QtQuick
import VukoGeneral 1.0

// The login page (219): the information bar with the levelling and notification
// buttons, a row of user tiles, the user name and password rows, the wait after failed
// attempts and the Login and More buttons. Both buttons are off while a login runs, Login
// also while the wait runs; the presenter checks everything.
Rectangle {
    id: page

    // The presenter; null for a preloaded page and once its presenter is gone.
    property var context: null
    // The narrower tile row centres fewer tiles.
    property bool narrowRow: false
    readonly property bool busy: User_DataHandler.userLoginButtonClicked
    readonly property int wait: User_DataHandler.loginWaitSeconds

    // A name with a space (blanks at its ends ignored) shows on two lines, split at the
    // first space.
    function tileLines(name) {
        const trimmed = name.trim()
        const space = trimmed.indexOf(" ")
        return space < 0 ? [trimmed] : [trimmed.substring(0, space), trimmed.substring(space + 1)]
    }

    function updateLoginButton() {
        if (page.context)
            page.context.updateUserLoginButtonState()
    }

    function press(key) {
        ScreenManager.onGlobalKeyPress(key)
    }

    color: "white"

    Connections {
        target: User_DataHandler

        function onUserNameChanged() {
            page.updateLoginButton()
        }
        function onPassWordChanged() {
            page.updateLoginButton()
        }
    }

    Rectangle {
        id: infoBar

        objectName: "infoBar"
        width: parent.width
        height: 56
        color: "#14273d"

        Rectangle {
            objectName: "levelingButton"
            x: 8
            width: 44
            height: 40
            anchors.verticalCenter: parent.verticalCenter
            radius: 20
            color: levelingArea.pressed ? "#37474f" : "transparent"
            border.color: WorkScreenData.levelingState ? "#43a047" : "#e53935"
            border.width: 2

            Rectangle {
                anchors.centerIn: parent
                width: 10
                height: 10
                radius: 5
                color: WorkScreenData.levelingState ? "#43a047" : "#e53935"
            }
            MouseArea {
                id: levelingArea

                anchors.fill: parent
                onClicked: page.press(QMLTypeDefinition.QML_KeyEvent_E_Leveling_ShortCut)
            }
        }

        Text {
            objectName: "title"
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: 26
            text: qsTr("Login")
        }

        Rectangle {
            objectName: "notificationButton"
            anchors.right: parent.right
            anchors.rightMargin: 8
            width: 44
            height: 40
            anchors.verticalCenter: parent.verticalCenter
            radius: 20
            visible: WorkScreenData.statusInfoBarType !== QMLTypeDefinition.StatusInfoBar_Normal
            color: WorkScreenData.statusInfoBarType === QMLTypeDefinition.StatusInfoBar_Error ? "#e53935"
                   : (WorkScreenData.statusInfoBarType === QMLTypeDefinition.StatusInfoBar_Warn ? "#ffb300" : "#42a5f5")

            Text {
                anchors.centerIn: parent
                color: "white"
                font.pixelSize: 16
                font.bold: true
                text: WorkScreenData.statusInfoBarType === QMLTypeDefinition.StatusInfoBar_Error ? "!" : "i"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: page.press(QMLTypeDefinition.QML_KeyEvent_E_StatusInfoBar_Notification)
            }
        }
    }

    Flickable {
        id: tileRow

        objectName: "tileRow"
        y: infoBar.height + 12
        width: parent.width
        height: 128
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        contentWidth: Math.max(width, tiles.width + 32)
        readonly property bool centred: User_DataHandler.userList.length < (page.narrowRow ? 4 : 6)

        Row {
            id: tiles

            x: tileRow.centred ? (tileRow.width - width) / 2 : 16
            spacing: 12

            Repeater {
                model: User_DataHandler.userList

                Rectangle {
                    id: tile

                    required property string modelData
                    required property int index
                    readonly property var lines: page.tileLines(tile.modelData)
                    readonly property bool selected: tile.index === User_DataHandler.selectedUserIndex || tileArea.pressed

                    objectName: "tile" + tile.index
                    width: 140
                    height: 124
                    radius: 8
                    color: tile.selected ? "#0B6FD8" : "#eef1f6"

                    // The header icon is drawn for a dark ground.
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 8
                        width: 50
                        height: 50
                        radius: 25
                        color: "#001366"

                        Image {
                            anchors.centerIn: parent
                            width: 40
                            height: 40
                            source: "qrc:///icons/user_header_dark"
                        }
                    }
                    Column {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 62

                        Repeater {
                            model: tile.lines

                            Text {
                                required property string modelData

                                objectName: "tileLine"
                                width: tile.width - 12
                                horizontalAlignment: Text.AlignHCenter
                                elide: Text.ElideRight
                                // Longer languages shrink a little before they are cut.
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: Math.round(font.pixelSize * 0.75)
                                textFormat: Text.PlainText
                                color: tile.selected ? "white" : "#001366"
                                font.pixelSize: 19
                                text: modelData
                            }
                        }
                    }
                    MouseArea {
                        id: tileArea

                        anchors.fill: parent
                        preventStealing: false
                        onClicked: {
                            if (!RegularScreenData.isKmodeEnable)
                                return
                            if (tile.modelData !== User_DataHandler.userName)
                                User_DataHandler.clearTypedPassword()
                            User_DataHandler.set_userName(tile.modelData)
                            User_DataHandler.set_selectedUserIndex(tile.index)
                        }
                    }
                }
            }
        }
    }

    Column {
        id: entries

        objectName: "entries"
        x: 24
        y: tileRow.y + tileRow.height + 16
        width: parent.width - 48
        spacing: 8

        Repeater {
            model: [{name: "userNameRow", label: qsTr("User name"), key: QMLTypeDefinition.QML_KeyEvent_E_UserLoginUserName},
                    {name: "passwordRow", label: qsTr("Password"), key: QMLTypeDefinition.QML_KeyEvent_E_UserLoginPassword}]

            Rectangle {
                id: row

                required property var modelData
                readonly property string value: row.modelData.key === QMLTypeDefinition.QML_KeyEvent_E_UserLoginUserName
                                                ? User_DataHandler.userName : User_DataHandler.passWord

                objectName: row.modelData.name
                width: parent.width
                height: 64
                color: rowArea.pressed ? "#d5dbe8" : "#f5f7fa"

                Text {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    color: "#001366"
                    font.pixelSize: 22
                    text: row.modelData.label
                }
                Text {
                    objectName: "value"
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width / 2
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideRight
                    // Longer languages shrink a little before they are cut.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.round(font.pixelSize * 0.75)
                    textFormat: Text.PlainText
                    color: row.value === "" ? "#8a94a6" : "#001366"
                    font.pixelSize: 22
                    font.italic: row.value === ""
                    text: row.value === "" ? qsTr("Enter") : row.value
                }
                MouseArea {
                    id: rowArea

                    anchors.fill: parent
                    onClicked: page.press(row.modelData.key)
                }
            }
        }
    }

    Text {
        objectName: "loginWait"
        x: 24
        y: entries.y + entries.height + 12
        width: parent.width - 48
        visible: page.wait > 0
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.round(font.pixelSize * 0.75)
        color: "#c62828"
        font.pixelSize: 20
        text: qsTr("Next login possible in %1 s").arg(page.wait)
    }

    Row {
        objectName: "actionBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        spacing: 24

        Repeater {
            // A fixed model: the buttons' states must not rebuild them.
            model: [{name: "moreButton", text: qsTr("More"), key: QMLTypeDefinition.QML_KeyEvent_E_UserLoginMore},
                    {name: "loginButton", text: qsTr("Login"), key: QMLTypeDefinition.QML_KeyEvent_E_UserLoginLogin}]

            Rectangle {
                id: button

                required property var modelData

                objectName: button.modelData.name
                readonly property bool usable: !page.busy
                    && (button.modelData.key !== QMLTypeDefinition.QML_KeyEvent_E_UserLoginLogin
                        || (User_DataHandler.userLoginButtonState && page.wait === 0))
                width: 240
                height: 56
                radius: 28
                opacity: button.usable ? 1 : 0.4
                color: buttonArea.pressed && button.usable ? "#0a2a8a" : "#001366"

                Text {
                    anchors.centerIn: parent
                    color: "white"
                    font.pixelSize: 22
                    text: button.modelData.text
                }
                MouseArea {
                    id: buttonArea

                    anchors.fill: parent
                    enabled: button.usable
                    onClicked: page.press(button.modelData.key)
                }
            }
        }
    }

    // A preloaded item is not a page being shown: only shown pages report.
    // The entry pages replace this page while they show: what they changed is read on return.
    Component.onCompleted: {
        page.updateLoginButton()
        if (page.parent === null || page.parent.objectName !== "preloadScreen")
            ScreenManager.onQmlCompleted()
    }
}
