/*
 * Edits the settings of a routine-test point: the nominal weight by number keys, its unit and its
 * weight class from radio lists. The page number selects test point 1 or 2, and that number
 * accompanies the reads and writes of these values in the snapshot. The weight page takes its
 * limits from the stored unit each time it is set up, so they follow a unit chosen in between.
 * Changing the unit empties the stored weight, and the weight page does not confirm an empty or
 * out-of-range number. Handlers update their members before they report a change, since
 * saveInSnapshot copies those members.
 */
#include "screens/settingscreens/contextualsettings/tests/testgeneric/SCR_TestPointPresenters.h"

#include <string>

#include "common/GUI_ScreenUtility.h"
#include "common/UTL_Math.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_TestSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/tests/testgeneric/SCR_TestPointPresenters.cpp";
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using WeightClass = Utilities::WP_WEIGHT_SYSTEM_CLASS;

// The codes that inputBarKeyHandle tells apart; it ignores any other.
constexpr int kUnitButton = 0;
constexpr int kDel = 1;
constexpr int kFastDel = 2;
constexpr uint16_t kMainUnitSelection = 2;
// Class values run from 0 to 17, and the row positions cover the same range.
constexpr int kClassCount = 18;

SCR_KeyboardDataHandler_C* Keys() { return SCR_KeyboardDataHandler_C::Instance(); }

// Pages 126/134 and 136/138 edit test point 1, 127/135 and 137/139 test point 2.
int PointOfPage(int page, int first, int second) { return page == first ? 1 : page == second ? 2 : 0; }

}  // namespace

// ================================================================ nominal weight

SCR_NominalWeightSettingPresenter_C::SCR_NominalWeightSettingPresenter_C(int page, unsigned char level)
    : SCR_NumberKeyboardBase_C(page, level, SettingsType_E_RoutineTest) {
  // The unit page lies 10 above the weight page at level 2 and 4 above it otherwise: 126 leads to
  // 136 and 135 to 139. A page outside the pair gives test point 0 and no unit page is set.
  if (level == 2) {
    m_testPoint = PointOfPage(page, 126, 127);
    if (m_testPoint != 0) m_unitPage = page + 10;
  } else {
    m_testPoint = PointOfPage(page, 134, 135);
    if (m_testPoint != 0) m_unitPage = page + 4;
  }
}

void SCR_NominalWeightSettingPresenter_C::initializeData() {
  SCR_NumberKeyboardBase_C::initializeData();
  // Asked when shown, so the page factory makes the pages quietly; refused with the
  // base's warning at level 1, where Cancel asks before it drops the edits.
  setLowestLevel(true);
}

SCR_NominalWeightSettingPresenter_C::~SCR_NominalWeightSettingPresenter_C() = default;

void SCR_NominalWeightSettingPresenter_C::setupScreen() {
  auto* snapshot = currentSnapshotAs<SCR_TestSettingSnapshot_C>("setupScreen");
  if (snapshot == nullptr) return;
  auto* keys = Keys();
  keys->set_numberKeyBoardIsActive(true);
  keys->set_numberKeyBoardIsNumberActive(true);
  keys->set_numberKeyBoardWithCapture(false);
  keys->set_numberKeyBoardWithPlusMinus(false);
  keys->set_numberKeyBoardWithDot(true);
  keys->set_numberKeyBoardInputType(1);
  // The unit comes first because the limits depend on it.
  m_unit = snapshot->getNominalUnit(m_testPoint);
  QString lower;
  QString upper;
  GUI_ScreenUtility_C::getNorminalWeightRange(lower, upper, m_unit);
  // Limits of "1" and "200" would give the hint "1...200". The texts are kept for the validator,
  // the numbers for checkCurrentValueValid.
  m_hint = lower + QStringLiteral("...") + upper;
  m_lower = lower.toDouble();
  m_upper = upper.toDouble();
  std::string stored;
  snapshot->getNominalWeight(m_testPoint, stored);
  m_text = QString::fromStdString(stored);
  keys->set_numberKeyBoardInputHeadValue(m_text);
  keys->set_numberKeyBoardInputButtonValue(GUI_ScreenUtility_C::getWeightUnitString(m_unit));
  // The validator outlives a visit to the unit page. On the next setup it has to receive the new
  // limits and the stored text, or it would go on judging keys by the old unit.
  if (!m_validator) {
    m_validator = std::make_unique<SCR_NumberKeyboard_C>(lower, upper, m_text, 0, NumKeyBoardRangeType_E_Asymmetric);
  } else {
    m_validator->updateLowerUpperLimit(lower, upper, m_text);
  }
  // Needs m_text, m_lower and m_upper from above. A stored weight that is empty or out of range
  // shows the hint from the start.
  const bool valid = checkCurrentValueValid();
  keys->set_numberKeyBoardInputSubValue(valid ? QString() : m_hint);
  keys->set_numberKeyBoardInputValidationStatus(valid);
  SCR_NumberKeyboardBase_C::setupScreen();
  keys->setupScreen();
}

