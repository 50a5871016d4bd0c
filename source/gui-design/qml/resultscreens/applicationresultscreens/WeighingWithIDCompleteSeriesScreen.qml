import QtQuick

// Complete series (page 103).
CompleteSeriesPage {
    readonly property int samples: ContextSettingData.completeSeriesNumberOfsamples

    sampleLine: samples + (samples > 1 ? qsTr(" samples") : qsTr(" sample"))
}
