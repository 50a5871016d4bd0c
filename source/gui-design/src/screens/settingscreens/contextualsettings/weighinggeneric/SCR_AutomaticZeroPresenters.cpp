#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_AutomaticZeroPresenters.h"

#include <string>

#include "balanceinterface/UI_BalanceAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "common/UTL_Math.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"

namespace HMI {

namespace {

using K = SCR_KeyboardDataHandler_C;
K* Keys() { return K::Instance(); }
SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

constexpr unsigned char kThresholdLevel = 2;
constexpr int kContentTitleWithOneControl = 6;
constexpr int kOnOffControl = 1;
constexpr int kInputBarWithKey = 1;
constexpr int kUnitKey = 0;
constexpr int kDel = 1;
constexpr int kFastDel = 2;
constexpr int kUnitPage = 70;
constexpr uint32_t kDifferentialWeighing = 9;
constexpr uint16_t kMainUnitSelection = 2;
// The stored threshold text holds at most this many characters.
constexpr qsizetype kMaxStoredText = 14;

uint32_t CurrentApplication() {
  const auto* apps = GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  return apps != nullptr ? apps->getCurrentApplication() : 0;
}

}  // namespace

// ---------------------------------------------------------------- the threshold (69)

SCR_AutomaticZeroPresenter_C::SCR_AutomaticZeroPresenter_C(int page) : SCR_NumberKeyboardBase_C(page, kThresholdLevel) {
  setLowestLevel(true);
}

SCR_AutomaticZeroPresenter_C::~SCR_AutomaticZeroPresenter_C() = default;

SCR_ApplicationSettingSnapshot_C* SCR_AutomaticZeroPresenter_C::zeroSnapshot(const char* function) const {
  return currentSnapshotAs<SCR_ApplicationSettingSnapshot_C>(function);
}

void SCR_AutomaticZeroPresenter_C::initializeData() {
  SCR_NumberKeyboardBase_C::initializeData();
  if (auto* snapshot = zeroSnapshot("initializeData"); snapshot != nullptr) {
    m_unit = snapshot->getAutomaticZeroUnit();
    m_contentOn = snapshot->getAutomaticZeroOnOff();
  }
  Keys()->set_NumberKeyboardActionBarBottomType(0);
}

void SCR_AutomaticZeroPresenter_C::setTitleBar() {
  auto* keys = Keys();
  keys->set_numberKeyBoardTabNumber(0);
  keys->set_NumberKeyboardTitleBarTopIcon(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("automation_header_dark")));
  keys->set_NumberKeyboardTitleBarTopBottomIcon(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("settings_modifier_header_dark")));
}

void SCR_AutomaticZeroPresenter_C::setContentTitle() {
  auto* keys = Keys();
  keys->set_NumberKeyboardContentTitleType(kContentTitleWithOneControl);
  keys->set_NumberKeyboardContentTitleMainText(
      tr("Automatic zero - Threshold in %1").arg(GUI_ScreenUtility_C::getWeightUnitString(m_unit)));
  Data()->setContentTitleControl1Type(kOnOffControl);
  Data()->SetContentOnoffChanged(m_contentOn);
}

