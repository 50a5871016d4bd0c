/*
 * Shows the stored result of a sensitivity, repeatability or eccentricity test, with one shared
 * presenter steered by a constant descriptor for each kind of test. The constructor reads the
 * record, its test weights, the retry data and the leveling setting once into members, and the
 * panel builders work from that copy. The result code, the retry data and the two publish settings
 * decide which action bar icons appear, and the key handler must agree with that choice. Panel
 * items carry running index numbers that the builders hand from one helper to the next, and a
 * click on a test weight line comes back by its number. Access to the balance and the settings is
 * checked before the record is read, because the later panel code relies on that check.
 */
#include "screens/resultscreens/testresultscreens/SCR_RoutineTestResultPresenters.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "balance/applications/ADP_StoredResults.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"
#include "screens/resultscreens/testresultscreens/SCR_TestScreenGeneralDataHandler.h"
#include "screens/workscreens/SCR_ActivityAreaDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/resultscreens/testresultscreens/SCR_RoutineTestResultPresenters.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using K = GUI_QMLDefinitions_C;
using Unit = Utilities::WP_UNIT_tUnit;
using BalanceBusiness::CFG_Test_Weight_ST;

// The translation context of the shared texts. It must equal the context named in the
// QT_TRANSLATE_NOOP marks below, since a lookup under another context finds no translation and
// returns the source text.
constexpr const char* kContext = "HMI::SCR_RoutineTestResultPresenter_C";
constexpr uint16_t kLevelingRestrictions = 60123;
constexpr uint16_t kTestWeightList = 60031;
constexpr uint8_t kTestWeights = 10;     // entries of the list; an index past them names none
constexpr size_t kCombinedMembers = 10;  // bits 0 to 9: the whole list, as the printouts read it
constexpr uint32_t kUnits = 32;
// These two codes serve both the overall result and a point's state, and they are also row numbers
// in kResults, so the rows and these constants must change together.
constexpr int32_t kFailed = 2;
constexpr int32_t kCancelled = 3;
constexpr uint32_t kStartModeRetry = 3;
constexpr int kTestsTab = 23;
// The longest weight name taken from the balance, in characters; the buffer that receives it has
// one more byte for the terminator.
constexpr int kNameSize = 89;
// Stands in for a value that a cancelled point does not have. The repeatability panel also
// compares the standard deviation with it, so that a missing value is not drawn red.
constexpr const char* kNotShown = "---";
constexpr const char* kDrillDown = "drill_down_header";

// The initialisers are positional and must follow the order of the members of Member. The pair
// near the end holds the item numbers of the two test weight lines: 19 for the first test point,
// 26 for the second. The last two strings are the text and icon for result code 4, here "Failed"
// without an icon.
constexpr SCR_RoutineTestResultPresenter_C::Member kSensitivity{
    SCR_RoutineTestResultPresenter_C::Layout::Sensitivity,
    "HMI::SCR_SensitivityTestResultPresenter_C",
    QT_TRANSLATE_NOOP("HMI::SCR_SensitivityTestResultPresenter_C", "Sensitivity test"),
    "weight_test_external_SE_header_dark",
    29,
    0,
    BalanceInterface::ONGOING_PROCESS_SENSITIVITY_TEST,
    456,
    117,
    {19, 26},
    QT_TRANSLATE_NOOP("HMI::SCR_RoutineTestResultPresenter_C", "Failed"),
    ""};
// One test weight, so the second item number is -1 and a click can never match it. Result code 4
// shows "Failed" with the critical icon here, unlike in the other two descriptors.
constexpr SCR_RoutineTestResultPresenter_C::Member kRepeatability{
    SCR_RoutineTestResultPresenter_C::Layout::Repeatability,
    "HMI::SCR_RepeatabilityTestResultPresenter_C",
    QT_TRANSLATE_NOOP("HMI::SCR_RepeatabilityTestResultPresenter_C", "Repeatability test"),
    "weight_test_external_RP_header_dark",
    30,
    2,
    BalanceInterface::ONGOING_PROCESS_REPEATABILITY_TEST,
    457,
    119,
    {15, -1},
    QT_TRANSLATE_NOOP("HMI::SCR_RoutineTestResultPresenter_C", "Failed"),
    "message_critical_header_bright"};
// With both closing strings empty, result code 4 leaves the header without text and icon.
constexpr SCR_RoutineTestResultPresenter_C::Member kEccentricity{
    SCR_RoutineTestResultPresenter_C::Layout::Eccentricity,
    "HMI::SCR_EccentricityTestResultPresenter_C",
    QT_TRANSLATE_NOOP("HMI::SCR_EccentricityTestResultPresenter_C", "Eccentricity test"),
    "weight_test_external_EC_header_dark",
    31,
    1,
    BalanceInterface::ONGOING_PROCESS_ECCENTRICITY_TEST,
    458,
    124,
    {14, -1},
    "",
    ""};

