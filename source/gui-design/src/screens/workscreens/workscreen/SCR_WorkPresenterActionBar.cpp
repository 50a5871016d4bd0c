// The work action bar of the work presenter: the builders that put a left button, up
// to four centre buttons and a right button into WorkScreenData, the default content
// (Menu, quick adjustment and preset tare, Publish) and the rules that grey buttons out
// by the weight status, the level restriction and running procedures.

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <memory>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/workscreens/workscreen/SCR_WorkPresenter.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenRules.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/workscreens/workscreen/SCR_WorkPresenterActionBar.cpp";
// The translation context, which must equal the context literal in the QT_TRANSLATE_NOOP entries
// below. lupdate files those texts under that literal, and a lookup under another context would
// find nothing and return the English source text.
constexpr const char* kContext = "HMI::SCR_WorkPresenter_C";
using Key = GUI_QMLDefinitions_C::QML_KeyEvent_E;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

// Identifier of the user setting whose first byte updateWorkActionBarCenterButton reads: 0 means
// no quick adjustment button, 1 the internal one and any other value the external one.
constexpr uint16_t kQuickAdjustmentSetting = 61156;

// Looks the text up at the time of the call, so the tables can hold plain literals and a button
// gets the language that is active when it is built.
QString Translate(const char* text) { return QCoreApplication::translate(kContext, text); }

// The buttons of a centre layout, and their backgrounds.
struct CenterLayout {
  // Search key of Layout(). Work_Action_Level_0 has no entry, so callers get null for it and treat
  // an empty centre separately.
  int level;
  // Drives the loops over the centre buttons. It must not exceed 4, the size of backgrounds and of
  // kCenterButtons, and must match the number of backgrounds given, because the remaining array
  // entries are null.
  int buttons;
  std::array<const char*, 4> backgrounds;
  const char* levelName;  // in the size messages
};
constexpr CenterLayout kCenterLayouts[] = {
    {GUI_QMLDefinitions_C::Work_Action_Level_1, 1, {"qrc:///skins/work_action_center_1"}, "level 1"},
    {GUI_QMLDefinitions_C::Work_Action_Level_2,
     2,
     {"qrc:///skins/work_action_center_2", "qrc:///skins/work_action_center_2"},
     "level 2"},
    {GUI_QMLDefinitions_C::Work_Action_Level_3,
     3,
     {"qrc:///skins/work_action_center_3lr", "qrc:///skins/work_action_center_3c",
      "qrc:///skins/work_action_center_3lr"},
     "level 3"},
    {GUI_QMLDefinitions_C::Work_Action_Level_4,
     4,
     {"qrc:///skins/work_action_center_4", "qrc:///skins/work_action_center_4", "qrc:///skins/work_action_center_4",
      "qrc:///skins/work_action_center_4"},
     "level 4"},
};

// Returns a pointer into the constant table, so it stays valid and nobody owns it. Null means a
// level without centre buttons, and each caller checks for it before reading the button count.
const CenterLayout* Layout(int level) {
  for (const auto& layout : kCenterLayouts) {
    if (layout.level == level) return &layout;
  }
  return nullptr;
}

struct CenterIcon {
  int key;
  const char* icon;
};
// Fixed icons by key; the first match wins. Preset tare is missing because its icon depends on a
// screen property, so getWeighingActionBarCenterIconSrc handles it before searching here.
constexpr CenterIcon kCenterIcons[] = {
    {Key::QML_KeyEvent_E_Cancel, "qrc:///icons/cancel_workaction"},
    {Key::QML_KeyEvent_E_CancelCapture, "qrc:///icons/cancel_workaction"},
    {Key::QML_KeyEvent_E_QuickAdjustmentInternal, "qrc:///icons/weight_adjustment_internal_workaction"},
    {Key::QML_KeyEvent_E_WeightGenericLeft, "qrc:///icons/weight_generic_workaction"},
    {Key::QML_KeyEvent_E_WeightGenericRight, "qrc:///icons/weight_generic_workaction"},
    {Key::QML_KeyEvent_E_WeightGenericCenter, "qrc:///icons/weight_generic_workaction"},
    {Key::QML_KeyEvent_E_ServiceModeExit, "qrc:///icons/exit_service_workaction"},
    {Key::QML_KeyEvent_E_DisConnectPive3, "qrc:///icons/disconnect_pive_workaction"},
    {Key::QML_KeyEvent_E_QuickAdjustmentExternal, "qrc:///icons/weight_adjustment_external_workaction"},
    {Key::QML_KeyEvent_E_PauseApplication, "qrc:///icons/pause_workaction"},
    {Key::QML_KeyEvent_E_Complete, "qrc:///icons/printer_workaction"},
    {Key::QML_KeyEvent_E_FillUp, "qrc:///icons/fill_up_workaction"},
    {Key::QML_KeyEvent_E_DeleteLastValue, "qrc:///icons/result_delete_workaction"},
    {Key::QML_KeyEvent_E_CombinedTestWeight, "qrc:///icons/weight_combined_workaction"},
    {Key::QML_KeyEvent_E_CombinedTestWeight2, "qrc:///icons/weight_combined_workaction"},
    {Key::QML_KeyEvent_E_AddSample, "qrc:///icons/plus_workaction"},
    {Key::QML_KeyEvent_E_Start_Capturing, "qrc:///icons/start_workaction"},
    {Key::QML_KeyEvent_E_Stop_Capturing, "qrc:///icons/stop_workaction"},
};

