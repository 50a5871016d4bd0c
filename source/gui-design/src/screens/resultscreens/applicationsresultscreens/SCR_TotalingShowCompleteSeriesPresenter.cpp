/*
 * Shows the totaling's weight sum on the complete-series page: initializeData has the base read
 * the totaling series into m_result, then hands the sum as text to the shared contextual setting
 * data, and setContentTitle sets the page's own title.
 */
#include "screens/resultscreens/applicationsresultscreens/SCR_TotalingShowCompleteSeriesPresenter.h"

#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"

namespace HMI {

// The totaling's own series, whatever application is current; events still go to the
// current one.
void SCR_TotalingShowCompleteSeriesPresenter_C::initializeData() {
  if (!readSeries(BalanceBusiness::APP_TYPE_TOTALING,
                  tr("There is no publishing device/service configured or activated. "
                     "Publishing totaling results is not possible.")))
    return;
  // Written only once readSeries has succeeded, because the text is made from the m_result of that
  // read.
  SCR_ContextualSettingDataHandler_C::Instance()->set_completeTotalingWeightSum(ResultSeries::Text(m_result.sum));
}

void SCR_TotalingShowCompleteSeriesPresenter_C::setContentTitle() {
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  data->setContentTitleType(QML_ContentTitleType_E_Normal);
  // The title is set only when it differs from the one already held.
  if (data->contentTitleMainText() != tr("Complete totaling")) data->setContentTitleMainText(tr("Complete totaling"));
}

}  // namespace HMI