// Asks the snapshot for the unit instead of using m_unit, so the title does not depend on
// setupScreen having run first.
void SCR_NominalWeightSettingPresenter_C::setContentTitle() {
  auto* snapshot = currentSnapshotAs<SCR_TestSettingSnapshot_C>("setContentTitle");
  if (snapshot == nullptr) return;
  Keys()->set_NumberKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  Keys()->set_NumberKeyboardContentTitleMainText(
      tr("Nominal weight in %1").arg(GUI_ScreenUtility_C::getWeightUnitString(snapshot->getNominalUnit(m_testPoint))));
}

void SCR_NominalWeightSettingPresenter_C::setTitleBar() {
  auto* keys = Keys();
  keys->set_numberKeyBoardTabNumber(0);
  keys->set_NumberKeyboardTitleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("methods_header_dark")));
  keys->set_NumberKeyboardTitleBarTopBottomIcon(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("settings_modifier_header_dark")));
}

void SCR_NominalWeightSettingPresenter_C::WeightValueStringChanged() {
  Keys()->set_numberKeyBoardInputHeadValue(m_text);
}

// The validator decides whether a key is accepted. A refused key leaves m_text as it was and makes
// the range hint blink.
void SCR_NominalWeightSettingPresenter_C::numberKeyHandle(QChar key) {
  if (!m_validator || !mayConfigure("numberKeyHandle")) return;
  QString shown;
  if (!m_validator->AddOneCharacter(key, shown)) {
    Keys()->setNumberInputBlinking(true, m_hint);
    return;
  }
  m_text = shown;
  WeightValueStringChanged();
  Keys()->set_numberKeyBoardInputSubValue(QString());
  // Set without a range check of its own; the limits are tested in checkCurrentValueValid when the
  // user confirms.
  Keys()->set_numberKeyBoardInputValidationStatus(true);
  valueChanged();
}

void SCR_NominalWeightSettingPresenter_C::inputBarKeyHandle(int key) {
  // This guard covers the unit button too, so the unit page opens only for a user who may
  // configure.
  if (!m_validator || !mayConfigure("inputBarKeyHandle")) return;
  auto* keys = Keys();
  switch (key) {
    case kUnitButton:
      if (m_unitPage != 0) GUI_ScreenManager_C::Instance()->showScreen(m_unitPage, false);
      return;
    case kDel: {
      QString shown;
      m_validator->DelOneCharacterWithoutCheck(shown);
      // The text is taken from the validator, so that both hold the same characters when the next
      // key arrives.
      m_text = m_validator->getCurrentValue();
      WeightValueStringChanged();
      // Deleting the 5 of "5" empties the text and brings back the hint; deleting the 0 of "50"
      // leaves "5", which is shown as valid until Confirm checks the limits.
      keys->set_numberKeyBoardInputValidationStatus(!m_text.isEmpty());
      keys->set_numberKeyBoardInputSubValue(m_text.isEmpty() ? m_hint : QString());
      valueChanged();
      return;
    }
    case kFastDel:
      m_validator->DelAllCharacters();
      m_text.clear();
      WeightValueStringChanged();
      valueChanged();
      // The text is certainly empty here, so the status and the hint need no test.
      keys->set_numberKeyBoardInputValidationStatus(false);
      keys->set_numberKeyBoardInputSubValue(m_hint);
      return;
    default:
      return;
  }
}

