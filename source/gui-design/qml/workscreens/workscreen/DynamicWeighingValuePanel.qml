import QtQuick

// The value panel of dynamic weighing: the general panel (its icons mark the net and
// the moving load) with a strip under the coaching text while a measurement collects
// weights; a running balance procedure shows itself instead.
WorkValuePanel {
    id: panel

    // The result view shows no measurement.
    property bool stripShown: true
    readonly property bool measuring: panel.stripShown && WorkScreenData.dynamicWeighingWorkFlowIsInProdure
        && !WorkScreenData.procedureStart

    Rectangle {
        objectName: "dynamicMeasuringStrip"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        height: 6
        radius: 3
        visible: panel.measuring
        color: "#1565c0"
    }
}
