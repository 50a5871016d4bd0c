import QtQuick
import VukoGeneral 1.0

// The vertical tab bar of the settings top levels: the screen's icons at the top, then
// one tab per entry of the model ([key, title, icon path prefix]). A tab's key "keyN"
// is the tab event Regular_Tab1 + N - 1; its icon is the prefix with "_hi.png" when
// selected, "_ae.png" otherwise and "_in.png" for every tab while publishing, when the
// bar takes no click.
Rectangle {
    id: bar

    property var model: []
    property bool publishing: false
    property int selectedTab: QMLTypeDefinition.QML_KeyEvent_E_Regular_Tab1
    property string topIcon: ""
    property string topBottomIcon: ""
    // Titles under the icons (the Belsora layout); icons only otherwise.
    property bool showTitles: true

    signal tabReleased(int tab)

    function tabEvent(key) {
        const n = parseInt(String(key).replace("key", ""))
        return isNaN(n) ? -1 : QMLTypeDefinition.QML_KeyEvent_E_Regular_Tab1 + n - 1
    }
    function iconOf(prefix, selected) {
        if (bar.publishing)
            return prefix + "_in.png"
        return prefix + (selected ? "_hi.png" : "_ae.png")
    }

    width: 112
    color: "#001366"

    Item {
        id: head

        width: parent.width
        height: 64

        Image {
            objectName: "titleIcon"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            visible: bar.topIcon !== ""
            source: visible ? bar.topIcon : ""
        }
        Image {
            objectName: "titleBottomIcon"
            x: 60
            y: 34
            width: 24
            height: 24
            visible: bar.topBottomIcon !== ""
            source: visible ? bar.topBottomIcon : ""
        }
    }

    ListView {
        id: tabs

        objectName: "tabList"
        y: head.height
        width: parent.width
        height: parent.height - y
        interactive: contentHeight > height
        clip: true
        model: bar.model

        delegate: Item {
            id: tab

            required property var modelData
            required property int index
            readonly property int key: bar.tabEvent(tab.modelData[0])
            readonly property bool selected: tab.key === bar.selectedTab

            objectName: "tab" + (tab.index + 1)
            width: tabs.width
            // A title of two lines ("Manage-\nment") makes its tab taller.
            height: bar.showTitles ? Math.max(82, title.y + title.contentHeight + 6) : 82

            Rectangle {
                anchors.fill: parent
                color: tabArea.pressed ? "#335599" : (tab.selected ? "#0B2C80" : "transparent")
            }
            Rectangle {
                width: 4
                height: parent.height
                color: "white"
                visible: tab.selected
            }
            Image {
                objectName: "tabIcon"
                anchors.horizontalCenter: parent.horizontalCenter
                y: bar.showTitles ? 10 : (parent.height - height) / 2
                width: 40
                height: 40
                source: bar.iconOf(tab.modelData[2], tab.selected)
            }
            Text {
                id: title

                objectName: "tabTitle"
                visible: bar.showTitles
                anchors.horizontalCenter: parent.horizontalCenter
                y: 54
                width: parent.width - 8
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                // Longer languages shrink a little before they are cut.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.round(font.pixelSize * 0.75)
                color: bar.publishing ? "#6F80A8" : (tab.selected ? "white" : "#AFC0E6")
                font.pixelSize: 16
                font.bold: tab.selected
                textFormat: Text.PlainText
                text: tab.modelData[1]
            }
            MouseArea {
                id: tabArea

                anchors.fill: parent
                enabled: !bar.publishing && RegularScreenData.isKmodeEnable
                onReleased: bar.tabReleased(tab.key)
            }
        }
    }
}