// The overall result's text and header icon, and a point's state, by result code.
struct ResultRow {
  const char* overall;
  const char* point;
  const char* icon;
};
// The row number is the result code: 0 passed, 1 passed with a warning, 2 failed, 3 cancelled, 4 a
// second kind of failure. Code 1, for instance, reads "Passed (Warning)" in the header but
// "Outside warning limits" for a point. The texts are only marked for translation here and are
// translated at lookup, so they follow the language in use at that time. The panel header replaces
// row 4 with the descriptor's own text and icon.
constexpr ResultRow kResults[] = {
    {QT_TRANSLATE_NOOP("HMI::SCR_RoutineTestResultPresenter_C", "Passed"),
     QT_TRANSLATE_NOOP("HMI::SCR_RoutineTestResultPresenter_C", "OK"), "message_confirmation_header_bright"},
    {QT_TRANSLATE_NOOP("HMI::SCR_RoutineTestResultPresenter_C", "Passed (Warning)"),
     QT_TRANSLATE_NOOP("HMI::SCR_RoutineTestResultPresenter_C", "Outside warning limits"),
     "message_warning_header_bright"},
    {QT_TRANSLATE_NOOP("HMI::SCR_RoutineTestResultPresenter_C", "Failed"),
     QT_TRANSLATE_NOOP("HMI::SCR_RoutineTestResultPresenter_C", "Failed"), "message_critical_header_bright"},
    {QT_TRANSLATE_NOOP("HMI::SCR_RoutineTestResultPresenter_C", "Cancelled"),
     QT_TRANSLATE_NOOP("HMI::SCR_RoutineTestResultPresenter_C", "Cancelled"), "message_cancelled_header_bright"},
    {QT_TRANSLATE_NOOP("HMI::SCR_RoutineTestResultPresenter_C", "Failed"),
     QT_TRANSLATE_NOOP("HMI::SCR_RoutineTestResultPresenter_C", "Failed"), ""},
};
// Indexed by the weight class code, so the order is fixed: 1 gives E1, 8 gives ASTM000, 17 gives
// ASTM7. Entry 0 keeps the numbering in step; weightClassText answers code 0 before it looks here.
constexpr const char* kWeightClasses[] = {"",      "E1",    "E2",      "F1",     "F2",    "M1",
                                          "M2",    "M3",    "ASTM000", "ASTM00", "ASTM0", "ASTM1",
                                          "ASTM2", "ASTM3", "ASTM4",   "ASTM5",  "ASTM6", "ASTM7"};

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
QString Icon(const char* name) { return GUI_ScreenManager_C::getIconImagePath(QString::fromUtf8(name)); }
QString Tr(const char* text) { return QCoreApplication::translate(kContext, text); }

// A record text read within its field: a full field keeps no terminator.
template <size_t N>
QString Latin1(const char (&field)[N]) {
  // strnlen stops at the end of the array, so a field filled to its last byte is read whole and
  // nothing behind it is touched.
  return QString::fromLatin1(field, static_cast<qsizetype>(strnlen(field, N)));
}
template <size_t N>
bool Empty(const char (&field)[N]) {
  return field[0] == '\0';
}
template <size_t N>
QString WeightText(const char (&field)[N], uint32_t unit) {
  // Going through Latin1 and back to bytes yields a terminated copy even when the field is full,
  // which a plain char pointer needs. The temporary array lives until the call returns, so the
  // pointer must not be kept beyond it.
  return GUI_ScreenUtility_C::convertNominalWeightUnitToString(Latin1(field).toLatin1().constData(),
                                                               static_cast<Unit>(unit));
}
template <size_t N>
QString LimitText(uint32_t unit, const char (&field)[N]) {
  return GUI_ScreenUtility_C::toControlWarningLimitWeightString(static_cast<Unit>(unit), Latin1(field).toStdString());
}
bool UserManagementOn() { return GUI_UserManagement_C::Instance()->isActived(); }

}  // namespace

// ================================================================ the tables

QString SCR_RoutineTestResultPresenter_C::resultText(int32_t result) {
  // The sign is tested before the cast, because a negative code would turn into a huge index.
  // Codes outside the table give an empty string: 4 is the last valid one, 5 and -1 show nothing.
  return result >= 0 && static_cast<size_t>(result) < std::size(kResults) ? Tr(kResults[result].overall) : QString();
}

QString SCR_RoutineTestResultPresenter_C::pointStateText(int32_t state) {
  return state >= 0 && static_cast<size_t>(state) < std::size(kResults) ? Tr(kResults[state].point) : QString();
}

QString SCR_RoutineTestResultPresenter_C::levelText(bool ok) { return ok ? tr("OK") : tr("Out of level"); }

// Code 0 is the user's own class and has a translated name; the others are standard designations
// and stay untranslated. A code beyond the table, such as 18, gives an empty text.
QString SCR_RoutineTestResultPresenter_C::weightClassText(int32_t weightClass) {
  if (weightClass == 0) return tr("Own");
  if (weightClass < 0 || static_cast<size_t>(weightClass) >= std::size(kWeightClasses)) return {};
  return QString::fromLatin1(kWeightClasses[weightClass]);
}

// ================================================================ reading

SCR_RoutineTestResultPresenter_C::SCR_RoutineTestResultPresenter_C(int page, const Member& member)
    : SCR_SettingBasePresenter_C(page, 0, static_cast<SettingsType_E>(0), false), m_member(member) {
  // The record is read once, at construction. A result stored later does not reach this presenter,
  // so the panel, the action bar and the keys work from the same result.
  readRecord();
}

// Guards the casts to the unit enumeration: 31 passes, 32 is logged and refused. The builders call
// it before they format a value in that unit.
bool SCR_RoutineTestResultPresenter_C::validUnit(uint32_t unit) {
  if (unit < kUnits) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "unit is invalid, fun: %s, unit: %d", "createGenericContentItems",
                    static_cast<int>(unit));
  return false;
}

