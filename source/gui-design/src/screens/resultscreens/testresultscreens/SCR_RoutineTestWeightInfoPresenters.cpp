/*
 * Shows one test weight as a read-only panel, either a single weight's lines or a combined
 * weight's summary followed by a section per member. The constructor fetches the entry by the
 * stored sequence number and sets m_read only once the copy is complete; title, icon and panel all
 * depend on that flag. Single weights and members share addSingleLines, which carries the running
 * row index on. Members are read from the settings list while the panel is built, so each rebuild
 * fetches them again.
 */
#include "screens/resultscreens/testresultscreens/SCR_RoutineTestWeightInfoPresenters.h"

#include <cstring>
#include <memory>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"
#include "screens/resultscreens/testresultscreens/SCR_RoutineTestResultPresenters.h"
#include "screens/resultscreens/testresultscreens/SCR_TestScreenGeneralDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/resultscreens/testresultscreens/SCR_RoutineTestWeightInfoPresenters.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;
using K = GUI_QMLDefinitions_C;
using Unit = Utilities::WP_UNIT_tUnit;
using BalanceBusiness::CFG_Test_Weight_ST;

constexpr uint16_t kTestWeightList = 60031;
constexpr uint8_t kTestWeights = 10;
constexpr size_t kCombinedMembers = 10;  // bits 0 to 9: the whole list
// Unit numbers 0 to 31 are accepted and 32 is the first one refused.
constexpr uint32_t kUnits = 32;

// strnlen stops at the field's size, so a text that fills its array without a terminator is not
// read past the end.
template <size_t N>
QString Latin1(const char (&field)[N]) {
  return QString::fromLatin1(field, static_cast<qsizetype>(strnlen(field, N)));
}
// Joins the stored digits and the unit name with a space, without converting the value. The unit
// is cast unchecked, so callers pass it through ValidUnit first.
template <size_t N>
QString WeightText(const char (&field)[N], uint32_t unit) {
  return Latin1(field) + QLatin1Char(' ') + GUI_ScreenUtility_C::getWeightUnitString(static_cast<Unit>(unit));
}

bool ValidUnit(uint32_t unit) {
  if (unit < kUnits) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "unit is invalid, fun: %s, unit: %d", "createGenericContentItems",
                    static_cast<int>(unit));
  return false;
}

}  // namespace

SCR_RoutineTestWeightInfoPresenter_C::SCR_RoutineTestWeightInfoPresenter_C(int page) : SCR_OwnTitlePresenter_C(page) {
  const unsigned char index = SCR_TestScreenGeneralDataHandler_C::Instance()->getCurrentTestWeightSeq();
  // The result page stores what its record holds: an index past the list names no entry.
  if (index >= kTestWeights) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "test weight index out of range, function: %s, index: %d",
                      "SCR_RoutineTestWeightInfoPresenter_C", static_cast<int>(index));
    return;
  }
  if (!balanceAccessReady("SCR_RoutineTestWeightInfoPresenter_C")) return;
  // The balance access fills a raw byte buffer, which is copied into the typed entry below. It is
  // zeroed first so that bytes the call leaves alone are defined.
  auto entry = std::make_unique<BalanceBusiness::BALArrayTypes>();
  std::memset(entry->bytes, 0, sizeof entry->bytes);
  if (m_balanceAccess->getTestWeightInfo(index, *entry) != 1) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "getTestWeightInfo failed, function: %s, index: %d",
                      "SCR_RoutineTestWeightInfoPresenter_C", static_cast<int>(index));
    return;
  }
  // The copy is valid only while the record and the raw buffer have the same size; a change to
  // either one stops the build here.
  static_assert(sizeof(CFG_Test_Weight_ST) == sizeof entry->bytes);
  std::memcpy(&m_entry, entry->bytes, sizeof m_entry);
  // Set last, so every early return above leaves the flag false and the entry zeroed.
  m_read = true;
}

void SCR_RoutineTestWeightInfoPresenter_C::setContentTitle() {
  if (!m_read) {
    showContentTitle(QString());
    return;
  }
  // A single weight and a combined weight keep their names in different fields, and isSingle tells
  // which one applies.
  showContentTitle(m_entry.isSingle != 0 ? Latin1(m_entry.weightName) : Latin1(m_entry.combinedName));
}

void SCR_RoutineTestWeightInfoPresenter_C::setTitleBar() {
  // An entry that was not read has isSingle at zero, so m_read is tested too; otherwise the empty
  // page would carry the combined icon.
  showTitleBar(m_entry.isSingle != 0 || !m_read ? "weight_generic_header_dark" : "weight_combined_header_dark");
}

void SCR_RoutineTestWeightInfoPresenter_C::setActionBar() {
  ResultSeries::SetActionBar(K::QML_ActionBarTop_E_BackButton, K::QML_ActionBarCenter_E_NoneIconCenter,
                             K::QML_ActionBarBottomColor_E_BlueButton, K::QML_ActionBarBottom_E_NoneBottom);
}

void SCR_RoutineTestWeightInfoPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (key == K::QML_KeyEvent_E_Regular_Back) {
    GUI_ScreenManager_C::Instance()->goToPreviousScreen();
    return;
  }
  SCR_OwnTitlePresenter_C::handleKeyEvent(key);
}

