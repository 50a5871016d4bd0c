import QtQuick
import VukoGeneral 1.0

// The title bar of a work screen: the left button (contextual settings), the centre
// item of the type WorkScreenData names, and the right button.
Rectangle {
    id: bar

    // Set by the page from the user's rights.
    property bool leftButtonOpen: true
    property bool rightButtonOpen: true
    property bool centerOpen: true
    // The buttons' looks; a page whose buttons are fixed sets its own.
    property string leftIcon: WorkScreenData.workTitleLeftButtonIcon
    property string leftBottomIcon: WorkScreenData.workTitleLeftButtonBottomIcon
    property int leftState: WorkScreenData.workTitleLeftButtonState
    property string rightIcon: WorkScreenData.workTitleRightButtonIcon
    property string rightBottomIcon: WorkScreenData.workTitleRightButtonBottomIcon
    property int rightState: WorkScreenData.workTitleRightButtonState
    readonly property int centerType: WorkScreenData.workTitleCenterType
    readonly property QtObject centerItem: centerLoader.item
    // While a fill-up weight stands in the title its colour tells how usable it is:
    // below the smallest net weight, under- or overloaded, or not available.
    property bool fillUpShown: false
    readonly property color fillUpColor: {
        if (!bar.fillUpShown)
            return "white"
        switch (WorkScreenData.workTitleFillupValueStatus) {
        case 5:
            return "#ffb74d"
        case 1:
        case 2:
        case 3:
            return "#ef9a9a"
        default:
            return "white"
        }
    }

    Connections {
        target: WorkScreenData

        function onIsFillupWeightInTitleBarChanged(shown) {
            bar.fillUpShown = shown
        }
    }

    color: "#1f3a5f"

    // A type outside the table shows the one-label item.
    function componentOf(type) {
        switch (type) {
        case QMLTypeDefinition.Work_Title_Center_TitleOnly:
            return titleOnly
        case QMLTypeDefinition.Work_Title_Center_TitleOnly_CanClick:
            return titleOnlyClickable
        case QMLTypeDefinition.Work_Title_Center_Empty:
            return empty
        case QMLTypeDefinition.Work_Title_Center_InfoUnitOnly:
            return infoUnitOnly
        case QMLTypeDefinition.Work_Title_Center_LeftRefAndInfoUnit:
            return leftRefAndInfoUnit
        case QMLTypeDefinition.Work_Title_Center_LeftRefAndInfoUnit_CannotClick:
            return leftRefAndInfoUnitFixed
        case QMLTypeDefinition.Work_Title_Center_RefMain_2:
            return refMain2
        case QMLTypeDefinition.Work_Title_Center_RefMain_3:
            return refMain3
        case QMLTypeDefinition.Work_Title_Center_Text_Icon:
            return textIcon
        case QMLTypeDefinition.Work_Title_Center_Text_IconModifier:
            return textIconModifier
        case QMLTypeDefinition.Work_Title_Center_Text_Number_2:
        case QMLTypeDefinition.Work_Title_Center_Text_NumberValue:
            return textNumberValue
        case QMLTypeDefinition.Work_Title_Center_Text_Number:
            return textNumber
        case QMLTypeDefinition.Work_Title_Center_TextLeft_IconRight_2:
            return textLeftIconRight
        case QMLTypeDefinition.Work_Title_Center_LeftRightLableValue:
            return leftRightLabelValue
        case QMLTypeDefinition.Work_Title_Center_RefMain_2_CanClick:
            return refMain2Clickable
        case QMLTypeDefinition.Work_Title_Center_WeightOnly_ValueRight:
            return weightOnlyValueRight
        case QMLTypeDefinition.Work_Title_Center_Item_ID_Value:
            return itemIdValue
        case QMLTypeDefinition.Work_Title_Center_Item_With_Value:
            return itemWithValue
        default:
            return refMain1
        }
    }

    // Reloaded on every change of the type, also between types that share an item.
    onCenterTypeChanged: {
        centerLoader.sourceComponent = null
        centerLoader.sourceComponent = bar.componentOf(bar.centerType)
    }

    WorkButton {
        id: leftButton

        objectName: "titleLeftButton"
        x: 6
        width: 84
        height: parent.height - 12
        anchors.verticalCenter: parent.verticalCenter
        baseColor: "#2f5686"
        textColor: "white"
        key: QMLTypeDefinition.QML_KeyEvent_E_ContextualSetting
        iconSource: bar.leftIcon
        bottomIconSource: bar.leftBottomIcon
        fallbackText: "\u2261"
        controlState: bar.leftButtonOpen ? bar.leftState : QMLTypeDefinition.State_AN
    }

    Loader {
        id: centerLoader

        objectName: "titleCenter"
        anchors.left: leftButton.right
        anchors.right: rightButton.left
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        height: parent.height
        enabled: bar.centerOpen
        sourceComponent: bar.componentOf(bar.centerType)
    }

    WorkButton {
        id: rightButton

        objectName: "titleRightButton"
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        width: 84
        height: parent.height - 12
        baseColor: "#2f5686"
        textColor: "white"
        key: QMLTypeDefinition.QML_KeyEvent_E_WorkTitleRightButton
        iconSource: bar.rightIcon
        bottomIconSource: bar.rightBottomIcon
        fallbackText: "i"
        controlState: bar.rightButtonOpen ? bar.rightState : QMLTypeDefinition.State_AN
        onPressedDown: rightButton.controlState = QMLTypeDefinition.State_HI
        // Back to the data object's state whenever it leaves the highlight.
        onControlStateChanged: {
            if (rightButton.controlState !== QMLTypeDefinition.State_HI)
                rightButton.controlState = Qt.binding(() => bar.rightButtonOpen ? bar.rightState
                                                                                 : QMLTypeDefinition.State_AN)
        }
        onReleasedUp: rightButton.controlState = Qt.binding(() => bar.rightButtonOpen
                                                              ? bar.rightState
                                                              : QMLTypeDefinition.State_AN)
    }

    Component {
        id: titleOnly

        WorkTitleCell {
            objectName: "titleOnly"
            value: WorkScreenData.workTitleLeftValue
            large: true
        }
    }
    Component {
        id: titleOnlyClickable

        WorkTitleCell {
            objectName: "titleOnly"
            value: WorkScreenData.workTitleLeftValue
            large: true
            key: QMLTypeDefinition.QML_KeyEvent_E_WorkTileBarCenter
        }
    }
    Component {
        id: empty

        Item {
            objectName: "titleEmpty"
        }
    }
    Component {
        id: infoUnitOnly

        WorkTitleCell {
            objectName: "titleInfoUnitOnly"
            value: WorkScreenData.workTitleInfoUnitValue
            alignRight: true
            large: true
        }
    }
    Component {
        id: leftRefAndInfoUnit

        Row {
            objectName: "titleLeftRefAndInfoUnit"

            WorkTitleCell {
                objectName: "titleCenterLeft"
                width: parent.width / 2
                height: parent.height
                label: WorkScreenData.workTitleLeftLabel
                value: WorkScreenData.workTitleLeftValue
                valueNotDefined: WorkScreenData.workTitleLeftValueNotDefine
                key: WorkScreenData.workTitleCenterLeftKeyEvent
                controlState: WorkScreenData.workTitleCenterLeftCurrentState
            }
            WorkTitleCell {
                objectName: "titleCenterRight"
                width: parent.width / 2
                height: parent.height
                value: WorkScreenData.workTitleInfoUnitValue
                alignRight: true
                key: QMLTypeDefinition.QML_KeyEvent_E_SecondUnit_ShortCut
            }
        }
    }
    Component {
        id: leftRefAndInfoUnitFixed

        Row {
            objectName: "titleLeftRefAndInfoUnitFixed"

            WorkTitleCell {
                objectName: "titleCenterLeft"
                width: parent.width / 2
                height: parent.height
                label: WorkScreenData.workTitleLeftLabel
                value: WorkScreenData.workTitleLeftValue
                valueNotDefined: WorkScreenData.workTitleLeftValueNotDefine
                key: WorkScreenData.workTitleCenterLeftKeyEvent
                controlState: WorkScreenData.workTitleCenterLeftCurrentState
            }
            WorkTitleCell {
                objectName: "titleCenterRight"
                width: parent.width / 2
                height: parent.height
                value: WorkScreenData.workTitleInfoUnitValue
                alignRight: true
                controlState: WorkScreenData.workTitleCenterRightCurrentState
            }
        }
    }
    Component {
        id: refMain1

        WorkTitleCell {
            objectName: "titleRefMain1"
            label: WorkScreenData.workTitleLeftLabel
            value: WorkScreenData.workTitleLeftValue
            valueNotDefined: WorkScreenData.workTitleLeftValueNotDefine
            key: WorkScreenData.workTitleCenterLeftKeyEvent
            controlState: WorkScreenData.workTitleCenterLeftCurrentState
        }
    }
    Component {
        id: refMain2

        Row {
            objectName: "titleRefMain2"

            WorkTitleCell {
                width: parent.width / 2
                height: parent.height
                label: WorkScreenData.workTitleLeftLabel
                value: WorkScreenData.workTitleLeftValue
                controlState: WorkScreenData.workTitleCenterLeftCurrentState
            }
            WorkTitleCell {
                width: parent.width / 2
                height: parent.height
                label: WorkScreenData.workTitleRightLabel
                value: WorkScreenData.workTitleRightValue
                controlState: WorkScreenData.workTitleCenterRightCurrentState
            }
        }
    }
    Component {
        id: refMain3

        Row {
            objectName: "titleRefMain3"

            WorkTitleCell {
                width: parent.width / 3
                height: parent.height
                label: WorkScreenData.workTitleLeftLabel
                value: WorkScreenData.workTitleLeftValue
            }
            WorkTitleCell {
                width: parent.width / 3
                height: parent.height
                label: WorkScreenData.workTitleCenterLabel
                value: WorkScreenData.workTitleCenterValue
            }
            WorkTitleCell {
                width: parent.width / 3
                height: parent.height
                label: WorkScreenData.workTitleRightLabel
                value: WorkScreenData.workTitleRightValue
            }
        }
    }
    Component {
        id: textIcon

        Row {
            objectName: "titleTextIcon"

            WorkTitleCell {
                width: parent.width - 56
                height: parent.height
                value: WorkScreenData.workTitleLeftLabel
                key: WorkScreenData.workTitleCenterKeyEvent
            }
            Image {
                width: 48
                height: 48
                anchors.verticalCenter: parent.verticalCenter
                source: WorkScreenData.workTitleButtonIcon
                visible: status === Image.Ready
            }
        }
    }
    Component {
        id: textIconModifier

        Row {
            objectName: "titleTextIconModifier"

            WorkTitleCell {
                width: parent.width - 56
                height: parent.height
                value: WorkScreenData.workTitleLeftLabel
            }
            Item {
                width: 48
                height: 48
                anchors.verticalCenter: parent.verticalCenter

                Image {
                    anchors.fill: parent
                    source: WorkScreenData.workTitleButtonIcon
                    visible: status === Image.Ready
                }
                Image {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    width: 16
                    height: 16
                    source: WorkScreenData.workTitleButtonBottomIcon
                    visible: status === Image.Ready
                }
            }
        }
    }
    Component {
        id: textNumberValue

        Row {
            objectName: "titleTextNumberValue"

            WorkTitleCell {
                width: parent.width / 2
                height: parent.height
                label: WorkScreenData.workTitleLeftLabel
                value: WorkScreenData.workTitleLeftValue
            }
            WorkTitleCell {
                width: parent.width / 2
                height: parent.height
                value: WorkScreenData.workTitleRightValue
                alignRight: true
            }
        }
    }
    Component {
        id: textNumber

        WorkTitleCell {
            objectName: "titleTextNumber"
            label: WorkScreenData.workTitleLeftLabel
            value: WorkScreenData.workTitleLeftValue
        }
    }
    Component {
        id: textLeftIconRight

        Row {
            objectName: "titleTextLeftIconRight"

            WorkTitleCell {
                width: parent.width / 2
                height: parent.height
                label: WorkScreenData.workTitleLeftLabel
                value: WorkScreenData.workTitleLeftValue
            }
            Image {
                width: 40
                height: 40
                anchors.verticalCenter: parent.verticalCenter
                source: WorkScreenData.workTitleButtonIcon
                visible: status === Image.Ready
            }
            WorkTitleCell {
                width: parent.width / 2 - 40
                height: parent.height
                label: WorkScreenData.workTitleRightLabel
                value: WorkScreenData.workTitleTestWeightValue
                alignRight: true
            }
        }
    }
    Component {
        id: leftRightLabelValue

        Row {
            objectName: "titleLeftRightLabelValue"

            WorkTitleCell {
                objectName: "titleCenterLeft"
                width: parent.width / 2
                height: parent.height
                label: WorkScreenData.workTitleLeftLabel
                value: WorkScreenData.workTitleLeftValue
                valueNotDefined: WorkScreenData.workTitleLeftValueNotDefine
                key: WorkScreenData.workTitleCenterLeftKeyEvent
                controlState: WorkScreenData.workTitleCenterLeftCurrentState
            }
            WorkTitleCell {
                objectName: "titleCenterRight"
                width: parent.width / 2
                height: parent.height
                label: WorkScreenData.workTitleRightLabel
                value: WorkScreenData.workTitleRightValue
                valueNotDefined: WorkScreenData.workTitleRightValueNotDefine
                alignRight: WorkScreenData.workTitleRightValueAlignmentRight
                key: WorkScreenData.workTitleCenterRightKeyEvent
                controlState: WorkScreenData.workTitleCenterRightCurrentState
                valueColor: bar.fillUpColor
                large: WorkScreenData.backWeighingDiffValueCalculated
            }
        }
    }
    Component {
        id: refMain2Clickable

        // Each side opens its editor.
        Row {
            objectName: "titleRefMain2Clickable"

            WorkTitleCell {
                objectName: "titleCenterLeft"
                width: parent.width / 2
                height: parent.height
                label: WorkScreenData.workTitleLeftLabel
                value: WorkScreenData.workTitleLeftValue
                key: QMLTypeDefinition.QML_KeyEvent_E_WorkTileBarCenterLeft
            }
            WorkTitleCell {
                objectName: "titleCenterRight"
                width: parent.width / 2
                height: parent.height
                label: WorkScreenData.workTitleRightLabel
                value: WorkScreenData.workTitleRightValue
                valueNotDefined: WorkScreenData.workTitleRightValueNotDefine
                key: QMLTypeDefinition.QML_KeyEvent_E_WorkTileBarCenterRight
            }
        }
    }
    Component {
        id: weightOnlyValueRight

        WorkTitleCell {
            objectName: "titleWeightOnlyValueRight"
            label: WorkScreenData.workTitleCenterLabel
            value: WorkScreenData.workTitleCenterValue
            valueColor: bar.fillUpColor
            alignRight: true
            key: WorkScreenData.workTitleCenterKeyEvent
            controlState: WorkScreenData.workTitleCenterCurrentState
            large: WorkScreenData.backWeighingDiffValueCalculated
        }
    }
    Component {
        id: itemIdValue

        Row {
            objectName: "titleItemIdValue"

            WorkTitleCell {
                objectName: "titleCenterLeft"
                width: parent.width / 3
                height: parent.height
                label: WorkScreenData.workTitleLeftLabel
                value: WorkScreenData.workTitleLeftValue
                valueNotDefined: WorkScreenData.workTitleLeftValueNotDefine
                key: WorkScreenData.workTitleCenterLeftKeyEvent
                controlState: WorkScreenData.workTitleCenterLeftCurrentState
            }
            WorkTitleCell {
                objectName: "titleCenterMid"
                width: parent.width / 3
                height: parent.height
                label: WorkScreenData.workTitleCenterLabel
                value: WorkScreenData.workTitleCenterValue
                key: WorkScreenData.workTitleCenterMidKeyEvent
                controlState: WorkScreenData.workTitleCenterMidCurrentState
            }
            WorkTitleCell {
                objectName: "titleCenterRight"
                width: parent.width / 3
                height: parent.height
                label: WorkScreenData.workTitleRightLabel
                value: WorkScreenData.workTitleRightValue
                valueNotDefined: WorkScreenData.workTitleRightValueNotDefine
                alignRight: WorkScreenData.workTitleRightValueAlignmentRight
                key: WorkScreenData.workTitleCenterRightKeyEvent
                controlState: WorkScreenData.workTitleCenterRightCurrentState
                large: WorkScreenData.backWeighingDiffValueCalculated
            }
        }
    }
    Component {
        id: itemWithValue

        Row {
            objectName: "titleItemWithValue"

            WorkTitleCell {
                objectName: "titleCenterLeft"
                width: parent.width / 2
                height: parent.height
                label: WorkScreenData.workTitleLeftLabel
                value: WorkScreenData.workTitleLeftValue
                key: WorkScreenData.workTitleCenterLeftKeyEvent
                controlState: WorkScreenData.workTitleCenterLeftCurrentState
            }
            WorkTitleCell {
                objectName: "titleCenterRight"
                width: parent.width / 2
                height: parent.height
                label: WorkScreenData.workTitleRightLabel
                value: WorkScreenData.workTitleRightValue
                valueNotDefined: WorkScreenData.workTitleRightValueNotDefine
                alignRight: WorkScreenData.workTitleRightValueAlignmentRight
                key: WorkScreenData.workTitleCenterRightKeyEvent
                controlState: WorkScreenData.workTitleCenterRightCurrentState
                large: WorkScreenData.backWeighingDiffValueCalculated
            }
        }
    }
}
