/*
 * Fills the complete question with the counts and the title of differential weighing, while
 * reading the series and the rest of the page stay with the base class.
 */
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingShowCompleteSeriesPresenter.h"

#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"

namespace HMI {

// The differential weighing's own series, whatever application is reported current;
// events still go to the current one.
void SCR_DifferentialWeighingShowCompleteSeriesPresenter_C::initializeData() {
  if (!readSeries(BalanceBusiness::APP_TYPE_DIFFERENTIAL_WEIGHING,
                  tr("There is no publishing device/service configured or activated. "
                     "Publishing differential weighing results is not possible.")))
    return;
  // Finished samples over all samples, so 3 finished of 5 give "3/5". When readSeries returns
  // false, the return above leaves the earlier text in place.
  SCR_ContextualSettingDataHandler_C::Instance()->set_completeDifferentialWeightNum(
      QString::number(m_result.finishedCount) + QLatin1Char('/') + QString::number(m_result.sampleCount));
}

void SCR_DifferentialWeighingShowCompleteSeriesPresenter_C::setContentTitle() {
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  data->setContentTitleType(QML_ContentTitleType_E_Normal);
  const QString title = tr("Complete differential weighing");
  if (data->contentTitleMainText() != title) data->setContentTitleMainText(title);
}

}  // namespace HMI
