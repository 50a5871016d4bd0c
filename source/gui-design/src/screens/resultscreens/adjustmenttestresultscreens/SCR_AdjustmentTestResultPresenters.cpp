/*
 * Shows the outcome of a balance adjustment on the internal pages (156, 157), the external page
 * (158) and the as-found failure pages (159, 160). A shared engine reads the result record and
 * settings, draws the bars and handles print, retry and finish; the derived presenters turn the
 * record into texts and panel rows. initializeData() has to run before
 * createGenericContentItems(), which draws from the record and the texts it left. The action bar
 * and the key handlers ask the same printOffered() and retryOffered() questions, so a key does
 * what its icon shows. On the internal and external pages ConfirmButtonHandler() chooses where to
 * go next.
 */
#include "screens/resultscreens/adjustmenttestresultscreens/SCR_AdjustmentTestResultPresenters.h"

#include <QCoreApplication>
#include <QStringList>
#include <memory>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"
#include "screens/workscreens/SCR_ActivityAreaDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

// Passed with __LINE__ to the log calls below. It is a literal, so it has to be changed by hand
// when the file moves.
constexpr const char* kSrc =
    "./source/gui-design/src/screens/resultscreens/adjustmenttestresultscreens/SCR_AdjustmentTestResultPresenters.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Unit = Utilities::WP_UNIT_tUnit;

// Translation contexts. Qt finds a text by context and source together, so each must equal the
// literal in the QT_TRANSLATE_NOOP rows that use it; with a mismatch the lookup finds nothing and
// the English source is shown. "Passed" therefore has a separate entry for each of the three
// pages.
constexpr const char* kInternalContext = "HMI::SCR_InternalAdjustmentTestResultPresenter_C";
constexpr const char* kExternalContext = "HMI::SCR_ExternalAdjustmentTestResultPresenter_C";
constexpr const char* kAsFoundContext = "HMI::SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C";

// User data read by the pages.
constexpr uint16_t kLevelingRestrictions = 60123;
// Read one entry at a time by addCombinedMembers(), not as a whole.
constexpr uint16_t kTestWeightList = 60031;
// Read when the page loads, for the two test switches, and again in the internal page's
// ConfirmButtonHandler(), so the blocking decision uses the setting as it stands when the key is
// pressed.
constexpr uint16_t kInternalAdjustmentSettings = 61116;
// Bytes of 61116.
constexpr size_t kAsFoundTestOn = 152;
// These are raw offsets into BALTypes::bytes and depend on the stored layout of the item: a field
// inserted before them means moving the constants too.
constexpr size_t kAsLeftTestOn = 153;
constexpr size_t kBlockOnFailure = 188;

// The same number as the "Error" row in all three result tables; reordering a table would separate
// the text shown from the test in ConfirmButtonHandler().
constexpr uint32_t kResultError = 2;
// Handed to the balance when retry() starts the adjustment again. startModeText() shows it as
// "Manual", like the other modes up to 5.
constexpr uint32_t kStartModeRetry = 3;
// With this start mode the internal page shows the as-found test as not performed, whatever the
// record's flag says.
constexpr uint32_t kStartModeNoAsFound = 5;
// An adjustment started this way can be shown on a triggered page, yet it is presented as manual
// and with the recorded user name.
constexpr uint32_t kStartModeHost = 10;
// Compared with the last active application in finishToPrevious(); a match means there is no
// application to restore.
constexpr int kNoApplication = 55;
constexpr int kBlockPage = 459;
constexpr int kAdjustmentTab = 22;
// The record holds limits without a unit; LimitText() supplies this one for all of them.
constexpr int kLimitUnitPercent = 27;
constexpr size_t kCombinedMembers = 10;  // bits 0 to 9: the whole test-weight list

// One row serves pages 156 and 157; m_triggered separates the two at run time. The title is only
// marked for extraction here and is translated when setContentTitle() runs, so the row itself does
// not depend on the language.
constexpr SCR_AdjustmentResultPresenter_C::Member kInternal{
    kInternalContext,
    QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentTestResultPresenter_C", "Internal adjustment"),
    "weight_adjustment_internal_header_dark",
    BalanceInterface::ONGOING_PROCESS_INTERNAL_ADJUSTMENT,
    41,
    33,
    41,
    true,
    GUI_QMLDefinitions_C::QML_ActionBarBottom_E_GreenFinish};
// The external presenter passes false for triggered, so print() always takes printType from this
// row.
constexpr SCR_AdjustmentResultPresenter_C::Member kExternal{
    kExternalContext,
    QT_TRANSLATE_NOOP("HMI::SCR_ExternalAdjustmentTestResultPresenter_C", "External adjustment"),
    "weight_adjustment_external_header_dark",
    BalanceInterface::ONGOING_PROCESS_EXTERNAL_ADJUSTMENT,
    40,
    40,
    40,
    false,
    GUI_QMLDefinitions_C::QML_ActionBarBottom_E_GreenFinish};
// These pages draw no retry key, and their bottom button is Next instead of Finish because
// confirming leads on to the failure options, page 161 or 162.
constexpr SCR_AdjustmentResultPresenter_C::Member kAsFound{
    kAsFoundContext,
    QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C", "Internal adjustment"),
    "weight_adjustment_internal_header_dark",
    BalanceInterface::ONGOING_PROCESS_INTERNAL_ADJUSTMENT,
    41,
    33,
    0,
    false,
    GUI_QMLDefinitions_C::QML_ActionBarBottom_E_GreenNext};

// A code's text and header icon; rows past the table read empty.
struct CodeText {
  // English source text, marked but not yet translated; the caller passes it to Translate() with
  // the context its table was marked with.
  const char* text;
  // A bare icon name, not a path. It reaches the panel header through addHeader(); empty where a
  // code has no icon.
  const char* icon;
};
constexpr const char* kPassedIcon = "message_confirmation_header_bright";
constexpr const char* kWarningIcon = "message_warning_header_bright";
constexpr const char* kErrorIcon = "message_critical_header_bright";
constexpr const char* kCancelledIcon = "message_cancelled_header_bright";

