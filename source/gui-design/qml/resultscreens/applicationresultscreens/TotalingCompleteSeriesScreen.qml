import QtQuick

// Complete totaling (page 109): the samples and the total.
CompleteSeriesPage {
    readonly property int samples: ContextSettingData.completeSeriesNumberOfsamples

    sampleLine: samples + (samples > 1 ? qsTr(" samples") : qsTr(" sample"))
    sumLine: "Σ = " + ContextSettingData.completeTotalingWeightSum
}
