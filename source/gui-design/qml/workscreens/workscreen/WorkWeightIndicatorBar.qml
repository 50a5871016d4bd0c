import QtQuick
import VukoGeneral 1.0

// The capacity bar under the title: how much of the capacity the load takes.
Rectangle {
    id: bar

    property real capacityRatio: 0

    color: "#cfd8dc"

    Connections {
        target: WorkScreenData

        function onWeightTrackChanged(capacityRatio, aidRatio, aidResult, aidLocation) {
            bar.capacityRatio = Math.max(0, Math.min(1, capacityRatio))
        }
    }

    Rectangle {
        objectName: "capacityFill"
        width: parent.width * bar.capacityRatio
        height: parent.height
        visible: WorkScreenData.weightValueStatus !== QMLTypeDefinition.WeightStates_E_Inexact
        color: WorkScreenData.weightValueStatus === QMLTypeDefinition.WeightStates_E_Overload ? "#e53935" : "#1e88e5"
    }
}
