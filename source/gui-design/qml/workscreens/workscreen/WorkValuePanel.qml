import QtQuick
import VukoGeneral 1.0

// The value panel of a work screen. Left: the status icons and the capture mark;
// centre top: the profile tag and the weight digits, or the user message, or what a
// running balance procedure asks for (its weight request, in the warning look while the
// load is out of range; a request that leaves the live weight stands above it), or the
// mark of an overload, an underload or no weight; centre
// bottom: the coaching text, or the weigh aid while a target is on; right: the unit.
// The page opens or closes each touch area from the user's rights.
Rectangle {
    id: panel

    property bool leftOpen: true
    property bool centerTopOpen: true
    property bool centerBottomOpen: true
    property bool rightOpen: true
    // The general weigh aid under the coaching text while a target is on; a panel of its
    // own shows its display in the centre bottom instead (centerBottomData), the coaching
    // text kept above it by coachingBottomInset.
    property bool weighAidShown: WorkScreenData.targetWeightOn
    // A panel that shows the weight its own way (in columns) hides the digits and unit.
    property bool weightShown: true
    property real coachingBottomInset: 0
    default property alias centerBottomData: centerBottom.data
    // The status icons shown, by type, in the order they came.
    property var icons: ({})
    readonly property int weightStatus: WorkScreenData.weightValueStatus
    // A procedure's weight request: in the field it replaces the weight (not the user
    // message); out of it the live weight stays.
    property string requestText: ""
    property bool requestInField: false
    property bool requestWarning: false
    readonly property bool requestShown: panel.requestInField && !WorkScreenData.isUserMessageOn
    // Only a valid or inexact weight shows digits: never a number from before.
    readonly property bool digitsShown: WorkScreenData.isUserMessageOn
        || (!panel.requestInField && (weightStatus === QMLTypeDefinition.WeightStates_E_Available
                                      || weightStatus === QMLTypeDefinition.WeightStates_E_Inexact))
    // Which mark stands for the missing weight: 1 underload, 2 overload, 3 no weight.
    readonly property int missingMark: panel.digitsShown || panel.requestShown ? 0
        : weightStatus === QMLTypeDefinition.WeightStates_E_Underload
          || weightStatus === QMLTypeDefinition.WeightStates_E_Overload ? weightStatus
        : QMLTypeDefinition.WeightStates_E_NotAvailable
    readonly property string weightText: WorkScreenData.lastWeightValue.trim()
    // Where the digits stand, so the unit beside them shares their baseline.
    readonly property real digitsBaseline: centerTop.y + digits.y + weight.y + weight.baselineOffset
    readonly property int greyDigits: WorkScreenData.ignoreApprovalText || WorkScreenData.isUserMessageOn
        ? 0 : Math.max(0, Math.min(WorkScreenData.notApprovalDigit, weightText.length))

    color: "white"

    Connections {
        target: WorkScreenData

        function onIconPositionChanged(iconType, position, visible) {
            const shown = Object.assign({}, panel.icons)
            if (visible)
                shown[iconType] = position
            else
                delete shown[iconType]
            panel.icons = shown
        }
        function onWeightRequestChanged(weight, inRange) {
            panel.requestText = weight
            panel.requestInField = inRange
            // A warning belongs to the request that carries it.
            if (!inRange)
                panel.requestWarning = false
        }
        function onShowWarning(warning) {
            panel.requestWarning = warning
        }
    }

    // The image of a status icon: the one the weighing value status list shows for it.
    function iconSource(type) {
        switch (type) {
        case QMLTypeDefinition.StatusIconType_E_Net:
            return WorkScreenData.isPortugalBrazilIcon ? "qrc:///icons/value_net_brazil_header"
                                                        : "qrc:///icons/value_net_header"
        case QMLTypeDefinition.StatusIconType_E_Unstable:
            return "qrc:///icons/value_unstable_header"
        case QMLTypeDefinition.StatusIconType_E_BrevoltValid:
            return "qrc:///icons/brevolt_header"
        case QMLTypeDefinition.StatusIconType_E_BrevoltInexact:
            return "qrc:///icons/brevolt_red_header"
        case QMLTypeDefinition.StatusIconType_E_CalculatedValue:
            return "qrc:///icons/value_calculated_header"
        case QMLTypeDefinition.StatusIconType_E_TotalValue:
            return "qrc:///icons/value_total_header"
        case QMLTypeDefinition.StatusIconType_E_CheckWeighing_Value_In_Tolerance:
            return "qrc:///icons/check_ok_header"
        case QMLTypeDefinition.StatusIconType_E_CheckWeighing_Value_Below_Above_Tolerance:
            return "qrc:///icons/check_nok_header"
        case QMLTypeDefinition.StatusIconType_E_CheckWeighing_Value_Status_Undefined:
            return "qrc:///icons/check_undefined_header"
        default:
            return "qrc:///icons/value_warning_header"
        }
    }

    // Left: status icons, clear of the fly-in handle at the page's left edge (its touch
    // area included), so neither covers the other.
    Item {
        id: left

        readonly property int handleClearance: 48

        objectName: "valuePanelLeft"
        width: 104
        height: parent.height

        Column {
            anchors.top: parent.top
            anchors.topMargin: 16
            x: left.handleClearance
            spacing: 4

            Repeater {
                model: Object.keys(panel.icons).map(Number).sort((a, b) => panel.icons[a] - panel.icons[b] || a - b)

                Image {
                    required property int modelData

                    objectName: "statusIcon" + modelData
                    width: 40
                    height: 40
                    sourceSize.width: 48
                    sourceSize.height: 48
                    fillMode: Image.PreserveAspectFit
                    source: panel.iconSource(modelData)
                }
            }
            Text {
                objectName: "captureMark"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: WorkScreenData.isCaptureWeight
                color: "#1565c0"
                font.pixelSize: 22
                text: "\u2713"
            }
        }
        MouseArea {
            anchors.fill: parent
            enabled: panel.leftOpen
            onClicked: ScreenManager.onGlobalKeyPress(QMLTypeDefinition.QML_KeyEvent_E_StatusList_ShortCut)
        }
    }

    // Centre top: the profile tag and the weight.
    Item {
        id: centerTop

        objectName: "valuePanelCenterTop"
        anchors.left: left.right
        anchors.right: right.left
        height: parent.height * 0.62

        Rectangle {
            objectName: "profileTag"
            anchors.top: parent.top
            anchors.topMargin: 8
            anchors.right: parent.right
            visible: WorkScreenData.tagIconOn
            width: tagText.implicitWidth + 20
            height: 26
            radius: 13
            color: ["#1e88e5", "#43a047", "#fb8c00", "#e53935", "#8e24aa"][Math.abs(WorkScreenData.tagIconColor) % 5]

            Text {
                id: tagText

                anchors.centerIn: parent
                color: "white"
                font.pixelSize: 14
                textFormat: Text.PlainText
                text: WorkScreenData.tagIconName
            }
        }
        Text {
            objectName: "recallMark"
            anchors.top: parent.top
            anchors.topMargin: 8
            anchors.left: parent.left
            visible: WorkScreenData.isRecallOn
            color: "#1565c0"
            font.pixelSize: 16
            font.bold: true
            text: "M"
        }
        Row {
            id: digits

            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            visible: panel.weightShown && panel.digitsShown && !WorkScreenData.isBusying

            Text {
                id: weight

                objectName: "weightValue"
                anchors.baseline: parent.bottom
                color: "#1c2733"
                font.pixelSize: WorkScreenData.isUserMessageOn ? 40 : 96
                font.weight: Font.DemiBold
                textFormat: Text.PlainText
                text: panel.weightText.substring(0, panel.weightText.length - panel.greyDigits)
            }
            Text {
                objectName: "notApprovedDigits"
                anchors.baseline: weight.baseline
                visible: panel.greyDigits > 0
                color: "#90a4ae"
                font.pixelSize: 96
                textFormat: Text.PlainText
                text: panel.weightText.substring(panel.weightText.length - panel.greyDigits)
            }
        }
        // Out of the field the request stands over the live weight: what the procedure asks
        // for (a test weight's nominal with the weight's unit, or dashes while it waits).
        Text {
            objectName: "weightRequestBeside"
            anchors.top: parent.top
            anchors.topMargin: 8
            anchors.left: parent.left
            anchors.leftMargin: 8
            visible: panel.weightShown && !panel.requestInField && panel.requestText.trim() !== ""
                && !WorkScreenData.isUserMessageOn && !WorkScreenData.isBusying
            color: "#1565c0"
            font.pixelSize: 28
            textFormat: Text.PlainText
            text: {
                const asked = panel.requestText.trim()
                const unit = WorkScreenData.lastWeightUnit.trim()
                return /^-?[0-9]+(\.[0-9]+)?$/.test(asked) && unit !== "" ? asked + " " + unit : asked
            }
        }
        Text {
            objectName: "weightRequest"
            anchors.right: parent.right
            anchors.baseline: parent.bottom
            anchors.baselineOffset: -4
            visible: panel.weightShown && panel.requestShown && !WorkScreenData.isBusying
            color: panel.requestWarning ? "#e53935" : "#1c2733"
            font.pixelSize: 96
            font.weight: Font.DemiBold
            textFormat: Text.PlainText
            text: panel.requestText.trim()
        }
        // Seven segments along the top (overload), the bottom (underload) or the middle (no
        // weight) of the digits' place, as a weighing display shows them.
        Repeater {
            model: [
                { name: "underloadMark", kind: QMLTypeDefinition.WeightStates_E_Underload, y: 16, color: "#e53935" },
                { name: "overloadMark", kind: QMLTypeDefinition.WeightStates_E_Overload, y: 96, color: "#e53935" },
                { name: "noWeightMark", kind: QMLTypeDefinition.WeightStates_E_NotAvailable, y: 56, color: "#1c2733" }
            ]

            Row {
                id: mark

                required property var modelData

                objectName: mark.modelData.name
                anchors.right: parent.right
                y: parent.height - mark.modelData.y
                visible: panel.weightShown && panel.missingMark === mark.modelData.kind && !WorkScreenData.isBusying
                spacing: 10

                Repeater {
                    model: 7

                    Rectangle {
                        width: 36
                        height: 10
                        radius: 2
                        color: mark.modelData.color
                    }
                }
            }
        }
        Text {
            objectName: "busyIndicator"
            anchors.centerIn: parent
            visible: WorkScreenData.isBusying
            color: "#1565c0"
            font.pixelSize: 40
            text: "\u2026"
        }
        MouseArea {
            anchors.fill: parent
            enabled: panel.centerTopOpen
            onClicked: ScreenManager.onGlobalKeyPress(QMLTypeDefinition.QML_KeyEvent_E_ProfileSelection_ShortCut)
        }
    }

    // Centre bottom: the coaching text, or the weigh aid.
    Item {
        id: centerBottom

        objectName: "valuePanelCenterBottom"
        anchors.left: left.right
        anchors.right: right.left
        anchors.top: centerTop.bottom
        anchors.bottom: parent.bottom
        enabled: panel.centerBottomOpen

        Text {
            objectName: "coachingText"
            anchors.fill: parent
            anchors.margins: 8
            anchors.bottomMargin: 8 + panel.coachingBottomInset
            visible: !panel.weighAidShown
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            color: "#455a64"
            font.pixelSize: 20
            // The presenter's own texts, which may carry emphasis.
            textFormat: Text.StyledText
            text: WorkScreenData.coachingText
        }
        Item {
            objectName: "weighAid"
            anchors.fill: parent
            anchors.margins: 16
            visible: panel.weighAidShown

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 12
                radius: 6
                color: "#eceff1"
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width * 0.2
                height: 20
                color: "#a5d6a7"
                visible: WorkScreenData.toleranceLowOn || WorkScreenData.toleranceUpperOn
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 3
                height: parent.height
                color: "#2e7d32"
            }
        }
    }

    // Right: the unit.
    Item {
        id: right

        objectName: "valuePanelRight"
        anchors.right: parent.right
        width: 112
        height: centerTop.height

        Text {
            objectName: "weightUnit"
            // An empty request blanks the whole field.
            visible: panel.weightShown && !(panel.requestShown && panel.requestText.trim() === "")
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.baseline: parent.top
            anchors.baselineOffset: panel.digitsBaseline
            color: WorkScreenData.isMainUnitEditable ? "#1c2733" : "#78909c"
            font.pixelSize: 40
            textFormat: Text.PlainText
            text: WorkScreenData.lastWeightUnit
        }
        Text {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.top: parent.top
            anchors.topMargin: 8
            visible: WorkScreenData.isPortugalBrazilIcon
            color: "#455a64"
            font.pixelSize: 14
            text: "M"
        }
        MouseArea {
            anchors.fill: parent
            enabled: panel.rightOpen && !WorkScreenData.isNeedInactiveContextualsetting
            onClicked: ScreenManager.onGlobalKeyPress(QMLTypeDefinition.QML_KeyEvent_E_MainUnit_ShortCut)
        }
    }
}
