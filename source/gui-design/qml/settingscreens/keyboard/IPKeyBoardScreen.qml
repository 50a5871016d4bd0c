import QtQuick
import VukoGeneral 1.0
import "components"
import "../../regularscreen/components"

// The IP-address keyboard: the four segments with the edited one marked, the keys that
// move to the segment left and right, the digits, and the action column.
Rectangle {
    id: page

    // The presenter; keyboard pages are preloaded and work through KeyBoardData.
    property var context: null
    property int blinks: 0
    readonly property var segments: [KeyBoardData.ipKeyBoardInputfirstSectionIp, KeyBoardData.ipKeyBoardInputsecondSectionIp,
        KeyBoardData.ipKeyBoardInputthirdSectionIp, KeyBoardData.ipKeyBoardInputfouthSectionIp]

    color: "white"

    Connections {
        target: KeyBoardData

        function onNumberInputBlinking(blink) {
            if (blink && page.visible) {
                page.blinks += 1
                blinkAnimation.restart()
            }
        }
    }

    TitleBar {
        id: titleBar

        objectName: "titleBar"
        width: parent.width
        topIcon: KeyBoardData.IPKeyboardTitleBarTopIcon
        topBottomIcon: KeyBoardData.IPKeyboardTitleBarTopBottomIcon
        topType: KeyBoardData.IPKeyboardActionBarTopType
        onTopKey: key => ScreenManager.onGlobalKeyPress(key)
    }

    Item {
        id: content

        y: titleBar.height
        width: actionBar.x
        height: parent.height - y

        Text {
            id: contentTitle

            objectName: "contentTitle"
            x: 16
            width: parent.width - 32
            height: KeyBoardData.IPKeyboardContentTitleMainText === "" ? 8 : 44
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            // Longer languages shrink a little before they are cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(font.pixelSize * 0.75)
            color: "#001366"
            font.pixelSize: 20
            textFormat: Text.PlainText
            text: KeyBoardData.IPKeyboardContentTitleMainText
            visible: !switchTitle.visible
        }

        // The title with its on/off switch, for an address that can be switched off.
        ContentTitle {
            id: switchTitle

            objectName: "switchTitle"
            width: parent.width
            height: contentTitle.height
            visible: KeyBoardData.IPKeyboardContentTitleType === QMLTypeDefinition.QML_ContentTitleType_E_WithOneControl
            type: QMLTypeDefinition.QML_ContentTitleType_E_WithOneControl
            mainText: KeyBoardData.IPKeyboardContentTitleMainText
            control1: RegularScreenData.contentTitleControl1Type
            isOn: RegularScreenData.contentOnOff
            onSwitched: isOn => RegularScreenData.contentTitleOnOffSwitch(isOn)
        }

        Rectangle {
            id: address

            objectName: "address"
            x: 12
            y: contentTitle.height
            width: parent.width - 24
            height: 72
            border.width: 2
            border.color: "#B8C2D6"

            SequentialAnimation {
                id: blinkAnimation

                loops: 2
                ColorAnimation {
                    target: address
                    property: "border.color"
                    to: "#E6223A"
                    duration: 120
                }
                ColorAnimation {
                    target: address
                    property: "border.color"
                    to: "#B8C2D6"
                    duration: 120
                }
            }

            KeyButton {
                objectName: "tabLeftKey"
                x: 4
                y: 4
                width: 64
                height: parent.height - 8
                label: "\u25C0"
                active: KeyBoardData.tabLeftState
                // Greyed and deaf with the rest of a keyboard switched off.
                enabled: KeyBoardData.numberKeyBoardIsNumberActive
                onTapped: KeyBoardData.onKeyBoardNumberKeyPressed(QMLTypeDefinition.QML_KeyBoardNumKey_E_TabLeft)
            }

            // Each dot as far from the field after it as from the one before, the marked
            // field's frame included.
            Row {
                objectName: "segments"
                anchors.centerIn: parent
                spacing: 6
                opacity: KeyBoardData.numberKeyBoardIsNumberActive ? 1 : 0.4

                Repeater {
                    model: 4

                    Row {
                        id: segment

                        required property int index

                        spacing: 6

                        Rectangle {
                            objectName: "segment" + segment.index
                            width: 76
                            height: 52
                            radius: 4
                            color: segment.index === KeyBoardData.sectionOFip ? "#DCE6FA" : "transparent"
                            border.color: segment.index === KeyBoardData.sectionOFip ? "#0B6FD8" : "transparent"

                            Text {
                                anchors.centerIn: parent
                                color: "#001366"
                                font.pixelSize: 28
                                textFormat: Text.PlainText
                                text: page.segments[segment.index]
                            }
                        }

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: segment.index < 3
                            color: "#001366"
                            font.pixelSize: 28
                            text: "."
                        }
                    }
                }
            }

            KeyButton {
                objectName: "tabRightKey"
                x: parent.width - width - 4
                y: 4
                width: 64
                height: parent.height - 8
                label: "\u25B6"
                active: KeyBoardData.tabRightState
                enabled: KeyBoardData.numberKeyBoardIsNumberActive
                onTapped: KeyBoardData.onKeyBoardNumberKeyPressed(QMLTypeDefinition.QML_KeyBoardNumKey_E_TabRight)
            }
        }

        Text {
            objectName: "inputSubText"
            x: 16
            y: address.y + address.height + 2
            height: 20
            visible: KeyBoardData.numberKeyBoardInputSubValue !== ""
            color: "#5A6478"
            font.pixelSize: 16
            textFormat: Text.PlainText
            text: KeyBoardData.numberKeyBoardInputSubValue
        }

        NumberKeys {
            id: pad

            objectName: "numberPad"
            x: 12
            y: address.y + address.height + 24
            width: parent.width - 24
            height: parent.height - y - 12
            // Its keys grey themselves when the keyboard is switched off.
            enabled: KeyBoardData.numberKeyBoardIsNumberActive
        }

        // The delete key of the edited segment.
        KeyButton {
            objectName: "deleteKey"
            enabled: KeyBoardData.numberKeyBoardIsNumberActive
            x: pad.x + 2 * (pad.keyWidth + pad.spacing)
            y: pad.y + 3 * (pad.keyHeight + pad.spacing)
            width: pad.keyWidth
            height: pad.keyHeight
            label: "\u2190"
            baseColor: "#E4E8F0"
            onTapped: KeyBoardData.onInputBarKeyPressed(QMLTypeDefinition.QML_InputBarKey_E_Del)
            onHeld: KeyBoardData.onInputBarKeyPressed(QMLTypeDefinition.QML_InputBarKey_E_FastDel)
        }
    }

    ActionBar {
        id: actionBar

        objectName: "actionBar"
        x: parent.width - width
        y: titleBar.height
        height: parent.height - y
        centerType: KeyBoardData.IPKeyboardActionBarCenterType
        oneIcon: RegularScreenData.ActionBarOneCenterIconSource
        oneState: RegularScreenData.ActionBarOneCenterIconState
        bottomType: KeyBoardData.IPKeyboardActionBarBottomType
        bottomColor: KeyBoardData.IPKeyboardActionBarBottomColor
        saveActive: KeyBoardData.IPKeyboardSaveButtonActive
        onKey: key => ScreenManager.onGlobalKeyPress(key)
    }

    // A preloaded item is not a page being shown: only shown pages report.
    Component.onCompleted: {
        if (page.parent === null || page.parent.objectName !== "preloadScreen")
            ScreenManager.onQmlCompleted()
    }
}