void SCR_RoutineTestResultPresenter_C::readWeight(int slot, uint8_t index) {
  // The index is kept even when the entry cannot be read. It may be used only when m_weightRead of
  // the same slot is true, which is what the click handler checks before it opens the details.
  m_weightIndex[slot] = index;
  // The list has ten entries: an index past them names none, and its lines stay out.
  if (index >= kTestWeights) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "test weight index out of range, function: %s, index: %d",
                      "SCR_RoutineTestResultPresenter_C", static_cast<int>(index));
    return;
  }
  auto entry = std::make_unique<BalanceBusiness::BALArrayTypes>();
  // The balance fills a raw byte block. Clearing it first means that bytes the call leaves alone
  // are zero and not leftovers of the heap.
  std::memset(entry->bytes, 0, sizeof entry->bytes);
  if (m_balanceAccess->getTestWeightInfo(index, *entry) != 1) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "getTestWeightInfo failed, function: %s, index: %d",
                      "SCR_RoutineTestResultPresenter_C", static_cast<int>(index));
    return;
  }
  // The entry is copied byte by byte into the structure, so both must have the same size. A change
  // to either one stops the build here instead of shifting the fields.
  static_assert(sizeof(CFG_Test_Weight_ST) == sizeof entry->bytes);
  std::memcpy(&m_weights[slot], entry->bytes, sizeof m_weights[slot]);
  // Set last, after both early returns, so a true flag means that the slot holds a complete entry.
  // The panel code and the click handler depend on it.
  m_weightRead[slot] = true;
}

void SCR_RoutineTestResultPresenter_C::readRecord() {
  // Without both accesses nothing is read, no weight slot is marked as read and the list of points
  // stays empty. A weight marked as read therefore also tells addTestWeight that the settings
  // access passed this check.
  if (!balanceAccessReady("SCR_RoutineTestResultPresenter_C") ||
      !settingAccessReady("SCR_RoutineTestResultPresenter_C"))
    return;
  (void)m_balanceAccess->GetTestResult(m_record);  // unread: a zero record
  // The three record types name these fields alike but are unrelated, hence a generic lambda that
  // is compiled once for each of them.
  auto common = [this](const auto& r) {
    m_result = r.result;
    m_userName = Latin1(r.userName);
    m_levelOk = r.levelOk != 0;
    m_temperature = r.temperature;
    m_start = r.start;
    m_end = r.end;
  };
  // The layout decides as which structure the raw record is interpreted, so the descriptor has to
  // match the test whose result is stored.
  switch (m_member.layout) {
    case Layout::Sensitivity: {
      const auto r = m_record.As<BalanceBusiness::ADP_SensitivityTestResult_ST>();
      common(r);
      // The sensitivity record has one or two test points, each with its own limits and test
      // weight. That is why m_param is not filled here and the panel takes the limits from the
      // point itself.
      m_secondPoint = r.testPoint2InUse != 0;
      m_points.push_back(r.testPoint1);
      if (m_secondPoint) m_points.push_back(r.testPoint2);
      readWeight(0, r.testPoint1.param.testWeightIndex);
      if (m_secondPoint) readWeight(1, r.testPoint2.param.testWeightIndex);
      break;
    }
    case Layout::Repeatability: {
      const auto r = m_record.As<BalanceBusiness::ADP_RepeatabilityTestResult_ST>();
      common(r);
      m_standardDeviation = Latin1(r.standardDeviation);
      m_param = r.param;
      // The count is the record's byte: never past the record's twenty measurements.
      const uint8_t count =
          std::min(r.measurementCount, BalanceBusiness::ADP_RepeatabilityTestResult_ST::kMeasurements);
      // The list holds just the measurements that were counted, in record order, so an entry's
      // position plus one is the number shown in its title.
      m_points.assign(r.measurements, r.measurements + count);
      readWeight(0, r.param.testWeightIndex);
      break;
    }
    case Layout::Eccentricity: {
      const auto r = m_record.As<BalanceBusiness::ADP_EccentricityTestResult_ST>();
      common(r);
      m_param = r.param;
      // Limited to the size of the array in the record, because the count is a stored byte and the
      // copy below would otherwise read past the positions.
      const uint8_t count = std::min(r.positionCount, BalanceBusiness::ADP_EccentricityTestResult_ST::kPositions);
      m_points.assign(r.positions, r.positions + count);
      readWeight(0, r.param.testWeightIndex);
      break;
    }
  }
  (void)m_balanceAccess->getTestRetryInfo(static_cast<BalanceBusiness::CFG_RoutineTestType_E>(m_member.routineTestType),
                                          m_retry);  // unread: no blocking
  auto settings = std::make_unique<BalanceBusiness::BALTypes>();
  std::memset(settings->bytes, 0, sizeof settings->bytes);
  // The first byte of the setting is the switch. If the setting cannot be read, m_levelWarning
  // keeps the value it had before.
  if (m_settingAccess->GetUserSettingData(kLevelingRestrictions, *settings) != 0) m_levelWarning = settings->bytes[0];
}

QString SCR_RoutineTestResultPresenter_C::text(const char* source) const {
  // The title is marked under the context of the particular test, not under the shared one, so it
  // has to be looked up with the descriptor's context.
  return QCoreApplication::translate(m_member.context, source);
}

// ================================================================ bars

void SCR_RoutineTestResultPresenter_C::setContentTitle() {
  auto* data = Data();
  data->setContentTitleType(K::QML_ContentTitleType_E_Normal);
  data->setContentTitleMainText(text(m_member.title));
}

