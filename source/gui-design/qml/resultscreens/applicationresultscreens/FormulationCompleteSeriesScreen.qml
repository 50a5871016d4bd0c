import QtQuick

// Complete formulation (page 108): the components and the net total.
CompleteSeriesPage {
    readonly property int samples: ContextSettingData.completeSeriesNumberOfsamples

    sampleLine: samples + " " + (samples > 1 ? qsTr("samples") : qsTr("sample"))
    sumLine: "Σ = " + ContextSettingData.completeFormulationWeightSum
}