// Takes the next free row number by reference and leaves it after the last row added. Starting at
// 1, a weight with an actual value and only an ID gets actual 1, class 2, blank 3 and ID 4, and
// index ends at 5.
bool SCR_RoutineTestWeightInfoPresenter_C::addSingleLines(QObject* container, int& index,
                                                          const CFG_Test_Weight_ST& weight) {
  if (CFG_TestWeightHasActual(weight)) {
    if (!ValidUnit(weight.actualUnit)) return false;
    createPanelItemCenter(container, index++, tr("Actual weight"), WeightText(weight.actual, weight.actualUnit), false,
                          K::State_AN);
  }
  createPanelItemCenter(container, index++, tr("Weight class"),
                        SCR_RoutineTestResultPresenter_C::weightClassText(weight.weightClass), false, K::State_AN);
  const bool id = weight.weightId[0] != '\0';
  const bool set = weight.setNumber[0] != '\0';
  const bool calibration = CFG_TestWeightHasNextCalibration(weight);
  // The blank row separates the identification lines from the values, so it is left out when none
  // of the three follows.
  if (!id && !set && !calibration) return true;
  createPanelItemCenter(container, index++, QString(), QString(), false, K::State_AN);
  if (id) createPanelItemCenter(container, index++, tr("Test weight ID"), Latin1(weight.weightId), false, K::State_AN);
  if (set) createPanelItemCenter(container, index++, tr("Weight set ID"), Latin1(weight.setNumber), false, K::State_AN);
  if (calibration)
    createPanelItemCenter(container, index++, tr("Next calibration date"),
                          GUI_ScreenUtility_C::formatDateString(weight.calibrationDate), false, K::State_AN);
  return true;
}

void SCR_RoutineTestWeightInfoPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) return;
  // The list can be built more than once, so the old rows go first or they would appear twice.
  removeAllItems(container);
  if (!m_read) return;
  createPanelItemTop(container, K::State_AN);
  int index = 0;
  if (m_entry.isSingle != 0) {
    if (!ValidUnit(m_entry.nominalUnit)) return;
    createPanelItemCenter(container, index++, tr("Nominal weight"), WeightText(m_entry.nominal, m_entry.nominalUnit),
                          false, K::State_AN);
    (void)addSingleLines(container, index, m_entry);  // logged; the panel closes as usual
    createPanelItemBottom(container, K::State_AN);
    return;
  }
  if (!ValidUnit(m_entry.combinedNominalUnit)) return;
  createPanelItemCenter(container, index++, tr("Nominal weight"),
                        WeightText(m_entry.combinedNominal, m_entry.combinedNominalUnit), false, K::State_AN);
  createPanelItemCenter(container, index++, tr("Minimum weight class"),
                        SCR_RoutineTestResultPresenter_C::weightClassText(m_entry.combinedWeightClass) +
                            QLatin1Char(' ') + tr("or better"),
                        false, K::State_AN);
  createPanelItemBottomBarGe(container, K::State_AN);
  // Ten is past the last valid bit and stands for no member found. With mask 0x25, bits 0, 2 and 5
  // are set, so last becomes 5 and sections are built for list entries 0, 2 and 5.
  size_t last = kCombinedMembers;
  for (size_t i = 0; i < kCombinedMembers; ++i)
    if ((m_entry.memberMask & (1u << i)) != 0) last = i;
  if (last == kCombinedMembers || !settingAccessReady("createGenericContentItems")) return;
  // One buffer serves all members in turn.
  auto entry = std::make_unique<BalanceBusiness::BALArrayTypes>();
  for (size_t i = 0; i <= last; ++i) {
    if ((m_entry.memberMask & (1u << i)) == 0) continue;
    // A failed read is only logged and its section is still built, so clearing the buffer first
    // keeps the previous member's bytes out of it.
    std::memset(entry->bytes, 0, sizeof entry->bytes);
    if (m_settingAccess->GetSettingDataByOffset(kTestWeightList, entry.get(), static_cast<unsigned short>(i), 1) != 1)
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "GetSettingDataByOffset failed, function: %s, index: %d",
                        "createGenericContentItems", static_cast<int>(i));
    CFG_Test_Weight_ST member;
    std::memcpy(&member, entry->bytes, sizeof member);
    // Section titles use row numbers too. The summary takes 0 and 1, so the first member's title
    // is row 2 and its nominal weight row 3.
    createContentTitleSectionItem(container, index++, Latin1(member.weightName), QString(), "weight_generic_header",
                                  K::State_AN);
    createPanelItemTopBarGe(container, K::State_AN);
    // An unnamed unit skips the member's lines but not the closing bar below, so the next section
    // still starts correctly.
    if (ValidUnit(member.nominalUnit)) {
      createPanelItemCenter(container, index++, tr("Nominal weight"), WeightText(member.nominal, member.nominalUnit),
                            false, K::State_AN);
      (void)addSingleLines(container, index, member);  // logged; the section closes as usual
    }
    // The panel bottom may come only once, after the highest set bit; the sections before it end
    // with a bar.
    if (i == last)
      createPanelItemBottom(container, K::State_AN);
    else
      createPanelItemBottomBarGe(container, K::State_AN);
  }
}

}  // namespace HMI