void SCR_RoutineTestResultPresenter_C::setTitleBar() {
  auto* data = Data();
  data->set_tabItemNumber(0);
  data->set_titleBarTopIcon(Icon(m_member.titleIcon));
  data->set_titleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

// Decides whether the printer icon is shown at all; printerOn decides whether it is drawn active.
// Both cope with a missing settings access by answering no.
bool SCR_RoutineTestResultPresenter_C::printOffered() const {
  return m_settingAccess != nullptr && m_settingAccess->IsPublishIconShowInScreen();
}

bool SCR_RoutineTestResultPresenter_C::printerOn() const {
  return m_settingAccess != nullptr && m_settingAccess->isTestAdjustmentResultPublishEnable();
}

// A failure that blocks the balance is retried from the retry page only.
bool SCR_RoutineTestResultPresenter_C::retryOffered() const { return m_result == kFailed && !blocks(); }

// Chooses the centre icons from two questions, retry and publish. Both give two icons, one gives a
// single icon, neither gives none. It is run again when a publishing event arrives, so it must set
// the complete state and not rely on what an earlier run left.
void SCR_RoutineTestResultPresenter_C::setActionBar() {
  if (!settingAccessReady("setActionBar")) return;
  auto* data = Data();
  const bool publish = printOffered();
  const int printerState = printerOn() ? K::State_AE : K::State_IN;
  int center = K::QML_ActionBarCenter_E_NoneIconCenter;
  // The single centre icon sends the same key event whether it prints or retries, so this flag
  // remembers which one was drawn. With a failed result that may be retried and publishing off it
  // becomes false, and the key then retries. Without any icon it stays true, and print refuses by
  // itself.
  m_centrePublishes = true;
  if (retryOffered() && publish) {
    data->set_ActionBarTwoCenter21IconSource(Icon("printer_action_center_21"));
    data->set_ActionBarTwoCenter21IconState(printerState);
    data->set_ActionBarTwoCenter22IconSource(Icon("retry_action_center_22"));
    data->set_ActionBarTwoCenter22IconState(K::State_AE);
    center = K::QML_ActionBarCenter_E_TwoIconCenter;
  } else if (retryOffered()) {
    data->set_ActionBarOneCenterIconSource(Icon("retry_action_center_1"));
    data->set_ActionBarOneCenterIconState(K::State_AE);
    center = K::QML_ActionBarCenter_E_OneIconCenter;
    m_centrePublishes = false;
  } else if (publish) {
    data->set_ActionBarOneCenterIconSource(Icon("printer_action_center_1"));
    data->set_ActionBarOneCenterIconState(printerState);
    center = K::QML_ActionBarCenter_E_OneIconCenter;
  }
  data->set_saveButtonActive(true);
  data->SetActionBarTopTypeChanged(K::QML_ActionBarTop_E_NoneIconTop);
  data->SetActionBarCenterTypeChanged(center);
  data->SetActionBarBottomColorChanged(K::QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(K::QML_ActionBarBottom_E_GreenFinish);
}

// ================================================================ keys and events

void SCR_RoutineTestResultPresenter_C::print() {
  // The key is drawn inactive without a printer: nothing to print to.
  if (!printOffered() || !printerOn()) return;
  (void)m_balanceAccess->PrintActivityResult(
      static_cast<BalanceInterface::UI_BalanceAccess_I::AppType>(m_member.application));
}

// Starts the same test again in the retry start mode. It repeats the condition under which the
// icon is drawn, so a key event without the icon has no effect. The caller must have checked the
// balance access.
void SCR_RoutineTestResultPresenter_C::retry() {
  if (!retryOffered()) return;
  (void)m_balanceAccess->EnforceExecuteApplication(
      static_cast<BalanceInterface::UI_BalanceAccess_I::AppType>(m_member.application),
      static_cast<BalanceBusiness::APP_StartMode_E>(kStartModeRetry));
}

void SCR_RoutineTestResultPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  switch (key) {
    case K::QML_KeyEvent_E_ActionBarCenter1:
    case K::QML_KeyEvent_E_ActionBarCenter21:
    case K::QML_KeyEvent_E_ActionBarCenter22:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
      if (!settingAccessReady("handleKeyEvent") || !balanceAccessReady("handleKeyEvent")) return;
      // With two icons the left key, 21, prints and the right key, 22, retries. A single icon
      // follows m_centrePublishes, so the mapping has to change together with setActionBar.
      if (key == K::QML_KeyEvent_E_ActionBarCenter21 ||
          (key == K::QML_KeyEvent_E_ActionBarCenter1 && m_centrePublishes))
        print();
      else
        retry();
      return;
    default:
      SCR_SettingBasePresenter_C::handleKeyEvent(key);
      return;
  }
}

// The home key does not leave the result; it brings up the message for an ongoing test, with the
// process type taken from the descriptor.
void SCR_RoutineTestResultPresenter_C::handleHomeKey() {
  SCR_MessagePresenter_C::Instance()->showTestOngoingMessageScreen(
      static_cast<BalanceInterface::OngoingProcessType_E>(m_member.ongoingProcess));
}

// Finishes the test: the running application is ended first, then the retry data is read afresh,
// and from that the next screen is chosen.
void SCR_RoutineTestResultPresenter_C::ConfirmButtonHandler() {
  if (!balanceAccessReady("ConfirmButtonHandler")) return;
  (void)m_balanceAccess->ActiveNoneApplication();
  // A zeroed local is filled instead of m_retry, so a failed read counts as no retry and does not
  // repeat what was read at construction.
  BalanceBusiness::CFG_TestRetry_ST retry{};
  (void)m_balanceAccess->getTestRetryInfo(static_cast<BalanceBusiness::CFG_RoutineTestType_E>(m_member.routineTestType),
                                          retry);  // unread: no retry
  // The codes above 1 are failed, cancelled and the second kind of failure. A cancelled test (3)
  // with both retry bytes set leads to the retry page; a pass with a warning (1) goes to the
  // activity selection whatever the bytes say.
  m_retry = retry;
  // The blocking byte keeps the setting after a pass: only a failure waiting for its
  // retry leads to the retry page, as the test's own cancel decides.
  if (m_result > 1 && retry.blocking != 0 && retry.retryNeeded != 0)
    GUI_ScreenManager_C::Instance()->showScreen(m_member.retryPage, false);
  else
    GUI_ScreenManager_C::Instance()->showActivitySelectionScreen();
  // The tab is selected after the screen change, and on both paths.
  SCR_ActivityAreaDataHandler_C::Instance()->tabItemClicked(kTestsTab);
}

void SCR_RoutineTestResultPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  constexpr uint32_t kTestWeightExpired = 110;
  if (static_cast<uint32_t>(event) == kTestWeightExpired) {
    if (!balanceAccessReady("handleBalanceEvent")) return;
    // One byte longer than the name and zeroed, so the text is empty if the call fails. The last
    // byte is set to zero again after the call, which keeps the name terminated even if the call
    // filled the whole buffer.
    char name[kNameSize + 1]{};
    Utilities::SYS_Date_ST date{};
    (void)m_balanceAccess->GetDueTestWeightIndex(name, &date);  // unread: an empty name
    name[kNameSize] = '\0';
    const QString weight = QString::fromLatin1(name, static_cast<qsizetype>(strnlen(name, kNameSize)));
    (void)m_balanceAccess->getTestRetryInfo(
        static_cast<BalanceBusiness::CFG_RoutineTestType_E>(m_member.routineTestType), m_retry);
    // The retry data was just read again, so blocks() judges the present state and not the one at
    // construction. The blocking message needs user management as well; otherwise the plain expiry
    // message appears.
    if (UserManagementOn() && blocks())
      SCR_MessagePresenter_C::Instance()->showTestWeightExpBlockMessageScreen(weight, date);
    else
      SCR_MessagePresenter_C::Instance()->showTestWeightExpiredMessageScreen(m_member.application, weight, date, true);
    return;
  }
  // Publishing events are offered to the shared handler first, which can have the action bar
  // redrawn through the callback. What it does not take goes on to the base class.
  if (ResultSeries::HandlePublishingEvent(event, [this] { setActionBar(); })) return;
  SCR_SettingBasePresenter_C::handleBalanceEvent(event);
}

