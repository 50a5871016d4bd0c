/*
 * Shows the differential weighing sample under measurement before it is finished, and lets its
 * identifications be opened from the panel. The title, the panel and a click each read the sample
 * again through Current, so none of them relies on a stored copy that could be out of date. A
 * click records this screen as the origin and then opens the full text or the editor page, which
 * use that origin to read the same sample. Confirm returns to the work screen, and balance events
 * pass through the storage warning and the publishing handler before the base sees them.
 */
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingIntermediateResultPresenter.h"

#include <cstring>

#include "balance/applications/APP_StateData.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingDetailPanel.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/resultscreens/applicationsresultscreens/"
    "SCR_DifferentialWeighingIntermediateResultPresenter_C";
constexpr const char* kContext = "HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C";
using DifferentialDetails::Sample;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

// The origin under which the identification pages read the sample under measurement instead of a
// list position; it must equal the case 3 they switch on.
constexpr int kFromIntermediateResult = 3;
// The balance event that handleBalanceEvent answers with the storage limit warning.
constexpr uint32_t kStorageFull = 123;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
QString Icon(const char* name) { return GUI_ScreenManager_C::getIconImagePath(QString::fromUtf8(name)); }

// The sample under measurement; a zeroed one without a running application.
Sample Current(BalanceInterface::UI_BalanceAccess_I& balance) {
  BalanceBusiness::BALSingleSampleResult single{};
  (void)balance.GetSingleSampleResult(single);
  Sample sample{};
  // Copies the raw bytes into a typed sample, which callers get by value and may keep while the
  // measurement goes on. The byte buffer must cover sizeof sample and share its layout.
  std::memcpy(static_cast<void*>(&sample), single.bytes, sizeof sample);
  return sample;
}

}  // namespace

SCR_DifferentialWeighingIntermediateResultPresenter_C::SCR_DifferentialWeighingIntermediateResultPresenter_C(int page)
    : SCR_SettingBasePresenter_C(page, 0, static_cast<SettingsType_E>(0), false) {}

void SCR_DifferentialWeighingIntermediateResultPresenter_C::initializeData() {
  // The setting access is checked before the base initialises, so without it neither the base data
  // nor the action bar's centre is touched.
  if (!settingAccessReady("initializeData")) return;
  SCR_SettingBasePresenter_C::initializeData();
  if (Data()->GetActionBarCenterTypeChanged() != QML_ActionBarCenter_E_NoneIconCenter)
    Data()->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
}

QString SCR_DifferentialWeighingIntermediateResultPresenter_C::convertLevelStateToString(int state) const {
  return ResultSeries::LevelStateText(kContext, state);
}

QString SCR_DifferentialWeighingIntermediateResultPresenter_C::convertSmallestNetWeightStateToString(int state) const {
  return ResultSeries::SmallestNetWeightStateText(kContext, state);
}

void SCR_DifferentialWeighingIntermediateResultPresenter_C::setTitleBar() {
  Data()->set_tabItemNumber(0);  // no tabs; the work screen below has none either
  Data()->set_titleBarTopIcon(Icon("result_not_measured_header_dark"));
  Data()->set_titleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

void SCR_DifferentialWeighingIntermediateResultPresenter_C::setContentTitle() {
  if (!balanceAccessReady("setContentTitle")) return;
  const Sample sample = Current(*m_balanceAccess);
  auto* data = Data();
  if (data->contentTitleType() != QML_ContentTitleType_E_Normal)
    data->setContentTitleType(QML_ContentTitleType_E_Normal);
  // Number and sample ID are joined by one space: sample 3 with the ID A7 gives "3 A7". The ID
  // comes from the sample's own sampleId field, not from its identification entries.
  const QString title = QString::number(sample.number) + QLatin1Char(' ') + ResultSeries::Text(sample.sampleId);
  // Written only when the text differs, so a repeated call with the same sample leaves the title
  // alone.
  if (data->contentTitleMainText() != title) data->setContentTitleMainText(title);
}

void SCR_DifferentialWeighingIntermediateResultPresenter_C::setActionBar() {
  if (!settingAccessReady("setActionBar")) return;
  ResultSeries::SetActionBar(QML_ActionBarTop_E_CloseBackButton, QML_ActionBarCenter_E_NoneIconCenter,
                             QML_ActionBarBottomColor_E_GreenButton, QML_ActionBarBottom_E_GreenOk);
  Data()->set_saveButtonActive(true);
}

void SCR_DifferentialWeighingIntermediateResultPresenter_C::createGenericContentItems(QObject* container) {
  if (!balanceAccessReady("createGenericContentItems")) return;
  // The container is filled once, when the page has loaded; it is not emptied first.
  DifferentialDetails::BuildPanel(*this, container, kContext, Current(*m_balanceAccess), true);
}

void SCR_DifferentialWeighingIntermediateResultPresenter_C::contentItemClicked(int /*tab*/, int row) {
  if (!balanceAccessReady("contentItemClicked")) return;
  const Sample sample = Current(*m_balanceAccess);
  auto* context = SCR_ContextualSettingDataHandler_C::Instance();
  // Set before the page opens, because the identification page reads the origin while it
  // initialises or builds its content. Without it, that page could look up a list sample from an
  // earlier visit.
  if (context->clickIDFromWhichResultScreen() != kFromIntermediateResult)
    context->set_clickIDFromWhichResultScreen(kFromIntermediateResult);
  // Rows outside the identification block open nothing, though the origin has already been set by
  // then.
  if (row < DifferentialDetails::kFirstIdRow || row > DifferentialDetails::kLastIdRow) return;
  // The offset is added to the first page of either group. Row 1, the sample ID, gives 534 or 538,
  // and row 4, task ID 3, gives 537 or 541. The entry index runs differently, with row 1 as entry
  // 3, so it comes from EntryOfRow and not from the offset.
  const int offset = row - DifferentialDetails::kFirstIdRow;
  // Unlike the details pages, a completed sample's entry still opens the editor here.
  if (sample.ids.entries[DifferentialDetails::EntryOfRow(row)].timeStampDefault != 0) {
    // An entry with timeStampDefault set can only be read in full; the others go to the editor.
    GUI_ScreenManager_C::Instance()->showScreen(534 + offset, false);
  } else {
    GUI_ScreenManager_C::Instance()->showScreen(538 + offset, true);
  }
}

void SCR_DifferentialWeighingIntermediateResultPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  if (!balanceAccessReady("handleKeyEvent")) return;
  // Home is logged and then dropped here, so the base never acts on it and the page stays. Every
  // other key goes on to the base.
  if (key == QML_KeyEvent_E_Home) return;
  SCR_SettingBasePresenter_C::handleKeyEvent(key);
}

void SCR_DifferentialWeighingIntermediateResultPresenter_C::ConfirmButtonHandler() {
  // Goes straight to the work screen, whichever page was shown before.
  GUI_ScreenManager_C::Instance()->goToWorkScreen();
}

void SCR_DifferentialWeighingIntermediateResultPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "handleBalanceEvent:%d", static_cast<int>(event));
  // Tested first and finished here: the storage event reaches neither the publishing handler nor
  // the base.
  if (static_cast<uint32_t>(event) == kStorageFull) {
    SCR_MessagePresenter_C::Instance()->showWeighingStoragelimitreachedWarning(true);
    return;
  }
  // The callback lets the publishing handler restore this page's own buttons. The base gets only
  // the events that the handler reports as not handled.
  if (!ResultSeries::HandlePublishingEvent(event, [this] { setActionBar(); }))
    SCR_SettingBasePresenter_C::handleBalanceEvent(event);
}

}  // namespace HMI