// Both limits belong to the range. An empty text is refused before the conversion, and a text that
// is no number is refused as well.
bool SCR_NominalWeightSettingPresenter_C::checkCurrentValueValid() {
  if (m_text.isEmpty()) return false;
  bool number = false;
  const double value = m_text.toDouble(&number);
  return number && Utilities::UTL_CompGE(value, m_lower) && Utilities::UTL_CompLE(value, m_upper);
}

// A bad weight gives 1 without asking the base; otherwise the base's own result counts.
int SCR_NominalWeightSettingPresenter_C::checkAllValuesValid() {
  return checkCurrentValueValid() ? SCR_NumberKeyboardBase_C::checkAllValuesValid() : 1;
}

// The right to configure is asked for only when the level was modified, so a user without it can
// still confirm an untouched, valid weight.
void SCR_NominalWeightSettingPresenter_C::ConfirmButtonHandler() {
  // Every key is written into the level at once, an emptied text too: the value
  // itself decides, not whether the level changed.
  if (m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified() && !mayConfigure("ConfirmButtonHandler"))
    return;
  if (!checkCurrentValueValid()) {
    // A refusal stays on the page: saving is switched off and the hint shows which range is
    // expected.
    Keys()->set_NumberKeyboardSaveButtonActive(false);
    Keys()->set_numberKeyBoardInputValidationStatus(false);
    Keys()->set_numberKeyBoardInputSubValue(m_hint);
    return;
  }
  SCR_NumberKeyboardBase_C::ConfirmButtonHandler();
}

void SCR_NominalWeightSettingPresenter_C::saveInSnapshot() {
  auto* snapshot = currentSnapshotAs<SCR_TestSettingSnapshot_C>("saveInSnapshot");
  if (snapshot == nullptr) return;
  QString text = m_text;
  // "50." is stored as "50". Only the copy is cut, so m_text keeps its point and typing can go on
  // to "50.5".
  if (text.endsWith(u'.')) text.chop(1);
  snapshot->setNominalWeight(text.toStdString(), m_testPoint);
}

// ================================================================ nominal unit

SCR_TestPointUnitListBase_C::SCR_TestPointUnitListBase_C(int page, unsigned char level, int testPoint)
    : SCR_UnitSelectionPresenter_C(page, level, SettingsType_E_RoutineTest, kMainUnitSelection),
      m_testPoint(testPoint) {}

void SCR_TestPointUnitListBase_C::setTitleBar() { setIcons("methods_header_dark"); }

// Only the unit values 0, 1, 3 and 4 are offered; 2 and anything above 4 are left out.
bool SCR_TestPointUnitListBase_C::listed(Unit unit) const { return unit == 0 || unit == 1 || unit == 3 || unit == 4; }

// At most one of the two terms differs from 0, because the page pairs do not overlap: 136 gives 1
// + 0, 139 gives 0 + 2, and any other page gives 0.
SCR_NominalUnitSettingPresenter_C::SCR_NominalUnitSettingPresenter_C(int page, unsigned char level)
    : SCR_TestPointUnitListBase_C(page, level, PointOfPage(page, 136, 137) + PointOfPage(page, 138, 139)) {}

void SCR_NominalUnitSettingPresenter_C::setContentTitle() {
  setTitle(QML_ContentTitleType_E_Normal, tr("Nominal weight unit"));
}

void SCR_NominalUnitSettingPresenter_C::createGenericContentItems(QObject* container) {
  auto* snapshot = currentSnapshotAs<SCR_TestSettingSnapshot_C>("createGenericContentItems");
  if (snapshot == nullptr) return;
  // Loaded before the rows are created, so that the stored unit is the selected one.
  m_selectedUnit = snapshot->getNominalUnit(m_testPoint);
  createUnitItems(container, State_AE);
}