// Finds the test weight slot whose line was clicked. In the sensitivity layout item 26 is slot 1,
// so the details open for the weight of the second test point. An item that matches no slot is
// logged and opens nothing.
void SCR_RoutineTestResultPresenter_C::contentItemClicked(int /*tab*/, int itemIndex) {
  for (int slot = 0; slot < 2; ++slot) {
    // Only a built line opens the details: its slot's entry was read.
    if (m_member.detailItems[slot] < 0 || itemIndex != m_member.detailItems[slot] || !m_weightRead[slot]) continue;
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", 0,
                      itemIndex);
    // The details page is shared by all weights and gets no weight as an argument, so the index is
    // stored before the page is shown.
    SCR_TestScreenGeneralDataHandler_C::Instance()->setCurrentTestWeightSeq(m_weightIndex[slot]);
    GUI_ScreenManager_C::Instance()->showScreen(m_member.detailPage, false);
    return;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "current item index failed,please check it! = %d.", itemIndex);
}

// ================================================================ the panel

bool SCR_RoutineTestResultPresenter_C::deviationRed(const Point& point) const {
  return point.pointState == kFailed && point.noLimitExceeded == 0;
}

bool SCR_RoutineTestResultPresenter_C::stateRed(const Point& point) const {
  // With the level warning on, a point that was out of level turns the state red even if its
  // weighing passed. With the warning off, only the failure counts.
  if (levelWarningOn()) return point.levelStateOk == 0 || point.pointState == kFailed;
  return point.pointState == kFailed;
}

bool SCR_RoutineTestResultPresenter_C::levelRed(const Point& point) const {
  return levelWarningOn() && point.levelStateOk == 0;
}

// Adds the lines under consecutive numbers and returns the next free one: three lines from 8 take
// 8, 9 and 10 and return 11. An empty list returns the index unchanged.
int SCR_RoutineTestResultPresenter_C::addLines(QObject* container, int index, const std::vector<Line>& lines) {
  for (const Line& line : lines)
    createPanelItemCenter(container, index++, line.label, line.value, line.red, K::State_AN);
  return index;
}

void SCR_RoutineTestResultPresenter_C::addDividerPair(QObject* container) {
  createPanelItemDividerTop(container, K::State_AN);
  createPanelItemDividerBottom(container, K::State_AN);
}

void SCR_RoutineTestResultPresenter_C::addHeader(QObject* container) {
  createPanelItemTop(container, K::State_AN);
  QString result = resultText(m_result);
  const char* icon =
      m_result >= 0 && static_cast<size_t>(m_result) < std::size(kResults) ? kResults[m_result].icon : "";
  // The meaning of code 4 differs between the tests, so the descriptor overrides the table row. An
  // empty text is not sent to the translation.
  if (m_result == 4) {
    result = m_member.result4Text[0] == '\0' ? QString() : Tr(m_member.result4Text);
    icon = m_member.result4Icon;
  }
  createPanelItemCenterHeight2(container, 0, result, icon, K::State_AN);
}

