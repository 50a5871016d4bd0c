import QtQuick
import VukoGeneral 1.0

// The action column at the right of a screen: the centre buttons (one or two icons, or
// the page stepper with its counter) and the bottom button, whose text and colour
// follow its type. Each button sends its key; the confirming bottom buttons only while
// the save button is active.
Rectangle {
    id: bar

    property int centerType: QMLTypeDefinition.QML_ActionBarCenter_E_NoneIconCenter
    property string oneIcon: ""
    property int oneState: QMLTypeDefinition.State_AE
    property string twoIcon1: ""
    property int twoState1: QMLTypeDefinition.State_AE
    property string twoIcon2: ""
    property int twoState2: QMLTypeDefinition.State_AE
    property int pageNumber: 0
    property int pageTotal: 0
    property int bottomType: QMLTypeDefinition.QML_ActionBarBottom_E_NoneBottom
    property int bottomColor: QMLTypeDefinition.QML_ActionBarBottomColor_E_BlueButton
    property bool saveActive: false
    // A page whose bottom key waits for a choice: it, too, needs the save button active.
    property bool bottomNeedsSave: false
    // The stepper's keys: the backward key is off on the first step, the forward key on
    // the last.
    property bool backwardEnabled: bar.pageNumber > 1
    property bool forwardEnabled: bar.pageNumber < bar.pageTotal

    signal key(int key)

    // Text and key of each bottom type; the confirming ones need the save button active.
    // Next, Finish, Complete and Search confirm as OK does: the presenters take them as
    // Confirm.
    function bottomButton(type) {
        switch (type) {
        case QMLTypeDefinition.QML_ActionBarBottom_E_Publish:
            return [qsTr("Publish"), QMLTypeDefinition.QML_KeyEvent_E_Publish, false]
        case QMLTypeDefinition.QML_ActionBarBottom_E_BlueConfirm:
        case QMLTypeDefinition.QML_ActionBarBottom_E_RedConfirm:
        case QMLTypeDefinition.QML_ActionBarBottom_E_GreenOk:
            return [qsTr("OK"), QMLTypeDefinition.QML_KeyEvent_E_Regular_Confirm, true]
        case QMLTypeDefinition.QML_ActionBarBottom_E_GreenConfirm:
            return [qsTr("Save"), QMLTypeDefinition.QML_KeyEvent_E_Regular_Confirm, true]
        case QMLTypeDefinition.QML_ActionBarBottom_E_GreenFinish:
            return [qsTr("Finish"), QMLTypeDefinition.QML_KeyEvent_E_Regular_Confirm, false]
        case QMLTypeDefinition.QML_ActionBarBottom_E_RedXButton:
            return ["\u2715", QMLTypeDefinition.QML_KeyEvent_E_Regular_Cancel, false]
        case QMLTypeDefinition.QML_ActionBarBottom_E_GreenNext:
            return [qsTr("Next"), QMLTypeDefinition.QML_KeyEvent_E_Regular_Confirm, true]
        case QMLTypeDefinition.QML_ActionBarBottom_E_GreenService:
            return [qsTr("Service"), QMLTypeDefinition.QML_KeyEvent_E_Regular_Confirm, false]
        case QMLTypeDefinition.QML_ActionBarBottom_E_BlueCancel:
            return [qsTr("Cancel"), QMLTypeDefinition.QML_KeyEvent_E_Regular_Cancel, false]
        case QMLTypeDefinition.QML_ActionBarBottom_E_GreenBackup:
            return [qsTr("Backup"), QMLTypeDefinition.QML_KeyEvent_E_Regular_Confirm, true]
        case QMLTypeDefinition.QML_ActionBarBottom_E_GreenRestore:
            return [qsTr("Restore"), QMLTypeDefinition.QML_KeyEvent_E_Regular_Confirm, true]
        case QMLTypeDefinition.QML_ActionBarBottom_E_GreenStart:
            return [qsTr("Start"), QMLTypeDefinition.QML_KeyEvent_E_Regular_Confirm, false]
        case QMLTypeDefinition.QML_ActionBarBottom_E_GreenExport:
            return [qsTr("Export"), QMLTypeDefinition.QML_KeyEvent_E_Regular_Confirm, true]
        case QMLTypeDefinition.QML_ActionBarBottom_E_GreenImport:
            return [qsTr("Import"), QMLTypeDefinition.QML_KeyEvent_E_Regular_Confirm, true]
        case QMLTypeDefinition.QML_ActionBarBottom_E_GreenUpdate:
            return [qsTr("Update"), QMLTypeDefinition.QML_KeyEvent_E_Regular_Confirm, true]
        case QMLTypeDefinition.QML_ActionBarBottom_E_GreenApply:
            return [qsTr("Apply"), QMLTypeDefinition.QML_KeyEvent_E_Regular_Confirm, false]
        case QMLTypeDefinition.QML_ActionBarBottom_E_GreenAdd:
            return [qsTr("Add"), QMLTypeDefinition.QML_KeyEvent_E_Regular_Confirm, false]
        case QMLTypeDefinition.QML_ActionBarBottom_E_GreenComplete:
            return [qsTr("Complete"), QMLTypeDefinition.QML_KeyEvent_E_Regular_Confirm, false]
        case QMLTypeDefinition.QML_ActionBarBottom_E_GreenRetry:
            return [qsTr("Retry"), QMLTypeDefinition.QML_KeyEvent_E_Regular_Confirm, false]
        case QMLTypeDefinition.QML_ActionBarBottom_E_GreenSearch:
            return [qsTr("Search"), QMLTypeDefinition.QML_KeyEvent_E_Regular_Confirm, true]
        default:
            return ["", -1, false]
        }
    }

    readonly property var bottomInfo: bar.bottomButton(bar.bottomType)
    readonly property bool bottomEnabled: bar.bottomInfo[1] >= 0
                                          && (!(bar.bottomInfo[2] || bar.bottomNeedsSave) || bar.saveActive)
                                          && RegularScreenData.isKmodeEnable
    readonly property bool stepper: bar.centerType === QMLTypeDefinition.QML_ActionBarCenter_E_ThreeIconCenter
    // A step of a guided sequence: its number, with the way back to the step before for
    // the text-and-icon kind.
    readonly property bool step: bar.centerType === QMLTypeDefinition.QML_ActionBarCenter_E_OneTextOneIconCenter
                                 || bar.centerType === QMLTypeDefinition.QML_ActionBarCenter_E_OneTextCenter
    readonly property int iconButtons: {
        switch (bar.centerType) {
        case QMLTypeDefinition.QML_ActionBarCenter_E_OneIconCenter:
        case QMLTypeDefinition.QML_ActionBarCenter_E_PureOneIconCenter:
            return 1
        case QMLTypeDefinition.QML_ActionBarCenter_E_TwoIconCenter:
        case QMLTypeDefinition.QML_ActionBarCenter_E_PureTwoIconCenter:
            return 2
        default:
            return 0
        }
    }

    function press(keyValue) {
        DeviceUtility.beepOnKey()
        bar.key(keyValue)
    }

    width: 160
    color: "#E8ECF4"

    Column {
        objectName: "centerButtons"
        width: parent.width
        visible: bar.iconButtons > 0

        Repeater {
            model: bar.iconButtons

            Rectangle {
                id: button

                required property int index
                readonly property int iconState: bar.iconButtons === 1 ? bar.oneState : (button.index === 0 ? bar.twoState1 : bar.twoState2)
                readonly property bool usable: (button.iconState === QMLTypeDefinition.State_AE
                                                || button.iconState === QMLTypeDefinition.State_HI)
                                               && RegularScreenData.isKmodeEnable

                objectName: "centerButton" + (button.index + 1)
                width: bar.width
                height: 112
                color: centerArea.pressed && button.usable ? "#C8D0E0" : "transparent"
                border.color: "#C0C8D8"

                Image {
                    anchors.centerIn: parent
                    width: 48
                    height: 48
                    opacity: button.iconState === QMLTypeDefinition.State_IN ? 0.35 : 1
                    source: bar.iconButtons === 1 ? bar.oneIcon : (button.index === 0 ? bar.twoIcon1 : bar.twoIcon2)
                }

                MouseArea {
                    id: centerArea

                    anchors.fill: parent
                    enabled: button.usable
                    onClicked: bar.press(bar.iconButtons === 1 ? QMLTypeDefinition.QML_KeyEvent_E_ActionBarCenter1
                                         : (button.index === 0 ? QMLTypeDefinition.QML_KeyEvent_E_ActionBarCenter21
                                                               : QMLTypeDefinition.QML_KeyEvent_E_ActionBarCenter22))
                }
            }
        }
    }

    // The page stepper: up to the previous page, the counter, down to the next.
    Column {
        objectName: "stepper"
        width: parent.width
        visible: bar.stepper

        Repeater {
            model: [QMLTypeDefinition.QML_KeyEvent_E_Regular_PageBackward, -1, QMLTypeDefinition.QML_KeyEvent_E_Regular_PageForward]

            Rectangle {
                id: step

                required property int index
                required property int modelData
                readonly property bool usable: step.modelData >= 0 && RegularScreenData.isKmodeEnable
                                               && (step.index === 0 ? bar.backwardEnabled : bar.forwardEnabled)

                objectName: step.modelData < 0 ? "stepperCounter" : (step.index === 0 ? "stepperBackward" : "stepperForward")
                width: bar.width
                height: step.modelData < 0 ? 56 : 88
                color: stepArea.pressed && step.modelData >= 0 ? "#C8D0E0" : "transparent"

                Text {
                    anchors.centerIn: parent
                    color: "#001366"
                    opacity: step.modelData < 0 || step.usable ? 1 : 0.35
                    font.pixelSize: step.modelData < 0 ? 20 : 34
                    text: step.modelData < 0 ? bar.pageNumber + " / " + bar.pageTotal : (step.index === 0 ? "\u25B2" : "\u25BC")
                }

                MouseArea {
                    id: stepArea

                    anchors.fill: parent
                    enabled: step.usable
                    onClicked: bar.press(step.modelData)
                }
            }
        }
    }

    Column {
        objectName: "stepCounter"
        width: parent.width
        visible: bar.step

        // Framed as the centre keys are: a key, not a mark of the step.
        Rectangle {
            objectName: "stepBackward"
            width: bar.width
            height: 112
            visible: bar.centerType === QMLTypeDefinition.QML_ActionBarCenter_E_OneTextOneIconCenter
            color: stepBackArea.pressed ? "#C8D0E0" : "transparent"
            border.color: "#C0C8D8"

            Text {
                anchors.centerIn: parent
                color: "#001366"
                font.pixelSize: 34
                text: "\u25B2"
            }

            MouseArea {
                id: stepBackArea

                anchors.fill: parent
                enabled: RegularScreenData.isKmodeEnable
                onClicked: bar.press(QMLTypeDefinition.QML_KeyEvent_E_Regular_PageBackward)
            }
        }

        Text {
            objectName: "stepText"
            width: bar.width
            height: 56
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "#001366"
            font.pixelSize: 20
            text: bar.pageNumber + " / " + bar.pageTotal
        }
    }

    Rectangle {
        id: bottomButton

        objectName: "bottomButton"
        y: parent.height - height
        width: parent.width
        height: 96
        visible: bar.bottomInfo[1] >= 0
        opacity: bar.bottomEnabled ? 1 : 0.4
        color: bottomArea.pressed && bar.bottomEnabled ? Qt.darker(base, 1.2) : base

        readonly property color base: bar.bottomType === QMLTypeDefinition.QML_ActionBarBottom_E_RedConfirm
                                       || bar.bottomType === QMLTypeDefinition.QML_ActionBarBottom_E_RedXButton ? "#E6223A"
                                       : (bar.bottomColor === QMLTypeDefinition.QML_ActionBarBottomColor_E_GreenButton ? "#3DA535"
                                                                                                                  : "#0B6FD8")

        Text {
            anchors.centerIn: parent
            width: parent.width - 12
            horizontalAlignment: Text.AlignHCenter
            color: "white"
            font.pixelSize: 26
            // Longer languages shrink a little before they are cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 18
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: bar.bottomInfo[0]
        }

        MouseArea {
            id: bottomArea

            anchors.fill: parent
            enabled: bar.bottomEnabled
            onClicked: bar.press(bar.bottomInfo[1])
        }
    }
}
