/*
 * Fills the shared context handler with the next sample's identifications and commits changes to
 * them. Two records are kept apart: m_settings holds the stored configuration, m_ids the values of
 * the next sample, and m_ids is the one sent back. Values being edited live in the context
 * handler, so they outlast this page while an editor is open; initializeData takes copies of them.
 * Confirm merges these edits into m_ids and sends it, while a counter reset sends the new sample
 * ID at once. Edits are dropped only after a successful commit or on Home.
 */
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultIDoverviewAreaSinglePresenter.h"

#include <cstring>
#include <memory>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultIdentifications.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/resultscreens/applicationsresultscreens/"
    "SCR_ResultIDoverviewAreaSinglePresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;
using namespace BalanceBusiness;
using namespace ResultIds;

// Rows and editor pages have the same order, so a row index added to this number gives the page:
// row 0 opens 91 and row 3 opens 94. Changing the order of the rows means changing the pages too.
constexpr int kSampleEditor = 91;
constexpr int kResetItem = 4;

SCR_ContextualSettingDataHandler_C* Context() { return SCR_ContextualSettingDataHandler_C::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }

}  // namespace

SCR_ResultIDoverviewAreaSinglePresenter_C::SCR_ResultIDoverviewAreaSinglePresenter_C(int page)
    : SCR_SettingBasePresenter_C(page, 0, SettingsType_E_None, false) {}

QString SCR_ResultIDoverviewAreaSinglePresenter_C::counterCaculater(QString text) { return CounterDefault(text); }

void SCR_ResultIDoverviewAreaSinglePresenter_C::initializeData() {
  SCR_SettingBasePresenter_C::initializeData();
  if (!balanceAccessReady("initializeData") || !settingAccessReady("initializeData")) return;
  (void)m_balanceAccess->getNextSampleIdInfo(m_ids);  // without an application the record stays empty
  const uint16_t item = IdentificationSettingsItem(ResultSeries::CurrentApplication());
  // Without a settings record the function ends here, and the context handler keeps whatever rows
  // it held before.
  if (item == 0) return;
  auto buffer = std::make_unique<BALTypes>();
  // Cleared first, so that a failed read gives zero flags and empty texts instead of leftover heap
  // content.
  std::memset(buffer->bytes, 0, sizeof buffer->bytes);
  (void)m_settingAccess->GetUserSettingData(item, *buffer);  // unread: a cleared record
  std::memcpy(&m_settings, buffer->bytes, sizeof m_settings);
  // Fields read bounded: a stored record is not trusted to be terminated.
  auto* context = Context();
  // The flags for sample type, automatic value and prompt of the task IDs come from the stored
  // settings. Labels and values further down come from the record of the next sample.
  const auto& s = m_settings.entries;
  context->set_taskID1IsSample(s[kTask1].type != 0);
  context->set_taskID2IsSample(s[kTask2].type != 0);
  context->set_taskID3IsSample(s[kTask3].type != 0);
  context->set_taskID1isAutoIncrement(s[kTask1].timeStampDefault != 0);
  context->set_taskID2isAutoIncrement(s[kTask2].timeStampDefault != 0);
  context->set_taskID3isAutoIncrement(s[kTask3].timeStampDefault != 0);
  context->set_taskID1isInputPrompt(s[kTask1].prompt != 0);
  context->set_taskID2isInputPrompt(s[kTask2].prompt != 0);
  context->set_taskID3isInputPrompt(s[kTask3].prompt != 0);

  const auto& e = m_ids.entries;
  const QString nextSample = Text(e[kSample].value);
  const QString reset = counterCaculater(Text(s[kSample].value));
  // A reset is pointless when the next sample ID already equals the default, so the button is off
  // then. The comparison respects upper and lower case.
  context->set_idOverviewResetButtonIsInactive(QString::compare(reset, nextSample, Qt::CaseSensitive) == 0);

  // Copies of the edits as they are now. Confirm uses the task copies as they stand but reads the
  // sample ID again.
  m_tempSample = context->tempSampleIdValue();
  m_tempTask[0] = context->tempTaskID1Value();
  m_tempTask[1] = context->tempTaskID2Value();
  m_tempTask[2] = context->tempTaskID3Value();

  context->set_sampleIdLabel(Text(e[kSample].label));
  context->set_taskID1Label(Text(e[kTask1].label));
  context->set_taskID2Label(Text(e[kTask2].label));
  context->set_taskID3Label(Text(e[kTask3].label));
  context->set_sampleIdIsInputPromty(e[kSample].prompt != 0);
  context->set_sampleIdIsAutoIncrease(e[kSample].timeStampDefault != 0);
  context->set_sampleIdisActive(e[kSample].active != 0);
  // Without a series only the task IDs of type sample are shown.
  context->set_taskID1isActive(s[kTask1].type != 0 && e[kTask1].active != 0);
  context->set_taskID2isActive(s[kTask2].type != 0 && e[kTask2].active != 0);
  context->set_taskID3isActive(s[kTask3].type != 0 && e[kTask3].active != 0);

  // An edit that differs from the record is shown in its place, so a changed value is visible
  // before it is committed.
  context->set_sampleIdValue(DiffersFrom(m_tempSample, e[kSample].value) ? m_tempSample : nextSample);
  // Picks the text of a task row in three stages: a differing edit first, then the stored value,
  // and a placeholder last. A task with type 0, timeStampDefault 1 and no differing edit shows
  // "[Timestamp]"; with type 1 it would show its stored value. The placeholder goes to the display
  // only and is not written to m_ids.
  const auto taskValue = [&](int task) {
    const auto& entry = e[task];
    if (DiffersFrom(m_tempTask[task], entry.value)) return m_tempTask[task];
    if (entry.type != 0 || entry.timeStampDefault == 0) return Text(entry.value);
    return tr("[Timestamp]");
  };
  context->set_taskID1Value(taskValue(kTask1));
  context->set_taskID2Value(taskValue(kTask2));
  context->set_taskID3Value(taskValue(kTask3));
}