void SCR_AutomaticZeroPresenter_C::setupScreen() {
  auto* keys = Keys();
  keys->set_numberKeyBoardIsActive(m_contentOn);
  keys->set_numberKeyBoardIsNumberActive(m_contentOn);
  keys->set_numberKeyBoardWithCapture(false);
  keys->set_numberKeyBoardWithPlusMinus(false);
  keys->set_numberKeyBoardWithDot(true);
  keys->set_numberKeyBoardInputType(kInputBarWithKey);
  keys->set_numberKeyBoardInputButtonValue(GUI_ScreenUtility_C::getWeightUnitString(m_unit));
  const unsigned short readability =
      settingAccessReady("setupScreen") ? m_settingAccess->GetCurrentReadbility() : static_cast<unsigned short>(1);
  auto* snapshot = zeroSnapshot("setupScreen");
  if (snapshot == nullptr) return;
  m_text = snapshot->getAutomaticZeroEmpty() ? QString() : QString::fromStdString(snapshot->getAutomaticZeroValue());
  keys->set_numberKeyBoardInputHeadValue(m_text);
  double rangeLower = 0;
  double rangeUpper = 0;
  if (auto* balance = GUI_ScreenUtility_C::getBalanceAccessInstance(); balance != nullptr)
    (void)balance->GetBalanceWeightRange(rangeLower, rangeUpper);
  QString lower = GUI_ScreenUtility_C::convertWeightInGramToStringWithReadbility(
      readability * GUI_ScreenUtility_C::getBaseResolution(), m_unit, readability);
  QString upper = GUI_ScreenUtility_C::convertWeightInGramToStringWithReadbility(rangeUpper, m_unit, readability);
  GUI_ScreenUtility_C::DeleteSpace(lower, upper);
  m_hint = lower + QStringLiteral("...") + upper;
  m_lower = lower.toDouble();
  m_upper = upper.toDouble();
  if (!m_validator) {
    m_validator = std::make_unique<SCR_NumberKeyboard_C>(lower, upper, m_text, 0, NumKeyBoardRangeType_E_Asymmetric);
  } else {
    m_validator->updateLowerUpperLimit(lower, upper, m_text);
  }
  showValidation();
  SCR_NumberKeyboardBase_C::setupScreen();
  keys->setupScreen();
}

void SCR_AutomaticZeroPresenter_C::showValidation() {
  auto* keys = Keys();
  if (checkCurrentValueValid()) {
    keys->set_numberKeyBoardInputValidationStatus(true);
    keys->set_numberKeyBoardInputSubValue(m_text.isEmpty() ? m_hint : QString());
  } else {
    keys->set_numberKeyBoardInputValidationStatus(false);
    keys->set_numberKeyBoardInputSubValue(m_hint);
  }
}

void SCR_AutomaticZeroPresenter_C::showState() {
  notifyToChangeState();
  valueChanged();
  Keys()->set_numberKeyBoardIsActive(m_contentOn);
  Keys()->set_numberKeyBoardIsNumberActive(m_contentOn);
  showValidation();
}

bool SCR_AutomaticZeroPresenter_C::checkCurrentValueValid() {
  if (!m_contentOn) return true;
  if (m_text.isEmpty()) return false;
  bool ok = false;
  const double value = m_text.toDouble(&ok);
  return ok && Utilities::UTL_CompGE(value, m_lower) && Utilities::UTL_CompLE(value, m_upper);
}

void SCR_AutomaticZeroPresenter_C::numberKeyHandle(QChar key) {
  if (!m_validator || !m_contentOn) return;
  if (!mayConfigure("numberKeyHandle")) return;
  QString shown;
  // A text the store would cut is refused like one out of range.
  if (m_text.size() >= kMaxStoredText || !m_validator->AddOneCharacter(key, shown)) {
    Keys()->setNumberInputBlinking(true, m_hint);
    return;
  }
  m_text = shown;
  auto* keys = Keys();
  keys->set_numberKeyBoardInputValidationStatus(true);
  keys->set_numberKeyBoardInputHeadValue(m_text);
  keys->set_numberKeyBoardInputSubValue(QString());
  valueChanged();
}

