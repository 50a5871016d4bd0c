import QtQuick
import VukoGeneral 1.0

// The input field of a keyboard page: the text being typed (or the prompt "Enter" while
// a mandatory input is empty), a sub text below it, the view toggle where the page has
// one and the delete key (a long press clears the input). A refused key makes the
// field blink; an invalid value draws it red.
Rectangle {
    id: bar

    property string text: ""
    property string subText: ""
    property bool mandatory: false
    property bool showToggle: false
    property string toggleText: ""
    // The view button's icon (the password shown or hidden) in place of a text.
    property string toggleIcon: ""
    property bool valid: true
    readonly property color restColor: bar.valid ? "#B8C2D6" : "#E6223A"
    // Times the field blinked, for whoever watches.
    property int blinks: 0
    readonly property bool showsPrompt: bar.mandatory && bar.text === ""
    readonly property bool blinking: blinkAnimation.running

    function blink() {
        bar.blinks += 1
        blinkAnimation.restart()
    }

    function press(key) {
        DeviceUtility.beepOnKey()
        KeyBoardData.onInputBarKeyPressed(key)
    }

    height: 72
    color: "white"
    border.width: 2
    border.color: bar.restColor

    SequentialAnimation {
        id: blinkAnimation

        loops: 2
        ColorAnimation {
            target: bar
            property: "border.color"
            to: "#E6223A"
            duration: 120
        }
        ColorAnimation {
            target: bar
            property: "border.color"
            to: bar.restColor
            duration: 120
        }
    }

    Text {
        id: valueText

        objectName: "inputText"
        x: 16
        y: bar.subText === "" ? (bar.height - height) / 2 : 8
        width: deleteKey.x - x - 8
        elide: Text.ElideLeft
        // Longer languages shrink a little before they are cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.round(font.pixelSize * 0.75)
        color: bar.showsPrompt || !bar.enabled ? "#8A94A8" : "#001366"
        font.pixelSize: 28
        textFormat: Text.PlainText
        text: bar.showsPrompt ? qsTr("Enter") : bar.text
    }

    Text {
        objectName: "inputSubText"
        x: 16
        y: valueText.y + valueText.height
        width: valueText.width
        elide: Text.ElideRight
        // Longer languages shrink a little before they are cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.round(font.pixelSize * 0.75)
        visible: bar.subText !== ""
        color: "#5A6478"
        font.pixelSize: 16
        textFormat: Text.PlainText
        text: bar.subText
    }

    Rectangle {
        id: toggleKey

        objectName: "toggleKey"
        x: deleteKey.x - width
        width: 72
        height: bar.height
        visible: bar.showToggle
        // Greyed with the keys when the keyboard is switched off.
        opacity: bar.enabled ? 1 : 0.35
        color: toggleArea.pressed ? "#D8DEEA" : "transparent"

        Text {
            anchors.centerIn: parent
            visible: bar.toggleIcon === ""
            color: "#001366"
            font.pixelSize: 26
            text: bar.toggleText
        }

        Image {
            objectName: "toggleIcon"
            anchors.centerIn: parent
            width: 48
            height: 48
            visible: bar.toggleIcon !== ""
            source: bar.toggleIcon
        }

        MouseArea {
            id: toggleArea

            anchors.fill: parent
            onClicked: bar.press(QMLTypeDefinition.QML_InputBarKey_E_Toggle)
        }
    }

    Rectangle {
        id: deleteKey

        objectName: "deleteKey"
        x: bar.width - width
        width: 88
        height: bar.height
        opacity: bar.enabled ? 1 : 0.35
        color: deleteArea.pressed ? "#D8DEEA" : "#EEF1F7"

        Text {
            anchors.centerIn: parent
            color: "#001366"
            font.pixelSize: 30
            text: "\u2190"
        }

        MouseArea {
            id: deleteArea

            anchors.fill: parent
            onClicked: bar.press(QMLTypeDefinition.QML_InputBarKey_E_Del)
            onPressAndHold: bar.press(QMLTypeDefinition.QML_InputBarKey_E_FastDel)
        }
    }
}
