/*
 * Edits the preset tare held in the contextual snapshot through the shared keyboard data handler
 * and, on page 72, also has the balance apply or clear it. setupScreen loads unit, text and limits
 * from the snapshot, the key handlers pass permitted keys to the base class helpers, and
 * saveInSnapshot writes m_text back. Confirm on page 72 splits on isModified: an unchanged copy
 * goes to applyStored, a changed one through ConfirmButtonHandler. The unit page shares no member
 * with the value page; the two meet only in the snapshot.
 */
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_PresetTarePresenters.h"

#include <string>

#include "balanceinterface/UI_BalanceAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "common/UTL_Math.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ContextualSettingSnapshot.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/weighinggeneric/SCR_PresetTarePresenters.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

using K = SCR_KeyboardDataHandler_C;
K* Keys() { return K::Instance(); }
SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_WorkScreenDataHandler_C* Work() { return SCR_WorkScreenDataHandler_C::Instance(); }

constexpr int kContentTitleWithOneControl = 6;
constexpr int kOnOffControl = 1;
constexpr int kInputBarWithKey = 1;
constexpr int kUnitKey = 0;
constexpr int kDel = 1;
constexpr int kFastDel = 2;
constexpr int kSettingsUnitPage = 73;
constexpr int kWorkScreenUnitPage = 74;
constexpr int kCapturePage = 37;
constexpr uint16_t kMainUnitSelection = 2;

}  // namespace

// ---------------------------------------------------------------- the value (71, 72)

SCR_PresetTarePresenter_C::SCR_PresetTarePresenter_C(int page, unsigned char level)
    : SCR_SwitchedNumberEntryBase_C(page, level) {
  setLowestLevel(false);
  // The icon list is taken once, at construction; setupScreen marks these same icons again each
  // time it runs.
  m_statusIcons = Work()->getDisplayedIconList();
}

SCR_ContextualSettingSnapshot_C* SCR_PresetTarePresenter_C::tareSnapshot(const char* function) const {
  return currentSnapshotAs<SCR_ContextualSettingSnapshot_C>(function);
}

// Page 71 gets false here whatever the user's right, so its switch and keys are shown as usable
// and a refusal comes only from mayEdit, when an edit is tried.
bool SCR_PresetTarePresenter_C::inhibited() const {
  if (!fromWorkScreen()) return false;
  return Work()->isNeedInactiveContextualsetting() || !GUI_UserManagement_C::Instance()->canConfigureApplications();
}

bool SCR_PresetTarePresenter_C::mayEdit(const char* function) const {
  // The flow counts only on page 72 and is tested first, so the log names the flow as the reason
  // even if the user also lacks the right.
  if (fromWorkScreen() && Work()->isNeedInactiveContextualsetting()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%s refused: a measurement flow runs", function);
    return false;
  }
  return mayConfigure(function);
}

void SCR_PresetTarePresenter_C::initializeData() {
  SCR_NumberKeyboardBase_C::initializeData();
  // Without a snapshot m_contentOn keeps its earlier value. It has to be loaded before
  // setContentTitle and setupScreen, which both show it.
  if (auto* snapshot = tareSnapshot("initializeData"); snapshot != nullptr)
    m_contentOn = snapshot->getPresetTareOnOff();
  Keys()->set_NumberKeyboardActionBarBottomType(0);
}

void SCR_PresetTarePresenter_C::setTitleBar() {
  auto* keys = Keys();
  keys->set_numberKeyBoardTabNumber(0);
  if (fromWorkScreen()) {
    keys->set_NumberKeyboardTitleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(
        Work()->isPortugalBrazilIcon() ? QStringLiteral("tare_preset_brazil_header_dark")
                                       : QStringLiteral("tare_preset_header_dark")));
    keys->set_NumberKeyboardTitleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
    return;
  }
  keys->set_NumberKeyboardTitleBarTopIcon(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("automation_header_dark")));
  keys->set_NumberKeyboardTitleBarTopBottomIcon(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("settings_modifier_header_dark")));
}