struct SideButton {
  // Search key that the presenter passes in. It differs from the value in "sent", which is what
  // goes into the screen data, so the two must not be swapped when a row is added.
  int key;
  // Copied to m_rightIconType for right buttons, where later state updates use it to choose their
  // rules. Left buttons carry 0 here and their builder does not read it.
  int kind;  // ActionBarBilateralButton_E
  int sent;  // the key QML sends
  const char* background;
  const char* icon;  // below "qrc:///icons/"
  const char* text;
};
constexpr const char* kGreen = "qrc:///skins/work_action_right_green";
constexpr const char* kPlainRight = "qrc:///skins/work_action_right";
// Several rows may share a sent key or a kind: both Green_Confirm and GreenComplete_Confirm send
// 8, and two rows have the kind Green_Complete. Only the first column has to be unique, since the
// search stops at the first match.
constexpr SideButton kRightButtons[] = {
    {Key::QML_KeyEvent_E_Start, GUI_QMLDefinitions_C::ActionBarBilateral_Start, 1, kGreen, "start_workaction_green",
     QT_TRANSLATE_NOOP("HMI::SCR_WorkPresenter_C", "Start")},
    {Key::QML_KeyEvent_E_Publish, GUI_QMLDefinitions_C::ActionBarBilateral_Publish, 3, kGreen,
     "printer_workaction_green", QT_TRANSLATE_NOOP("HMI::SCR_WorkPresenter_C", "Publish")},
    {Key::QML_KeyEvent_E_WorkActionBarRightAddButton, GUI_QMLDefinitions_C::ActionBarBilateral_Add, 70, kGreen,
     "plus_workaction_green", QT_TRANSLATE_NOOP("HMI::SCR_WorkPresenter_C", "Add")},
    {Key::QML_KeyEvent_E_WorkActionBarRightContinueButton, GUI_QMLDefinitions_C::ActionBarBilateral_Continue, 71,
     kGreen, "continue_workaction_green", QT_TRANSLATE_NOOP("HMI::SCR_WorkPresenter_C", "Continue")},
    {Key::QML_KeyEvent_E_GreenFinish, GUI_QMLDefinitions_C::ActionBarBilateral_Green_Finish, 85, kGreen,
     "accept_action_bottom_green", QT_TRANSLATE_NOOP("HMI::SCR_WorkPresenter_C", "Finish")},
    {Key::QML_KeyEvent_E_WorkActionBarRightAddBusyButton, GUI_QMLDefinitions_C::ActionBarBilateral_AddBusy, 86, kGreen,
     "busy_indicator_32_01_workaction_green", QT_TRANSLATE_NOOP("HMI::SCR_WorkPresenter_C", "Add")},
    {Key::QML_KeyEvent_E_Blue_Confirm, GUI_QMLDefinitions_C::ActionBarBilateral_Ok, 89, kPlainRight,
     "accept_workaction", QT_TRANSLATE_NOOP("HMI::SCR_WorkPresenter_C", "OK")},
    {Key::QML_KeyEvent_E_Green_Confirm, GUI_QMLDefinitions_C::ActionBarBilateral_Green_Ok, 8, kGreen,
     "accept_action_bottom_green", QT_TRANSLATE_NOOP("HMI::SCR_WorkPresenter_C", "OK")},
    {Key::QML_KeyEvent_E_GreenComplete_Confirm, GUI_QMLDefinitions_C::ActionBarBilateral_Green_Complete, 8, kGreen,
     "printer_action_bottom_green", QT_TRANSLATE_NOOP("HMI::SCR_WorkPresenter_C", "Complete")},
    {Key::QML_KeyEvent_E_Save_Confirm, GUI_QMLDefinitions_C::ActionBarBilateral_Save, 92, kGreen,
     "accept_action_bottom_green", QT_TRANSLATE_NOOP("HMI::SCR_WorkPresenter_C", "Save")},
    {Key::QML_KeyEvent_E_GreenOkBusy_Confirm, GUI_QMLDefinitions_C::ActionBarbilateral_Green_OKbusy, 93, kGreen,
     "busy_indicator_32_01_workaction_green", QT_TRANSLATE_NOOP("HMI::SCR_WorkPresenter_C", "Ok")},
    {Key::QML_KeyEvent_E_BusyPublish, GUI_QMLDefinitions_C::ActionBarBilateral_PublishBusy, 94, kGreen,
     "busy_indicator_32_01_workaction_green", QT_TRANSLATE_NOOP("HMI::SCR_WorkPresenter_C", "Publish")},
    {Key::QML_KeyEvent_E_Green_Next, GUI_QMLDefinitions_C::ActionBarbilateral_Green_Next, 102, kGreen,
     "forward_action_bottom_green", QT_TRANSLATE_NOOP("HMI::SCR_WorkPresenter_C", "Next")},
    {Key::QML_KeyEvent_E_Green_Complete, GUI_QMLDefinitions_C::ActionBarBilateral_Green_Complete, 80, kGreen,
     "printer_action_bottom_green", QT_TRANSLATE_NOOP("HMI::SCR_WorkPresenter_C", "Complete")},
    {Key::QML_KeyEvent_E_None, GUI_QMLDefinitions_C::ActionBarBilateral_None, 1, kPlainRight, "", ""},
};
constexpr SideButton kLeftButtons[] = {
    {Key::QML_KeyEvent_E_BalanceMenu, 0, 43, "qrc:///skins/work_action_left_home", "menu_home",
     QT_TRANSLATE_NOOP("HMI::SCR_WorkPresenter_C", "Menu")},
    {Key::QML_KeyEvent_E_WorkActionBarLeftStopButton, 0, 69, "qrc:///skins/work_action_left_home", "delete_workaction",
     QT_TRANSLATE_NOOP("HMI::SCR_WorkPresenter_C", "Stop")},
    {Key::QML_KeyEvent_E_None, 0, -1, "qrc:///skins/work_action_left", "", ""},
};