// Takes four numbers, or five with user management on. The callers ignore the count and continue
// at fixed numbers that leave room for the user name: starting at 1 the lines end at 5 at the
// latest, and the sensitivity title follows at 6.
void SCR_RoutineTestResultPresenter_C::addConditions(QObject* container, int index) {
  std::vector<Line> lines{{tr("Level state at start"), levelText(m_levelOk)},
                          {tr("Cell temperature"), QString::number(m_temperature, 'f', 1) + QStringLiteral(" °C")},
                          {tr("Test start"), GUI_ScreenUtility_C::formatClockString(m_start)},
                          {tr("Test end"), GUI_ScreenUtility_C::formatClockString(m_end)}};
  if (UserManagementOn()) lines.push_back({tr("User name"), m_userName});
  (void)addLines(container, index, lines);
}

// The control limit is always listed, the warning limit only when it was switched on. The result
// is one or two lines, so the callers must continue from the index that addLines returns.
std::vector<SCR_RoutineTestResultPresenter_C::Line> SCR_RoutineTestResultPresenter_C::limitLines(
    const BalanceBusiness::CFG_TestPoint_Param_ST& param) const {
  std::vector<Line> lines;
  if (param.warningLimitOn != 0) lines.push_back({tr("Warning limit"), LimitText(param.limitUnit, param.warningLimit)});
  lines.push_back({tr("Control limit"), LimitText(param.limitUnit, param.controlLimit)});
  return lines;
}

// A point was either tared or zeroed, and the label follows that choice even for a cancelled
// point, where only the value is replaced by dashes.
SCR_RoutineTestResultPresenter_C::Line SCR_RoutineTestResultPresenter_C::tareOrZero(const Point& point,
                                                                                    bool cancelled) const {
  const auto unit = static_cast<Unit>(point.unit);
  if (point.tareUsed != 0)
    return {tr("Tare"), cancelled ? QString::fromLatin1(kNotShown)
                                  : GUI_ScreenUtility_C::convertWeightUnitToString(point.tareValue, unit)};
  return {tr("Zero"), cancelled ? QString::fromLatin1(kNotShown)
                                : GUI_ScreenUtility_C::convertWeightUnitToString(point.zeroValue, unit)};
}

std::vector<SCR_RoutineTestResultPresenter_C::Line> SCR_RoutineTestResultPresenter_C::sensitivityValues(
    const Point& point) const {
  const QString none = QString::fromLatin1(kNotShown);
  // The values of a cancelled point are not meaningful, so dashes replace them and none is marked
  // red. The number of lines stays at five, as for a completed point, and the numbering after it
  // does not change.
  if (point.pointState == kCancelled)
    return {{tr("Weight"), none},
            {tr("Weight deviation"), none},
            {tr("Test point state"), none},
            {tr("Level state"), none},
            tareOrZero(point, true)};
  return {{tr("Weight"), GUI_ScreenUtility_C::convertWeightUnitToStringWithRange(
                             point.measuredWeight, static_cast<Unit>(point.unit), point.weight.grossRange)},
          {tr("Weight deviation"), Latin1(point.deviation), deviationRed(point)},
          {tr("Test point state"), pointStateText(point.pointState), stateRed(point)},
          {tr("Level state"), levelText(point.levelStateOk != 0), levelRed(point)},
          tareOrZero(point, false)};
}