void SCR_PresetTarePresenter_C::setContentTitle() {
  auto* keys = Keys();
  keys->set_NumberKeyboardContentTitleMainText(
      tr("Preset tare in %1").arg(GUI_ScreenUtility_C::getWeightUnitString(m_unit)));
  // While inhibited the title carries no switch at all, but the on/off state is still published
  // below.
  if (inhibited()) {
    keys->set_NumberKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  } else {
    keys->set_NumberKeyboardContentTitleType(kContentTitleWithOneControl);
    Data()->setContentTitleControl1Type(kOnOffControl);
  }
  Data()->SetContentOnoffChanged(m_contentOn);
}

void SCR_PresetTarePresenter_C::setupScreen() {
  auto* snapshot = tareSnapshot("setupScreen");
  if (snapshot == nullptr) return;
  auto* keys = Keys();
  // Under the inhibition the number keys stay inactive too.
  const bool editable = m_contentOn && !inhibited();
  keys->set_numberKeyBoardIsActive(editable);
  keys->set_numberKeyBoardIsNumberActive(editable);
  keys->set_numberKeyBoardWithCapture(true);
  keys->set_numberKeyBoardWithPlusMinus(false);
  keys->set_numberKeyBoardWithDot(true);
  keys->set_numberKeyBoardInputType(kInputBarWithKey);
  keys->set_numberKeyBoardInputValidationStatus(true);
  // The unit is needed before the limits, because both range ends arrive in gram and are converted
  // into it.
  m_unit = snapshot->getPresetTareUnit();
  keys->set_numberKeyBoardInputButtonValue(GUI_ScreenUtility_C::getWeightUnitString(m_unit));
  // Without the setting access the limits are formatted with a readability of 1.
  const unsigned short readability =
      settingAccessReady("setupScreen") ? m_settingAccess->GetCurrentReadbility() : static_cast<unsigned short>(1);
  // The empty flag decides, not the stored string: saveInSnapshot and the unit page drop a value
  // by setting this flag alone.
  m_text =
      snapshot->getPresetTareEmpty() ? QString() : QString::fromStdString(snapshot->getPresetTareValue()).trimmed();
  keys->set_numberKeyBoardInputHeadValue(m_text);
  double rangeLower = 0;
  double rangeUpper = 0;
  // With no access the range stays 0 to 0. A failed query is brought back to the same state, so
  // that a half written pair never becomes the limits.
  if (m_settingAccess != nullptr && !m_settingAccess->getPresetTareRange(rangeLower, rangeUpper)) {
    rangeLower = 0;
    rangeUpper = 0;
  }
  // The lower limit is never below zero. A reported range of -5 to 200 g becomes 0 to 200 g and
  // counts as half symmetric, while 10 to 200 g is kept as it is and counts as asymmetric.
  if (rangeLower < 0) rangeLower = 0;
  const auto kind =
      Utilities::UTL_CompEQ(rangeLower, 0.0) ? NumKeyBoardRangeType_E_HalfSymmetric : NumKeyBoardRangeType_E_Asymmetric;
  setLimits(GUI_ScreenUtility_C::convertWeightInGramToStringWithReadbility(rangeLower, m_unit, readability),
            GUI_ScreenUtility_C::convertWeightInGramToStringWithReadbility(rangeUpper, m_unit, readability), kind);
  showValidation();
  for (const int icon : m_statusIcons) Work()->saveCurrentDisplayIconType(icon, true);
  SCR_NumberKeyboardBase_C::setupScreen();
  keys->setupScreen();
}

