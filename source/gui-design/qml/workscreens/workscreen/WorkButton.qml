import QtQuick
import VukoGeneral 1.0

// One button of a work screen: a background, an icon with its modifier and a text,
// in one of the control states; it sends its key through the screen manager. An
// inactive (State_IN) or blocked (State_AN) button is drawn greyed and takes no touch.
Rectangle {
    id: button

    property int key: QMLTypeDefinition.QML_KeyEvent_E_None
    property int controlState: QMLTypeDefinition.State_AE
    property string iconSource: ""
    property string bottomIconSource: ""
    property string text: ""
    // Shown instead of an icon that is not there.
    property string fallbackText: ""
    readonly property bool iconShown: icon.status === Image.Ready
    property bool mouseAreaEnabled: true
    property bool blueText: false
    property color baseColor: "#e8edf2"
    property color textColor: button.blueText ? "#1565c0" : "#1c2733"
    readonly property bool clickable: button.mouseAreaEnabled && button.enabled
        && (button.controlState === QMLTypeDefinition.State_AE || button.controlState === QMLTypeDefinition.State_HI)

    signal pressedDown()
    signal releasedUp()

    radius: 6
    color: touch.pressed || button.controlState === QMLTypeDefinition.State_HI ? Qt.darker(button.baseColor, 1.25)
                                                                                : button.baseColor
    opacity: button.controlState === QMLTypeDefinition.State_AN || button.controlState === QMLTypeDefinition.State_IN
             ? 0.4 : 1.0

    Column {
        anchors.centerIn: parent
        width: parent.width - 8
        spacing: 2

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 36
            height: icon.status === Image.Ready ? 36 : 0

            Image {
                id: icon

                anchors.fill: parent
                source: button.iconSource
                fillMode: Image.PreserveAspectFit
                visible: icon.status === Image.Ready
            }
            Image {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: 14
                height: 14
                source: button.bottomIconSource
                visible: status === Image.Ready
            }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            // Longer languages shrink a little before they are cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(font.pixelSize * 0.75)
            color: button.textColor
            font.pixelSize: 18
            textFormat: Text.PlainText
            text: button.text !== "" ? button.text : (button.iconShown ? "" : button.fallbackText)
        }
    }

    MouseArea {
        id: touch

        anchors.fill: parent
        enabled: button.clickable
        onPressed: button.pressedDown()
        onReleased: button.releasedUp()
        onClicked: ScreenManager.onGlobalKeyPress(button.key)
    }
}
