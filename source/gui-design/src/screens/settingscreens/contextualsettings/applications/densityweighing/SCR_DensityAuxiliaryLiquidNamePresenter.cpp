#include "screens/settingscreens/contextualsettings/applications/densityweighing/SCR_DensityAuxiliaryLiquidNamePresenter.h"

#include <string>

#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ContextualSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/applications/densityweighing/"
    "SCR_DensityAuxiliaryLiquidNamePresenter.cpp";

using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using K = SCR_KeyboardDataHandler_C;

constexpr uint8_t kShortest = 1;
constexpr uint8_t kLongest = 22;
// The checker counts bytes: the record's field keeps 91, which 22 characters of four
// bytes never pass, so the name is never stored cut.
constexpr uint8_t kFieldBytes = 91;

K* Keys() { return K::Instance(); }

}  // namespace

SCR_DensityAuxiliaryLiquidNamePresenter_C::SCR_DensityAuxiliaryLiquidNamePresenter_C(int page, unsigned char level)
    : SCR_AlphaKeyboardBase_C(page, level, SettingsType_E_Application), m_entry(kShortest, kLongest, kFieldBytes) {
  setLowestLevel(true);
}

SCR_DensityAuxiliaryLiquidNamePresenter_C::~SCR_DensityAuxiliaryLiquidNamePresenter_C() = default;

bool SCR_DensityAuxiliaryLiquidNamePresenter_C::mayConfigure(const char* function) const {
  if (GUI_UserManagement_C::Instance()->canConfigureApplications()) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s refused: the user lacks the right", function);
  return false;
}

void SCR_DensityAuxiliaryLiquidNamePresenter_C::initializeData() {
  SCR_AlphaKeyboardBase_C::initializeData();
  if (m_pCurrentSnapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", "initializeData");
    return;
  }
  auto* snapshot = dynamic_cast<SCR_ContextualSettingSnapshot_C*>(m_pCurrentSnapshot.get());
  if (snapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", "initializeData");
    return;
  }
  m_entry.setText(QString::fromStdString(snapshot->get_DensityAuxiliaryLiquidName()));
}

void SCR_DensityAuxiliaryLiquidNamePresenter_C::setupScreen() {
  m_entry.start(m_entry.text(), false, tr("1...22 characters"));
  setContentTitle();
  setActionBar();
  setTitleBar();
}

void SCR_DensityAuxiliaryLiquidNamePresenter_C::setContentTitle() {
  Keys()->set_AlphaKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  Keys()->set_AlphaKeyboardContentTitleMainText(tr("Auxiliary liquid name"));
  SCR_RegularScreenDataHandler_C::Instance()->setContentTitleSubText(QString());
}

void SCR_DensityAuxiliaryLiquidNamePresenter_C::setTitleBar() {
  Keys()->set_AlphaKeyboardTitleBarTopIcon(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("methods_header_dark")));
  Keys()->set_AlphaKeyboardTitleBarTopBottomIcon(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("settings_modifier_header_dark")));
}

void SCR_DensityAuxiliaryLiquidNamePresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  if (key == QML_KeyEvent_E_InputControlMore) {
    Keys()->set_inputControlMoreScreenCenterTitleStr(tr("Auxiliary liquid name"));
    Keys()->set_inputControlMoreString(m_entry.text());
    GUI_ScreenManager_C::Instance()->showScreen(454, false);
    return;
  }
  SCR_AlphaKeyboardBase_C::handleKeyEvent(key);
}

void SCR_DensityAuxiliaryLiquidNamePresenter_C::alphaKeyHandle(QChar key) {
  if (!m_entry.ready("alphaKeyHandle") || !mayConfigure("alphaKeyHandle")) return;
  if (m_entry.add(key)) valueChanged();
}

void SCR_DensityAuxiliaryLiquidNamePresenter_C::inputBarKeyHandle(int key) {
  if (!m_entry.ready("inputBarKeyHandle") || !SCR_TextEntry_C::isEraseKey(key)) return;
  if (!mayConfigure("inputBarKeyHandle")) return;
  m_entry.erase(key);
  valueChanged();
}

bool SCR_DensityAuxiliaryLiquidNamePresenter_C::checkCurrentValueValid() { return m_entry.valid(); }

// An empty name never reaches the level below, whatever sends Confirm.
int SCR_DensityAuxiliaryLiquidNamePresenter_C::checkAllValuesValid() {
  return checkCurrentValueValid() ? SCR_AlphaKeyboardBase_C::checkAllValuesValid() : 1;
}

void SCR_DensityAuxiliaryLiquidNamePresenter_C::saveInSnapshot() {
  auto* snapshot = dynamic_cast<SCR_ContextualSettingSnapshot_C*>(m_pCurrentSnapshot.get());
  if (snapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", "saveInSnapshot");
    return;
  }
  snapshot->set_DensityAuxiliaryLiquidName(m_entry.text().toStdString());
}

void SCR_DensityAuxiliaryLiquidNamePresenter_C::leaveAfterSave() {
  GUI_ScreenManager_C::Instance()->showScreen(getScreenId() == 431 ? 427 : 426, true);
}

void SCR_DensityAuxiliaryLiquidNamePresenter_C::BackButtonHandler() {
  SCR_SnapshotManager_C::Instance()->discardCurrentParameterData();
  m_pCurrentSnapshot = nullptr;
  leaveAfterSave();
}

void SCR_DensityAuxiliaryLiquidNamePresenter_C::CancelButtonHandler() { BackButtonHandler(); }

void SCR_DensityAuxiliaryLiquidNamePresenter_C::ConfirmButtonHandler() {
  if (m_pCurrentSnapshot == nullptr) {
    GUI_ScreenManager_C::Instance()->goToPreviousScreen();
    return;
  }
  if (!m_pCurrentSnapshot->isModified()) {
    BackButtonHandler();
    return;
  }
  if (!mayConfigure("ConfirmButtonHandler")) return;
  if (checkAllValuesValid() != 0) {
    Keys()->set_AlphaKeyboardSaveButtonActive(false);
    return;
  }
  commitAndLeave();
}

}  // namespace HMI
