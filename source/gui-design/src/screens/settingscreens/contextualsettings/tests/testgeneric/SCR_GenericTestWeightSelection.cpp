/*
 * Lets the user pick one test weight from a list and writes the slot number of the choice into one
 * byte of a settings record. The page number given to the constructor fixes the kind of test, the
 * record and the byte through a table. initializeData fetches and sorts the list, and the title,
 * the radio rows and the click handler then read it, so it has to run before them. A click moves
 * the selection and marks a pending change, which switches the bars to the confirm layout and
 * holds back the catalogue shortcut. Confirm writes only when a change is pending and stays on the
 * page when the write fails.
 */
#include "screens/settingscreens/contextualsettings/tests/testgeneric/SCR_GenericTestWeightSelection.h"

#include <cstring>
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
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/tests/testgeneric/"
    "SCR_GenericTestWeightSelection.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
using Weight = BalanceBusiness::APP_TestSupportTestWeightData_ST;

// Compared with the number from the application switch model; it is neither a page number nor a
// Kind_E value.
constexpr uint32_t kExternalAdjustment = 40;
constexpr int kCataloguePage = 340;

// One row per page. The byte is an offset into the record's raw bytes, so it has to agree with the
// layout of that record.
struct Page_ST {
  int page;
  int kind;
  int testPoint;
  uint16_t record;
  size_t byte;  // the test point's selected test-weight slot in the record
};
// The first row is also what PageOf falls back on, so its place matters. Both sensitivity points
// share record 61113 and differ only in the byte: page 141 writes byte 176, page 142 byte 244.
constexpr Page_ST kPages[] = {
    {141, SCR_GenericTestWeightSelelection_C::Kind_Sensitivity, 1, 61113, 176},
    {142, SCR_GenericTestWeightSelelection_C::Kind_Sensitivity, 2, 61113, 244},
    {143, SCR_GenericTestWeightSelelection_C::Kind_Repeatability, 1, 61115, 180},
    {144, SCR_GenericTestWeightSelelection_C::Kind_Eccentricity, 1, 61114, 176},
    {170, SCR_GenericTestWeightSelelection_C::Kind_ExternalAdjustment, 1, 61117, 152},
};
// An unlisted page gets the first row, so the reference is valid for any number: 150 would be
// treated as 141.
const Page_ST& PageOf(int page) {
  for (const Page_ST& row : kPages) {
    if (row.page == page) return row;
  }
  return kPages[0];
}

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
QString Icon(const char* name) { return GUI_ScreenManager_C::getIconImagePath(QString::fromLatin1(name)); }

// Gives 0 without a model, which differs from kExternalAdjustment, so the title then takes its
// ordinary form.
uint32_t CurrentApplication() {
  const auto* model = GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  return model != nullptr ? model->getCurrentApplication() : 0;
}

// A text field that may fill its array without a terminator.
template <size_t N>
QString Text(const char (&field)[N]) {
  return QString::fromUtf8(field, static_cast<qsizetype>(strnlen(field, N)));
}
template <size_t N>
QString NominalText(const char (&nominal)[N], uint32_t unit) {
  // The extra element stays zero, so a nominal that fills all N characters still reaches the
  // converter as a terminated string.
  char copy[N + 1] = {};
  std::memcpy(copy, nominal, strnlen(nominal, N));
  return GUI_ScreenUtility_C::convertNominalWeightUnitToString(copy, static_cast<Utilities::WP_UNIT_tUnit>(unit));
}

}  // namespace

SCR_GenericTestWeightSelelection_C::SCR_GenericTestWeightSelelection_C(int page) : SCR_RegularBasePresenter_C(page) {
  const Page_ST& row = PageOf(page);
  m_kind = row.kind;
  m_testPoint = row.testPoint;
  m_recordId = row.record;
  m_recordByte = row.byte;
}

// Searches by the slot number stored in the entry, not by position, because sorting moves the
// entries. The pointer leads into m_list and is good only until the list is loaded again; null
// means that no entry has the slot.
const BalanceBusiness::APP_TestSupportTestWeightData_ST* SCR_GenericTestWeightSelelection_C::entryAt(int slot) const {
  for (const Weight& weight : m_list) {
    if (weight.index == slot) return &weight;
  }
  return nullptr;
}

