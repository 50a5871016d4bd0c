/*
 * Edits the nominal weight of the external adjustment with a number keyboard, and its unit with a
 * radio list. Both presenters read and write the same kind of snapshot, where the weight is a text
 * and the unit a number. The unit fixes the permitted range, so the weight page reads the unit
 * first and derives its limits from it, and choosing another unit empties the stored weight. The
 * typed text is held both in m_weightText and in the validator, and the key handlers keep the two
 * equal.
 */
#include "screens/settingscreens/contextualsettings/adjustments/externaladjustment/SCR_ExternalAdjustmentNominalPresenters.h"

#include <string>

#include "common/GUI_ScreenUtility.h"
#include "common/UTL_Math.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_AdjustmentTestSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/adjustments/externaladjustment/"
    "SCR_ExternalAdjustmentNominalPresenters.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using K = SCR_KeyboardDataHandler_C;

constexpr auto kAdjustmentTests = static_cast<SettingsType_E>(8);
// Codes of the keys beside the input field, as inputBarKeyHandle receives them: open the unit
// page, delete one character, delete everything.
constexpr int kToggle = 0;
constexpr int kDel = 1;
constexpr int kFastDel = 2;
constexpr int kFirstLevelPage = 148;
constexpr uint32_t kMaxUnit = 31;
constexpr auto kFirstWeighingUnit = static_cast<Utilities::WP_UNIT_tUnitSelection>(2);

K* Keys() { return K::Instance(); }
QString Icon(const char* name) { return GUI_ScreenManager_C::getIconImagePath(QString::fromLatin1(name)); }

// Shared by both presenters. A missing snapshot and one of another type are logged separately
// under the caller's name, and both give null, which callers must test.
SCR_AdjustmentTestSettingSnapshot_C* Cast(SCR_BasicSnapshot_C* current, const char* function) {
  if (current == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", function);
    return nullptr;
  }
  auto* snapshot = dynamic_cast<SCR_AdjustmentTestSettingSnapshot_C*>(current);
  if (snapshot == nullptr)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", function);
  return snapshot;
}

}  // namespace

// ================================================================ nominal weight

SCR_ExternalAdjustmentNominalWeightSettingPresenter_C::SCR_ExternalAdjustmentNominalWeightSettingPresenter_C(
    int page, unsigned char level)
    : SCR_NumberKeyboardBase_C(page, level, kAdjustmentTests) {}

SCR_ExternalAdjustmentNominalWeightSettingPresenter_C::~SCR_ExternalAdjustmentNominalWeightSettingPresenter_C() =
    default;

SCR_AdjustmentTestSettingSnapshot_C* SCR_ExternalAdjustmentNominalWeightSettingPresenter_C::nominalSnapshot(
    const char* function) const {
  return Cast(m_pCurrentSnapshot, function);
}

void SCR_ExternalAdjustmentNominalWeightSettingPresenter_C::initializeData() {
  SCR_NumberKeyboardBase_C::initializeData();
  setLowestLevel(true);
}

void SCR_ExternalAdjustmentNominalWeightSettingPresenter_C::setupScreen() {
  SCR_NumberKeyboardBase_C::setupScreen();
  auto* snapshot = nominalSnapshot("setupScreen");
  if (snapshot == nullptr) return;
  auto* keys = Keys();
  keys->set_numberKeyBoardIsActive(true);
  keys->set_numberKeyBoardIsNumberActive(true);
  keys->set_numberKeyBoardWithCapture(false);
  keys->set_numberKeyBoardWithPlusMinus(false);
  keys->set_numberKeyBoardWithDot(true);
  keys->set_numberKeyBoardInputType(1);  // the input bar with the unit button
  // The unit comes first because the range, the limits and the button text depend on it.
  m_unit = snapshot->getExternalNominalUnit();
  QString minimum;
  QString maximum;
  GUI_ScreenUtility_C::getExternalAdjustmentWeightRange(minimum, maximum, m_unit);
  // Shown under the input field whenever the weight is empty or refused, in the form
  // "minimum...maximum".
  m_rangeText = minimum + QStringLiteral("...") + maximum;
  m_lowerLimit = minimum.toDouble();
  m_upperLimit = maximum.toDouble();
  m_weightText = QString::fromStdString(snapshot->getExternalNominalWeight());
  WeightValueStringChanged();
  keys->set_numberKeyBoardInputButtonValue(GUI_ScreenUtility_C::getWeightUnitString(m_unit));
  // The validator is created on the first setup and reused afterwards. A later setup has to hand
  // it the new limits and text, or it would go on judging keys by the range of the earlier unit.
  if (!m_validator) {
    m_validator =
        std::make_unique<SCR_NumberKeyboard_C>(minimum, maximum, m_weightText, 0, NumKeyBoardRangeType_E_Asymmetric);
  } else {
    m_validator->updateLowerUpperLimit(minimum, maximum, m_weightText);
  }
  // Needs the limits and the text set above. An empty stored weight counts as invalid, so the page
  // then opens with the range shown.
  const bool valid = checkCurrentValueValid();
  keys->set_numberKeyBoardInputSubValue(valid ? QString() : m_rangeText);
  keys->set_numberKeyBoardInputValidationStatus(valid);
  SCR_NumberKeyboardBase_C::setupScreen();
}

