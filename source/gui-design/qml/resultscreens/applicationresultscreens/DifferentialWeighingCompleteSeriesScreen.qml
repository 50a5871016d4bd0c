import QtQuick

// Complete differential weighing (page 522): the samples and how many of them are
// completed.
CompleteSeriesPage {
    readonly property int samples: ContextSettingData.completeSeriesNumberOfsamples

    sampleLine: samples + (samples > 1 ? qsTr(" samples") : qsTr(" sample"))
    sumLine: ContextSettingData.completeDifferentialWeightNum + qsTr(" completed")
}