void SCR_ResultIDoverviewAreaSinglePresenter_C::setTitleBar() {
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  data->set_titleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("generic_ID_header_dark")));
  data->set_titleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

void SCR_ResultIDoverviewAreaSinglePresenter_C::setContentTitle() {
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  if (data->contentTitleType() != QML_ContentTitleType_E_Normal)
    data->setContentTitleType(QML_ContentTitleType_E_Normal);
  const QString title = tr("Identifications");
  if (data->contentTitleMainText() != title) data->setContentTitleMainText(title);
}

void SCR_ResultIDoverviewAreaSinglePresenter_C::setActionBar() {
  ResultSeries::SetActionBar(QML_ActionBarTop_E_CloseBackButton, QML_ActionBarCenter_E_NoneIconCenter,
                             QML_ActionBarBottomColor_E_GreenButton, QML_ActionBarBottom_E_GreenOk);
  SCR_RegularScreenDataHandler_C::Instance()->set_saveButtonActive(true);
}

void SCR_ResultIDoverviewAreaSinglePresenter_C::contentItemClicked(int /*tab*/, int itemIndex) {
  // Indexes outside 0 to 4 are ignored. The reset row only opens the question; sampleIDreset does
  // the work after the answer.
  if (itemIndex >= 0 && itemIndex < kResetItem) {
    Screens()->showScreen(kSampleEditor + itemIndex, true);
  } else if (itemIndex == kResetItem) {
    SCR_MessagePresenter_C::Instance()->showIDoverviewResetbuttonConfirm();
  }
}

void SCR_ResultIDoverviewAreaSinglePresenter_C::sampleIDreset() {
  auto* context = Context();
  // Switched off before the commit and switched on again below if the application refuses the
  // value.
  context->set_idOverviewResetButtonIsInactive(true);
  const QString value = counterCaculater(Text(m_settings.entries[kSample].value));
  // The shared edit, the displayed row and the local copy have to agree. If the old edit stayed in
  // the context handler, the next Confirm would put it back over the default.
  context->set_tempSampleIdValue(value);
  context->set_sampleIdValue(value);
  m_tempSample = value;
  setActionBar();
  auto& entry = m_ids.entries[kSample];
  // An inactive sample ID is left untouched in the record.
  if (entry.active != 0 && DiffersFrom(value, entry.value)) CopyValue(entry.value, value);
  if (!balanceAccessReady("sampleIDreset")) return;
  // The whole record is sent, but edited task IDs are not part of it yet, as they are merged in
  // Confirm. After a refusal m_ids keeps the default, so a Confirm on the same data sends it
  // again.
  if (!m_balanceAccess->setSampleIdShortCut(m_ids)) {
    // Not applied: the counter can be reset again.
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "setSampleIdShortCut failed, function: %s", "sampleIDreset");
    context->set_idOverviewResetButtonIsInactive(false);
    SCR_MessagePresenter_C::Instance()->showSettingsNotSavedMessageScreen();
  }
}

void SCR_ResultIDoverviewAreaSinglePresenter_C::ConfirmButtonHandler() {
  auto* context = Context();
  // A reset may have changed the sample value since the page was filled.
  m_tempSample = context->tempSampleIdValue();
  // The order must match the entry numbers: task IDs at 0 to 2, the sample ID at 3. A different
  // order would write values under the wrong identification.
  const QString* temps[4] = {&m_tempTask[0], &m_tempTask[1], &m_tempTask[2], &m_tempSample};
  for (int entry = 0; entry < 4; ++entry) {
    auto& id = m_ids.entries[entry];
    if (id.active != 0 && DiffersFrom(*temps[entry], id.value)) CopyValue(id.value, *temps[entry]);
  }
  if (!balanceAccessReady("ConfirmButtonHandler")) return;
  if (!m_balanceAccess->setSampleIdShortCut(m_ids)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "setSampleIdShortCut failed, function: %s",
                      "ConfirmButtonHandler");
    SCR_MessagePresenter_C::Instance()->showSettingsNotSavedMessageScreen();
    // The edits are kept and the page stays, so the user can try again without typing anew.
    return;
  }
  context->discardTaskIDTempData();
  Screens()->goToPreviousScreen();
}

void SCR_ResultIDoverviewAreaSinglePresenter_C::handleHomeKey() {
  // Drops the edits without sending them and goes to the previous page, not to the home screen.
  Context()->discardTaskIDTempData();
  Screens()->goToPreviousScreen();
}

}  // namespace HMI
