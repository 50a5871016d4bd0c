#include "screens/settingscreens/contextualsettings/applications/densityweighing/SCR_DensityNumberPresenters.h"

#include "common/UTL_Math.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ContextualSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/applications/densityweighing/"
    "SCR_DensityNumberPresenters.cpp";

using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;
using K = SCR_KeyboardDataHandler_C;

constexpr int kDel = 1;
constexpr int kFastDel = 2;
constexpr int kCustomLiquid = 2;

K* Keys() { return K::Instance(); }

}  // namespace

SCR_RangeNumberEntryBase_C::SCR_RangeNumberEntryBase_C(int page, unsigned char level, const char* lower,
                                                       const char* upper, bool decimals)
    : SCR_NumberKeyboardBase_C(page, level),
      m_lowerText(QString::fromLatin1(lower)),
      m_upperText(QString::fromLatin1(upper)),
      m_hint(m_lowerText + QStringLiteral("...") + m_upperText),
      m_lower(m_lowerText.toDouble()),
      m_upper(m_upperText.toDouble()),
      m_decimals(decimals) {}

SCR_RangeNumberEntryBase_C::SCR_RangeNumberEntryBase_C(int page, unsigned char level, SettingsType_E type,
                                                       const char* lower, const char* upper, bool decimals)
    : SCR_NumberKeyboardBase_C(page, level, type),
      m_lowerText(QString::fromLatin1(lower)),
      m_upperText(QString::fromLatin1(upper)),
      m_hint(m_lowerText + QStringLiteral("...") + m_upperText),
      m_lower(m_lowerText.toDouble()),
      m_upper(m_upperText.toDouble()),
      m_decimals(decimals) {}

void SCR_RangeNumberEntryBase_C::initializeData() {
  SCR_NumberKeyboardBase_C::initializeData();
  // Asked when shown, so the page factory makes the pages quietly; refused with a
  // warning on level 1, which keeps the green OK.
  setLowestLevel(true);
}

SCR_RangeNumberEntryBase_C::~SCR_RangeNumberEntryBase_C() = default;

void SCR_RangeNumberEntryBase_C::setupScreen() {
  auto* snapshot = currentSnapshotAs<SCR_ContextualSettingSnapshot_C>("setupScreen");
  if (snapshot == nullptr) return;
  auto* keys = Keys();
  keys->set_numberKeyBoardIsActive(true);
  keys->set_numberKeyBoardIsNumberActive(true);
  keys->set_numberKeyBoardWithCapture(false);
  keys->set_numberKeyBoardWithPlusMinus(false);
  keys->set_numberKeyBoardWithDot(m_decimals);
  keys->set_numberKeyBoardInputType(0);
  m_text = storedText(*snapshot);
  keys->set_numberKeyBoardInputHeadValue(m_text);
  keys->set_numberKeyBoardInputValidationStatus(true);
  keys->set_numberKeyBoardInputSubValue(m_text.isEmpty() ? m_hint : QString());
  if (!m_valueKeyboard) {
    m_valueKeyboard =
        std::make_unique<SCR_NumberKeyboard_C>(m_lowerText, m_upperText, m_text, 0, NumKeyBoardRangeType_E_Asymmetric);
  } else {
    m_valueKeyboard->updateLowerUpperLimit(m_lowerText, m_upperText, m_text);
  }
  keys->set_numberKeyBoardInputSubValue(checkCurrentValueValid() ? QString() : m_hint);
  SCR_NumberKeyboardBase_C::setupScreen();
}

void SCR_RangeNumberEntryBase_C::setTitleBar() {
  auto* keys = Keys();
  keys->set_numberKeyBoardTabNumber(0);
  keys->set_NumberKeyboardTitleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("methods_header_dark")));
  keys->set_NumberKeyboardTitleBarTopBottomIcon(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("settings_modifier_header_dark")));
}

void SCR_RangeNumberEntryBase_C::showText() { Keys()->set_numberKeyBoardInputHeadValue(m_text); }

void SCR_RangeNumberEntryBase_C::numberKeyHandle(QChar key) {
  if (!m_valueKeyboard) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_valueKeyboard is null, function: %s", "numberKeyHandle");
    return;
  }
  if (!mayConfigure("numberKeyHandle")) return;
  QString shown = m_text;
  if (!m_valueKeyboard->AddOneCharacter(key, shown)) {
    Keys()->setNumberInputBlinking(true, m_hint);
    return;
  }
  m_text = shown;
  Keys()->set_numberKeyBoardInputValidationStatus(true);
  showText();
  textChanged();
  Keys()->set_numberKeyBoardInputSubValue(QString());
  valueChanged();
}

