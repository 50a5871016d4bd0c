import QtQuick

// The separator between two picker columns: its image when the resources hold it, else
// the character the image stands for.
Item {
    id: separator

    property string source: ""
    readonly property string name: separator.source.substring(separator.source.lastIndexOf("/") + 1)
    readonly property bool hasImage: separator.source !== "" && RegularScreenData.isImageExist(separator.source)

    width: separator.source === "" ? 16 : 44
    height: 240

    Image {
        anchors.centerIn: parent
        width: 40
        height: 40
        visible: separator.hasImage
        source: visible ? separator.source : ""
    }

    Text {
        objectName: "separatorText"
        anchors.centerIn: parent
        visible: !separator.hasImage
        color: "#001366"
        font.pixelSize: 40
        text: separator.name.startsWith("dot") ? "." : separator.name.startsWith("slash") ? "/"
            : separator.name.startsWith("dash") ? "\u2013" : separator.name.startsWith("colon") ? ":" : ""
    }
}
