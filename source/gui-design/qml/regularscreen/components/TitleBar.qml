import QtQuick
import VukoGeneral 1.0

// The title bar of a screen: its tabs (or its icon when it has none) and, at the right
// end, the top button of the action bar (back, close or cancel), which sends its key.
Rectangle {
    id: bar

    property int tabCount: 0
    property var tabTexts: []
    property var tabIcons: []
    property var tabBottomIcons: []
    // A short text drawn on a tab's icon (a profile's tag), per tab; none by default.
    property var tabTextsOnIcon: []
    // Tab texts longer than a tab's room wrap onto this many lines.
    property int tabTextLines: 1
    // The selected tab as a key, Regular_Tab1 (21) for the first.
    property int selectedTab: QMLTypeDefinition.QML_KeyEvent_E_Regular_Tab1
    property bool active: true
    property string topIcon: ""
    property string topBottomIcon: ""
    property int topType: QMLTypeDefinition.QML_ActionBarTop_E_NoneIconTop

    signal tabClicked(int tab)
    signal topKey(int key)

    readonly property bool topIsCancel: bar.topType === QMLTypeDefinition.QML_ActionBarTop_E_BlueXButton
                                        || bar.topType === QMLTypeDefinition.QML_ActionBarTop_E_RedXButton
                                        || bar.topType === QMLTypeDefinition.QML_ActionBarTop_E_BlueXButtonInactive
    readonly property bool topShown: bar.topType !== QMLTypeDefinition.QML_ActionBarTop_E_NoneIconTop

    height: 64
    color: "#001366"

    Image {
        objectName: "titleIcon"
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        visible: bar.tabCount === 0 && bar.topIcon !== ""
        source: visible ? bar.topIcon : ""
    }

    Image {
        x: 60
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        visible: bar.tabCount === 0 && bar.topBottomIcon !== ""
        source: visible ? bar.topBottomIcon : ""
    }

    Row {
        objectName: "tabs"
        height: parent.height
        width: parent.width - topButton.width

        Repeater {
            model: bar.tabCount

            Item {
                id: tab

                required property int index
                readonly property int key: QMLTypeDefinition.QML_KeyEvent_E_Regular_Tab1 + tab.index
                readonly property bool selected: tab.key === bar.selectedTab

                objectName: "tab" + (tab.index + 1)
                width: Math.min(200, (bar.width - topButton.width) / Math.max(1, bar.tabCount))
                height: bar.height
                // An inactive row shows its other tabs greyed.
                opacity: bar.active || tab.selected ? 1 : 0.45

                Rectangle {
                    anchors.fill: parent
                    color: tabArea.pressed ? "#335599" : (tab.selected ? "#0B2C80" : "transparent")
                }

                Row {
                    anchors.centerIn: parent
                    spacing: 8

                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32
                        height: 32
                        visible: String(source) !== ""
                        source: tab.index < bar.tabIcons.length ? bar.tabIcons[tab.index] : ""

                        Text {
                            objectName: "tabTextOnIcon"
                            anchors.centerIn: parent
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            // Longer languages shrink a little before they are cut.
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: Math.round(font.pixelSize * 0.75)
                            color: "white"
                            font.pixelSize: 12
                            font.bold: true
                            textFormat: Text.PlainText
                            text: tab.index < bar.tabTextsOnIcon.length ? bar.tabTextsOnIcon[tab.index] : ""
                        }
                    }

                    Text {
                        objectName: "tabText"
                        anchors.verticalCenter: parent.verticalCenter
                        width: bar.tabTextLines > 1 ? Math.min(implicitWidth, tab.width - 56) : implicitWidth
                        wrapMode: bar.tabTextLines > 1 ? Text.Wrap : Text.NoWrap
                        maximumLineCount: bar.tabTextLines > 1 ? bar.tabTextLines : 2147483647
                        lineHeight: bar.tabTextLines > 1 ? 0.9 : 1.0
                        color: tab.selected ? "white" : "#AFC0E6"
                        font.pixelSize: 20
                        font.bold: tab.selected
                        textFormat: Text.PlainText
                        text: tab.index < bar.tabTexts.length ? bar.tabTexts[tab.index] : ""
                    }
                }

                // The third tab's mark goes while the title bar is inactive.
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height - height - 6
                    width: 20
                    height: 20
                    readonly property string mark: tab.index < bar.tabBottomIcons.length ? bar.tabBottomIcons[tab.index] : ""
                    visible: mark !== "" && (tab.index !== 2 || bar.active)
                    source: visible ? mark : ""
                }

                Rectangle {
                    width: parent.width
                    height: 4
                    y: parent.height - 4
                    color: "white"
                    visible: tab.selected
                }

                MouseArea {
                    id: tabArea

                    anchors.fill: parent
                    enabled: bar.active && RegularScreenData.isKmodeEnable
                    onClicked: bar.tabClicked(tab.key)
                }
            }
        }
    }

    Rectangle {
        id: topButton

        objectName: "topButton"
        anchors.right: parent.right
        width: 64
        height: parent.height
        visible: bar.topShown
        color: topArea.pressed ? "#335599"
                               : (bar.topType === QMLTypeDefinition.QML_ActionBarTop_E_RedXButton ? "#E6223A" : "transparent")

        Text {
            anchors.centerIn: parent
            color: bar.topType === QMLTypeDefinition.QML_ActionBarTop_E_BlueXButtonInactive ? "#6F80A8" : "white"
            font.pixelSize: 28
            text: bar.topIsCancel || bar.topType === QMLTypeDefinition.QML_ActionBarTop_E_CloseBackButton ? "\u2715"
                  : (bar.topType === QMLTypeDefinition.QML_ActionBarTop_E_BlueConfirmButton ? "\u2713" : "\u2190")
        }

        MouseArea {
            id: topArea

            anchors.fill: parent
            enabled: bar.topType !== QMLTypeDefinition.QML_ActionBarTop_E_BlueXButtonInactive
                     && RegularScreenData.isKmodeEnable
            onClicked: {
                DeviceUtility.beepOnKey()
                bar.topKey(bar.topIsCancel ? QMLTypeDefinition.QML_KeyEvent_E_Regular_Cancel
                                           : (bar.topType === QMLTypeDefinition.QML_ActionBarTop_E_BlueConfirmButton
                                              ? QMLTypeDefinition.QML_KeyEvent_E_Regular_Confirm
                                              : QMLTypeDefinition.QML_KeyEvent_E_Regular_Back))
            }
        }
    }
}
