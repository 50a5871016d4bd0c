#include "screens/settingscreens/generalsettings/general/SCR_GeneralSleepModePresenter.h"

#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/general/SCR_GeneralPageSupport.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_GeneralSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/general/SCR_GeneralSleepModePresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
namespace G = GeneralPages;

constexpr int kDelete = 1;
constexpr int kClear = 2;
constexpr int kOnOffControl = 1;

SCR_KeyboardDataHandler_C* Keys() { return SCR_KeyboardDataHandler_C::Instance(); }

}  // namespace

SCR_GeneralSleepModePresenter_C::SCR_GeneralSleepModePresenter_C(int page)
    : SCR_SwitchedNumberEntryBase_C(page, 2, SettingsType_E_General) {}

void SCR_GeneralSleepModePresenter_C::setupScreen() {
  auto* snapshot = dynamic_cast<SCR_GeneralSnapshot_C*>(m_pCurrentSnapshot.get());
  if (snapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", "setupScreen");
    return;
  }
  auto* keys = Keys();
  m_contentOn = snapshot->getSleepModeOnOff();
  keys->set_numberKeyBoardIsActive(m_contentOn);
  keys->set_numberKeyBoardIsNumberActive(m_contentOn);
  keys->set_numberKeyBoardWithCapture(false);
  keys->set_numberKeyBoardWithPlusMinus(false);
  keys->set_numberKeyBoardWithDot(false);
  keys->set_numberKeyBoardInputType(0);
  keys->set_numberKeyBoardInputValidationStatus(true);
  m_time = snapshot->getSleepModeTime();
  m_text = QString::number(m_time);
  keys->set_numberKeyBoardInputHeadValue(m_text);
  // "1...60" is not translated.
  setLimits(QStringLiteral("1"), QStringLiteral("60"), NumKeyBoardRangeType_E_Asymmetric);
  keys->set_numberKeyBoardInputSubValue(QString());
  setLowestLevel(true);
  SCR_SettingBasePresenter_C::setupScreen();
  keys->setupScreen();
}

void SCR_GeneralSleepModePresenter_C::setContentTitle() {
  Keys()->set_NumberKeyboardContentTitleType(QML_ContentTitleType_E_WithOneControl);
  Keys()->set_NumberKeyboardContentTitleMainText(tr("Standby - Wait time in minutes"));
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  data->setContentTitleControl1Type(kOnOffControl);
  data->SetContentOnoffChanged(m_contentOn);
}

void SCR_GeneralSleepModePresenter_C::setTitleBar() {
  auto* keys = Keys();
  keys->set_numberKeyBoardTabNumber(0);
  keys->set_NumberKeyboardTitleBarTopIcon(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("settings_general_header_dark")));
  keys->set_NumberKeyboardTitleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

void SCR_GeneralSleepModePresenter_C::contentTitleOnOffSwitch(bool isOn) {
  if (!G::Granted(G::MayEditGeneral(), "contentTitleOnOffSwitch")) {
    SCR_RegularScreenDataHandler_C::Instance()->SetContentOnoffChanged(m_contentOn);  // the switch goes back
    return;
  }
  m_contentOn = isOn;
  showSwitchState();
}

void SCR_GeneralSleepModePresenter_C::numberKeyHandle(QChar key) {
  if (!m_validator) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_valueKeyboard is null, function: %s", "numberKeyHandle");
    return;
  }
  if (!G::Granted(G::MayEditGeneral(), "numberKeyHandle")) return;
  typeKey(key);
}

void SCR_GeneralSleepModePresenter_C::inputBarKeyHandle(int type) {
  if (!m_validator) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_valueKeyboard is null, function: %s", "inputBarKeyHandle");
    return;
  }
  if (type == kDelete) {
    deleteLast(false);
  } else if (type == kClear) {
    deleteAll();
  } else {
    valueChanged();
  }
}

void SCR_GeneralSleepModePresenter_C::ConfirmButtonHandler() {
  if (!G::Granted(G::MayEditGeneral(), "ConfirmButtonHandler")) return;
  // The inactive confirm button can still be reached by a key: an invalid time stays here.
  if (!checkCurrentValueValid()) {
    Keys()->setNumberInputBlinking(true, m_hint);
    Keys()->set_NumberKeyboardSaveButtonActive(false);
    return;
  }
  SCR_SwitchedNumberEntryBase_C::ConfirmButtonHandler();
}

void SCR_GeneralSleepModePresenter_C::SleepModeTimeStringChanged(const QString& text) {
  Keys()->set_numberKeyBoardInputHeadValue(text);
  if (text.isEmpty()) return;
  bool ok = false;
  const uint minutes = text.toUInt(&ok);
  if (!ok || minutes > 0xFF) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Invalid sleep mode time value.");
    return;
  }
  m_time = static_cast<unsigned char>(minutes);
}

void SCR_GeneralSleepModePresenter_C::saveInSnapshot() {
  auto* snapshot = G::Snapshot(m_pCurrentSnapshot, "saveInSnapshot");
  if (snapshot == nullptr) return;
  // Every edit passes here first (valueChanged), so the time follows the text.
  SleepModeTimeStringChanged(m_text);
  snapshot->setSleepModeOnOff(m_contentOn);
  snapshot->setSleepModeTime(m_time);
}

}  // namespace HMI
