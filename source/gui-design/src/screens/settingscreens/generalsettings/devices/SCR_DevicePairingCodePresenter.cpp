/*
 * Runs the keyboard page on which the pairing code of the snapshot's current Bluetooth device is
 * edited. initializeData reads the stored code and must run before setupScreen, which builds the
 * keyboard object from it once. From then on that object holds the text: both key handlers change
 * it, copy the result to m_code, show it and call valueChanged, which writes it to the snapshot at
 * once. Confirm therefore only checks and passes on to the base class, and Cancel has to discard.
 * What is shown goes through the shared keyboard data handler.
 */
#include "screens/settingscreens/generalsettings/devices/SCR_DevicePairingCodePresenter.h"

#include <string>

#include "managers/GUI_ScreenManager.h"
#include "screens/settingscreens/generalsettings/devices/SCR_DeviceFlowCommon.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_DeviceSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/devices/SCR_DevicePairingCodePresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

// Both limits are handed to the keyboard object in setupScreen. The upper one stays one below the
// 16 bytes from which the snapshot refuses a code.
constexpr uint8_t kMinLength = 1;
constexpr uint8_t kMaxBytes = 15;

SCR_KeyboardDataHandler_C* Keys() { return SCR_KeyboardDataHandler_C::Instance(); }
SCR_SnapshotManager_C* Manager() { return SCR_SnapshotManager_C::Instance(); }

}  // namespace

SCR_DevicePairingCodePresenter_C::SCR_DevicePairingCodePresenter_C(int page)
    : SCR_SettingBasePresenter_C(page, 2, SettingsType_E_Device, true) {
  setLowestLevel(true);
}

SCR_DevicePairingCodePresenter_C::~SCR_DevicePairingCodePresenter_C() = default;

// The English translation shows "1…15 characters".
QString SCR_DevicePairingCodePresenter_C::LengthHint() { return tr("1...15 characters"); }

void SCR_DevicePairingCodePresenter_C::initializeData() {
  SCR_SettingBasePresenter_C::initializeData();
  auto* s = DeviceFlow::Snapshot(m_pCurrentSnapshot, "initializeData");
  if (s == nullptr) return;
  // Fixes the entry that saveInSnapshot later writes to; a change of the snapshot's current index
  // after this is not followed.
  m_index = s->getCurrentIndex();
  std::string stored;
  s->getBluetoothDevicePairingCode(m_index, stored);
  // Once the keyboard object exists its text takes precedence, so running this again does not
  // replace typed input with the stored code. The explicit size spares a search for a terminating
  // zero.
  if (!m_validator) m_code = QString::fromUtf8(stored.data(), static_cast<qsizetype>(stored.size()));
}

void SCR_DevicePairingCodePresenter_C::setupScreen() {
  SCR_SettingBasePresenter_C::setupScreen();
  auto* keys = Keys();
  setBar(QML_ActionBarTop_E_BackButton, QML_ActionBarBottomColor_E_BlueButton, QML_ActionBarBottom_E_BlueConfirm);
  keys->set_alphaKeyBoardContentOnOff(true);
  keys->set_specialKeyboardType(0);
  keys->set_alphaKeyBoardTabNumber(0);
  // Built on the first setup only. A later setup keeps the object and, through the next line,
  // brings its text back into m_code and onto the screen.
  if (!m_validator) m_validator = std::make_unique<SCR_SpecialAlphaKeyboard_C>(kMinLength, kMaxBytes, m_code);
  m_code = m_validator->getCurrentValue();
  keys->set_alphaKeyboardInputHeadValue(m_code);
  keys->set_alphaKeyBoardInputSubValue(QString());
  keys->set_alphaKeyBoardInputValidationStatus(true);
  keys->set_alphaKeyBoardSelectionDisplay(false);
  // Taken from the whole snapshot, so a change made on another page also counts; without a
  // snapshot the flag is false.
  keys->set_alphaKeyBoardValueChanaged(m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified());
  keys->set_alphaKeyBoardInputButtonValue(QString());
  keys->set_alphaKeyBoardInputType(0);
  keys->set_SpecialKeyboardSaveButtonActive(true);
  keys->set_SpecialKeyboardIsSymbol(false);
  keys->setupScreen();
}

void SCR_DevicePairingCodePresenter_C::setContentTitle() {
  Keys()->set_SpecialKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  Keys()->set_SpecialKeyboardContentTitleMainText(tr("Pairing code"));
}

void SCR_DevicePairingCodePresenter_C::setTitleBar() {
  Keys()->set_SpecialKeyboardTitleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("plus_header_dark")));
  Keys()->set_SpecialKeyboardTitleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

void SCR_DevicePairingCodePresenter_C::setBar(int top, int color, int bottom) {
  auto* keys = Keys();
  keys->set_SpecialKeyboardActionBarTopType(top);
  keys->set_SpecialKeyboardActionBarCenterType(QML_ActionBarCenter_E_NoneIconCenter);
  keys->set_SpecialKeyboardActionBarBottomColor(color);
  keys->set_SpecialKeyboardActionBarBottomType(bottom);
}

