import QtQuick
import VukoGeneral 1.0

// The title row above a list: its main text, a sub text below or beside it, an on/off
// switch, a value warning and a search key when its controls are those.
Rectangle {
    id: title

    property int type: QMLTypeDefinition.QML_ContentTitleType_E_Normal
    property string mainText: ""
    property string subText: ""
    property string icon: ""
    property int control1: QMLTypeDefinition.QML_ContentTitleControlType_E_Help
    property int control2: QMLTypeDefinition.QML_ContentTitleControlType_E_OnOff
    property bool isOn: false
    property int switchState: QMLTypeDefinition.State_AE

    signal switched(bool isOn)
    signal warningClicked()
    signal searchClicked()

    readonly property int controls: {
        switch (title.type) {
        case QMLTypeDefinition.QML_ContentTitleType_E_WithSublineOneControl:
        case QMLTypeDefinition.QML_ContentTitleType_E_WithOneControl:
            return 1
        case QMLTypeDefinition.QML_ContentTitleType_E_WithSublineTwoControls:
        case QMLTypeDefinition.QML_ContentTitleType_E_WithTwoControls:
        case QMLTypeDefinition.QML_ContentTitleType_E_WithThreeControls:
            return 2
        default:
            return 0
        }
    }
    readonly property bool hasSwitch: (title.controls >= 1 && title.control1 === QMLTypeDefinition.QML_ContentTitleControlType_E_OnOff)
                                      || (title.controls >= 2 && title.control2 === QMLTypeDefinition.QML_ContentTitleControlType_E_OnOff)
    readonly property bool hasWarning: (title.controls >= 1 && title.control1 === QMLTypeDefinition.QML_ContentTitleControlType_E_ValueWarning)
                                       || (title.controls >= 2 && title.control2 === QMLTypeDefinition.QML_ContentTitleControlType_E_ValueWarning)
    readonly property bool hasSearch: title.controls >= 1 && title.control1 === QMLTypeDefinition.QML_ContentTitleControlType_E_Search
    readonly property bool hasSubline: title.type >= QMLTypeDefinition.QML_ContentTitleType_E_WithSublineLeft
                                       && title.type <= QMLTypeDefinition.QML_ContentTitleType_E_WithSublineRight

    height: title.hasSubline ? 76 : 56
    color: "white"

    Image {
        id: titleIcon

        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        visible: title.icon !== ""
        source: visible ? title.icon : ""
    }

    Column {
        x: titleIcon.visible ? 60 : 16
        width: parent.width - x - (title.hasSwitch ? 96 : 16) - (title.hasWarning || title.hasSearch ? 56 : 0)
        anchors.verticalCenter: parent.verticalCenter

        Text {
            objectName: "mainText"
            width: parent.width
            color: "#001366"
            font.pixelSize: 24
            font.bold: true
            elide: Text.ElideRight
            // Longer languages shrink a little before they are cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(font.pixelSize * 0.75)
            textFormat: Text.PlainText
            text: title.mainText
        }

        Text {
            objectName: "subText"
            width: parent.width
            visible: title.hasSubline && text !== ""
            color: "#4A5A80"
            font.pixelSize: 17
            elide: Text.ElideRight
            // Longer languages shrink a little before they are cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(font.pixelSize * 0.75)
            textFormat: Text.PlainText
            text: title.subText
        }
    }

    RowOnOff {
        objectName: "titleSwitch"
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        visible: title.hasSwitch
        isOn: title.isOn
        dimmed: title.switchState === QMLTypeDefinition.State_IN

        MouseArea {
            anchors.fill: parent
            anchors.margins: -12
            enabled: RegularScreenData.isKmodeEnable && (title.switchState === QMLTypeDefinition.State_AE
                                                         || title.switchState === QMLTypeDefinition.State_HI)
            onClicked: {
                DeviceUtility.beepOnKey()
                title.switched(!title.isOn)
            }
        }
    }

    Image {
        objectName: "titleWarning"
        anchors.right: parent.right
        anchors.rightMargin: title.hasSwitch ? 104 : 16
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        visible: title.hasWarning
        source: visible ? "qrc:///icons/warning_modifier_workaction" : ""

        MouseArea {
            anchors.fill: parent
            anchors.margins: -8
            onClicked: {
                DeviceUtility.beepOnKey()
                title.warningClicked()
            }
        }
    }

    Image {
        objectName: "titleSearch"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        visible: title.hasSearch && !title.hasWarning
        source: visible ? "qrc:///icons/search_header" : ""

        MouseArea {
            anchors.fill: parent
            anchors.margins: -8
            onClicked: {
                DeviceUtility.beepOnKey()
                title.searchClicked()
            }
        }
    }

    Rectangle {
        y: parent.height - 2
        width: parent.width
        height: 2
        color: "#D6DCE6"
    }
}