// Adds a test weight and, for a combined one, a block for each member that can be read. It returns
// the next free number, or the given index with nothing drawn when the slot was not read. The
// flags pair and closer choose the divider before and the bar after each block, since the layouts
// frame them differently.
int SCR_RoutineTestResultPresenter_C::addTestWeight(QObject* container, int slot, int index, int memberIndex, bool pair,
                                                    bool closer) {
  if (!m_weightRead[slot]) return index;
  const CFG_Test_Weight_ST& w = m_weights[slot];
  auto open = [&] {
    if (pair)
      addDividerPair(container);
    else
      createPanelItemDividerBottom(container, K::State_AN);
  };
  auto close = [&] {
    if (closer) createPanelItemBottomBarGe(container, K::State_AN);
  };
  std::vector<Line> lines;
  // Both branches add at least two lines without any condition, so taking the first one below is
  // always valid. A new variant must keep to that.
  if (w.isSingle != 0) {
    if (!Empty(w.weightId)) lines.push_back({tr("Test weight ID"), Latin1(w.weightId)});
    lines.push_back({tr("Weight class"), weightClassText(w.weightClass)});
    lines.push_back({tr("Nominal weight"), WeightText(w.nominal, w.nominalUnit)});
    if (CFG_TestWeightHasActual(w)) lines.push_back({tr("Actual weight"), WeightText(w.actual, w.actualUnit)});
    if (CFG_TestWeightHasNextCalibration(w))
      lines.push_back({tr("Next calibration date"), GUI_ScreenUtility_C::formatDateString(w.calibrationDate)});
    if (!Empty(w.setNumber)) lines.push_back({tr("Weight set ID"), Latin1(w.setNumber)});
  } else {
    // Three lines, or four with an actual weight. The callers therefore place the members four
    // numbers after the start of the weight, for example 7 and 11.
    lines.push_back({tr("Test weight type"), tr("Combined weight")});
    lines.push_back({tr("Minimum weight class"), weightClassText(w.combinedWeightClass)});
    lines.push_back({tr("Nominal weight"), WeightText(w.combinedNominal, w.combinedNominalUnit)});
    if (CFG_TestWeightHasCombinedActual(w))
      lines.push_back({tr("Actual weight"), WeightText(w.combinedActual, w.combinedNominalUnit)});
  }
  open();
  // The first line opens the test weight's details; the others only show.
  createPanelItemCenterLabelValueRightIcon(container, m_member.detailItems[slot], lines.front().label,
                                           lines.front().value, kDrillDown, K::State_AE);
  // The first line carries the number from the descriptor, not index, yet index stays reserved for
  // it. Started at 7, a combined weight without an actual value uses 8 and 9 for the rest and
  // returns 10 here.
  int next = addLines(container, index + 1, std::vector<Line>(lines.begin() + 1, lines.end()));
  close();
  if (w.isSingle != 0) return next;
  int start = memberIndex;
  auto entry = std::make_unique<BalanceBusiness::BALArrayTypes>();
  for (size_t i = 0; i < kCombinedMembers; ++i) {
    // Bit i stands for entry i of the test weight list: a mask of 5 has bits 0 and 2 set and shows
    // the entries 0 and 2.
    if ((w.memberMask & (1u << i)) == 0) continue;
    // The buffer is reused for all members. Without clearing it, bytes of the previous member
    // could show up in this one.
    std::memset(entry->bytes, 0, sizeof entry->bytes);
    if (m_settingAccess->GetSettingDataByOffset(kTestWeightList, entry.get(), static_cast<unsigned short>(i), 1) != 1) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "GetSettingDataByOffset failed, function: %s, index: %d",
                        "createGenericContentItems", static_cast<int>(i));
      // A member that cannot be read is left out and start is not moved, so the next member takes
      // its numbers and no empty block appears.
      continue;
    }
    CFG_Test_Weight_ST member;
    std::memcpy(&member, entry->bytes, sizeof member);
    std::vector<Line> memberLines;
    if (!Empty(member.weightId)) memberLines.push_back({tr("Test weight ID"), Latin1(member.weightId)});
    memberLines.push_back({tr("Weight class"), weightClassText(member.weightClass)});
    memberLines.push_back({tr("Nominal weight"), WeightText(member.nominal, member.nominalUnit)});
    // The actual weight of a member is listed only if the combined weight has one too, so the
    // members do not show actual values under a total without one.
    if (CFG_TestWeightHasCombinedActual(w) && CFG_TestWeightHasActual(member))
      memberLines.push_back({tr("Actual weight"), WeightText(member.actual, member.actualUnit)});
    if (CFG_TestWeightHasNextCalibration(member))
      memberLines.push_back(
          {tr("Next calibration date"), GUI_ScreenUtility_C::formatDateString(member.calibrationDate)});
    if (!Empty(member.setNumber)) memberLines.push_back({tr("Weight set ID"), Latin1(member.setNumber)});
    open();
    next = addLines(container, start, memberLines);
    close();
    // One number is left free between member blocks. Two lines from 11 take 11 and 12, next is 13,
    // and the following member starts at 14.
    start = next + 1;
  }
  // With members, start is the larger one. Without any, it still is the caller's memberIndex,
  // which lies at or above the end of the combined block: max(10, 11) gives 11.
  return std::max(next, start);
}

void SCR_RoutineTestResultPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) return;
  // Cleared before the layout is built, so a repeated call replaces the panel and does not append
  // to it. When a builder stops early because of an invalid unit, the panel stays empty.
  removeAllItems(container);
  switch (m_member.layout) {
    case Layout::Sensitivity:
      buildSensitivity(container);
      return;
    case Layout::Repeatability:
      buildRepeatability(container);
      return;
    case Layout::Eccentricity:
      buildEccentricity(container);
      return;
  }
}

// The items are appended in the order of the calls, so the dividers and bars must stay between the
// blocks they frame. The header has number 0, the conditions start at 1, the title is 6 and the
// test weight starts at 7.
void SCR_RoutineTestResultPresenter_C::buildSensitivity(QObject* container) {
  if (m_points.empty()) return;
  // A unit the screens cannot name leaves out what depends on it: all for the first
  // point, the second point's part for the second.
  const Point& first = m_points[0];
  if (!validUnit(first.unit) || !validUnit(first.param.limitUnit)) return;
  const bool second = m_points.size() > 1 && validUnit(m_points[1].unit) && validUnit(m_points[1].param.limitUnit);
  addHeader(container);
  addDividerPair(container);
  addConditions(container, 1);
  createPanelItemBottomBarGe(container, K::State_AN);
  // The title takes its wording from the record's flag, so it reads "Test point 1" even when the
  // second part is left out because of its unit.
  createContentTitleWithBottomLine(container, 6, m_secondPoint ? tr("Test point 1") : tr("Test point"), K::State_AN);
  createPanelItemTopBarGe(container, K::State_AN);
  // Builds weight, limits and values of one point and returns the next free number. Both points go
  // through it so that their blocks look alike; only slot and numbers differ.
  auto point = [&](int slot, int index, int memberIndex) {
    const Point& p = m_points[static_cast<size_t>(slot)];
    index = addTestWeight(container, slot, index, memberIndex, false, true);
    createPanelItemDividerBottom(container, K::State_AN);
    index = addLines(container, index, limitLines(p.param));
    createPanelItemBottomBarGe(container, K::State_AN);
    createPanelItemDividerBottom(container, K::State_AN);
    return addLines(container, index, sensitivityValues(p));
  };
  // The second point keeps the distances of the first: title, weight one after it, members four
  // after that. The first has 6, 7 and 11, the second index, index + 1 and index + 5.
  int index = point(0, 7, 11);
  if (second) {
    createPanelItemBottomBarGe(container, K::State_AN);
    createContentTitleWithBottomLine(container, index, tr("Test point 2"), K::State_AN);
    createPanelItemTopBarGe(container, K::State_AN);
    (void)point(1, index + 1, index + 5);
  }
  createPanelItemBottom(container, K::State_AN);
}