void SCR_PresetTarePresenter_C::setActionBar() {
  if (tareSnapshot("setActionBar") == nullptr) return;
  auto* keys = Keys();
  keys->set_NumberKeyboardActionBarTopType(QML_ActionBarTop_E_BackButton);
  keys->set_NumberKeyboardActionBarBottomColor(QML_ActionBarBottomColor_E_GreenButton);
  keys->set_NumberKeyboardActionBarCenterType(QML_ActionBarCenter_E_NoneIconCenter);
  // An unchanged copy still offers a button: Apply on page 72, where confirming puts the stored
  // tare on the balance again, and OK on page 71.
  if (m_pCurrentSnapshot->isModified()) {
    showSaveMenu();
  } else {
    keys->set_NumberKeyboardActionBarBottomType(fromWorkScreen() ? QML_ActionBarBottom_E_GreenApply
                                                                 : QML_ActionBarBottom_E_GreenOk);
  }
  // Validity governs the button whichever type was chosen above, so an invalid value blocks Apply
  // and OK as well as saving.
  keys->set_NumberKeyboardSaveButtonActive(checkCurrentValueValid());
}

void SCR_PresetTarePresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (key == QML_KeyEvent_E_Regular_Confirm) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
    if (tareSnapshot("handleKeyEvent") == nullptr) return;
    // This branch stands before mayEdit because applying the stored tare changes no setting: it
    // has to work during a measurement flow and for a user without the configure right. Moved
    // below the check, Apply would be refused in just those cases.
    if (fromWorkScreen() && !m_pCurrentSnapshot->isModified()) {
      applyStored();
      return;
    }
    if (!mayEdit("ConfirmButtonHandler")) return;
    ConfirmButtonHandler();
    return;
  }
  if (key == QML_KeyEvent_E_Regular_WeightCapture) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
    if (mayEdit("handleKeyEvent")) GUI_ScreenManager_C::Instance()->showScreen(kCapturePage, true);
    return;
  }
  SCR_NumberKeyboardBase_C::handleKeyEvent(key);
}

void SCR_PresetTarePresenter_C::applyStored() {
  // The working copy goes first, and the member is cleared with it so that nothing here reaches
  // the dropped copy. On failure initScreenSnapshot has to run before the page can be used again.
  SCR_SnapshotManager_C::Instance()->discardCurrentParameterData();
  m_pCurrentSnapshot = nullptr;
  // A missing balance access counts as not applied, the same as a refusal by the call itself.
  const bool applied = balanceAccessReady("handleKeyEvent") && m_balanceAccess->ActiveCurrentPresetTareValue();
  // Switched off there is nothing to apply: the business layer refuses, and that is fine.
  if (!applied && m_contentOn) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "the stored preset tare could not be applied, function: %s",
                      "handleKeyEvent");
    // The page stays over a fresh copy of the stored settings.
    initScreenSnapshot();
    // Needs the fresh snapshot from the line above: setActionBar returns early without one and
    // reads isModified from it.
    setActionBar();
    SCR_MessagePresenter_C::Instance()->showSettingsNotSavedMessageScreen();
    return;
  }
  // Reached after a successful apply, and also when the tare is switched off and the call was
  // refused.
  GUI_ScreenManager_C::Instance()->goToWorkScreen();
}

void SCR_PresetTarePresenter_C::leaveAfterSave() {
  if (fromWorkScreen()) {
    // The business layer applies only a preset tare that is on: one switched off is
    // cleared at the module, or the net weight would keep it.
    const bool applied =
        balanceAccessReady("leaveAfterSave") &&
        (m_contentOn ? m_balanceAccess->ActiveCurrentPresetTareValue() : m_balanceAccess->ClearPresetTareValue());
    // The settings are already saved at this point, so a failure is only logged and the page is
    // left all the same. This differs from applyStored, which stays on the page and shows a
    // message.
    if (!applied) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "the saved preset tare could not be applied, function: %s",
                        "leaveAfterSave");
    }
  }
  SCR_NumberKeyboardBase_C::leaveAfterSave();
}

