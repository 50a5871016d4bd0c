/*
 * Lets the user set a profile's smallest net weight on a number keyboard page and its unit on a
 * radio list page. The value page turns the balance's range and the profile's readability into
 * limits in the chosen unit, checks typed numbers against them and stores either the switch or the
 * value. Its unit key opens the unit page, where choosing another unit empties the stored value.
 * The pages share data through the weighing-options snapshot, and initializeData has to run before
 * setupScreen because it supplies the raw limits.
 */
#include "screens/settingscreens/generalsettings/weighingoptions/weighingprofile/SCR_WeighingProfileSmallestNetPresenters.h"

#include <string>

#include "balanceinterface/UI_BalanceAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "common/UTL_Math.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/weighingoptions/weighingprofile/SCR_WeighingProfileScreens.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_WeighingOptionsSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/weighingoptions/weighingprofile/"
    "SCR_WeighingProfileSmallestNetPresenters.cpp";
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
namespace WP = WeighingProfileScreens;

SCR_KeyboardDataHandler_C* Keys() { return SCR_KeyboardDataHandler_C::Instance(); }
SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

constexpr unsigned char kValueLevel = 3;
// The unit page is opened from the value page and works one snapshot level deeper.
constexpr unsigned char kUnitLevel = 4;
constexpr int kUnitPage = 315;
constexpr int kUnitButton = 0;
constexpr int kDel = 1;
constexpr int kFastDel = 2;

// The limit text as a number; 0, logged, when it does not read.
double Limit(const QString& text, const char* unreadable) {
  bool ok = false;
  const double value = text.toDouble(&ok);
  if (ok) return value;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, unreadable);
  return 0.0;
}

}  // namespace

// ================================================================ the value (314)

SCR_WeighingProfileSmallestNetWeightPresenter_C::SCR_WeighingProfileSmallestNetWeightPresenter_C(int page)
    : SCR_NumberKeyboardBase_C(page, kValueLevel, SettingsType_E_WeighingOptions), m_profile(WP::ProfileOfUpperTab()) {
  setLowestLevel(true);
}

SCR_WeighingProfileSmallestNetWeightPresenter_C::~SCR_WeighingProfileSmallestNetWeightPresenter_C() = default;

// Loads the switch, unit and value of the profile along with the raw limits. The lower end of the
// balance's range is read but not used, because the lower limit is derived from the resolution.
void SCR_WeighingProfileSmallestNetWeightPresenter_C::initializeData() {
  SCR_NumberKeyboardBase_C::initializeData();
  double low = 0;
  if (m_balanceAccess != nullptr) (void)m_balanceAccess->GetBalanceWeightRange(low, m_upper);  // 0 when unknown
  // For now this is one resolution step, not yet a limit; setupScreen multiplies it by the
  // readability.
  m_lower = GUI_ScreenUtility_C::getBaseResolution();
  auto* snapshot = WP::Cast(m_pCurrentSnapshot, "initializeData");
  if (snapshot == nullptr) return;
  m_unit = snapshot->getSmallestNetWeightUnit(m_profile);
  m_on = snapshot->isSmallestNetWeightOn(m_profile);
  std::string value;
  snapshot->getSmallestNetWeightValue(m_profile, value);
  m_text = WP::Text(value);
}

void SCR_WeighingProfileSmallestNetWeightPresenter_C::setupScreen() {
  SCR_NumberKeyboardBase_C::setupScreen();
  auto* snapshot = WP::Cast(m_pCurrentSnapshot, "setupScreen");
  if (snapshot == nullptr) return;
  auto* keys = Keys();
  keys->set_numberKeyBoardIsActive(m_on);
  keys->set_numberKeyBoardIsNumberActive(m_on);
  keys->set_numberKeyBoardWithCapture(false);
  keys->set_numberKeyBoardWithPlusMinus(false);
  keys->set_numberKeyBoardWithDot(true);
  keys->set_numberKeyBoardInputType(1);
  const unsigned short d = snapshot->getReadability(m_profile);
  // With a base resolution of 0.01 and a readability of 10 the raw lower limit is 0.1, which is
  // then converted to the chosen unit. Both conversions need the raw members, so they must come
  // before these are overwritten below.
  const QString low = GUI_ScreenUtility_C::convertSmallNetWeightRangeInfo(d * m_lower, m_unit, d);
  const QString high = GUI_ScreenUtility_C::convertSmallNetWeightRangeInfo(m_upper, m_unit, d);
  // From here on the members hold the limits as the user sees them, in the chosen unit, so a
  // number equal to a displayed limit is not refused over digits that are not shown. Running this
  // method again needs fresh raw values from initializeData.
  m_upper = Limit(high, "invalid small net weight upper limit\xef\xbc\x81");
  m_lower = Limit(low, "invalid small net weight low limit\xef\xbc\x81");
  m_hint = low + QStringLiteral("...") + high;
  keys->set_numberKeyBoardInputHeadValue(m_text);
  keys->set_numberKeyBoardInputButtonValue(GUI_ScreenUtility_C::getWeightUnitString(m_unit));
  // The validator is made once and later only given new limits and text. Until it exists, both key
  // handlers ignore their keys, which is also the case when there is no usable snapshot.
  if (!m_validator) {
    m_validator = std::make_unique<SCR_NumberKeyboard_C>(low, high, m_text, 0, NumKeyBoardRangeType_E_Asymmetric);
  } else {
    m_validator->updateLowerUpperLimit(low, high, m_text);
  }
  showValidity();
  keys->setupScreen();
}