void SCR_ExternalAdjustmentNominalWeightSettingPresenter_C::WeightValueStringChanged() {
  Keys()->set_numberKeyBoardInputHeadValue(m_weightText);
}

bool SCR_ExternalAdjustmentNominalWeightSettingPresenter_C::checkCurrentValueValid() {
  if (m_weightText.isEmpty()) return false;
  bool number = false;
  const double value = m_weightText.toDouble(&number);
  return number && Utilities::UTL_CompGE(value, m_lowerLimit) && Utilities::UTL_CompLE(value, m_upperLimit);
}

// A weight out of range never reaches the level below, whatever sends Confirm.
int SCR_ExternalAdjustmentNominalWeightSettingPresenter_C::checkAllValuesValid() {
  // An invalid weight gives 1 without asking the base class; a valid one leaves the decision to
  // the base class.
  return checkCurrentValueValid() ? SCR_NumberKeyboardBase_C::checkAllValuesValid() : 1;
}

void SCR_ExternalAdjustmentNominalWeightSettingPresenter_C::setTitleBar() {
  auto* keys = Keys();
  keys->set_numberKeyBoardTabNumber(0);
  keys->set_NumberKeyboardTitleBarTopIcon(Icon("methods_header_dark"));
  keys->set_NumberKeyboardTitleBarTopBottomIcon(Icon("settings_modifier_header_dark"));
}

void SCR_ExternalAdjustmentNominalWeightSettingPresenter_C::setContentTitle() {
  // Takes the unit from the snapshot instead of m_unit, so the title does not depend on
  // setupScreen having run.
  auto* snapshot = nominalSnapshot("setContentTitle");
  if (snapshot == nullptr) return;
  Keys()->set_NumberKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  Keys()->set_NumberKeyboardContentTitleMainText(
      tr("Nominal weight in %1").arg(GUI_ScreenUtility_C::getWeightUnitString(snapshot->getExternalNominalUnit())));
}

// Offers the key to the validator, which either returns the new text or refuses it. The right to
// configure is checked before the validator is touched, so a refused user leaves both copies of
// the text unchanged.
void SCR_ExternalAdjustmentNominalWeightSettingPresenter_C::numberKeyHandle(QChar key) {
  if (!m_validator) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_validator is null, function: %s", "numberKeyHandle");
    return;
  }
  if (!mayConfigure("numberKeyHandle")) return;
  QString shown;
  if (!m_validator->AddOneCharacter(key, shown)) {
    // Puts the last accepted text back into the validator, so the refused character cannot affect
    // the next key. The input blinks with the range, and valueChanged is not called because the
    // weight is the same.
    m_validator->setCurrentValue(m_weightText);
    Keys()->setNumberInputBlinking(true, m_rangeText);
    return;
  }
  m_weightText = shown;
  WeightValueStringChanged();
  // An accepted key removes an earlier range hint. The full range test is repeated by
  // checkAllValuesValid.
  Keys()->set_numberKeyBoardInputSubValue(QString());
  Keys()->set_numberKeyBoardInputValidationStatus(true);
  valueChanged();
}

void SCR_ExternalAdjustmentNominalWeightSettingPresenter_C::inputBarKeyHandle(int key) {
  if (key == kToggle) {
    if (!mayConfigure("inputBarKeyHandle")) return;
    // The weight page 148 belongs with unit page 147; from any other page number the unit page is
    // 146.
    GUI_ScreenManager_C::Instance()->showScreen(m_screenId == kFirstLevelPage ? 147 : 146, true);
    return;
  }
  // Other key codes end here, before the validator is asked for and a failure could be logged.
  if (key != kDel && key != kFastDel) return;
  if (!m_validator) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_validator is null, function: %s", "inputBarKeyHandle");
    return;
  }
  if (!mayConfigure("inputBarKeyHandle")) return;
  auto* keys = Keys();
  if (key == kDel) {
    QString shown;
    // Deletes without a range check, since a shorter number may lie outside the range while the
    // user is still typing. Only an empty result is marked invalid here, with the range as a hint.
    m_validator->DelOneCharacterWithoutCheck(shown);
    m_weightText = m_validator->getCurrentValue();
    WeightValueStringChanged();
    keys->set_numberKeyBoardInputValidationStatus(!m_weightText.isEmpty());
    keys->set_numberKeyBoardInputSubValue(m_weightText.isEmpty() ? m_rangeText : QString());
    valueChanged();
    return;
  }
  // Validator and member are emptied together; otherwise the next digit would be added to the
  // deleted number.
  m_validator->DelAllCharacters();
  m_weightText.clear();
  WeightValueStringChanged();
  valueChanged();
  keys->set_numberKeyBoardInputValidationStatus(false);
  keys->set_numberKeyBoardInputSubValue(m_rangeText);
}