QString Icon(const char* name) {
  return *name != '\0' ? QStringLiteral("qrc:///icons/") + QString::fromLatin1(name) : QString();
}
QString Text(const char* text) { return *text != '\0' ? Translate(text) : QString(); }

// Statuses that give no weight to act on: under- and overload and no weight.
bool NoUsableWeight(uint32_t status) { return (status >= 1 && status <= 4) || status == 7; }

}  // namespace

// ---------------------------------------------------------------- left button

void SCR_WorkPresenter_C::updateWeighingActionBarLeftButton(int keyId) {
  for (const auto& button : kLeftButtons) {
    if (button.key != keyId) continue;
    m_workScreen->set_weighingActionButtonLKeyId(button.sent);
    m_workScreen->set_weighingActionButtonLBackgroundSrc(QString::fromLatin1(button.background));
    m_workScreen->set_weighingActionButtonLIconSrc(Icon(button.icon));
    m_workScreen->set_weighingActionButtonLText(Text(button.text));
    return;
  }
}

// The look and the clickability are independent properties, so callers must pass a matching pair:
// State_AE with true, or State_IN with false.
void SCR_WorkPresenter_C::updateWeighingActionBarLeftButtonState(int state, bool clickable) {
  m_workScreen->set_weighingActionButtonLMouseAreaEnable(clickable);
  m_workScreen->set_weighingActionButtonLState(state);
}

void SCR_WorkPresenter_C::updateActionBarLeftButton() {
  updateWeighingActionBarLeftButtonState(State_AE, true);
  updateWeighingActionBarLeftButton(QML_KeyEvent_E_BalanceMenu);
}

// ---------------------------------------------------------------- right button

void SCR_WorkPresenter_C::updateWeighingActionBarRightButton(int keyId) {
  // Reset before the search, so a key without a row leaves the kind at None and
  // updateActionBarRightButtonState then does nothing.
  m_rightIconType = ActionBarBilateral_None;
  for (const auto& button : kRightButtons) {
    if (button.key != keyId) continue;
    m_rightIconType = button.kind;
    m_workScreen->set_weighingActionButtonRKeyId(button.sent);
    m_workScreen->set_weighingActionButtonRBackgroundSrc(QString::fromLatin1(button.background));
    m_workScreen->set_weighingActionButtonRIconSrc(Icon(button.icon));
    m_workScreen->set_weighingActionButtonRText(Text(button.text));
    // The flag is only ever set here; clearWeighingActionBarCenterButtons sets it back to false,
    // so that method also matters for the right button's text colour.
    if (keyId == QML_KeyEvent_E_Blue_Confirm) m_workScreen->set_isweighingActionRButtonBlueText(true);
    return;
  }
}

void SCR_WorkPresenter_C::updateWeighingActionBarRightButtonState(int state, bool clickable) {
  m_workScreen->set_weighingActionButtonRMouseAreaEnable(clickable);
  m_workScreen->set_weighingActionButtonRState(state);
}

// Sets the default right button outside a workflow: nothing if publishing is hidden, otherwise
// Publish, which stays visible but grey when it cannot be used. With weight status 3, for example,
// the button shows the Publish icon with State_IN and takes no clicks.
void SCR_WorkPresenter_C::updateActionBarRightButton() {
  // A started workflow has its own right button, which the default content must not overwrite.
  if (m_workScreen->getIsWorkflowStart()) return;
  if (m_settingAccess == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "contextualData is null, function: %s",
                      "updateActionBarRightButton");
    return;
  }
  if (m_isPublishIconHidden) {
    updateWeighingActionBarRightButtonState(State_IN, false);
    // Besides blanking the button this sets m_rightIconType to None, so later weight status
    // updates through updateActionBarRightButtonState cannot make the hidden button active again.
    updateWeighingActionBarRightButton(QML_KeyEvent_E_None);
    return;
  }
  if (!m_isSinglePublishEnabled || NoUsableWeight(m_weightStatus)) {
    updateWeighingActionBarRightButtonState(State_IN, false);
  } else {
    m_levelingStatus = m_settingAccess->GetLevelingStatus() != 0;
    // A balance that is not level blocks the button only if the restriction is both on and
    // enforced. With the restriction on but not enforced, the inner term is false and the button
    // is usable although the balance is not level.
    const bool usable = m_levelingStatus || !(m_isLevelRestrictionOn && m_isLevelRestrictionEnforced);
    updateWeighingActionBarRightButtonState(usable ? State_AE : State_IN, usable);
  }
  updateWeighingActionBarRightButton(QML_KeyEvent_E_Publish);
}