void SCR_WeighingProfileSmallestNetWeightPresenter_C::showValidity() {
  auto* keys = Keys();
  const bool valid = checkCurrentValueValid();
  keys->set_numberKeyBoardInputValidationStatus(valid);
  // The range is shown for an invalid value and also for an empty one. An empty text with the
  // switch off is valid, yet the hint still appears.
  keys->set_numberKeyBoardInputSubValue(valid && !m_text.isEmpty() ? QString() : m_hint);
}

void SCR_WeighingProfileSmallestNetWeightPresenter_C::setTabIndex() {
  Data()->setTabIndex(static_cast<int>(getCurrentTabIndex()));
}

void SCR_WeighingProfileSmallestNetWeightPresenter_C::setContentTitle() {
  auto* keys = Keys();
  keys->set_NumberKeyboardContentTitleType(QML_ContentTitleType_E_WithOneControl);
  Data()->SetContentOnoffChanged(m_on);
  Data()->setContentTitleControl1Type(QML_ContentTitleControlType_E_OnOff);
  keys->set_NumberKeyboardContentTitleMainText(
      tr("Smallest net weight in %1").arg(GUI_ScreenUtility_C::getWeightUnitString(m_unit)));
}

void SCR_WeighingProfileSmallestNetWeightPresenter_C::setTitleBar() {
  auto* keys = Keys();
  keys->set_numberKeyBoardTabNumber(0);
  keys->set_NumberKeyboardTitleBarTopIcon(WP::Icon("settings_weighing_profile_header_dark"));
  keys->set_NumberKeyboardTitleBarTopBottomIcon(WP::Icon(""));
}

void SCR_WeighingProfileSmallestNetWeightPresenter_C::numberKeyHandle(QChar key) {
  if (!m_validator) return;
  QString shown;
  // A refused key leaves m_text as it was and blinks the allowed range.
  if (!m_validator->AddOneCharacter(key, shown)) {
    Keys()->setNumberInputBlinking(true, m_hint);
    return;
  }
  m_text = shown;
  // Tells saveInSnapshot to store the number and not the switch, so it must be set before the
  // change is reported.
  m_valueEdited = true;
  auto* keys = Keys();
  keys->set_numberKeyBoardInputHeadValue(m_text);
  keys->set_numberKeyBoardInputSubValue(QString());
  keys->set_numberKeyBoardInputValidationStatus(true);
  valueChanged();
}

void SCR_WeighingProfileSmallestNetWeightPresenter_C::inputBarKeyHandle(int key) {
  if (!m_validator) return;
  auto* keys = Keys();
  if (key == kUnitButton) {
    GUI_ScreenManager_C::Instance()->showScreen(kUnitPage, false);
    return;
  }
  if (key == kDel) {
    QString shown;
    // Deleting skips the range check because a shorter number may well lie outside: with a lower
    // limit of 5, removing the last digit of 12 leaves 1, and the user must be able to type on
    // from there.
    m_validator->DelOneCharacterWithoutCheck(shown);
    m_text = m_validator->getCurrentValue();
    m_valueEdited = true;
    keys->set_numberKeyBoardInputHeadValue(m_text);
    keys->set_numberKeyBoardInputSubValue(m_text.isEmpty() ? m_hint : QString());
    valueChanged();
  } else if (key == kFastDel) {
    m_validator->DelAllCharacters();
    m_text.clear();
    m_valueEdited = true;
    keys->set_numberKeyBoardInputHeadValue(m_text);
    valueChanged();
    keys->set_numberKeyBoardInputSubValue(m_hint);
  }
}