void SCR_DevicePairingCodePresenter_C::showSaveMenu() {
  const unsigned char level = Manager()->getCurrentSnapshotLevel();
  // At level 0 the bar stays as setBar left it.
  if (level == 0) return;
  if (level == 1) {
    Keys()->set_SpecialKeyboardActionBarBottomType(QML_ActionBarBottom_E_GreenConfirm);
  } else {
    Keys()->set_SpecialKeyboardActionBarBottomColor(QML_ActionBarBottomColor_E_BlueButton);
    Keys()->set_SpecialKeyboardActionBarBottomType(QML_ActionBarBottom_E_BlueConfirm);
  }
}

void SCR_DevicePairingCodePresenter_C::valueChanged() {
  // The snapshot is written first, so that the menu and the button state below are set after the
  // new code has been handed over. This runs for an emptied code too.
  saveInSnapshot();
  showSaveMenu();
  // The button needs both the current value and the other values to be valid; one false turns it
  // off.
  Keys()->set_SpecialKeyboardSaveButtonActive(checkCurrentValueValid() && m_othersValueValid);
}

void SCR_DevicePairingCodePresenter_C::alphaKeyHandle(QChar key) {
  auto* keys = Keys();
  if (!m_validator) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_hostNamealphaKeyboard is null, function: %s",
                      "alphaKeyHandle");
    return;
  }
  keys->set_SpecialKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  // Asked before the keyboard object is touched, so a refused key leaves its text, m_code and the
  // snapshot as they were.
  if (!DeviceFlow::MayWrite("alphaKeyHandle")) return;
  QString shown;
  // A character that is not accepted changes neither m_code nor the snapshot; the page only shows
  // the length hint and blinks the input.
  if (!m_validator->AddOneCharacter(key, shown)) {
    keys->set_alphaKeyBoardInputValidationStatus(false);
    keys->set_alphaKeyBoardInputSubValue(LengthHint());
    keys->setAlphaInputBlinking(true);
    return;
  }
  m_code = shown;
  keys->set_alphaKeyBoardInputValidationStatus(true);
  keys->set_alphaKeyboardInputHeadValue(m_code);
  keys->set_alphaKeyBoardInputSubValue(QString());
  valueChanged();
}

void SCR_DevicePairingCodePresenter_C::inputBarKeyHandle(int key) {
  if (!m_validator) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_hostNamealphaKeyboard is null, function: %s",
                      "inputBarKeyHandle");
    return;
  }
  // Other input bar keys are ignored before the rights check, so they cause no warning in the log.
  if (key != QML_InputBarKey_E_Del && key != QML_InputBarKey_E_FastDel) return;
  if (!DeviceFlow::MayWrite("inputBarKeyHandle")) return;
  auto* keys = Keys();
  keys->set_SpecialKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  if (key == QML_InputBarKey_E_Del) {
    QString shown;
    m_validator->DelOneCharacter(shown);
    // The remaining text is read back from the keyboard object, not from the output argument, so
    // m_code matches what the next key will work on.
    m_code = m_validator->getCurrentValue();
  } else {
    m_validator->DelAllCharacters();
    m_code.clear();
  }
  keys->set_alphaKeyboardInputHeadValue(m_code);
  // An empty code is marked invalid and brings up the hint: deleting the only character of "7"
  // gives status false and the length text, while "78" becomes "7" and stays valid.
  keys->set_alphaKeyBoardInputValidationStatus(!m_code.isEmpty());
  keys->set_alphaKeyBoardInputSubValue(m_code.isEmpty() ? LengthHint() : QString());
  valueChanged();
}

void SCR_DevicePairingCodePresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  switch (key) {
    case QML_KeyEvent_E_Regular_Cancel:
      // Every accepted key has already reached the snapshot, so going back alone would leave the
      // typed code there; the discard comes before the change of screen.
      Manager()->discardCurrentParameterData();
      GUI_ScreenManager_C::Instance()->goToPreviousScreen();
      return;
    case QML_KeyEvent_E_InputControlMore:
      return;  // no full-text view of a secret
    default:
      SCR_SettingBasePresenter_C::handleKeyEvent(key);
      return;
  }
}

void SCR_DevicePairingCodePresenter_C::ConfirmButtonHandler() {
  // Validity is tested before the right, so an invalid code gets its blinking input without a
  // rights warning. The page stays open in both cases.
  if (!checkCurrentValueValid()) {
    Keys()->set_SpecialKeyboardSaveButtonActive(false);
    Keys()->set_alphaKeyBoardInputValidationStatus(false);
    Keys()->setAlphaInputBlinking(true);
    return;
  }
  // Asked again here because a user can confirm without pressing any key, and then no key handler
  // has checked the right.
  if (!DeviceFlow::MayWrite("ConfirmButtonHandler")) return;
  SCR_SettingBasePresenter_C::ConfirmButtonHandler();
}

void SCR_DevicePairingCodePresenter_C::saveInSnapshot() {
  auto* s = DeviceFlow::Snapshot(m_pCurrentSnapshot, "saveInSnapshot");
  // Without a device snapshot the code is not stored, though m_code and the display keep it; the
  // helper has logged the failure.
  if (s == nullptr) return;
  // The snapshot refuses a code of 16 bytes or more and keeps the former one.
  s->setBluetoothDevicePairingCode(m_index, m_code.toStdString());
}

}  // namespace HMI