// Indexed by the result code of the record: 0 passed, 1 passed with warning, 2 error, 3 cancelled.
// The position is the meaning, so a new row can only go at the end.
constexpr CodeText kInternalResults[] = {
    {QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentTestResultPresenter_C", "Passed"), kPassedIcon},
    {QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentTestResultPresenter_C", "Passed (Warning)"), kWarningIcon},
    {QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentTestResultPresenter_C", "Error"), kErrorIcon},
    {QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentTestResultPresenter_C",
                       "Canceled ([Unstable weight/Too large drift/Invalid preload/By user])"),
     kCancelledIcon},
};
// The empty row for code 1 keeps "Error" at index 2 and the cancelled text at 3. Without it,
// result 2 would read as cancelled.
constexpr CodeText kExternalResults[] = {
    {QT_TRANSLATE_NOOP("HMI::SCR_ExternalAdjustmentTestResultPresenter_C", "Passed"), kPassedIcon},
    {"", ""},
    {QT_TRANSLATE_NOOP("HMI::SCR_ExternalAdjustmentTestResultPresenter_C", "Error"), kErrorIcon},
    {QT_TRANSLATE_NOOP("HMI::SCR_ExternalAdjustmentTestResultPresenter_C", "Canceled ([Unstable weight/By user])"),
     kCancelledIcon},
};
// Has eight rows where the internal table has four. Codes 4 to 7 carry a text but no icon: code 6
// gives "Leveling Out" with an empty icon name.
constexpr CodeText kAsFoundResults[] = {
    {QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C", "Passed"), kPassedIcon},
    {QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C", "Passed (Warning)"),
     kWarningIcon},
    {QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C", "Error"), kErrorIcon},
    {QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C", "Cancelled"), kCancelledIcon},
    {QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C", "Cancelled"), ""},
    {QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C", "Cancelled"), ""},
    {QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C", "Leveling Out"), ""},
    {QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C", "procedure fail"), ""},
};
// The as-found and as-left test results of the internal page and of the as-found page.
constexpr const char* kTestResults[] = {
    QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentTestResultPresenter_C", "Passed"),
    QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentTestResultPresenter_C", "Outside warning limits"),
    QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentTestResultPresenter_C", "Failed"), "---"};
// Same codes as kTestResults, but code 1 reads "Warning" here and "Outside warning limits" there.
// The dashes for code 3 are not marked for translation and have no language of their own.
constexpr const char* kAsFoundTestResults[] = {
    QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C", "Passed"),
    QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C", "Warning"),
    QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C", "Failed"), "---"};
// Start modes 6 to 9; 0 to 5 and 10 are manual.
constexpr const char* kTriggerModes[] = {
    QT_TRANSLATE_NOOP("HMI::SCR_AdjustmentResultPresenter_C", "Temperature change"),
    QT_TRANSLATE_NOOP("HMI::SCR_AdjustmentResultPresenter_C", "Time (scheduled)"),
    QT_TRANSLATE_NOOP("HMI::SCR_AdjustmentResultPresenter_C", "Startup"),
    QT_TRANSLATE_NOOP("HMI::SCR_AdjustmentResultPresenter_C", "Leveling")};
// Indexed by weight class: 3 gives "F1", 8 gives "ASTM000" and 17 gives "ASTM7". Row 0 stays empty
// because weightClassText() answers class 0 with "Own" before it looks here; the row is still
// needed to keep the others in place.
constexpr const char* kWeightClasses[] = {"",      "E1",    "E2",      "F1",     "F2",    "M1",
                                          "M2",    "M3",    "ASTM000", "ASTM00", "ASTM0", "ASTM1",
                                          "ASTM2", "ASTM3", "ASTM4",   "ASTM5",  "ASTM6", "ASTM7"};

// The work page of each application a triggered adjustment returns to.
struct WorkPage {
  // Application number, compared with the current application of the switch model.
  uint32_t application;
  // Screen number for showScreen(). No row may use 0, since workPageOf() returns 0 for "no page".
  int page;
};
// The application numbers have gaps, so the table holds pairs to be searched rather than rows to
// be indexed. Application 9 leads to page 511; application 2 has no row.
constexpr WorkPage kWorkPages[] = {{0, 24},  {1, 25},  {3, 29},  {4, 30},  {7, 27},  {9, 511}, {11, 26},
                                   {19, 28}, {26, 31}, {29, 35}, {30, 33}, {31, 34}, {40, 41}, {41, 39}};

// N is deduced from the array, so the bound follows the table when rows are added.
template <size_t N>
CodeText CodeAt(const CodeText (&table)[N], uint32_t code) {
  // Code 3 is the last valid one in a four-row table; code 4 gives two empty strings. Neither
  // pointer is ever null, which Translate() relies on when it reads the first character.
  return code < N ? table[code] : CodeText{"", ""};
}
// The counterpart of CodeAt() for plain text tables, with a signed code because the test results
// and weight classes of the record are signed.
template <size_t N>
const char* TextAt(const char* const (&table)[N], int32_t code) {
  // The sign is tested before the cast to size_t. In a four-row table -1 and 4 both give the empty
  // text, and 3 gives the last row.
  return code >= 0 && static_cast<size_t>(code) < N ? table[code] : "";
}

// An empty source marks a code without a text and returns at once, without a catalogue lookup.
// text must not be null.
QString Translate(const char* context, const char* text) {
  return text[0] == '\0' ? QString() : QCoreApplication::translate(context, text);
}

// Shared by the regular screens: what another page wrote stays there until it is overwritten, so
// the bar methods below write the types and slots their layout uses.
SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
QString Icon(const char* name) { return GUI_ScreenManager_C::getIconImagePath(QString::fromUtf8(name)); }

// A limit as the page shows it: "± 0.02 %".
QString LimitText(const char (&field)[16]) {
  // The parameter type accepts only a 16-character array, so passing a field of another length
  // fails to compile instead of reading past its end.
  return GUI_ScreenUtility_C::toControlWarningLimitWeightString(
      static_cast<Unit>(kLimitUnitPercent), SCR_AdjustmentResultPresenter_C::Latin1(field).toStdString());
}

// A value and its unit come from the record as a pair and must be passed together. The Latin-1
// copy is a temporary that lasts until the call returns, which is long enough for the raw pointer.
QString WeightText(const QString& value, uint32_t unit) {
  return GUI_ScreenUtility_C::convertNominalWeightUnitToString(value.toLatin1().constData(), static_cast<Unit>(unit));
}

// Asked anew on each use, so the answer at the Confirm key can differ from the one the rows were
// drawn with.
bool UserManagementOn() { return GUI_UserManagement_C::Instance()->isActived(); }

// A map value as a number; a text that is not a plain number counts as 0.
double PlainNumber(const QString& text) {
  bool ok = false;
  const double value = text.toDouble(&ok);
  return ok ? value : 0.0;
}

}  // namespace

// ================================================================ the engine

SCR_AdjustmentResultPresenter_C::SCR_AdjustmentResultPresenter_C(int page, const Member& member, bool triggered)
    : SCR_SettingBasePresenter_C(page, 0, static_cast<SettingsType_E>(0), false),
      m_member(member),
      m_triggered(triggered) {}

// This version serves the as-found pages, which build their texts later, in
// createGenericContentItems(). The internal and external presenters replace it. The result of the
// read is dropped, since after a failure the members simply keep their earlier values.
void SCR_AdjustmentResultPresenter_C::initializeData() {
  SCR_SettingBasePresenter_C::initializeData();
  (void)readRecord();
}

// Fetches one settings item as raw bytes. The buffer is cleared first because callers reuse it for
// several items, and a failed read must not leave the previous item behind. m_settingAccess has to
// be checked by the caller beforehand.
bool SCR_AdjustmentResultPresenter_C::readItem(uint16_t id, BalanceBusiness::BALTypes& value, const char* function) {
  std::memset(value.bytes, 0, sizeof value.bytes);
  // Here 0 means failure and any other return value counts as read.
  if (m_settingAccess->GetUserSettingData(id, value) != 0) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "GetUserSettingData failed, function: %s, id: %d", function,
                    static_cast<int>(id));
  return false;
}

// Loads the result record first and the settings after it. It returns false only when an access
// object is not ready; a settings item that cannot be read is logged, and its members keep their
// earlier values.
bool SCR_AdjustmentResultPresenter_C::readRecord() {
  if (!settingAccessReady("initializeData") || !balanceAccessReady("initializeData")) return false;
  readResult();
  auto settings = std::make_unique<BalanceBusiness::BALTypes>();
  // Both switches are single bytes, and non-zero means on. They decide whether the as-found and
  // as-left rows appear at all, while the record tells whether those tests ran.
  if (readItem(kInternalAdjustmentSettings, *settings, "initializeData")) {
    m_asFoundTestOn = settings->bytes[kAsFoundTestOn];
    m_asLeftTestOn = settings->bytes[kAsLeftTestOn];
  }
  // Taken from the record, so it has to follow readResult().
  m_levelSensorPresent = m_record.levelSensorPresent;
  // Copies just as many bytes as the member array holds; levelRed() looks at element 1.
  if (readItem(kLevelingRestrictions, *settings, "initializeData"))
    std::memcpy(m_levelingRestrictions, settings->bytes, sizeof m_levelingRestrictions);
  // Also true when one of the two items failed to load: the page is then drawn with what is there.
  return true;
}

// Triggered and manual adjustments have their own results in the balance, so the page has to ask
// the getter of its own kind. Reading into a local keeps a failed call from damaging m_record.
void SCR_AdjustmentResultPresenter_C::readResult() {
  BalanceBusiness::BALAdjustmentResult read{};
  const bool got = m_triggered ? m_balanceAccess->GetTriggerInternalAdjustmentResult(read)
                               : m_balanceAccess->GetAdjustmentResult(read);
  // Once a record has been read, a later failure leaves it in place. After a good read and then a
  // failed one, the page still shows the first result. Before any good read the local is stored as
  // it is and m_recordRead stays false.
  if (!got && m_recordRead) return;
  m_record = read;
  m_recordRead = got;
}

// Uses the context of the concrete page. tr() in this class would look under the engine's own
// context, where the page titles are not listed.
QString SCR_AdjustmentResultPresenter_C::text(const char* source) const { return Translate(m_member.context, source); }

// Modes 6 to 9 lie inside the range 0 to 10, so they have to be tested first; otherwise they would
// all read "Manual". Mode 7 takes row 1, "Time (scheduled)", mode 10 is manual, and mode 11 gives
// an empty text.
QString SCR_AdjustmentResultPresenter_C::startModeText(uint32_t mode) {
  if (mode >= 6 && mode <= 9) return tr(kTriggerModes[mode - 6]);
  if (mode <= kStartModeHost) return tr("Manual");
  return {};
}

// Only "Own" is translated; the class names are the same in every language. A class below 0 or
// above 17 gives an empty text, which addCombinedMembers() takes as a sign to leave the row out.
QString SCR_AdjustmentResultPresenter_C::weightClassText(int32_t weightClass) {
  if (weightClass == 0) return tr("Own");
  return QString::fromLatin1(TextAt(kWeightClasses, weightClass));
}

QString SCR_AdjustmentResultPresenter_C::adjustedText() const {
  return m_record.balanceAdjusted ? tr("Yes") : tr("No");
}

// Fixed notation with one decimal: 21.46 becomes "21.5 °C". QString::number() ignores the locale,
// so the decimal sign is a point in every language.
QString SCR_AdjustmentResultPresenter_C::temperatureText() const {
  return QString::number(m_record.cellTemperature, 'f', 1) + QStringLiteral(" °C");
}

// Gives the wording only. The colour is decided separately by levelRed(), so "Out of level" can
// also appear in the normal colour.
QString SCR_AdjustmentResultPresenter_C::levelText() const { return m_record.levelOk ? tr("OK") : tr("Out of level"); }

// Red only where levelling is forced and a sensor could tell.
bool SCR_AdjustmentResultPresenter_C::levelRed() const {
  // All three conditions are needed. With the balance out of level and a sensor present, a
  // non-zero restriction element 1 still leaves the row uncoloured.
  return !m_record.levelOk && m_levelSensorPresent && m_levelingRestrictions[1] == 0;
}

// A divider takes no index, so the numbering of the value rows runs on across it.
void SCR_AdjustmentResultPresenter_C::addDivider(QObject* container) {
  createPanelItemDividerTop(container, GUI_QMLDefinitions_C::State_AN);
  createPanelItemDividerBottom(container, GUI_QMLDefinitions_C::State_AN);
}

// Has to be the first call of a rebuild, because it empties the container. m_resultText and
// m_headerIcon must be set before it. The index is advanced in the caller's variable, so the next
// row continues after the header.
void SCR_AdjustmentResultPresenter_C::addHeader(QObject* container, int& index) {
  removeAllItems(container);
  createPanelItemTop(container, GUI_QMLDefinitions_C::State_AN);
  createPanelItemCenterHeight2(container, index++, m_resultText, m_headerIcon.toLatin1().constData(),
                               GUI_QMLDefinitions_C::State_AN);
}

// ---------------------------------------------------------------- bars

void SCR_AdjustmentResultPresenter_C::setContentTitle() {
  // The title is translated on each call, so calling this again after a language change is enough
  // to renew it.
  auto* data = Data();
  data->setContentTitleType(GUI_QMLDefinitions_C::QML_ContentTitleType_E_Normal);
  data->setContentTitleMainText(text(m_member.title));
}

// Writes both icon slots and sets the tab count to zero, so nothing from a page with tabs remains
// in the title bar.
void SCR_AdjustmentResultPresenter_C::setTitleBar() {
  auto* data = Data();
  data->set_tabItemNumber(0);
  data->set_titleBarTopIcon(Icon(m_member.titleIcon));
  data->set_titleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

// Tells whether a print key is drawn, not whether it works: that is
// isTestAdjustmentResultPublishEnable(). The null check lets it be called before the access object
// is ready.
bool SCR_AdjustmentResultPresenter_C::printOffered() const {
  return m_settingAccess != nullptr && m_settingAccess->IsPublishIconShowInScreen();
}

// Offered only after an error, for a member that has a retry type. Where the member is blockable,
// a record that blocks the balance on failure takes the key away; a member that is not blockable
// ignores that flag. Both the bar and retry() ask here.
bool SCR_AdjustmentResultPresenter_C::retryOffered() const {
  return m_member.retryType != 0 && isError() && !(m_member.retryBlockable && m_record.blockBalanceOnFailure);
}

// Runs again on publishing events, so that the print key follows the printer while the page is
// open.
void SCR_AdjustmentResultPresenter_C::setActionBar() {
  using K = GUI_QMLDefinitions_C;
  // Without setting access nothing is written, and the bar keeps what it had.
  if (!settingAccessReady("setActionBar")) return;
  auto* data = Data();
  const bool publish = printOffered();
  // A print key that is offered but cannot publish is still drawn, in its inactive state.
  const int printerState = m_settingAccess->isTestAdjustmentResultPublishEnable() ? K::State_AE : K::State_IN;
  const bool retry = retryOffered();
  int center = K::QML_ActionBarCenter_E_NoneIconCenter;
  // With two keys, print takes slot 21 and retry slot 22. A single key goes to slot 1 whichever it
  // is, and handleKeyEvent() has to find out which by the same conditions.
  if (publish && retry) {
    data->set_ActionBarTwoCenter21IconSource(Icon("printer_action_center_21"));
    data->set_ActionBarTwoCenter21IconState(printerState);
    data->set_ActionBarTwoCenter22IconSource(Icon("retry_action_center_22"));
    data->set_ActionBarTwoCenter22IconState(K::State_AE);
    center = K::QML_ActionBarCenter_E_TwoIconCenter;
  } else if (publish) {
    data->set_ActionBarOneCenterIconSource(Icon("printer_action_center_1"));
    data->set_ActionBarOneCenterIconState(printerState);
    center = K::QML_ActionBarCenter_E_OneIconCenter;
  } else if (retry) {
    // Retry shares slot 1 with print, so the state is written as well: the print key may have left
    // it inactive.
    data->set_ActionBarOneCenterIconSource(Icon("retry_action_center_1"));
    data->set_ActionBarOneCenterIconState(K::State_AE);
    center = K::QML_ActionBarCenter_E_OneIconCenter;
  }
  // The types are written after the icons and states. The slots of the layout are therefore
  // already filled when the centre type changes.
  data->SetActionBarTopTypeChanged(K::QML_ActionBarTop_E_NoneIconTop);
  data->SetActionBarCenterTypeChanged(center);
  data->SetActionBarBottomColorChanged(K::QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(m_member.bottomType);
  data->set_saveButtonActive(true);
}

// ---------------------------------------------------------------- keys

void SCR_AdjustmentResultPresenter_C::print() {
  // The key is drawn inactive without a printer: nothing to print to.
  if (!printOffered() || !m_settingAccess->isTestAdjustmentResultPublishEnable()) return;
  (void)m_balanceAccess->PrintActivityResult(static_cast<BalanceInterface::UI_BalanceAccess_I::AppType>(
      m_triggered ? m_member.triggeredPrintType : m_member.printType));
}

// Checks the offer again, because a key event can arrive when no retry key is drawn. The
// adjustment is started through the balance, and this method does not change the page itself.
// handleKeyEvent() has checked the balance access before calling.
void SCR_AdjustmentResultPresenter_C::retry() {
  if (!retryOffered()) return;
  (void)m_balanceAccess->EnforceExecuteApplication(
      static_cast<BalanceInterface::UI_BalanceAccess_I::AppType>(m_member.retryType),
      static_cast<BalanceBusiness::APP_StartMode_E>(kStartModeRetry));
}

void SCR_AdjustmentResultPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  using K = GUI_QMLDefinitions_C;
  switch (key) {
    // The three centre keys share one branch because the meaning of slot 1 depends on what is
    // offered. Both access objects are checked here, since print() and retry() use them without
    // asking again.
    case K::QML_KeyEvent_E_ActionBarCenter21:
    case K::QML_KeyEvent_E_ActionBarCenter22:
    case K::QML_KeyEvent_E_ActionBarCenter1:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
      if (!settingAccessReady("handleKeyEvent") || !balanceAccessReady("handleKeyEvent")) return;
      // Slot 21 is always print and slot 22 always retry. Slot 1 is print whenever printing is
      // offered: after a passed test with printing it prints, and after an error without printing
      // it retries.
      if (key == K::QML_KeyEvent_E_ActionBarCenter21 || (key == K::QML_KeyEvent_E_ActionBarCenter1 && printOffered()))
        print();
      else
        retry();
      return;
    default:
      // The other keys, Confirm among them, go to the settings base class.
      SCR_SettingBasePresenter_C::handleKeyEvent(key);
      return;
  }
}

// Home does not leave the page: it brings up the message that a process is still running, with the
// process type of the member.
void SCR_AdjustmentResultPresenter_C::handleHomeKey() {
  SCR_MessagePresenter_C::Instance()->showTestOngoingMessageScreen(
      static_cast<BalanceInterface::OngoingProcessType_E>(m_member.ongoingProcess));
}

void SCR_AdjustmentResultPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  // Publishing events are consumed here and redraw the bar through the callback. When the helper
  // returns true, the base class does not see the event.
  if (ResultSeries::HandlePublishingEvent(event, [this] { setActionBar(); })) return;
  SCR_SettingBasePresenter_C::handleBalanceEvent(event);
}

// Returns 0 for an application without a row, and the caller must check for it: 9 gives 511, 2
// gives 0.
int SCR_AdjustmentResultPresenter_C::workPageOf(uint32_t application) {
  for (const WorkPage& work : kWorkPages) {
    if (work.application == application) return work.page;
  }
  return 0;
}

// Ends a manual adjustment. If an application was active before, the balance restores it; if not,
// the user lands on the activity selection. It uses m_balanceAccess unchecked, so both
// ConfirmButtonHandler() methods test it first.
void SCR_AdjustmentResultPresenter_C::finishToPrevious() {
  if (m_balanceAccess->GetLastActiveApplication() == kNoApplication) {
    (void)m_balanceAccess->ActiveNoneApplication();
    GUI_ScreenManager_C::Instance()->showActivitySelectionScreen();
    // The tab is selected after the selection screen is shown, so that the user arrives on the
    // adjustment tab.
    SCR_ActivityAreaDataHandler_C::Instance()->tabItemClicked(kAdjustmentTab);
    return;
  }
  (void)m_balanceAccess->RestoreLastApplicationAfterQuickAdjustment();
}

// ================================================================ internal (156, 157)

const char* const SCR_InternalAdjustmentTestResultPresenter_C::ADJ_Balance_adjusted = QT_TR_NOOP("Balance adjusted");
// Each of these constants is both the key in the value map and the source text for tr(). A changed
// wording therefore stays consistent in the code but needs a new translation entry, and two
// constants with equal text would share one value.
const char* const SCR_InternalAdjustmentTestResultPresenter_C::ADJ_Trigger = QT_TR_NOOP("Trigger");
const char* const SCR_InternalAdjustmentTestResultPresenter_C::ADJ_Cell_temperature = QT_TR_NOOP("Cell temperature");
const char* const SCR_InternalAdjustmentTestResultPresenter_C::ADJ_Level_state = QT_TR_NOOP("Level state");
const char* const SCR_InternalAdjustmentTestResultPresenter_C::ADJ_Adjustment_start = QT_TR_NOOP("Adjustment start");
const char* const SCR_InternalAdjustmentTestResultPresenter_C::ADJ_User_name = QT_TR_NOOP("User name");
const char* const SCR_InternalAdjustmentTestResultPresenter_C::ADJ_Warning_limit = QT_TR_NOOP("Warning limit");
const char* const SCR_InternalAdjustmentTestResultPresenter_C::ADJ_Control_limit = QT_TR_NOOP("Control limit");
const char* const SCR_InternalAdjustmentTestResultPresenter_C::ADJ_Correction = QT_TR_NOOP("Correction");
const char* const SCR_InternalAdjustmentTestResultPresenter_C::ADJ_As_found_deviation =
    QT_TR_NOOP("'As found' test deviation");
const char* const SCR_InternalAdjustmentTestResultPresenter_C::ADJ_As_found_result =
    QT_TR_NOOP("'As found' test result");
const char* const SCR_InternalAdjustmentTestResultPresenter_C::ADJ_As_left_deviation =
    QT_TR_NOOP("'As left' test deviation");
const char* const SCR_InternalAdjustmentTestResultPresenter_C::ADJ_As_left_result = QT_TR_NOOP("'As left' test result");

// The page number alone decides whether this is the triggered variant: 157 is, 156 is not.
SCR_InternalAdjustmentTestResultPresenter_C::SCR_InternalAdjustmentTestResultPresenter_C(int page)
    : SCR_AdjustmentResultPresenter_C(page, kInternal, page == 157) {
  toDefaultResult();
}

// Gives each key of the page a placeholder. If the access objects are not ready in
// initializeData(), the rows show dashes.
void SCR_InternalAdjustmentTestResultPresenter_C::toDefaultResult() {
  for (const char* key : {ADJ_Balance_adjusted, ADJ_Trigger, ADJ_Cell_temperature, ADJ_Level_state,
                          ADJ_Adjustment_start, ADJ_User_name, ADJ_Warning_limit, ADJ_Control_limit, ADJ_Correction,
                          ADJ_As_found_deviation, ADJ_As_found_result, ADJ_As_left_deviation, ADJ_As_left_result})
    setValue(key, QStringLiteral("---"));
}

// Codes above 3 give an empty header text.
QString SCR_InternalAdjustmentTestResultPresenter_C::toLocalAdjustmentResult(uint32_t result) const {
  return Translate(kInternalContext, CodeAt(kInternalResults, result).text);
}

QString SCR_InternalAdjustmentTestResultPresenter_C::toLocalAdjustmentCenterIcon(uint32_t result) const {
  return QString::fromLatin1(CodeAt(kInternalResults, result).icon);
}

QString SCR_InternalAdjustmentTestResultPresenter_C::toLocalAdjustmentStartMode(uint32_t mode) const {
  return startModeText(mode);
}

// The limit rule compares the map's texts, which hold "± x %" for the limits: they read
// as 0, so a passed test reads "Passed".
QString SCR_InternalAdjustmentTestResultPresenter_C::toLocalAsFoundLeftResult(int32_t result) const {
  if (result == 0 && m_record.controlLimitOn && m_record.warningLimitOn) {
    const double correction = PlainNumber(value(ADJ_Correction));
    if (correction > PlainNumber(value(ADJ_Control_limit)) && correction < PlainNumber(value(ADJ_Warning_limit)))
      return Translate(kInternalContext, kTestResults[1]);
  }
  // Plain lookup by code: 2 gives "Failed", 3 gives dashes, and a negative code or one above 3
  // gives an empty text.
  return Translate(kInternalContext, TextAt(kTestResults, result));
}

// Calls the settings base directly and skips the engine's version, which would read the record a
// second time.
void SCR_InternalAdjustmentTestResultPresenter_C::initializeData() {
  SCR_SettingBasePresenter_C::initializeData();
  // Stops before any text is touched, so the map keeps its dashes or the values of the last load.
  if (!readRecord()) return;
  const auto& r = m_record;
  m_resultText = toLocalAdjustmentResult(r.result);
  m_headerIcon = toLocalAdjustmentCenterIcon(r.result);
  // Both limits are put in the map whether or not they will be shown; a warning limit that is
  // switched off reads "Inactive". createGenericContentItems() decides which of them get a row.
  auto set = [this](const char* key, const QString& text) { setValue(key, text); };
  set(ADJ_Balance_adjusted, adjustedText());
  set(ADJ_Trigger, toLocalAdjustmentStartMode(r.startMode));
  set(ADJ_Cell_temperature, temperatureText());
  set(ADJ_Level_state, levelText());
  set(ADJ_Adjustment_start, GUI_ScreenUtility_C::formatClockString(r.adjustmentStart));
  set(ADJ_User_name, Latin1(r.userName));
  set(ADJ_Warning_limit, r.warningLimitOn ? LimitText(r.warningLimit) : tr("Inactive"));
  set(ADJ_Control_limit, LimitText(r.controlLimit));
  set(ADJ_Correction, Latin1(r.correction));
  set(ADJ_As_found_deviation, Latin1(r.asFoundDeviation));
  set(ADJ_As_left_deviation, Latin1(r.asLeftDeviation));
  // After the correction and the limits: the limit rule reads them from the map.
  set(ADJ_As_found_result, toLocalAsFoundLeftResult(r.asFoundResult));
  set(ADJ_As_left_result, toLocalAsFoundLeftResult(r.asLeftResult));
}

// Adds a deviation row and a result row. Both branches use two indexes, so the rows after them are
// numbered alike whether the test ran or not.
void SCR_InternalAdjustmentTestResultPresenter_C::addTestPair(QObject* container, int& index, bool performed,
                                                              const char* deviation, const char* result, int32_t code) {
  using K = GUI_QMLDefinitions_C;
  if (performed) {
    createPanelItemCenter(container, index++, tr(deviation), value(deviation), false, K::State_AN);
    // The result is red for code 1, outside the warning limits, as well as for code 2, failed. The
    // deviation row stays uncoloured.
    createPanelItemCenter(container, index++, tr(result), value(result), code == 1 || code == 2, K::State_AN);
    return;
  }
  // The map is not used for a test that did not run, so a deviation text in the record cannot
  // appear as a measurement.
  createPanelItemCenter(container, index++, tr(deviation), tr("Not available"), false, K::State_AN);
  createPanelItemCenter(container, index++, tr(result), tr("Not performed"), false, K::State_AN);
}

// Builds the whole panel anew from the map and the record. The rows must be added in display
// order, because the index counts up with each one.
void SCR_InternalAdjustmentTestResultPresenter_C::createGenericContentItems(QObject* container) {
  using K = GUI_QMLDefinitions_C;
  if (container == nullptr) return;
  const auto& r = m_record;
  auto divider = [this, container] { addDivider(container); };
  // Being on the triggered page is not enough: with start mode 10 page 157 shows a single trigger
  // row, "Manual", and the recorded user. With start mode 8 it shows "Automatic" and "Startup".
  const bool automatic = m_triggered && r.startMode != kStartModeHost;
  int index = 0;
  addHeader(container, index);
  divider();
  createPanelItemLabelValueCenterHeight2(container, index++, tr(ADJ_Balance_adjusted), value(ADJ_Balance_adjusted),
                                         K::State_AN, false);
  divider();
  // An automatic start takes two rows, the second with an empty label so that the reason stands
  // below "Automatic".
  if (automatic) {
    createPanelItemCenter(container, index++, tr(ADJ_Trigger), tr("Automatic"), false, K::State_AN);
    createPanelItemCenter(container, index++, QString(), value(ADJ_Trigger), false, K::State_AN);
  } else {
    createPanelItemCenter(container, index++, tr(ADJ_Trigger), value(ADJ_Trigger), false, K::State_AN);
  }
  createPanelItemCenter(container, index++, tr(ADJ_Cell_temperature), value(ADJ_Cell_temperature), false, K::State_AN);
  createPanelItemCenter(container, index++, tr(ADJ_Level_state), value(ADJ_Level_state), levelRed(), K::State_AN);
  createPanelItemCenter(container, index++, tr(ADJ_Adjustment_start), value(ADJ_Adjustment_start), false, K::State_AN);
  // The row depends on user management being on. An automatic adjustment was not started by a
  // user, so it names the system instead.
  if (UserManagementOn()) {
    createPanelItemCenter(container, index++, tr(ADJ_User_name),
                          automatic ? tr("System internal") : value(ADJ_User_name), false, K::State_AN);
  }
  // Limits only matter where a test was compared with them: the block needs the control limit on
  // and at least one of the two tests performed.
  if (r.controlLimitOn && (r.asFoundPerformed || r.asLeftPerformed)) {
    divider();
    QStringList labels;
    QStringList values;
    if (r.warningLimitOn) {
      labels << tr(ADJ_Warning_limit);
      values << value(ADJ_Warning_limit);
    }
    labels << tr(ADJ_Control_limit);
    values << value(ADJ_Control_limit);
    // Adds one row for each label, starting at index. Labels and values are matched by position,
    // so they must be appended in pairs.
    createPanelItemCenterList(container, index, labels, values, false, K::State_AN);
    // The list is numbered by hand: with both limits the index moves on by 2, with the control
    // limit alone by 1. Without this step the next row would reuse an index.
    index += static_cast<int>(labels.size());
  }
  divider();
  createPanelItemLabelValueCenterHeight2(container, index++, tr(ADJ_Correction), value(ADJ_Correction), K::State_AN,
                                         false);
  // The settings decide whether a test has rows, and the record decides what they say. A test that
  // is switched on but did not run therefore still appears, as "Not performed".
  if (m_asFoundTestOn != 0) {
    divider();
    // Start mode 5 overrides the performed flag for the as-found pair; the as-left pair goes by
    // its flag alone.
    addTestPair(container, index, r.startMode != kStartModeNoAsFound && r.asFoundPerformed, ADJ_As_found_deviation,
                ADJ_As_found_result, r.asFoundResult);
    // The as-left pair joins the as-found block without a divider of its own; only when it stands
    // alone, in the branch below, does it get one.
    if (m_asLeftTestOn != 0)
      addTestPair(container, index, r.asLeftPerformed, ADJ_As_left_deviation, ADJ_As_left_result, r.asLeftResult);
  } else if (m_asLeftTestOn != 0) {
    divider();
    addTestPair(container, index, r.asLeftPerformed, ADJ_As_left_deviation, ADJ_As_left_result, r.asLeftResult);
  }
  // Closes the panel and has to come last.
  createPanelItemBottom(container, K::State_AN);
}

// There are three ways out: the block page, the way back from a manual adjustment, and the work
// page after a triggered one. Blocking is tested first so that neither of the others can bypass
// it.
void SCR_InternalAdjustmentTestResultPresenter_C::ConfirmButtonHandler() {
  if (!settingAccessReady("ConfirmButtonHandler") || !balanceAccessReady("ConfirmButtonHandler")) return;
  auto settings = std::make_unique<BalanceBusiness::BALTypes>();
  // The setting is read afresh. If the read fails, it counts as not blocking.
  const bool block =
      readItem(kInternalAdjustmentSettings, *settings, "ConfirmButtonHandler") && settings->bytes[kBlockOnFailure] != 0;
  // All three must hold: an error result, the blocking byte set and user management on. The active
  // application is ended before page 459 appears. With user management off, an error leaves the
  // page like any other result.
  if (m_record.result == kResultError && block && UserManagementOn()) {
    (void)m_balanceAccess->ActiveNoneApplication();
    GUI_ScreenManager_C::Instance()->showScreen(kBlockPage, false);
    return;
  }
  if (!m_triggered) {
    finishToPrevious();
    return;
  }
  // After a triggered adjustment the current application still has its work page, so it is shown
  // directly instead of being restored through the balance: application 3 leads to page 29.
  const int page = workPageOf(GUI_ModelManager_C::Instance()->GetAppSwitchModel()->getCurrentApplication());
  // An application without a row in kWorkPages gives 0; it is then deactivated instead of showing
  // a page.
  if (page != 0) {
    GUI_ScreenManager_C::Instance()->showScreen(page, true);
    return;
  }
  (void)m_balanceAccess->ActiveNoneApplication();
}

// ================================================================ external (158)

const char* const SCR_ExternalAdjustmentTestResultPresenter_C::ADJ_Balance_adjusted = QT_TR_NOOP("Balance adjusted");
const char* const SCR_ExternalAdjustmentTestResultPresenter_C::ADJ_Cell_temperature = QT_TR_NOOP("Cell temperature");
const char* const SCR_ExternalAdjustmentTestResultPresenter_C::ADJ_Level_state = QT_TR_NOOP("Level state");
// Despite its name, the key and the label are "Adjustment start", the same text as on the internal
// page.
const char* const SCR_ExternalAdjustmentTestResultPresenter_C::ADJ_Date_time = QT_TR_NOOP("Adjustment start");
const char* const SCR_ExternalAdjustmentTestResultPresenter_C::ADJ_User_name = QT_TR_NOOP("User name");
const char* const SCR_ExternalAdjustmentTestResultPresenter_C::ADJ_Correction = QT_TR_NOOP("Correction");
const char* const SCR_ExternalAdjustmentTestResultPresenter_C::ADJ_Test_weight_id = QT_TR_NOOP("Test weight ID");
const char* const SCR_ExternalAdjustmentTestResultPresenter_C::ADJ_Weight_class = QT_TR_NOOP("Weight class");
const char* const SCR_ExternalAdjustmentTestResultPresenter_C::ADJ_Nominal_weight = QT_TR_NOOP("Nominal weight");
const char* const SCR_ExternalAdjustmentTestResultPresenter_C::ADJ_Actual_weight = QT_TR_NOOP("Actual weight");
const char* const SCR_ExternalAdjustmentTestResultPresenter_C::ADJ_Next_calibration =
    QT_TR_NOOP("Next calibration date");
const char* const SCR_ExternalAdjustmentTestResultPresenter_C::ADJ_Weight_set_id = QT_TR_NOOP("Weight set ID");
const char* const SCR_ExternalAdjustmentTestResultPresenter_C::ADJ_Combined_test_weight_type =
    QT_TR_NOOP("Test weight type");
const char* const SCR_ExternalAdjustmentTestResultPresenter_C::ADJ_Combined_Minimum_weight_class =
    QT_TR_NOOP("Minimum weight class");
const char* const SCR_ExternalAdjustmentTestResultPresenter_C::ADJ_Combined_Nominal_Weight =
    QT_TR_NOOP("Nominal weight");
const char* const SCR_ExternalAdjustmentTestResultPresenter_C::ADJ_Combined_Actual_Weight = QT_TR_NOOP("Actual weight");

// There is a single external page, and it is never a triggered one.
SCR_ExternalAdjustmentTestResultPresenter_C::SCR_ExternalAdjustmentTestResultPresenter_C(int page)
    : SCR_AdjustmentResultPresenter_C(page, kExternal, false) {
  toDefaultResult();
}

// The single and the combined weights share the nominal and actual entries.
void SCR_ExternalAdjustmentTestResultPresenter_C::toDefaultResult() {
  for (const char* key : {ADJ_Balance_adjusted, ADJ_Cell_temperature, ADJ_Level_state, ADJ_Date_time, ADJ_User_name,
                          ADJ_Correction, ADJ_Test_weight_id, ADJ_Weight_class, ADJ_Nominal_weight, ADJ_Actual_weight,
                          ADJ_Next_calibration, ADJ_Weight_set_id, ADJ_Combined_test_weight_type,
                          ADJ_Combined_Minimum_weight_class, ADJ_Combined_Nominal_Weight, ADJ_Combined_Actual_Weight})
    setValue(key, QStringLiteral("---"));
}

// Code 1 gives an empty text, because this table has no warning result.
QString SCR_ExternalAdjustmentTestResultPresenter_C::toLocalAdjustmentResult(uint32_t result) const {
  return Translate(kExternalContext, CodeAt(kExternalResults, result).text);
}

QString SCR_ExternalAdjustmentTestResultPresenter_C::toLocalAdjustmentCenterIcon(uint32_t result) const {
  return QString::fromLatin1(CodeAt(kExternalResults, result).icon);
}

// The second parameter is ignored; the text depends on the class alone.
QString SCR_ExternalAdjustmentTestResultPresenter_C::toLocalAdjustmentMinnumWeightClass(int32_t weightClass,
                                                                                        int /*unused*/) const {
  return weightClassText(weightClass);
}

// The levelling restrictions are read before the record, and no 61116.
bool SCR_ExternalAdjustmentTestResultPresenter_C::readRecord() {
  // Replaces the engine's read. The two test switches are left alone, since this page has no
  // as-found or as-left rows. As in the engine, only a missing access object gives false.
  if (!settingAccessReady("initializeData") || !balanceAccessReady("initializeData")) return false;
  auto settings = std::make_unique<BalanceBusiness::BALTypes>();
  if (readItem(kLevelingRestrictions, *settings, "initializeData"))
    std::memcpy(m_levelingRestrictions, settings->bytes, sizeof m_levelingRestrictions);
  readResult();
  // Comes from the record, so it has to stay after readResult(); levelRed() uses it together with
  // the restrictions read above.
  m_levelSensorPresent = m_record.levelSensorPresent;
  return true;
}

// Skips the engine's version like the internal page does, so that the record is read once.
void SCR_ExternalAdjustmentTestResultPresenter_C::initializeData() {
  SCR_SettingBasePresenter_C::initializeData();
  if (!readRecord()) return;
  const auto& r = m_record;
  m_resultText = toLocalAdjustmentResult(r.result);
  m_headerIcon = toLocalAdjustmentCenterIcon(r.result);
  auto set = [this](const char* key, const QString& text) { setValue(key, text); };
  // An empty user name is replaced by dashes here, so the user row does not appear blank.
  const QString user = Latin1(r.userName);
  set(ADJ_Balance_adjusted, adjustedText());
  set(ADJ_Cell_temperature, temperatureText());
  set(ADJ_Level_state, levelText());
  set(ADJ_Date_time, GUI_ScreenUtility_C::formatClockString(r.adjustmentStart));
  set(ADJ_User_name, user.isEmpty() ? QStringLiteral("---") : user);
  set(ADJ_Correction, Latin1(r.correction));
  set(ADJ_Test_weight_id, Latin1(r.testWeightId));
  set(ADJ_Weight_set_id, Latin1(r.weightSetId));
  // Only the entries of the kind of weight used are written; the others keep what they had. Since
  // nominal and actual are shared, createGenericContentItems() has to branch on the same flag to
  // pair the values with the right labels.
  if (r.singleTestWeight) {
    set(ADJ_Weight_class, toLocalAdjustmentMinnumWeightClass(r.weightClass));
    set(ADJ_Nominal_weight, WeightText(Latin1(r.nominalWeight), r.nominalUnit));
    set(ADJ_Actual_weight, WeightText(Latin1(r.actualWeight), r.actualUnit));
    set(ADJ_Next_calibration, GUI_ScreenUtility_C::formatDateString(r.nextCalibration));
  } else {
    set(ADJ_Combined_test_weight_type, tr("Combined weight"));
    set(ADJ_Combined_Minimum_weight_class, toLocalAdjustmentMinnumWeightClass(r.combinedMinimumWeightClass));
    set(ADJ_Combined_Nominal_Weight, WeightText(Latin1(r.combinedNominalWeight), r.combinedUnit));
    set(ADJ_Combined_Actual_Weight, WeightText(Latin1(r.combinedActualWeight), r.combinedUnit));
  }
}

// Draws from the map, but tests the record to decide which optional rows exist: the map holds
// formatted texts or dashes and cannot show whether a field was empty.
void SCR_ExternalAdjustmentTestResultPresenter_C::createGenericContentItems(QObject* container) {
  using K = GUI_QMLDefinitions_C;
  if (container == nullptr) return;
  const auto& r = m_record;
  // For rows that are never red. The index is passed by reference, so the count goes on in the
  // caller.
  auto line = [&](int& index, const char* key) {
    createPanelItemCenter(container, index++, tr(key), value(key), false, K::State_AN);
  };
  auto divider = [this, container] { addDivider(container); };
  int index = 0;
  addHeader(container, index);
  divider();
  createPanelItemLabelValueCenterHeight2(container, index++, tr(ADJ_Balance_adjusted), value(ADJ_Balance_adjusted),
                                         K::State_AN, false);
  divider();
  line(index, ADJ_Cell_temperature);
  // Written out instead of using line(), because this is the one row here that can turn red.
  createPanelItemCenter(container, index++, tr(ADJ_Level_state), value(ADJ_Level_state), levelRed(), K::State_AN);
  line(index, ADJ_Date_time);
  if (UserManagementOn()) line(index, ADJ_User_name);
  divider();
  createPanelItemLabelValueCenterHeight2(container, index++, tr(ADJ_Correction), value(ADJ_Correction), K::State_AN,
                                         false);
  divider();
  // A single weight lists its own data. A combined one first lists the totals and then each member
  // weight.
  if (r.singleTestWeight) {
    if (r.testWeightId[0] != '\0') line(index, ADJ_Test_weight_id);
    line(index, ADJ_Weight_class);
    line(index, ADJ_Nominal_weight);
    // A weight known by its nominal value alone has neither: no unit alone, no day 0.
    if (r.actualWeight[0] != '\0') line(index, ADJ_Actual_weight);
    if (r.nextCalibrationOn) line(index, ADJ_Next_calibration);
    if (r.weightSetId[0] != '\0') line(index, ADJ_Weight_set_id);
  } else {
    line(index, ADJ_Combined_test_weight_type);
    line(index, ADJ_Combined_Minimum_weight_class);
    line(index, ADJ_Combined_Nominal_Weight);
    if (r.combinedActualWeight[0] != '\0') line(index, ADJ_Combined_Actual_Weight);
    // The members come after the totals, continue the same index and are each set off by a
    // divider.
    addCombinedMembers(container, index);
  }
  createPanelItemBottom(container, K::State_AN);
}

// Lists the weights that made up a combined weight. Bit i of the record's mask stands for entry i
// of the test-weight list, so the details come from the settings as they are now, not from the
// result record.
void SCR_ExternalAdjustmentTestResultPresenter_C::addCombinedMembers(QObject* container, int& index) {
  using K = GUI_QMLDefinitions_C;
  auto entry = std::make_unique<BalanceBusiness::BALArrayTypes>();
  for (size_t i = 0; i < kCombinedMembers; ++i) {
    // With mask 5, bits 0 and 2 are set: entries 0 and 2 are listed and the other eight are
    // skipped without being read.
    if ((m_record.combinedWeightMask & (1u << i)) == 0) continue;
    addDivider(container);
    std::memset(entry->bytes, 0, sizeof entry->bytes);
    // Reads one entry at offset i, and only a return of exactly 1 counts as success. After a
    // failure the entry is logged and skipped, and the remaining weights are still listed.
    if (m_settingAccess->GetSettingDataByOffset(kTestWeightList, entry.get(), static_cast<unsigned short>(i), 1) != 1) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "GetSettingDataByOffset failed, function: %s, index: %d",
                        "createGenericContentItems", static_cast<int>(i));
      continue;
    }
    BalanceBusiness::CFG_Test_Weight_ST weight;
    // Stops the build if the entry type and the raw buffer ever differ in size, which the copy
    // below depends on.
    static_assert(sizeof weight == sizeof entry->bytes);
    // Copying the bytes into a real object avoids reading the buffer through a pointer of another
    // type, with its alignment and aliasing problems.
    std::memcpy(&weight, entry->bytes, sizeof weight);
    // Takes the text directly instead of going through the value map: several weights use the same
    // labels, and in the map each would overwrite the one before.
    auto line = [&](const char* key, const QString& text) {
      createPanelItemCenter(container, index++, tr(key), text, false, K::State_AN);
    };
    const QString id = Latin1(weight.weightId);
    // Class 0 reads "Own" and gets a row; a class outside the table is empty and gets none.
    const QString weightClass = toLocalAdjustmentMinnumWeightClass(weight.weightClass);
    const QString set = Latin1(weight.setNumber);
    if (!id.isEmpty()) line(ADJ_Test_weight_id, id);
    if (!weightClass.isEmpty()) line(ADJ_Weight_class, weightClass);
    // The nominal weight is the one row each listed weight has; the others depend on what was
    // stored for it.
    line(ADJ_Nominal_weight, WeightText(Latin1(weight.nominal), weight.nominalUnit));
    if (BalanceBusiness::CFG_TestWeightHasActual(weight))
      line(ADJ_Actual_weight, WeightText(Latin1(weight.actual), weight.actualUnit));
    if (BalanceBusiness::CFG_TestWeightHasNextCalibration(weight))
      line(ADJ_Next_calibration, GUI_ScreenUtility_C::formatDateString(weight.calibrationDate));
    if (!set.isEmpty()) line(ADJ_Weight_set_id, set);
  }
}

// Unlike the internal page, this one has neither a block page nor a triggered way out, so it needs
// only the balance access.
void SCR_ExternalAdjustmentTestResultPresenter_C::ConfirmButtonHandler() {
  if (!balanceAccessReady("ConfirmButtonHandler")) return;
  finishToPrevious();
}

// ================================================================ as-found failure (159, 160)

SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C::SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C(int page)
    : SCR_AdjustmentResultPresenter_C(page, kAsFound, page == 160) {}

QString SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C::getTestResult(uint32_t result) const {
  return Translate(kAsFoundContext, CodeAt(kAsFoundResults, result).text);
}

// Codes 4 to 7 have a text but give an empty icon name.
QString SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C::getTestResultIcon(uint32_t result) const {
  return QString::fromLatin1(CodeAt(kAsFoundResults, result).icon);
}

QString SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C::getAsFoundTestResult(int32_t result) const {
  return Translate(kAsFoundContext, TextAt(kAsFoundTestResults, result));
}

QString SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C::getStartMode(uint32_t mode) const {
  return startModeText(mode);
}

// Replaces the engine's bar with one that has only the print key. Retry is never drawn, so slot 1
// always means print.
void SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C::setActionBar() {
  using K = GUI_QMLDefinitions_C;
  if (!settingAccessReady("setActionBar")) return;
  auto* data = Data();
  int center = K::QML_ActionBarCenter_E_NoneIconCenter;
  if (printOffered()) {
    data->set_ActionBarOneCenterIconSource(Icon("printer_action_center_1"));
    data->set_ActionBarOneCenterIconState(m_settingAccess->isTestAdjustmentResultPublishEnable() ? K::State_AE
                                                                                                 : K::State_IN);
    center = K::QML_ActionBarCenter_E_OneIconCenter;
  }
  // As in the engine, the types follow the icon and its state, so slot 1 is filled before the
  // centre layout changes.
  data->SetActionBarTopTypeChanged(K::QML_ActionBarTop_E_NoneIconTop);
  data->SetActionBarCenterTypeChanged(center);
  data->SetActionBarBottomColorChanged(K::QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(K::QML_ActionBarBottom_E_GreenNext);
  data->set_saveButtonActive(true);
}

// Replaces the engine's handling. Keys not named here go straight to the settings base, so centre
// keys 21 and 22 cannot reach retry() from these pages.
void SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  using K = GUI_QMLDefinitions_C;
  switch (key) {
    // Confirm does not finish the adjustment: it opens the failure options, page 162 for a
    // triggered adjustment and 161 for a manual one.
    case K::QML_KeyEvent_E_Regular_Confirm:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
      // The as-found failure options.
      GUI_ScreenManager_C::Instance()->showScreen(m_triggered ? 162 : 161, false);
      return;
    case K::QML_KeyEvent_E_ActionBarCenter1:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
      // print() uses the access objects without checking the balance one, so both are tested here.
      if (!settingAccessReady("handleKeyEvent") || !balanceAccessReady("handleKeyEvent")) return;
      print();
      return;
    default:
      SCR_SettingBasePresenter_C::handleKeyEvent(key);
      return;
  }
}

// Takes its texts straight from the record instead of a value map. That is why these pages need no
// initializeData() of their own.
void SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C::createGenericContentItems(QObject* container) {
  using K = GUI_QMLDefinitions_C;
  if (container == nullptr) return;
  const auto& r = m_record;
  auto divider = [this, container] { addDivider(container); };
  const bool automatic = m_triggered && r.startMode != kStartModeHost;
  int index = 0;
  // Header text and icon are worked out here and must be set before addHeader(), which draws them.
  m_resultText = getTestResult(r.result);
  m_headerIcon = getTestResultIcon(r.result);
  addHeader(container, index);
  divider();
  createPanelItemLabelValueCenterHeight2(container, index++, tr("Balance adjusted"), adjustedText(), K::State_AN,
                                         false);
  divider();
  // Labels and values are collected side by side and matched by position, so each branch has to
  // add equally many to both.
  QStringList labels{tr("Trigger")};
  QStringList values;
  // The empty label pairs with the start reason: "Trigger" stands beside "Automatic", and the
  // reason below it.
  if (automatic) {
    labels << QString();
    values << tr("Automatic") << getStartMode(r.startMode);
  } else {
    values << tr("Manual");
  }
  labels << tr("Cell temperature") << tr("Level state") << tr("Adjustment start");
  values << temperatureText() << getLevelState() << GUI_ScreenUtility_C::formatClockString(r.adjustmentStart);
  if (UserManagementOn()) {
    labels << tr("User name");
    values << (automatic ? tr("System internal") : Latin1(r.userName));
  }
  createPanelItemCenterList(container, index, labels, values, false, K::State_AN);
  // Counts the rows the list added. An automatic start with user management on gives 2 + 3 + 1 =
  // 6; a manual start without it gives 1 + 3 = 4.
  index += static_cast<int>(labels.size());
  divider();
  // The lists are reused for the limits and must be emptied, or the rows above would appear twice.
  labels.clear();
  values.clear();
  if (r.warningLimitOn) {
    labels << tr("Warning limit");
    values << LimitText(r.warningLimit);
  }
  // The control limit is shown unconditionally here, while the internal page ties it to the limit
  // being on and a test having run.
  labels << tr("Control limit");
  values << LimitText(r.controlLimit);
  createPanelItemCenterList(container, index, labels, values, false, K::State_AN);
  index += static_cast<int>(labels.size());
  divider();
  createPanelItemLabelValueCenterHeight2(container, index++, tr("Correction"), Latin1(r.correction), K::State_AN,
                                         false);
  divider();
  createPanelItemCenter(container, index++, tr("'As found' test deviation"), Latin1(r.asFoundDeviation), false,
                        K::State_AN);
  // Only code 2, "Failed", is red; code 1 is not, unlike on the internal page.
  createPanelItemCenter(container, index++, tr("'As found' test result"), getAsFoundTestResult(r.asFoundResult),
                        r.asFoundResult == 2, K::State_AN);
  // The as-left rows depend on the setting alone and have fixed texts: on these pages the record's
  // as-left values are not used.
  if (m_asLeftTestOn != 0) {
    createPanelItemCenter(container, index++, tr("'As left' test deviation"), tr("Not available"), false, K::State_AN);
    createPanelItemCenter(container, index++, tr("'As left' test result"), tr("Not performed"), false, K::State_AN);
  }
  createPanelItemBottom(container, K::State_AN);
}

}  // namespace HMI