// Switched off, any text is valid; switched on, an empty or unreadable one is not. With the range
// 0.1...200, 0.05 fails, while 0.1 and 200 pass. The limits are those setupScreen has converted,
// so the text and the limits are in the same unit.
bool SCR_WeighingProfileSmallestNetWeightPresenter_C::checkCurrentValueValid() {
  if (!m_on) return true;
  if (m_text.isEmpty()) return false;
  bool ok = false;
  const double value = m_text.toDouble(&ok);
  return ok && Utilities::UTL_CompGE(value, m_lower) && Utilities::UTL_CompLE(value, m_upper);
}

void SCR_WeighingProfileSmallestNetWeightPresenter_C::contentTitleOnOffSwitch(bool on) {
  Data()->SetContentOnoffChanged(on);
  m_on = on;
  // The switch is now the latest change, so saveInSnapshot has to store it and not the number.
  m_valueEdited = false;
  Keys()->set_numberKeyBoardIsActive(on);
  Keys()->set_numberKeyBoardIsNumberActive(on);
  showValidity();
  valueChanged();
}

void SCR_WeighingProfileSmallestNetWeightPresenter_C::saveInSnapshot() {
  auto* snapshot = WP::Cast(m_pCurrentSnapshot, "saveInSnapshot");
  if (snapshot == nullptr) return;
  // One save writes either the switch or the number, whichever was touched last; m_valueEdited
  // tells them apart.
  if (!m_valueEdited) {
    snapshot->setSmallestNetWeightOn(m_profile, m_on);
    return;
  }
  std::string text = WP::Utf8(m_text);
  // A number may end in a dot while it is being typed: "12." is stored as "12". The test for empty
  // comes first because back() on an empty string is undefined.
  if (!text.empty() && text.back() == '.') text.pop_back();
  snapshot->setSmallestNetWeightValue(m_profile, text);
}

// ================================================================ the unit (315)

SCR_WeighingProfileSmallestNetUnitPresenter_C::SCR_WeighingProfileSmallestNetUnitPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, kUnitLevel, SettingsType_E_WeighingOptions), m_profile(WP::ProfileOfUpperTab()) {}

void SCR_WeighingProfileSmallestNetUnitPresenter_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  setLowestLevel(true);
  if (auto* snapshot = WP::Cast(m_pCurrentSnapshot, "initializeData"); snapshot != nullptr)
    m_unit = snapshot->getSmallestNetWeightUnit(m_profile);
  // The list is emptied first, so without setting access the page shows no units rather than old
  // ones.
  m_units.clear();
  if (m_settingAccess != nullptr)
    (void)m_settingAccess->GetSelectableWeightUnits(m_units, static_cast<Utilities::WP_UNIT_tUnitSelection>(2));
}

void SCR_WeighingProfileSmallestNetUnitPresenter_C::setContentTitle() {
  showContentTitle(tr("Smallest net weight unit"));
}

void SCR_WeighingProfileSmallestNetUnitPresenter_C::setTitleBar() {
  showTitleBar("settings_weighing_profile_header_dark");
}

void SCR_WeighingProfileSmallestNetUnitPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  // The first two entries are a placeholder and the module's own main unit.
  for (size_t i = 2; i < m_units.size(); ++i) {
    const uint32_t unit = m_units[i].unit;
    // Only the units 0, 1, 3 and 4 are offered here; others the balance can select are passed
    // over.
    if (unit != 0 && unit != 1 && unit != 3 && unit != 4) continue;
    // The item carries the unit number and not its place in the list, because contentItemClicked
    // takes the item index as the unit.
    createValueRightRadioNewItem(container, static_cast<int>(unit), QString::fromStdString(m_units[i].text),
                                 unit == m_unit, State_AE);
  }
}

void SCR_WeighingProfileSmallestNetUnitPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  auto* snapshot = WP::Cast(m_pCurrentSnapshot, "contentItemClicked");
  // The negative test must precede the cast, which would turn -1 into 4294967295. Touching the
  // unit already chosen ends here too, so the stored value survives.
  if (snapshot == nullptr || item < 0 || static_cast<uint32_t>(item) == m_unit) return;
  if (!WP::UnitValid(static_cast<uint32_t>(item), "contentItemClicked")) return;
  m_unit = static_cast<uint32_t>(item);
  // The old number was meant in the old unit: 5 would be another weight after the change. The
  // value is therefore emptied, and with the switch on the value page asks for a new one.
  snapshot->setSmallestNetWeightValue(m_profile, std::string());
  valueChanged();
}

// Stores the unit alone; the value was already emptied at the click.
void SCR_WeighingProfileSmallestNetUnitPresenter_C::saveInSnapshot() {
  auto* snapshot = WP::Cast(m_pCurrentSnapshot, "saveInSnapshot");
  if (snapshot == nullptr) return;
  snapshot->setSmallestNetWeightUnit(m_profile, m_unit);
}

}  // namespace HMI