// ---------------------------------------------------------------- loading

void SCR_GenericTestWeightSelelection_C::initializeData() {
  SCR_RegularBasePresenter_C::initializeData();
  // Shown again after the catalogue: the list is the business layer's of this moment.
  m_changed = false;
  auto* states = GUI_ModelManager_C::Instance()->GetAppStateModel();
  if (m_kind == Kind_ExternalAdjustment) {
    if (states != nullptr) states->getExternalAdjustmentStateData(m_adjustmentState);
    getExternalTestWeightInfo();
    return;
  }
  // The test state has to be copied before the list is requested, since the request is built from
  // the test point inside m_routineState. Without the model the member keeps its earlier content.
  if (states != nullptr) {
    if (m_kind == Kind_Repeatability) {
      states->getCurrentRepeatStateData(m_routineState);
    } else if (m_kind == Kind_Eccentricity) {
      states->getCurrentEccentricityStateData(m_routineState);
    } else {
      states->getCurrentSensitivityStateData(m_routineState);
    }
  }
  getSensitivityTestWeightInfo();
}

// Serves repeatability and eccentricity as well as sensitivity; the kinds differ only in which
// state was loaded into m_routineState beforehand.
void SCR_GenericTestWeightSelelection_C::getSensitivityTestWeightInfo() {
  // Cleared before the access check, so that a failed check leaves an empty list and not the rows
  // of an earlier visit.
  m_list.clear();
  if (!balanceAccessReady("getSensitivityTestWeightInfo")) return;
  // Only test point 2 reads point2. Repeatability and eccentricity have test point 1 in the page
  // table and therefore use point1.
  const BalanceBusiness::CFG_TestPoint_Param_ST& point =
      m_testPoint == 2 ? m_routineState.point2 : m_routineState.point1;
  char nominal[sizeof point.nominal + 1] = {};
  std::memcpy(nominal, point.nominal, strnlen(point.nominal, sizeof point.nominal));
  // Without a running test the list stays empty.
  (void)m_balanceAccess->GetSupportTestWeights(nominal, static_cast<Utilities::WP_UNIT_tUnit>(point.nominalUnit),
                                               static_cast<Utilities::WP_WEIGHT_SYSTEM_CLASS>(point.weightClass),
                                               m_list, m_testPoint);
  // Rows are created in list order, so this sets the order on screen. The slot number travels
  // inside each entry and is not affected.
  getSortedTestWeightList();
}

// Needs no nominal weight or test point for its request, and sorts by nominal where the routine
// tests sort by name.
void SCR_GenericTestWeightSelelection_C::getExternalTestWeightInfo() {
  m_list.clear();
  if (!balanceAccessReady("getExternalTestWeightInfo")) return;
  (void)m_balanceAccess->GetAdjustmentTestWeights(m_list);  // without the adjustment: none
  getSortAdjustmentTestWeightList();
}

// ---------------------------------------------------------------- bars and titles

void SCR_GenericTestWeightSelelection_C::setupScreen() {
  setTabIndex();
  setContentTitle();
  setActionBar();
  setTitleBar();
}

// The page's own properties signal only on a real difference, but the data handler is written on
// every call: it is a shared instance and may still hold the title of another screen.
void SCR_GenericTestWeightSelelection_C::setOwnTitle(int type, const QString& text) {
  if (m_ContentTitleType != type) {
    m_ContentTitleType = type;
    emit ContentTitleTypeChanged();
  }
  if (m_ContentTitleMainText != text) {
    m_ContentTitleMainText = text;
    emit ContentTitleMainTextChanged();
  }
  Data()->setContentTitleType(type);
  Data()->setContentTitleMainText(text);
}

// Follows the pattern of setOwnTitle: signals only on a difference, the shared data handler
// written each time.
void SCR_GenericTestWeightSelelection_C::setOwnIcons(const QString& top, const QString& bottom) {
  if (m_TitleBarTopIcon != top) {
    m_TitleBarTopIcon = top;
    emit TitleBarTopIconChanged();
  }
  if (m_TitleBarTopBottomIcon != bottom) {
    m_TitleBarTopBottomIcon = bottom;
    emit TitleBarTopBottomIconChanged();
  }
  auto* data = Data();
  data->set_tabItemNumber(0);  // the work screen below may have left tabs
  data->set_titleBarTopIcon(top);
  data->set_titleBarTopBottomIcon(bottom);
}