void SCR_AutomaticZeroPresenter_C::inputBarKeyHandle(int key) {
  if (!m_validator) return;
  auto* keys = Keys();
  if (key == kUnitKey) {
    if (mayConfigure("inputBarKeyHandle")) GUI_ScreenManager_C::Instance()->showScreen(kUnitPage, false);
    return;
  }
  if (key != kDel && key != kFastDel) return;
  if (!m_contentOn || !mayConfigure("inputBarKeyHandle")) return;
  if (key == kDel) {
    QString shown;
    m_validator->DelOneCharacterWithoutCheck(shown);
    m_text = m_validator->getCurrentValue();
    keys->set_numberKeyBoardInputHeadValue(m_text);
    keys->set_numberKeyBoardInputValidationStatus(!m_text.isEmpty());
    keys->set_numberKeyBoardInputSubValue(m_text.isEmpty() ? m_hint : QString());
    valueChanged();
    return;
  }
  m_validator->DelAllCharacters();
  m_text.clear();
  keys->set_numberKeyBoardInputHeadValue(m_text);
  valueChanged();
  keys->set_numberKeyBoardInputValidationStatus(false);
  keys->set_numberKeyBoardInputSubValue(m_hint);
}

void SCR_AutomaticZeroPresenter_C::saveInSnapshot() {
  auto* snapshot = zeroSnapshot("saveInSnapshot");
  if (snapshot == nullptr) return;
  if (m_text.isEmpty()) {
    snapshot->setAutomaticZeroEmpty(true);
    return;
  }
  snapshot->setAutomaticZeroEmpty(false);
  snapshot->setAutomaticZeroValue(m_text.toStdString());
}

void SCR_AutomaticZeroPresenter_C::contentTitleOnOffSwitch(bool isOn) {
  auto* snapshot = zeroSnapshot("contentTitleOnOffSwitch");
  if (snapshot == nullptr) return;
  if (!mayConfigure("contentTitleOnOffSwitch")) {
    Data()->SetContentOnoffChanged(m_contentOn);  // the switch goes back
    return;
  }
  if (isOn && CurrentApplication() == kDifferentialWeighing && snapshot->getDifferentialWeighingSpillCorrection()) {
    Data()->SetContentOnoffChanged(m_contentOn);  // stays off until the message is confirmed
    SCR_MessagePresenter_C::Instance()->showSpillCorrectionActiveMessageScreen();
    return;
  }
  m_contentOn = isOn;
  snapshot->setAutomaticZeroOnOff(isOn);
  showState();
}

void SCR_AutomaticZeroPresenter_C::turnOnAutomaticZero() {
  auto* snapshot = zeroSnapshot("turnOnAutomaticZero");
  if (snapshot == nullptr) return;
  if (!mayConfigure("turnOnAutomaticZero")) return;
  m_contentOn = true;
  snapshot->setAutomaticZeroOnOff(true);
  snapshot->setDifferentialWeighingSpillCorrection(false);
  showState();
}

// ---------------------------------------------------------------- the unit (70)

SCR_AutomaticZeroUnitPresenter_C::SCR_AutomaticZeroUnitPresenter_C(int page)
    : SCR_UnitSelectionPresenter_C(page, 3, kMainUnitSelection) {}

void SCR_AutomaticZeroUnitPresenter_C::setTitleBar() { setIcons("settings_weighing_profile_header_dark", ""); }

void SCR_AutomaticZeroUnitPresenter_C::setContentTitle() {
  setTitle(QML_ContentTitleType_E_Normal, tr("Automatic zero unit"));
}

void SCR_AutomaticZeroUnitPresenter_C::createGenericContentItems(QObject* container) {
  auto* snapshot = unitSnapshot("createGenericContentItems");
  if (snapshot == nullptr) return;
  m_selectedUnit = snapshot->getAutomaticZeroUnit();
  createUnitItems(container, State_AE);
}

void SCR_AutomaticZeroUnitPresenter_C::saveInSnapshot() {
  auto* snapshot = unitSnapshot("saveInSnapshot");
  if (snapshot == nullptr) return;
  // A threshold typed in the old unit is dropped.
  if (snapshot->getAutomaticZeroUnit() != m_selectedUnit) snapshot->setAutomaticZeroEmpty(true);
  snapshot->setAutomaticZeroUnit(m_selectedUnit);
}

}  // namespace HMI