void SCR_RoutineTestResultPresenter_C::buildRepeatability(QObject* container) {
  // The limit unit is needed for the whole panel, so an invalid one leaves it empty. The units of
  // the measurements are checked one by one further down.
  if (!validUnit(m_param.limitUnit)) return;
  addHeader(container);
  addDividerPair(container);
  createPanelItemLabelValueCenterHeight2(container, 1, tr("Standard deviation"), m_standardDeviation, K::State_AN,
                                         m_result == kFailed && m_standardDeviation != QLatin1String(kNotShown));
  addDividerPair(container);
  addConditions(container, 2);
  // The standard deviation takes number 1, which moves the conditions to 2 to 6. The weight starts
  // at 8 and its members at 12, the same distance of four as in the other layouts.
  int index = addTestWeight(container, 0, 8, 12, true, false);
  addDividerPair(container);
  index = addLines(container, index, limitLines(m_param));
  createPanelItemBottomBarGe(container, K::State_AN);
  bool first = true;
  for (size_t n = 0; n < m_points.size(); ++n) {
    const Point& p = m_points[n];
    // A measurement with an unknown unit is skipped but still counted in the titles: if the second
    // is skipped, the panel shows Measurement 1 and Measurement 3. The flag first keeps the
    // closing bar from being added before the first block that is really shown.
    if (!validUnit(p.unit)) continue;
    if (!first) createPanelItemBottomBarGe(container, K::State_AN);
    first = false;
    createContentTitleWithBottomLine(container, index++, tr("Measurement") + QLatin1Char(' ') + QString::number(n + 1),
                                     K::State_AN);
    createPanelItemTopBarGe(container, K::State_AN);
    // A cancelled measurement keeps its lines with dashes, and the red mark is suppressed, because
    // its stored level state is not a result.
    const bool cancelled = p.pointState == kCancelled;
    const QString none = QString::fromLatin1(kNotShown);
    index = addLines(container, index,
                     {{tr("Weight"), cancelled ? none
                                               : GUI_ScreenUtility_C::convertWeightUnitToStringWithRange(
                                                     p.measuredWeight, static_cast<Unit>(p.unit), p.weight.grossRange)},
                      {tr("Level state"), cancelled ? none : levelText(p.levelStateOk != 0), !cancelled && levelRed(p)},
                      tareOrZero(p, cancelled)});
  }
  createPanelItemBottom(container, K::State_AN);
}

void SCR_RoutineTestResultPresenter_C::buildEccentricity(QObject* container) {
  if (!validUnit(m_param.limitUnit)) return;
  addHeader(container);
  addDividerPair(container);
  addConditions(container, 1);
  // Without the standard deviation line the conditions start at 1 and end at 5 at the latest, so
  // the weight can start at 7 with the members at 11.
  int index = addTestWeight(container, 0, 7, 11, true, false);
  addDividerPair(container);
  index = addLines(container, index, limitLines(m_param));
  createPanelItemBottomBarGe(container, K::State_AN);
  const QString none = QString::fromLatin1(kNotShown);
  bool first = true;
  for (size_t n = 0; n < m_points.size(); ++n) {
    const Point& p = m_points[n];
    if (!validUnit(p.unit)) continue;
    if (!first) createPanelItemBottomBarGe(container, K::State_AN);
    first = false;
    createContentTitleWithBottomLine(container, index++, tr("Position") + QLatin1Char(' ') + QString::number(n + 1),
                                     K::State_AN);
    createPanelItemTopBarGe(container, K::State_AN);
    const bool cancelled = p.pointState == kCancelled;
    std::vector<Line> lines;
    // The first position is the centre and the reference for the others. It shows weight,
    // deviation and tare or zero, five lines in all; the others show their deviation from the
    // centre and two states, three lines. The test is on n, so if the first position is skipped
    // for its unit, the next one does not take over its lines.
    if (n == 0) {
      lines.push_back({tr("Weight"), cancelled ? none
                                               : GUI_ScreenUtility_C::convertWeightUnitToString(
                                                     p.measuredWeight, static_cast<Unit>(p.unit))});
      lines.push_back({tr("Weight deviation"), cancelled ? none : Latin1(p.deviation), !cancelled && deviationRed(p)});
    } else {
      lines.push_back({tr("Center deviation"), cancelled ? none : Latin1(p.deviation), !cancelled && deviationRed(p)});
    }
    lines.push_back(
        {tr("Test point state"), cancelled ? none : pointStateText(p.pointState), !cancelled && stateRed(p)});
    lines.push_back({tr("Level state"), cancelled ? none : levelText(p.levelStateOk != 0), !cancelled && levelRed(p)});
    if (n == 0) lines.push_back(tareOrZero(p, cancelled));
    index = addLines(container, index, lines);
  }
  createPanelItemBottom(container, K::State_AN);
}

// ================================================================ the members

SCR_SensitivityTestResultPresenter_C::SCR_SensitivityTestResultPresenter_C(int page)
    : SCR_RoutineTestResultPresenter_C(page, kSensitivity) {}

SCR_RepeatabilityTestResultPresenter_C::SCR_RepeatabilityTestResultPresenter_C(int page)
    : SCR_RoutineTestResultPresenter_C(page, kRepeatability) {}

SCR_EccentricityTestResultPresenter_C::SCR_EccentricityTestResultPresenter_C(int page)
    : SCR_RoutineTestResultPresenter_C(page, kEccentricity) {}

}  // namespace HMI