// For the adjustment the title names the flagged weight and stays empty if none is flagged. For
// the routine tests it names the nominal weight of the test point, whichever weight is selected.
void SCR_GenericTestWeightSelelection_C::setContentTitle() {
  QString text;
  if (m_kind == Kind_ExternalAdjustment) {
    for (const Weight& weight : m_list) {
      if (weight.selected != 0) text = NominalText(weight.nominal, weight.unit);  // the last flagged entry
    }
  } else {
    const BalanceBusiness::CFG_TestPoint_Param_ST& point =
        m_testPoint == 2 ? m_routineState.point2 : m_routineState.point1;
    text = NominalText(point.nominal, point.nominalUnit);
  }
  updateConentTitle(text, QML_ContentTitleType_E_Normal);
}

// The running application decides here, not m_kind: under kExternalAdjustment both arguments are
// ignored and a fixed title with a subline is shown.
void SCR_GenericTestWeightSelelection_C::updateConentTitle(const QString& text, QML_ContentTitleType_E type) {
  if (CurrentApplication() == kExternalAdjustment) {
    setOwnTitle(QML_ContentTitleType_E_WithSublineLeft, tr("Test weight selection"));
    Data()->setContentTitleSubText(tr("Test weights with actual weight (CMV)"));
    return;
  }
  // A text of "100 g" gives "Test weight selection (100 g)". The subline is emptied as well,
  // because the shared handler would otherwise keep one set earlier.
  setOwnTitle(type, tr("Test weight selection (%1)").arg(text));
  Data()->setContentTitleSubText(QString());
}

void SCR_GenericTestWeightSelelection_C::setTitleBar() {
  const QString none = GUI_ScreenManager_C::getIconImagePath(QString());
  const char* icon = nullptr;
  switch (m_kind) {
    case Kind_Sensitivity:
      icon = "weight_test_external_SE_header_dark";
      break;
    case Kind_Repeatability:
      icon = "weight_test_external_RP_header_dark";
      break;
    case Kind_Eccentricity:
      icon = "weight_test_external_EC_header_dark";
      break;
    default:
      // Without the right to run adjustments the icon stays null, and the top icon below becomes
      // an empty string.
      if (GUI_UserManagement_C::Instance()->canRunAdjustments()) icon = "weight_adjustment_external_header_dark";
      break;
  }
  setOwnIcons(icon != nullptr ? Icon(icon) : QString(), none);
}

// The layout while no choice is pending. The centre icon depends on the same right that
// handleKeyEvent checks before it opens the catalogue, so the two conditions have to stay alike.
void SCR_GenericTestWeightSelelection_C::setActionBar() {
  auto* data = Data();
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_CloseBackButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenOk);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
  data->set_saveButtonActive(true);
  data->set_ActionBarOneCenterIconState(State_AE);
  if (GUI_UserManagement_C::Instance()->canConfigureQualityManagement()) {
    data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_OneIconCenter);
    data->set_ActionBarOneCenterIconSource(Icon("weights_generic_action_center_1"));
  } else {
    data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
  }
}

// Changes only what differs from setActionBar: the centre icon keeps its type and source and
// merely becomes inactive. setActionBar is what makes it active again.
void SCR_GenericTestWeightSelelection_C::showSaveMenu() {
  auto* data = Data();
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BlueXButton);
  data->set_ActionBarOneCenterIconState(State_IN);  // no catalogue with a choice pending
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenConfirm);
}

// ---------------------------------------------------------------- list

const char* SCR_GenericTestWeightSelelection_C::getIcon(bool single) {
  return single ? "weight_generic_header" : "weight_combined_header";
}