// Re-rates the right button that is already shown, without changing its content. The checks run
// from the specific to the general: auto tare for Add, the publish permission for Publish, then
// weight status and levelling for every kind. The first one that fails greys the button and ends
// the method.
void SCR_WorkPresenter_C::updateActionBarRightButtonState() {
  if (m_rightIconType == ActionBarBilateral_None) return;
  // Has to come before the levelling status is read, because m_settingAccess is dereferenced below
  // without another check.
  if (!settingAccessReady("updateActionBarRightButtonState")) return;
  // During a workflow or with a procedure state above 1 the button keeps the state it was given
  // there; a weight change must not alter it.
  if (m_workScreen->getIsWorkflowStart() || m_procedureState > 1) return;
  if (m_rightIconType == ActionBarBilateral_Add) {
    auto* states = GUI_ModelManager_C::Instance()->GetAppStateModel();
    // Without a state model the auto tare state counts as 0, so Add is not blocked for this reason
    // and the weight and level checks decide.
    const uint32_t autoTare = states != nullptr ? states->getAutoTareState() : 0;
    if (autoTare == 1 || autoTare == 2) {
      updateWeighingActionBarRightButtonState(State_IN, false);
      return;
    }
  }
  if (m_rightIconType == ActionBarBilateral_Publish && !m_isSinglePublishEnabled) {
    updateWeighingActionBarRightButtonState(State_IN, false);
    return;
  }
  if (NoUsableWeight(m_weightStatus)) {
    updateWeighingActionBarRightButtonState(State_IN, false);
    return;
  }
  m_levelingStatus = m_settingAccess->GetLevelingStatus() != 0;
  // The same rule as in updateActionBarRightButton, written without the outer negation: the button
  // is blocked only when the restriction is on and enforced and the balance is not level. Keep the
  // two in step.
  const bool usable = !m_isLevelRestrictionOn || m_levelingStatus || !m_isLevelRestrictionEnforced;
  updateWeighingActionBarRightButtonState(usable ? State_AE : State_IN, usable);
}

// ---------------------------------------------------------------- centre buttons

QString SCR_WorkPresenter_C::getWeighingActionBarCenterIconSrc(int keyId) {
  if (keyId == QML_KeyEvent_E_PresetTare) {
    return m_workScreen->isPortugalBrazilIcon() ? QStringLiteral("qrc:///icons/tare_preset_brazil_workaction")
                                                : QStringLiteral("qrc:///icons/tare_preset_workaction");
  }
  for (const auto& icon : kCenterIcons) {
    if (icon.key == keyId) return QString::fromLatin1(icon.icon);
  }
  return {};
}

namespace {
// One centre button's seven properties, by its number 1 to 4.
struct CenterButton {
  void (SCR_WorkScreenDataHandler_C::*keyId)(const int&);
  void (SCR_WorkScreenDataHandler_C::*background)(const QString&);
  void (SCR_WorkScreenDataHandler_C::*bottomIcon)(const QString&);
  void (SCR_WorkScreenDataHandler_C::*icon)(const QString&);
  void (SCR_WorkScreenDataHandler_C::*text)(const QString&);
  void (SCR_WorkScreenDataHandler_C::*clickable)(const bool&);
  void (SCR_WorkScreenDataHandler_C::*state)(const int&);
};
// Pastes the number into the setter names. The order of the entries must follow the order of the
// members in CenterButton: several setters share a signature, so swapped lines such as icon and
// text would still compile.
#define SCR_CENTER_BUTTON(n)                                                         \
  CenterButton {                                                                     \
    &SCR_WorkScreenDataHandler_C::set_weighingActionButtonC##n##KeyId,               \
        &SCR_WorkScreenDataHandler_C::set_weighingActionButtonC##n##BackgroundSrc,   \
        &SCR_WorkScreenDataHandler_C::set_weighingActionButtonC##n##BottomIconSrc,   \
        &SCR_WorkScreenDataHandler_C::set_weighingActionButtonC##n##IconSrc,         \
        &SCR_WorkScreenDataHandler_C::set_weighingActionButtonC##n##Text,            \
        &SCR_WorkScreenDataHandler_C::set_weighingActionButtonC##n##MouseAreaEnable, \
        &SCR_WorkScreenDataHandler_C::set_weighingActionButtonC##n##State            \
  }
// Index 0 is button C1 and index 3 is C4, so a position in the presenter's centre lists is also
// the index here.
const std::array<CenterButton, 4> kCenterButtons = {SCR_CENTER_BUTTON(1), SCR_CENTER_BUTTON(2), SCR_CENTER_BUTTON(3),
                                                    SCR_CENTER_BUTTON(4)};
#undef SCR_CENTER_BUTTON
}  // namespace

