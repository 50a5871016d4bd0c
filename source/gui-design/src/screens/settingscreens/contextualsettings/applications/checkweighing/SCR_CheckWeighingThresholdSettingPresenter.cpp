#include "screens/settingscreens/contextualsettings/applications/checkweighing/SCR_CheckWeighingThresholdSettingPresenter.h"

#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ContextualSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/applications/checkweighing/"
    "SCR_CheckWeighingThresholdSettingPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;
using K = SCR_KeyboardDataHandler_C;

constexpr int kDelete = 1;
constexpr int kDeleteAll = 2;
const QString kLower = QStringLiteral("1");
const QString kUpper = QStringLiteral("100");

K* Keys() { return K::Instance(); }
SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
QString RangeText() { return kLower + QStringLiteral("...") + kUpper; }

}  // namespace

SCR_CheckWeighingThresholdSettingPresenter_C::SCR_CheckWeighingThresholdSettingPresenter_C(int page,
                                                                                           unsigned char level)
    : SCR_NumberKeyboardBase_C(page, level) {
  setLowestLevel(true);
}

SCR_CheckWeighingThresholdSettingPresenter_C::~SCR_CheckWeighingThresholdSettingPresenter_C() = default;

SCR_ContextualSettingSnapshot_C* SCR_CheckWeighingThresholdSettingPresenter_C::snapshot(const char* function) const {
  return currentSnapshotAs<SCR_ContextualSettingSnapshot_C>(function);
}

bool SCR_CheckWeighingThresholdSettingPresenter_C::hasKeyboard(const char* function) const {
  if (m_valueKeyboard) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_valueKeyboard is null, function: %s", function);
  return false;
}

void SCR_CheckWeighingThresholdSettingPresenter_C::initializeData() {
  SCR_NumberKeyboardBase_C::initializeData();
  auto* stored = snapshot("initializeData");
  if (stored == nullptr) return;
  m_contentOn = stored->get_CheckWeighingThresholdOn();
  m_storedValue = stored->get_CheckWeighingThresholdValue();
  m_storedEmpty = stored->get_CheckWeighingThresholdEmpty();
  Keys()->set_NumberKeyboardActionBarBottomType(0);
}

void SCR_CheckWeighingThresholdSettingPresenter_C::setupScreen() {
  SCR_NumberKeyboardBase_C::setupScreen();
  auto* keys = Keys();
  keys->set_numberKeyBoardIsActive(m_contentOn);
  keys->set_numberKeyBoardIsNumberActive(m_contentOn);
  keys->set_numberKeyBoardWithCapture(false);
  keys->set_numberKeyBoardWithPlusMinus(false);
  keys->set_numberKeyBoardWithDot(false);
  keys->set_numberKeyBoardInputType(0);
  keys->set_numberKeyBoardInputValidationStatus(true);
  if (m_storedEmpty) {
    m_valueText.clear();
    keys->set_numberKeyBoardInputSubValue(RangeText());
  } else {
    m_valueText = QString::number(m_storedValue);
    keys->set_numberKeyBoardInputSubValue(QString());
  }
  keys->set_numberKeyBoardInputHeadValue(m_valueText);
  if (!m_valueKeyboard) {
    m_valueKeyboard =
        std::make_unique<SCR_NumberKeyboard_C>(kLower, kUpper, m_valueText, 0, NumKeyBoardRangeType_E_Asymmetric);
  } else {
    m_valueKeyboard->updateLowerUpperLimit(kLower, kUpper, m_valueText);
  }
  keys->setupScreen();
}

void SCR_CheckWeighingThresholdSettingPresenter_C::setContentTitle() {
  Keys()->set_NumberKeyboardContentTitleMainText(tr("Check threshold"));
  Keys()->set_NumberKeyboardContentTitleType(QML_ContentTitleType_E_WithSublineOneControl);
  auto* data = Data();
  data->setContentTitleSubText(tr("In % of target value"));
  data->setContentTitleControl1Type(QML_ContentTitleControlType_E_OnOff);
  data->SetContentOnoffChanged(m_contentOn);
}

void SCR_CheckWeighingThresholdSettingPresenter_C::setTitleBar() {
  auto* keys = Keys();
  keys->set_numberKeyBoardTabNumber(0);
  keys->set_NumberKeyboardTitleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("methods_header_dark")));
  keys->set_NumberKeyboardTitleBarTopBottomIcon(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("settings_modifier_header_dark")));
}

