import QtQuick
import VukoGeneral 1.0

// The frame every list row is drawn in: its item index and control state, the look of
// that state, and the click reports through RegularScreenData. Each row kind fills the
// slots (left image, main and sub text, value, right images, one control) from its own
// properties, or places its own items inside. Rows in State_AN or State_IN take no
// clicks, and none while the key-control mode blocks the screen unless a row ignores it.
Item {
    id: row

    property int itemIndex: 0
    property int currentState: QMLTypeDefinition.State_AE
    // The state that decides look and clicks; a few kinds keep it in a property of their own.
    property int lookState: row.currentState
    property bool reportsItem: true
    property bool ignoresKmode: false
    property bool beeps: true
    // Drawn inside a panel: inset, on the panel's colour, without the row divider.
    property bool panel: false
    // False for the panel's ends, which draw their rounded shape themselves.
    property bool panelFill: true
    property int rowHeight: 72

    property string leftIcon: ""
    property string primaryText: ""
    property string secondaryText: ""
    property string tagShown: ""
    property string valueShown: ""
    property string valueSubShown: ""
    property bool valueRed: false
    property color valueColor: row.valueRed && !row.inactive ? row.redColor : row.textColor
    property bool valueWraps: false
    property var rightIcons: []
    property bool rightIconsRotate: false
    // A row shown but not selectable draws no drill-down mark: it opens nothing.
    readonly property var shownRightIcons: row.rightIcons.filter(
        icon => icon !== "" && !(row.lookState === QMLTypeDefinition.State_AN && icon.indexOf("drill_down") >= 0))
    property bool markCurrent: false
    // The control at the right end: "", "check", "radio", "onoff", "selectall" or "icon".
    property string control: ""
    property bool controlOn: false
    property int controlSelectState: QMLTypeDefinition.QML_SelectAllState_E_None
    property string controlIcon: ""
    property int controlState: row.lookState
    // What a click on the control reports: "", "radio", "checkbox", "icon" or "selectall";
    // with "" the control is part of the row's click.
    property string controlReports: ""
    // A radio button that is the row's mark, not a control of its own: a click anywhere
    // on the row reports the radio click, then the item click.
    property bool controlInRow: false

    default property alias extraItems: extra.data

    readonly property bool inactive: row.lookState === QMLTypeDefinition.State_IN
    readonly property bool controlInactive: row.controlState === QMLTypeDefinition.State_IN
    readonly property bool highlighted: row.lookState === QMLTypeDefinition.State_HI
    // A row on a coloured background of its own sets its text colour.
    property color textColor: row.inactive ? "#A3ACBD" : "#001366"
    readonly property color subTextColor: row.inactive ? "#B8BFCC" : "#4A5A80"
    readonly property color redColor: "#E6223A"
    readonly property int inset: row.panel ? 16 : 0
    readonly property int textX: (leftImage.visible ? leftImage.x + leftImage.width : row.inset) + 16

    function takesClicks(state) {
        return (RegularScreenData.isKmodeEnable || row.ignoresKmode)
                && (state === QMLTypeDefinition.State_AE || state === QMLTypeDefinition.State_HI)
    }

    // A check box turns over where it is tapped; the screen is told the new state. A screen
    // that keeps the old one says so with its own update.
    function turnCheckBox() {
        // The kinds keep the mark in a property of their own.
        const mark = "isInitialSelected"
        if (mark in row)
            row[mark] = !row[mark]
    }

    function reportItem() {
        if (!row.reportsItem || !row.takesClicks(row.lookState))
            return
        if (row.beeps)
            DeviceUtility.beepOnKey()
        // A check box that is the row's mark turns with the row's tap.
        if (row.control === "check" && row.controlReports === "")
            row.turnCheckBox()
        RegularScreenData.contentItemClicked(row.itemIndex)
    }

    function reportRow() {
        if (!row.reportsItem || !row.takesClicks(row.lookState))
            return
        if (row.beeps)
            DeviceUtility.beepOnKey()
        // The radio click may take the screen elsewhere; its item click then belongs to no one.
        const index = row.itemIndex
        const page = RegularScreenData.currentScreenID
        RegularScreenData.contentRadioClicked(index)
        if (RegularScreenData.currentScreenID === page)
            RegularScreenData.contentItemClicked(index)
    }

    function reportControl() {
        if (row.controlInRow) {
            row.reportRow()
            return
        }
        if (!row.takesClicks(row.controlState))
            return
        if (row.beeps)
            DeviceUtility.beepOnKey()
        if (row.controlReports === "radio") {
            RegularScreenData.contentRadioClicked(row.itemIndex)
        } else if (row.controlReports === "checkbox") {
            const checked = !row.controlOn
            row.turnCheckBox()
            RegularScreenData.contentNestCheckBoxClicked(row.itemIndex, checked)
        } else if (row.controlReports === "icon") {
            RegularScreenData.contentNestIconClicked(row.itemIndex)
        } else if (row.controlReports === "selectall") {
            RegularScreenData.selectAllClicked(0, row.controlSelectState)
        }
    }

    width: parent ? parent.width : 0
    height: row.rowHeight

    Rectangle {
        id: background

        x: row.panelFill ? row.inset : 0
        width: row.panelFill ? row.width - 2 * row.inset : row.width
        height: row.height
        color: bodyArea.pressed && row.takesClicks(row.lookState) && row.reportsItem ? "#C8D6EE"
               : (row.highlighted ? "#D6E4F7" : (row.panel && row.panelFill ? "#EEF2F8" : "white"))
    }

    Rectangle {
        objectName: "currentMark"
        x: row.inset
        width: 6
        height: row.height
        color: "#0B6FD8"
        visible: row.markCurrent
    }

    // What a kind draws itself: above the background, below the slots.
    Item {
        id: extra

        anchors.fill: parent
    }

    MouseArea {
        id: bodyArea

        // Whether its tap is answered: the area takes taps in every state, and a row drawn
        // inactive answers none.
        readonly property bool pressable: row.reportsItem && row.takesClicks(row.lookState)

        objectName: "bodyArea"
        anchors.fill: parent
        onClicked: row.controlInRow ? row.reportRow() : row.reportItem()
    }

    RowIcon {
        id: leftImage

        objectName: "leftImage"
        x: row.inset + 16
        anchors.verticalCenter: parent.verticalCenter
        source: row.leftIcon
        dimmed: row.inactive
    }

    Column {
        id: texts

        x: row.textX
        width: Math.max(0, values.x - x - 12)
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Row {
            width: parent.width
            spacing: 10

            Text {
                id: primary

                objectName: "primaryText"
                width: Math.min(implicitWidth, parent.width - (tag.active ? tag.width + 10 : 0))
                color: row.textColor
                font.pixelSize: 22
                elide: Text.ElideRight
                // Longer languages shrink a little before they are cut.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.round(font.pixelSize * 0.75)
                textFormat: Text.PlainText
                text: row.primaryText
            }

            // Made only for a row that shows a tag: most rows have none.
            Loader {
                id: tag

                anchors.verticalCenter: primary.verticalCenter
                active: row.tagShown !== ""
                visible: tag.active
                sourceComponent: RowTag {
                    objectName: "tag"
                    text: row.tagShown
                    dimmed: row.inactive
                }
            }
        }

        Text {
            objectName: "secondaryText"
            width: parent.width
            visible: text !== ""
            color: row.subTextColor
            font.pixelSize: 17
            elide: Text.ElideRight
            // Longer languages shrink a little before they are cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(font.pixelSize * 0.75)
            textFormat: Text.PlainText
            text: row.secondaryText
        }
    }

    Column {
        id: values

        objectName: "values"
        x: icons.x - width - (row.valueShown !== "" || row.valueSubShown !== "" ? 12 : 0)
        // The natural width is read first: a value that arrives after the row was built
        // must find the binding listening to it.
        width: {
            const natural = Math.max(valueText.implicitWidth, valueSub.implicitWidth)
            return row.valueShown === "" && row.valueSubShown === "" ? 0
                   : Math.min(natural, (row.width - 2 * row.inset) * 0.45)
        }
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Text {
            id: valueText

            objectName: "valueText"
            width: parent.width
            horizontalAlignment: Text.AlignRight
            color: row.valueColor
            font.pixelSize: 22
            elide: row.valueWraps ? Text.ElideNone : Text.ElideRight
            wrapMode: row.valueWraps ? Text.WordWrap : Text.NoWrap
            // Longer languages shrink a little before they are cut.
            fontSizeMode: row.valueWraps ? Text.FixedSize : Text.HorizontalFit
            minimumPixelSize: Math.round(font.pixelSize * 0.75)
            textFormat: Text.PlainText
            text: row.valueShown
        }

        Text {
            id: valueSub

            width: parent.width
            visible: text !== ""
            horizontalAlignment: Text.AlignRight
            color: row.subTextColor
            font.pixelSize: 17
            elide: Text.ElideRight
            // Longer languages shrink a little before they are cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(font.pixelSize * 0.75)
            textFormat: Text.PlainText
            text: row.valueSubShown
        }
    }

    Row {
        id: icons

        objectName: "rightIcons"
        x: controlBox.x - width - (width > 0 ? 12 : 0)
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        // At most two, the empty ones left out; two plain images cost less than a
        // Repeater's delegate model in each of a list's rows.
        RowIcon {
            size: 32
            source: row.shownRightIcons.length > 0 ? row.shownRightIcons[0] : ""
            dimmed: row.inactive
            rotating: row.rightIconsRotate
        }

        RowIcon {
            size: 32
            source: row.shownRightIcons.length > 1 ? row.shownRightIcons[1] : ""
            dimmed: row.inactive
            rotating: row.rightIconsRotate
        }
    }

    Item {
        id: controlBox

        objectName: "nestControl"
        x: row.width - row.inset - width - (row.control === "" ? 8 : 12)
        width: row.control === "" ? 0 : (row.control === "onoff" ? 64 : 48)
        height: row.height

        // Only the row's own control is made: a list of rows without one makes none.
        Loader {
            anchors.centerIn: parent
            active: row.control !== ""
            sourceComponent: row.control === "check" ? checkMark
                             : row.control === "radio" ? radioMark
                             : row.control === "onoff" ? onOff
                             : row.control === "selectall" ? selectAll
                             : row.control === "icon" ? controlImage : null
        }

        Component {
            id: checkMark

            RowCheckMark {
                objectName: "checkMark"
                checked: row.controlOn
                dimmed: row.controlInactive
            }
        }

        Component {
            id: radioMark

            RowRadioMark {
                objectName: "radioMark"
                checked: row.controlOn
                dimmed: row.controlInactive
            }
        }

        Component {
            id: onOff

            RowOnOff {
                isOn: row.controlOn
                dimmed: row.controlInactive
            }
        }

        Component {
            id: selectAll

            RowSelectAll {
                selectState: row.controlSelectState
                dimmed: row.controlInactive
            }
        }

        Component {
            id: controlImage

            RowIcon {
                visible: source !== ""
                size: 36
                source: row.controlIcon
                dimmed: row.controlInactive
            }
        }

        MouseArea {
            readonly property bool pressable: row.controlInRow ? bodyArea.pressable
                                                               : row.takesClicks(row.controlState)

            objectName: "controlArea"
            anchors.fill: parent
            enabled: row.controlReports !== ""
            onClicked: row.reportControl()
        }
    }

    Rectangle {
        objectName: "divider"
        x: row.inset + 16
        y: row.height - 1
        width: row.width - 2 * row.inset - 32
        height: 1
        color: "#D6DCE6"
        visible: !row.panel
    }
}