// Writes the content of the centre buttons for a level; states and clickability follow through
// updateWeighingActionBarCenterButtonsState. The lists are parallel, one entry per button from
// left to right. Too few keys leave the bar unchanged, too few texts only leave the texts
// unchanged, and surplus entries are ignored.
void SCR_WorkPresenter_C::updateWeighingActionBarCenterButtons(int level, QList<QString> texts, QList<int> keyIds,
                                                               QList<QString> bottomIcons) {
  constexpr const char* kFunction = "updateWeighingActionBarCenterButtons";
  if (level == Work_Action_Level_0) {
    // Only the level changes; the keys, icons and texts of the buttons stay in the screen data.
    // Code that reads C1's key must therefore look at the level too.
    m_workScreen->set_weighingActionButtonCenterLevel(Work_Action_Level_0);
    return;
  }
  const CenterLayout* layout = Layout(level);
  if (layout == nullptr) return;
  const int n = layout->buttons;
  // Checked before anything is written, so the level and the buttons cannot end up half changed,
  // and keyIds[i] in the loop stays in range.
  if (keyIds.size() < n) {
    if (n == 1) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Work action bar keyIdList is null, function: %s", kFunction);
    } else {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                        "Work action bar keyIdList is %d not match %s, file: %s, function: %s, line: %d",
                        static_cast<int>(keyIds.size()), layout->levelName, kSrc, kFunction, __LINE__);
    }
    return;
  }
  m_workScreen->set_weighingActionButtonCenterLevel(level);
  // All or nothing: callers pass a single empty string when they want no bottom icons. For one
  // button that entry is used, for two the test 1 >= 2 fails and both bottom icons are cleared,
  // with the same visible result.
  const bool withBottomIcons = bottomIcons.size() >= n;
  const bool withTexts = texts.size() >= n;
  for (int i = 0; i < n; ++i) {
    const CenterButton& button = kCenterButtons[static_cast<size_t>(i)];
    (m_workScreen->*button.keyId)(keyIds[i]);
    (m_workScreen->*button.background)(QString::fromLatin1(layout->backgrounds[static_cast<size_t>(i)]));
    (m_workScreen->*button.bottomIcon)(withBottomIcons ? bottomIcons[i] : QString());
    (m_workScreen->*button.icon)(getWeighingActionBarCenterIconSrc(keyIds[i]));
    // With too few texts none is written, not even the ones present, so the buttons keep their
    // earlier texts and the mismatch is logged after the loop.
    if (withTexts) (m_workScreen->*button.text)(texts[i]);
  }
  if (!withTexts) {
    if (n == 1) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Work action bar buttonTxt is null, function: %s", kFunction);
    } else {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                        "Work action bar buttonTxt is %d not match %s, file: %s, function: %s, line: %d",
                        static_cast<int>(texts.size()), layout->levelName, kSrc, kFunction, __LINE__);
    }
  }
}

// Writes state and clickability of the buttons of a level. For levels above 0 it does not set the
// level itself, so the content must have been built for the same level first.
void SCR_WorkPresenter_C::updateWeighingActionBarCenterButtonsState(int level, QList<int> states,
                                                                    QList<bool> clickables) {
  if (level == Work_Action_Level_0) {
    // C1 keeps its last key when the centre is emptied, so its mouse area is switched off along
    // with the level.
    m_workScreen->set_weighingActionButtonC1MouseAreaEnable(false);
    m_workScreen->set_weighingActionButtonCenterLevel(Work_Action_Level_0);
    return;
  }
  const CenterLayout* layout = Layout(level);
  if (layout == nullptr) return;
  const int n = layout->buttons;
  // Both lists must cover all buttons of the level; otherwise nothing is written, as the loop
  // indexes them without further checks.
  if (states.size() < n || clickables.size() < n) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                      "Size of buttonClickable: %d, Size of buttonIconState: %d, not match level %d",
                      static_cast<int>(clickables.size()), static_cast<int>(states.size()), n);
    return;
  }
  for (int i = 0; i < n; ++i) {
    const CenterButton& button = kCenterButtons[static_cast<size_t>(i)];
    (m_workScreen->*button.clickable)(clickables[i]);
    (m_workScreen->*button.state)(states[i]);
  }
}

// Reads the screen data and not the presenter's lists, so it also recognises a Cancel put up by
// showWorkActionButtonCenterCancelCapture, which does not change the lists. The level test is
// needed because C1's key outlives a switch to level 0.
bool SCR_WorkPresenter_C::isCancelKeyInCenterButtons() const {
  const int key = m_workScreen->weighingActionButtonC1KeyId();
  return m_workScreen->weighingActionButtonCenterLevel() == Work_Action_Level_1 &&
         (key == QML_KeyEvent_E_Cancel || key == QML_KeyEvent_E_CancelCapture);
}