void SCR_RangeNumberEntryBase_C::inputBarKeyHandle(int key) {
  if (!m_valueKeyboard) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_valueKeyboard is null, function: %s", "inputBarKeyHandle");
    return;
  }
  if (key != kDel && key != kFastDel) return;
  if (!mayConfigure("inputBarKeyHandle")) return;
  auto* keys = Keys();
  if (key == kDel) {
    QString shown;
    m_valueKeyboard->DelOneCharacterWithoutCheck(shown);
    m_text = m_valueKeyboard->getCurrentValue();
    showText();
    textChanged();
    keys->set_numberKeyBoardInputValidationStatus(!m_text.isEmpty());
    keys->set_numberKeyBoardInputSubValue(m_text.isEmpty() ? m_hint : QString());
    valueChanged();
    return;
  }
  m_valueKeyboard->DelAllCharacters();
  m_text.clear();
  showText();
  textChanged();
  valueChanged();
  keys->set_numberKeyBoardInputValidationStatus(false);
  keys->set_numberKeyBoardInputSubValue(m_hint);
}

bool SCR_RangeNumberEntryBase_C::checkCurrentValueValid() {
  if (m_text.isEmpty()) return false;
  bool number = false;
  const double value = m_text.toDouble(&number);
  return number && Utilities::UTL_CompLE(value, m_upper) && Utilities::UTL_CompGE(value, m_lower);
}

// An out-of-range value never reaches the level below, whatever sends Confirm.
int SCR_RangeNumberEntryBase_C::checkAllValuesValid() {
  return checkCurrentValueValid() ? SCR_NumberKeyboardBase_C::checkAllValuesValid() : 1;
}

void SCR_RangeNumberEntryBase_C::ConfirmButtonHandler() {
  if (m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified() && !mayConfigure("ConfirmButtonHandler"))
    return;
  if (m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified() && checkAllValuesValid() != 0) {
    Keys()->set_NumberKeyboardSaveButtonActive(false);
    return;
  }
  SCR_NumberKeyboardBase_C::ConfirmButtonHandler();
}

void SCR_RangeNumberEntryBase_C::saveInSnapshot() {
  auto* snapshot = currentSnapshotAs<SCR_ContextualSettingSnapshot_C>("saveInSnapshot");
  if (snapshot == nullptr) return;
  bool number = false;
  const double value = m_text.toDouble(&number);
  // An emptied entry stores nothing; Confirm stays refused until a value is typed.
  if (number) store(*snapshot, value);
}

// ---------------------------------------------------------------- temperature

SCR_DensityTemperaturePresenter_C::SCR_DensityTemperaturePresenter_C(int page, unsigned char level)
    : SCR_RangeNumberEntryBase_C(page, level, "10.0", "30.9") {}

void SCR_DensityTemperaturePresenter_C::setContentTitle() {
  Keys()->set_NumberKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  Keys()->set_NumberKeyboardContentTitleMainText(tr("Temperature in °C"));
}

QString SCR_DensityTemperaturePresenter_C::storedText(SCR_ContextualSettingSnapshot_C& snapshot) {
  m_liquidType = snapshot.get_DensityAuxiliaryLiquidType();
  const double degrees =
      m_liquidType == kCustomLiquid ? snapshot.getDensityCustomTemperature() : snapshot.get_DensityTemperature();
  return QString::number(degrees, 'f', 1);
}

void SCR_DensityTemperaturePresenter_C::store(SCR_ContextualSettingSnapshot_C& snapshot, double value) {
  if (m_liquidType == kCustomLiquid) {
    snapshot.setDensityCustomTemperature(value);
  } else {
    snapshot.set_DensityTemperature(value);
  }
}

// ---------------------------------------------------------------- custom density

SCR_DensityAuxiliaryLiquidDensityPresenter_C::SCR_DensityAuxiliaryLiquidDensityPresenter_C(int page,
                                                                                           unsigned char level)
    : SCR_RangeNumberEntryBase_C(page, level, "0.00001", "99.99999") {}

void SCR_DensityAuxiliaryLiquidDensityPresenter_C::setContentTitle() {
  Keys()->set_NumberKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  Keys()->set_NumberKeyboardContentTitleMainText(tr("Auxiliary liquid density in g/cm3"));
}

QString SCR_DensityAuxiliaryLiquidDensityPresenter_C::storedText(SCR_ContextualSettingSnapshot_C& snapshot) {
  m_liquidType = snapshot.get_DensityAuxiliaryLiquidType();
  return QString::number(snapshot.getDensityCustomAuxiliaryLiquidDensity(), 'f', 5);
}

void SCR_DensityAuxiliaryLiquidDensityPresenter_C::store(SCR_ContextualSettingSnapshot_C& snapshot, double value) {
  if (m_liquidType == kCustomLiquid) {
    snapshot.setDensityCustomAuxiliaryLiquidDensity(value);
  } else {
    snapshot.set_DensityAuxiliaryLiquidDensity(value);
  }
}

}  // namespace HMI