void SCR_ExternalAdjustmentNominalWeightSettingPresenter_C::saveInSnapshot() {
  auto* snapshot = nominalSnapshot("saveInSnapshot");
  if (snapshot == nullptr) return;
  QString text = m_weightText;
  // A trailing point is cut from the stored text only, so "100." is saved as "100" while the input
  // keeps the point and the user can go on with decimals. An empty text is stored as empty.
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  snapshot->setExternalNominalWeight(text.toStdString());
}

// ================================================================ unit

SCR_ExternalAdjustmentNominalUnitSettingPresenter_C::SCR_ExternalAdjustmentNominalUnitSettingPresenter_C(
    int page, unsigned char level)
    : SCR_ContextualTitlePresenter_C(page, level, kAdjustmentTests) {}

SCR_AdjustmentTestSettingSnapshot_C* SCR_ExternalAdjustmentNominalUnitSettingPresenter_C::nominalSnapshot(
    const char* function) const {
  return Cast(m_pCurrentSnapshot, function);
}

void SCR_ExternalAdjustmentNominalUnitSettingPresenter_C::initializeData() {
  SCR_ContextualTitlePresenter_C::initializeData();
  setLowestLevel(true);
  // Cleared before the access check, so that without setting access the list stays empty and no
  // rows from an earlier visit are offered.
  m_units.clear();
  if (m_settingAccess == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_settingAccess is null, function: %s", "initializeData");
    return;
  }
  (void)m_settingAccess->GetSelectableWeightUnits(m_units, kFirstWeighingUnit);
}

void SCR_ExternalAdjustmentNominalUnitSettingPresenter_C::setTitleBar() { setIcons("methods_header_dark"); }

void SCR_ExternalAdjustmentNominalUnitSettingPresenter_C::setContentTitle() {
  setTitle(QML_ContentTitleType_E_Normal, tr("Nominal weight unit"));
}

void SCR_ExternalAdjustmentNominalUnitSettingPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  auto* snapshot = nominalSnapshot("createGenericContentItems");
  if (snapshot == nullptr) return;
  // Read before the loop, which ticks the row of this unit; contentItemClicked also uses it to
  // recognise a click on the present unit.
  m_unit = snapshot->getExternalNominalUnit();
  // The first two entries are a header and the module's present unit.
  for (size_t i = 2; i < m_units.size(); ++i) {
    // Only the units numbered 0, 1, 3 and 4 get a row. The unit number itself serves as the item
    // number, not the position in the list, so the click handler receives the unit directly.
    const uint32_t unit = m_units[i].unit;
    if (unit != 0 && unit != 1 && unit != 3 && unit != 4) continue;
    createValueRightRadioNewItem(container, static_cast<int>(unit), QString::fromStdString(m_units[i].text),
                                 unit == m_unit, State_AE);
  }
}

void SCR_ExternalAdjustmentNominalUnitSettingPresenter_C::contentItemClicked(int tab, int unit) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    unit);
  auto* snapshot = nominalSnapshot("contentItemClicked");
  // A click on the present unit ends here, so it does not empty the weight. Negative numbers are
  // refused before the cast, which would turn them into huge unsigned values.
  if (snapshot == nullptr || unit < 0 || static_cast<uint32_t>(unit) == m_unit) return;
  if (static_cast<uint32_t>(unit) > kMaxUnit) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "unit is invalid, fun: %s, unit: %d", "contentItemClicked", unit);
    return;
  }
  // Comes before the first change, so a user without the right loses neither the weight nor the
  // unit.
  if (!mayConfigure("contentItemClicked")) return;
  // The typed number meant the old unit.
  snapshot->setExternalNominalWeight(std::string());
  // Converted only after the upper bound check. saveInSnapshot takes the unit from this member, so
  // it has to be set before valueChanged reports the edit.
  m_unit = static_cast<Utilities::WP_UNIT_tUnit>(unit);
  valueChanged();
}

// Writes the unit only; the weight was already emptied in the snapshot by contentItemClicked.
void SCR_ExternalAdjustmentNominalUnitSettingPresenter_C::saveInSnapshot() {
  auto* snapshot = nominalSnapshot("saveInSnapshot");
  if (snapshot == nullptr) return;
  snapshot->setExternalNominalUnit(m_unit);
}

}  // namespace HMI