// Greys all centre buttons shown, except a lone Cancel, which has to stay usable while something
// is running. The key and text lists are kept, so the layout is still known afterwards.
void SCR_WorkPresenter_C::disableWeighingActionBarCenterButtons() {
  // The lists are emptied before the early returns, so with a Cancel button or an empty centre
  // they stay empty and become shorter than m_centerButtonKeyIds.
  // updateActionBarCenterButtonForWeightStatus fills them up again before indexing.
  m_centerButtonStates.clear();
  m_centerButtonClickables.clear();
  const int level = m_workScreen->weighingActionButtonCenterLevel();
  if (isCancelKeyInCenterButtons()) return;
  const CenterLayout* layout = Layout(level);
  if (layout == nullptr) return;
  for (int i = 0; i < layout->buttons; ++i) {
    m_centerButtonStates.append(State_IN);
    m_centerButtonClickables.append(false);
  }
  updateWeighingActionBarCenterButtonsState(level, m_centerButtonStates, m_centerButtonClickables);
}

// Replaces the four lists without touching the screen; showCenterButtons displays them. The lists
// must have equal lengths, because entry i of each describes the same button.
void SCR_WorkPresenter_C::setCenterButtons(const QList<QString>& texts, const QList<int>& keys,
                                           const QList<int>& states, const QList<bool>& clickables) {
  m_centerButtonTexts = texts;
  m_centerButtonKeyIds = keys;
  m_centerButtonStates = states;
  m_centerButtonClickables = clickables;
}

// Adds preset tare after the buttons already listed, so it has to run after setCenterButtons,
// which would overwrite it, and before showCenterButtons. It appends to all four lists to keep
// them parallel.
void SCR_WorkPresenter_C::appendPresetTareButton() {
  if (!m_isPresetTareOn) return;
  const int state = EvalatePresetTareButtonStatus();
  m_centerButtonTexts.append(m_presetTareText);
  m_centerButtonKeyIds.append(QML_KeyEvent_E_PresetTare);
  m_centerButtonStates.append(state);
  m_centerButtonClickables.append(state == State_AE);
}

// Derives the level from the number of keys and writes the content before the states, because the
// state update does not set a level above 0.
void SCR_WorkPresenter_C::showCenterButtons() {
  const int level = SCR_WorkCenterLevel(m_centerButtonKeyIds.size());
  updateWeighingActionBarCenterButtons(level, m_centerButtonTexts, m_centerButtonKeyIds, {QString()});
  updateWeighingActionBarCenterButtonsState(level, m_centerButtonStates, m_centerButtonClickables);
}

// Empties the presenter's lists only; the buttons on the screen stay until the next centre update.
// It also takes back the blue text that a Blue_Confirm button gave the right button.
void SCR_WorkPresenter_C::clearWeighingActionBarCenterButtons() {
  m_centerButtonTexts.clear();
  m_centerButtonStates.clear();
  m_centerButtonClickables.clear();
  m_centerButtonKeyIds.clear();
  m_workScreen->set_isweighingActionRButtonBlueText(false);
}

// Freezes the bar: centre buttons, Menu and Start are all grey, but a lone Cancel in the centre
// stays active. The centre needs no new content, as it is greyed in its current layout.
void SCR_WorkPresenter_C::showKeyProcedureActionBar() {
  disableWeighingActionBarCenterButtons();
  updateWeighingActionBarLeftButton(QML_KeyEvent_E_BalanceMenu);
  updateWeighingActionBarLeftButtonState(State_IN, false);
  updateWeighingActionBarRightButton(QML_KeyEvent_E_Start);
  updateWeighingActionBarRightButtonState(State_IN, false);
}

// Restores the default content of the whole bar. Menu always becomes active again, whereas the
// right button is left alone during a workflow, since updateActionBarRightButton returns early
// then.
void SCR_WorkPresenter_C::updateWorkActionBar() {
  updateActionBarCenterButton();
  updateActionBarLeftButton();
  updateActionBarRightButton();
}

