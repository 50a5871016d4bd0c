import QtQuick

// The generated list container wrapped under a name of this folder, for pages elsewhere
// that cannot reach the generated file through "..": container is the list the
// presenter fills.
Item {
    id: area

    readonly property QtObject container: list

    ContentScrollContainer {
        id: list

        objectName: "listContainer"
        anchors.fill: parent
    }
}