void SCR_PresetTarePresenter_C::numberKeyHandle(QChar key) {
  if (!m_validator) return;
  if (!mayEdit("numberKeyHandle")) return;
  // Tested after mayEdit, so a key refused for the flow or the right is logged even while the tare
  // is off; a key stopped only by the switch is dropped silently.
  if (!m_contentOn) return;
  typeKey(key);
}

void SCR_PresetTarePresenter_C::inputBarKeyHandle(int key) {
  if (!m_validator) return;
  // Unknown keys are dropped before mayEdit, so they leave no refusal in the log.
  if (key != kUnitKey && key != kDel && key != kFastDel) return;
  if (!mayEdit("inputBarKeyHandle")) return;
  // The unit may be changed while the preset tare is off; only the two delete keys below need it
  // on.
  if (key == kUnitKey) {
    GUI_ScreenManager_C::Instance()->showScreen(fromWorkScreen() ? kWorkScreenUnitPage : kSettingsUnitPage, false);
    return;
  }
  if (!m_contentOn) return;
  if (key == kDel) {
    deleteLast(true);
  } else {
    deleteAll();
  }
}

void SCR_PresetTarePresenter_C::saveInSnapshot() {
  auto* snapshot = tareSnapshot("saveInSnapshot");
  if (snapshot == nullptr) return;
  // An empty text sets the flag and leaves the stored value string alone, which is enough because
  // setupScreen looks at the flag first. Any other text must clear the flag, or the new value
  // would not be shown again.
  if (m_text.isEmpty()) {
    snapshot->setPresetTareEmpty(true);
    return;
  }
  snapshot->setPresetTareEmpty(false);
  snapshot->setPresetTareValue(m_text.toStdString());
}

void SCR_PresetTarePresenter_C::contentTitleOnOffSwitch(bool isOn) {
  auto* snapshot = tareSnapshot("contentTitleOnOffSwitch");
  if (snapshot == nullptr) return;
  if (!mayEdit("contentTitleOnOffSwitch")) {
    Data()->SetContentOnoffChanged(m_contentOn);  // the switch goes back
    return;
  }
  m_contentOn = isOn;
  // The switch goes into the snapshot at once, since saveInSnapshot carries only the text and its
  // empty flag.
  snapshot->setPresetTareOnOff(isOn);
  showSwitchState();
}

// ---------------------------------------------------------------- the unit (73, 74)

SCR_PresetTareUnitPresenter_C::SCR_PresetTareUnitPresenter_C(int page, unsigned char level)
    : SCR_UnitSelectionPresenter_C(page, level, kMainUnitSelection) {}

void SCR_PresetTareUnitPresenter_C::setTitleBar() { setIcons("settings_weighing_profile_header_dark", ""); }

void SCR_PresetTareUnitPresenter_C::setContentTitle() {
  setTitle(QML_ContentTitleType_E_Normal, tr("Preset tare unit"));
}

void SCR_PresetTareUnitPresenter_C::createGenericContentItems(QObject* container) {
  auto* snapshot = unitSnapshot("createGenericContentItems");
  if (snapshot == nullptr) return;
  // The list starts from the preset tare's own unit, although the units on offer are those of the
  // main unit selection.
  m_selectedUnit = snapshot->getPresetTareUnit();
  createUnitItems(container, State_AE);
}

void SCR_PresetTareUnitPresenter_C::saveInSnapshot() {
  auto* snapshot = unitSnapshot("saveInSnapshot");
  if (snapshot == nullptr) return;
  // A value typed in the old unit is dropped.
  if (snapshot->getPresetTareUnit() != m_selectedUnit) snapshot->setPresetTareEmpty(true);
  // Written only after the comparison above, which needs the old unit. With 12.5 stored in gram
  // and kilogram chosen, the value is marked empty instead of turning into 12.5 kilogram; choosing
  // gram again keeps it.
  snapshot->setPresetTareUnit(m_selectedUnit);
}

}  // namespace HMI