// Builds the default centre from two optional buttons, adjustment first and preset tare second.
// For example, a setting byte of 2, permission to adjust, preset tare on and weight status 3 give
// level 2 with the keys external adjustment and preset tare, both State_IN and not clickable.
void SCR_WorkPresenter_C::updateWorkActionBarCenterButton() {
  if (!settingAccessReady("updateWorkActionBarCenterButton")) return;
  clearWeighingActionBarCenterButtons();
  auto setting = std::make_unique<BalanceBusiness::BALTypes>();
  (void)m_settingAccess->GetUserSettingData(kQuickAdjustmentSetting, *setting);  // unreadable: no quick adjustment
  const uint8_t quick = setting->bytes[0];
  // Conditions that grey both buttons while leaving them visible: weight status 1 to 4 or 8, an
  // active level restriction, a running procedure or a running capture.
  const bool disturbed = (m_weightStatus >= 1 && m_weightStatus <= 4) || m_weightStatus == 8 ||
                         isLevelRestrictionActive() || m_workScreen->getProcedureState() || m_isCaptureRunning;
  const int adjustState = disturbed ? State_IN : State_AE;
  // Preset tare is additionally grey in tare mode 1, even when adjustment is possible.
  const int presetState = disturbed || m_tareMode == 1 ? State_IN : State_AE;
  // Without permission to run adjustments the button is left out altogether, not greyed, and
  // preset tare moves to the first position.
  const bool adjust = quick != 0 && GUI_UserManagement_C::Instance()->canRunAdjustments();
  const int adjustKey = quick == 1 ? QML_KeyEvent_E_QuickAdjustmentInternal : QML_KeyEvent_E_QuickAdjustmentExternal;
  int level = Work_Action_Level_0;
  if (adjust) {
    m_centerButtonTexts = {Translate(QT_TRANSLATE_NOOP("HMI::SCR_WorkPresenter_C", "Adjust"))};
    m_centerButtonKeyIds = {adjustKey};
    m_centerButtonStates = {adjustState};
    m_centerButtonClickables = {adjustState == State_AE};
    level = Work_Action_Level_1;
    if (m_isPresetTareOn) {
      m_centerButtonTexts.append(m_presetTareText);
      m_centerButtonKeyIds.append(QML_KeyEvent_E_PresetTare);
      m_centerButtonStates.append(presetState);
      m_centerButtonClickables.append(presetState == State_AE);
      level = Work_Action_Level_2;
    }
  } else if (m_isPresetTareOn) {
    m_centerButtonTexts = {m_presetTareText};
    m_centerButtonKeyIds = {QML_KeyEvent_E_PresetTare};
    m_centerButtonStates = {presetState};
    m_centerButtonClickables = {presetState == State_AE};
    level = Work_Action_Level_1;
  } else {
    // Neither button applies. The level stays 0, so nothing is shown, but the lists get one Cancel
    // entry that cannot be clicked. On that key updateActionBarCenterButtonForWeightStatus leaves
    // its loop at once, so a weight change does not activate the empty centre.
    m_centerButtonTexts = {QString()};
    m_centerButtonKeyIds = {QML_KeyEvent_E_Cancel};
    m_centerButtonStates = {State_AE};
    m_centerButtonClickables = {false};
  }
  updateWeighingActionBarCenterButtons(level, m_centerButtonTexts, m_centerButtonKeyIds, {QString()});
  updateWeighingActionBarCenterButtonsState(level, m_centerButtonStates, m_centerButtonClickables);
}

// Re-rates the listed centre buttons after a weight or level change, without rebuilding them. Each
// result goes both to the screen and to the lists, so a later refresh from the lists shows the
// same state. Procedures, workflows and a busy screen keep their own states.
void SCR_WorkPresenter_C::updateActionBarCenterButtonForWeightStatus() {
  if (m_workScreen->getProcedureState() || m_workScreen->getIsWorkflowStart() || m_workScreen->isBusying()) return;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "function: %s, line: %d",
                    "updateActionBarCenterButtonForWeightStatus", __LINE__);
  // Read once so that all buttons are judged by the same levelling result. The two loops that
  // follow pad the state lists to the number of keys, because
  // disableWeighingActionBarCenterButtons may have left them empty and the assignments at the end
  // index them directly.
  const bool restricted = isLevelRestrictionActive();
  while (m_centerButtonStates.size() < m_centerButtonKeyIds.size()) m_centerButtonStates.append(State_AE);
  while (m_centerButtonClickables.size() < m_centerButtonKeyIds.size()) m_centerButtonClickables.append(false);
  // The limit of 4 protects kCenterButtons, which has no entry for further keys.
  for (qsizetype i = 0; i < m_centerButtonKeyIds.size() && i < 4; ++i) {
    const int key = m_centerButtonKeyIds[i];
    // Cancel has to work whatever the weight or level, so its state is not touched, and the loop
    // ends there.
    if (key == QML_KeyEvent_E_Cancel || key == QML_KeyEvent_E_CancelCapture) break;
    int state = State_AE;
    switch (key) {
      case QML_KeyEvent_E_QuickAdjustmentInternal:
      case QML_KeyEvent_E_QuickAdjustmentExternal:
      case QML_KeyEvent_E_FillUp:
      case QML_KeyEvent_E_Start_Capturing:
        // These actions need a level balance and a usable weight. Status 7 and 8 block them as
        // well as 1 to 4.
        if (restricted) {
          state = State_IN;
        } else if ((m_weightStatus >= 1 && m_weightStatus <= 4) || m_weightStatus == 7 || m_weightStatus == 8) {
          // Statuses 5 and 6 normally allow the action; only FillUp is refused, once the sample
          // storage has reached its limit.
          state = State_IN;
        } else if ((m_weightStatus == 5 || m_weightStatus == 6) && key == QML_KeyEvent_E_FillUp &&
                   m_workScreen->isSampleStorageLimitReached()) {
          state = State_IN;
        }
        break;
      case QML_KeyEvent_E_PresetTare:
        state = EvalatePresetTareButtonStatus();
        break;
      // Keys that stay active regardless of weight status and level restriction, such as pausing,
      // stopping a capture or leaving service mode. They are listed so that they do not fall into
      // the default rule.
      case QML_KeyEvent_E_Regular_Back:
      case QML_KeyEvent_E_WeightGenericLeft:
      case QML_KeyEvent_E_WeightGenericRight:
      case QML_KeyEvent_E_WeightGenericCenter:
      case QML_KeyEvent_E_ServiceModeExit:
      case QML_KeyEvent_E_DisConnectPive3:
      case QML_KeyEvent_E_PauseApplication:
      case QML_KeyEvent_E_Complete:
      case QML_KeyEvent_E_CombinedTestWeight:
      case QML_KeyEvent_E_Stop_Capturing:
        break;
      // Any other key depends on the level restriction alone, not on the weight status. A new key
      // gets this rule unless it is added to one of the cases above.
      default:
        if (restricted) state = State_IN;
        break;
    }
    const CenterButton& button = kCenterButtons[static_cast<size_t>(i)];
    (m_workScreen->*button.state)(state);
    (m_workScreen->*button.clickable)(state == State_AE);
    m_centerButtonStates[i] = state;
    m_centerButtonClickables[i] = state == State_AE;
  }
}