// Builds the rows and takes the selection from the flags in the list. When nothing is flagged,
// m_selectedIndex keeps an old number, so m_anySelected has to be tested before it is used.
void SCR_GenericTestWeightSelelection_C::createGenericContentItems(QObject* container) {
  m_container = container;
  m_anySelected = false;
  for (const Weight& weight : m_list) {
    const bool selected = weight.selected != 0;
    if (selected) {
      m_selectedIndex = weight.index;  // the last flagged entry wins
      m_anySelected = true;
    }
    const QString setId = Text(weight.text);
    // Only a single weight with a non-empty text gets the row with two values; a combined weight,
    // or a single one without that text, gets the row with its name alone.
    if (weight.single != 0 && !setId.isEmpty()) {
      createLeftIconValueValueRightRadioNewItem(container, weight.index, getIcon(true), Text(weight.name), setId,
                                                selected, State_AE);
    } else {
      createLeftIconValueRightRadioNewItem(container, weight.index, getIcon(weight.single != 0), Text(weight.name),
                                           selected, State_AE);
    }
  }
}

// The item is the slot number given to the row when it was created, not its position. With slot 3
// selected, a click on slot 5 clears row 3, sets row 5 and leaves 5 in m_selectedIndex.
void SCR_GenericTestWeightSelelection_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  // A click on the selected row must not count as a change, or Confirm would write the record for
  // nothing.
  if (m_anySelected && item == m_selectedIndex) return;
  // Looked up before any row is touched, so an unknown slot leaves the old selection standing.
  const Weight* clicked = entryAt(item);
  if (clicked == nullptr) return;
  if (m_anySelected) updateListItemSelectedState(m_container.data(), m_selectedIndex, false);
  updateListItemSelectedState(m_container.data(), item, true);
  m_selectedIndex = static_cast<uint8_t>(item);
  m_anySelected = true;
  // Only the adjustment title names the chosen weight; the routine titles name the test point's
  // nominal, which a click does not alter.
  if (m_kind == Kind_ExternalAdjustment)
    updateConentTitle(NominalText(clicked->nominal, clicked->unit), QML_ContentTitleType_E_Normal);
  m_changed = true;
  showSaveMenu();
}

// ---------------------------------------------------------------- keys

void SCR_GenericTestWeightSelelection_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (key != QML_KeyEvent_E_ActionBarCenter1) {
    SCR_RegularBasePresenter_C::handleKeyEvent(key);  // logs the key
    return;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  if (!GUI_UserManagement_C::Instance()->canConfigureQualityManagement()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "no right to configure quality management, function: %s",
                      "handleKeyEvent");
    return;
  }
  // The catalogue rebuilds this page when it returns: a choice not yet confirmed would be lost.
  if (m_changed) return;
  auto* screens = GUI_ScreenManager_C::Instance();
  // The way back is handed over before the switch, while getScreenId still stands for the page
  // being left.
  screens->setTestWeightTopShortcutRollbackScreenId(getScreenId());
  screens->showScreen(kCataloguePage, true);
}

// Without a pending change this only goes back and writes nothing. After a failed write m_changed
// stays true, so a second Confirm tries the write again.
void SCR_GenericTestWeightSelelection_C::ConfirmButtonHandler() {
  if (m_changed) {
    if (!saveInSnapshot()) {
      SCR_MessagePresenter_C::Instance()->showSettingsNotSavedMessageScreen();
      return;
    }
    m_changed = false;
  }
  GUI_ScreenManager_C::Instance()->goToPreviousScreen();
}

// Only opens the question; the selection and m_changed are left as they are.
void SCR_GenericTestWeightSelelection_C::CancelButtonHandler() {
  SCR_MessagePresenter_C::Instance()->showConfirmDiscardMessageScreen(1, false);
}

// Both record calls report failure as 0. False is also returned when the setting access is not
// ready, in which case nothing has been read or written.
bool SCR_GenericTestWeightSelelection_C::saveInSnapshot() {
  if (!settingAccessReady("saveInSnapshot")) return false;
  auto record = std::make_unique<BalanceBusiness::BALTypes>();
  if (m_settingAccess->GetUserSettingData(m_recordId, *record) == 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "GetUserSettingData failed, function: %s, id: %d",
                      "saveInSnapshot", m_recordId);
    return false;
  }
  // Only this byte differs from what was just read, so the other settings in the record go back
  // unchanged. On page 143 a choice of slot 5 puts 5 into byte 180 of record 61115.
  record->bytes[m_recordByte] = m_selectedIndex;
  if (m_settingAccess->SetUserSettingData(m_recordId, record.get()) == 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "SetUserSettingData failed, function: %s, id: %d",
                      "saveInSnapshot", m_recordId);
    return false;
  }
  return true;
}

}  // namespace HMI