void SCR_CheckWeighingThresholdSettingPresenter_C::setActionBar() {
  // Once changed, the base's save form of the bar.
  if (m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified()) {
    SCR_NumberKeyboardBase_C::setActionBar();
    return;
  }
  auto* keys = Keys();
  keys->set_NumberKeyboardActionBarTopType(QML_ActionBarTop_E_BackButton);
  keys->set_NumberKeyboardActionBarCenterType(QML_ActionBarCenter_E_NoneIconCenter);
  keys->set_NumberKeyboardActionBarBottomColor(QML_ActionBarBottomColor_E_BlueButton);
  keys->set_NumberKeyboardActionBarBottomType(QML_ActionBarBottom_E_BlueConfirm);
  keys->set_NumberKeyboardSaveButtonActive(true);
}

void SCR_CheckWeighingThresholdSettingPresenter_C::showRangeHint(bool valid) {
  Keys()->set_numberKeyBoardInputValidationStatus(valid);
  Keys()->set_numberKeyBoardInputSubValue(valid ? QString() : RangeText());
}

void SCR_CheckWeighingThresholdSettingPresenter_C::numberKeyHandle(QChar key) {
  if (!mayConfigure("numberKeyHandle") || !hasKeyboard("numberKeyHandle")) return;
  QString shown;
  if (!m_valueKeyboard->AddOneCharacter(key, shown)) {
    Keys()->setNumberInputBlinking(true, RangeText());
    return;
  }
  m_valueText = shown;
  Keys()->set_numberKeyBoardInputHeadValue(m_valueText);
  showRangeHint(true);
  valueChanged();
}

void SCR_CheckWeighingThresholdSettingPresenter_C::inputBarKeyHandle(int key) {
  if (key != kDelete && key != kDeleteAll) return;
  if (!mayConfigure("inputBarKeyHandle") || !hasKeyboard("inputBarKeyHandle")) return;
  if (key == kDelete) {
    QString shown;
    m_valueKeyboard->DelOneCharacterWithoutCheck(shown);
    m_valueText = m_valueKeyboard->getCurrentValue();
    Keys()->set_numberKeyBoardInputHeadValue(m_valueText);
    showRangeHint(checkCurrentValueValid());
    valueChanged();
    return;
  }
  m_valueKeyboard->DelAllCharacters();
  m_valueText.clear();
  Keys()->set_numberKeyBoardInputHeadValue(m_valueText);
  valueChanged();
  showRangeHint(false);
}

void SCR_CheckWeighingThresholdSettingPresenter_C::contentTitleOnOffSwitch(bool isOn) {
  if (!mayConfigure("contentTitleOnOffSwitch")) {
    // The switch in QML has moved already: put it back.
    Data()->SetContentOnoffChanged(m_contentOn);
    return;
  }
  m_contentOn = isOn;
  // The base's state change without its list rows: this page has none to grey.
  Data()->SetContentOnoffChanged(m_contentOn);
  Data()->set_titleBarActive(m_contentOn);
  valueChanged();
  Keys()->set_numberKeyBoardIsActive(isOn);
  Keys()->set_numberKeyBoardIsNumberActive(isOn);
  Keys()->set_numberKeyBoardInputSubValue(m_valueText.isEmpty() ? RangeText() : QString());
  Keys()->set_numberKeyBoardInputValidationStatus(checkCurrentValueValid());
}

void SCR_CheckWeighingThresholdSettingPresenter_C::ConfirmButtonHandler() {
  if (!mayConfigure("ConfirmButtonHandler")) return;
  SCR_NumberKeyboardBase_C::ConfirmButtonHandler();
  // A refused save: the bar's own save button says so, the list's is not on this page.
  if (m_pCurrentSnapshot != nullptr && checkAllValuesValid() != 0) Keys()->set_NumberKeyboardSaveButtonActive(false);
}

void SCR_CheckWeighingThresholdSettingPresenter_C::saveInSnapshot() {
  auto* stored = snapshot("saveInSnapshot");
  if (stored == nullptr) return;
  stored->set_CheckWeighingThresholdOn(m_contentOn);
  if (m_valueText.isEmpty()) {
    stored->set_CheckWeighingThresholdEmpty(true);
    return;
  }
  stored->set_CheckWeighingThresholdEmpty(false);
  bool ok = false;
  const int value = m_valueText.toInt(&ok, 10);
  stored->set_CheckWeighingThresholdValue(ok ? value : 0);
}

bool SCR_CheckWeighingThresholdSettingPresenter_C::checkCurrentValueValid() {
  return !m_contentOn || !m_valueText.isEmpty();
}

int SCR_CheckWeighingThresholdSettingPresenter_C::checkAllValuesValid() { return checkCurrentValueValid() ? 0 : 1; }

}  // namespace HMI