// Replaces the centre by a single active Cancel, with the capture key if that is offered. The
// presenter's lists are not changed, so they still describe the buttons shown before.
void SCR_WorkPresenter_C::showWorkActionButtonCenterCancelCapture() {
  m_cancelCaptureTimer.stop();
  const int key = m_isCancelCaptureOffered ? QML_KeyEvent_E_CancelCapture : QML_KeyEvent_E_Cancel;
  updateWeighingActionBarCenterButtons(
      Work_Action_Level_1, {Translate(QT_TRANSLATE_NOOP("HMI::SCR_WorkPresenter_C", "Cancel"))}, {key}, {QString()});
  updateWeighingActionBarCenterButtonsState(Work_Action_Level_1, {State_AE}, {true});
}

// Re-rates the right button for a device state. Values in keptIn are states in which the final
// step must not activate the button: with keptIn {3}, a usable weight and no restriction, state 3
// leaves the button as it is and state 4 makes it active.
void SCR_WorkPresenter_C::applyRightButtonDeviceRule(uint32_t state, std::initializer_list<uint32_t> keptIn) {
  if (m_rightIconType == ActionBarBilateral_Add && (SCR_AutoTarePending() || state == 16)) {
    updateWeighingActionBarRightButtonState(State_IN, false);
    return;
  }
  if (m_rightIconType == ActionBarBilateral_Publish) {
    if (!m_isSinglePublishEnabled || SCR_AutoTarePending()) {
      updateWeighingActionBarRightButtonState(State_IN, false);
      return;
    }
    // Provisional, as the weight and level checks below can still grey the button. It makes a
    // difference for states in keptIn, where the last step would not activate Publish.
    if (SCR_PublishDeviceConfigured()) updateWeighingActionBarRightButtonState(State_AE, true);
  }
  // Under- and overload, no weight.
  if ((m_weightStatus >= 1 && m_weightStatus <= 4) || m_weightStatus == 7) {
    updateWeighingActionBarRightButtonState(State_IN, false);
    return;
  }
  if (!settingAccessReady("updateActionBarRightButtonState")) return;
  m_levelingStatus = m_settingAccess->GetLevelingStatus() != 0;
  if (isLevelRestrictionActive()) {
    updateWeighingActionBarRightButtonState(State_IN, false);
  } else if (std::find(keptIn.begin(), keptIn.end(), state) == keptIn.end()) {
    updateWeighingActionBarRightButtonState(State_AE, true);
  }
}

// Re-rates adjustment and preset tare after a level change, looking for them only at the positions
// the layouts give them: first for a single button, first and second for two, and third for preset
// tare in larger layouts. Other buttons keep their states. The state lists must already be as long
// as the key list, because they are indexed without padding.
void SCR_WorkPresenter_C::rateCenterButtonsForLevel(int level, bool restricted, int presetTareState) {
  const qsizetype n = m_centerButtonKeyIds.size();
  const auto quickAdjustment = [this](qsizetype i) {
    return m_centerButtonKeyIds[i] == Key::QML_KeyEvent_E_QuickAdjustmentInternal ||
           m_centerButtonKeyIds[i] == Key::QML_KeyEvent_E_QuickAdjustmentExternal;
  };
  const auto presetTare = [this](qsizetype i) { return m_centerButtonKeyIds[i] == Key::QML_KeyEvent_E_PresetTare; };
  // The restriction outranks the preset tare state. Unrestricted, with a preset tare state of
  // State_IN, the keys internal adjustment and preset tare become State_AE, clickable, and
  // State_IN, not clickable.
  const auto rate = [&](qsizetype i) {
    const int state = restricted ? State_IN : presetTare(i) ? presetTareState : State_AE;
    m_centerButtonStates[i] = state;
    m_centerButtonClickables[i] = state == State_AE;
  };
  bool changed = false;
  if (level == Work_Action_Level_1 && n == 1) {
    if (quickAdjustment(0) || presetTare(0)) {
      rate(0);
      changed = true;
    }
  } else if (level == Work_Action_Level_2 && n == 2) {
    if (quickAdjustment(0)) {
      rate(0);
      changed = true;
    }
    if (presetTare(1)) {
      rate(1);
      changed = true;
    }
  } else if (n >= 3 && presetTare(2)) {
    rate(2);
    changed = true;
  }
  // The screen is written only if a button was rated, so layouts without these two keys keep what
  // they show.
  if (changed) updateWeighingActionBarCenterButtonsState(level, m_centerButtonStates, m_centerButtonClickables);
}

}  // namespace HMI
