import QtQuick
import VukoGeneral 1.0

// The select-all box of a section title: empty, a bar for some, a tick for all.
Rectangle {
    id: mark

    property int selectState: QMLTypeDefinition.QML_SelectAllState_E_None
    property bool dimmed: false
    readonly property bool any: mark.selectState !== QMLTypeDefinition.QML_SelectAllState_E_None

    width: 28
    height: 28
    radius: 4
    color: mark.any ? (mark.dimmed ? "#B8C4DA" : "#0B6FD8") : "white"
    border.width: 2
    border.color: mark.dimmed ? "#C3CAD6" : (mark.any ? "#0B6FD8" : "#7C8AA5")

    Text {
        anchors.centerIn: parent
        visible: mark.any
        color: "white"
        font.pixelSize: 20
        font.bold: true
        text: mark.selectState === QMLTypeDefinition.QML_SelectAllState_E_All ? "\u2713" : "\u2013"
    }
}