// The weight is emptied only when the unit differs, so saving the same unit again keeps it. After
// a real change a stored "100" is gone, and the weight page shows its hint until a new number is
// entered.
void SCR_NominalUnitSettingPresenter_C::saveInSnapshot() {
  auto* snapshot = currentSnapshotAs<SCR_TestSettingSnapshot_C>("saveInSnapshot");
  if (snapshot == nullptr) return;
  // A weight typed in the old unit goes in this level, so Cancel brings both back.
  if (snapshot->getNominalUnit(m_testPoint) != m_selectedUnit) snapshot->setNominalWeight(std::string(), m_testPoint);
  // Has to come last, because the comparison above needs the old unit still in the snapshot.
  snapshot->setNominalUnit(m_selectedUnit, m_testPoint);
}

// ================================================================ weight class

SCR_TestWeightClassSettingPresenter_C::SCR_TestWeightClassSettingPresenter_C(int page, unsigned char /*level*/)
    : SCR_ContextualTitlePresenter_C(page, 2, SettingsType_E_RoutineTest),
      m_testPoint(page == 132   ? 1
                  : page == 133 ? 2
                                : 0) {
  // A first filling in which position and class are equal; initializeData replaces it with the
  // order shown to the user.
  for (int i = 0; i < kClassCount; ++i) m_positions[i] = static_cast<WeightClass>(i);
}

void SCR_TestWeightClassSettingPresenter_C::initializeData() {
  SCR_ContextualSettingPresenter_C::initializeData();
  auto* snapshot = currentSnapshotAs<SCR_TestSettingSnapshot_C>("initializeData");
  if (snapshot != nullptr) m_class = snapshot->getTestWeightClass(m_testPoint);
  // "Own" last, after the OIML and ASTM classes.
  for (int i = 0; i < kClassCount - 1; ++i) m_positions[i] = static_cast<WeightClass>(i + 1);
  // Position 0 now holds class 1, position 16 class 17 and position 17 class 0. The keys are the
  // same as before, so there are still 18 rows.
  m_positions[kClassCount - 1] = static_cast<WeightClass>(0);
  setLowestLevel(true);
}

void SCR_TestWeightClassSettingPresenter_C::setTitleBar() { setIcons("methods_header_dark"); }

void SCR_TestWeightClassSettingPresenter_C::setContentTitle() {
  setTitle(QML_ContentTitleType_E_Normal, tr("Weight class"));
}

// Rows carry their position as identifier, not the class, so contentItemClicked has to translate
// through m_positions.
void SCR_TestWeightClassSettingPresenter_C::createGenericContentItems(QObject* container) {
  m_listContainer = container;
  for (const auto& [position, weightClass] : m_positions) {
    createValueRightRadioNewItem(container, position, GUI_ScreenUtility_C::convertTestWeightClassToString(weightClass),
                                 weightClass == m_class, State_AE);
  }
}

void SCR_TestWeightClassSettingPresenter_C::contentItemClicked(int tabIndex, int itemIndex) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked",
                    tabIndex, itemIndex);
  const auto found = m_positions.find(itemIndex);
  // An unknown row and the class already chosen both end here, so neither counts as a change.
  if (found == m_positions.end() || found->second == m_class) return;
  if (!mayConfigure("contentItemClicked")) {
    // A refused click clears the clicked row again; m_class and the row of the old class stay as
    // they are.
    updateListItemSelectedState(m_listContainer, itemIndex, false);
    return;
  }
  // m_class is a class and not a position, so the old row has to be searched for. Going from class
  // 1 to class 0 clears row 0 and selects row 17.
  for (const auto& [position, weightClass] : m_positions) {
    if (weightClass == m_class) updateListItemSelectedState(m_listContainer, position, false);
  }
  // Set after the loop, which still needs the old class, and before valueChanged, because
  // saveInSnapshot writes m_class.
  m_class = found->second;
  updateListItemSelectedState(m_listContainer, itemIndex, true);
  valueChanged();
}

void SCR_TestWeightClassSettingPresenter_C::saveInSnapshot() {
  auto* snapshot = currentSnapshotAs<SCR_TestSettingSnapshot_C>("saveInSnapshot");
  if (snapshot != nullptr) snapshot->setTestWeightClass(m_class, m_testPoint);
}

}  // namespace HMI
