/*
 * Builds the list of quick settings from the snapshot and reacts to taps on it. The item numbers
 * given to the rows are the contract between the two halves: createGenericContentItems assigns
 * them and contentItemClicked switches on them. Sound switches are flipped in the snapshot and
 * their row text is updated in place, which needs the container remembered while building. The
 * other rows open a page of their own, where the value is edited. The user's general-settings
 * right is asked for again at each use, for the title, the rows and the taps.
 */
#include "screens/settingscreens/generalsettings/quicksetting/SCR_QuickSettingsTopLevelPresenter.h"

#include "balanceinterface/UI_InterfaceProvider.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_QMLDefinitions.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/SCR_QuickSettingsDataHandler.h"
#include "screens/settingscreens/generalsettings/quicksetting/SCR_QuickSettingsCommon.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_QuickSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/quicksetting/"
    "SCR_QuickSettingsTopLevelPresenter.cpp";
// The tab number that taps on this list carry; contentItemClicked ignores taps from another tab.
constexpr int kQuickTab = 21;

using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

}  // namespace

SCR_QuickSettingsTopLevelPresenter_C::SCR_QuickSettingsTopLevelPresenter_C(int page)
    : SCR_SettingBasePresenter_C(page, 1, SettingsType_E_QuickSetting, false) {}

SCR_QuickSettingSnapshot_C* SCR_QuickSettingsTopLevelPresenter_C::quickSnapshot(const char* function) const {
  // Hands the caller's name on for the log. Callers here stop when the result is null.
  return QuickSnapshot(m_pCurrentSnapshot, function);
}

void SCR_QuickSettingsTopLevelPresenter_C::setContentTitle() {
  Data()->setContentTitleType(QML_ContentTitleType_E_Normal);
  // The title names the status light under the same right that adds its rows, so title and list
  // agree.
  Data()->setContentTitleMainText(
      GUI_UserManagement_C::Instance()->canGeneralSettings() ? tr("Screen / Glimbar / Sound") : tr("Screen / Sound"));
}

void SCR_QuickSettingsTopLevelPresenter_C::setTitleBar() { SetQuickSettingsTitleBar(); }

void SCR_QuickSettingsTopLevelPresenter_C::setActionBar() {
  // A missing snapshot is logged as unmodified, which also keeps the null pointer from being used.
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "isModified=%d",
                    m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified() ? 1 : 0);
  // As the general settings' top level: the back arrow until something changed.
  if (showTopLevelActionBar()) Data()->set_saveButtonActive(true);
}

void SCR_QuickSettingsTopLevelPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                      "###container is not available for createGenericContentItems!!! ");
    return;
  }
  auto* snapshot = quickSnapshot("createGenericContentItems");
  if (snapshot == nullptr) return;
  // Kept for toggle(), which changes a row's text long after the build. As a QPointer it becomes
  // null by itself if the container is destroyed.
  m_container = container;

  unsigned char level = 0;
  snapshot->getScreenBrightness(level);
  // The stored value is a level from 0, shown as a percent in steps of ten: level 0 reads 10% and
  // level 9 reads 100%. The sum is done in int, so the small type of the level cannot overflow.
  createLabelValueNewItem(container, 0, tr("Screen brightness"), QString::number(level * 10 + 10) + QLatin1Char('%'),
                          State_AE);

  auto* settings = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
  // Without settings access the count of decimals is 0, so the backlight row is left out.
  const int decimals = settings != nullptr ? settings->GetBalanceDecimalPlaces() : 0;
  if (decimals == 5) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                      "Display [Indirect light brightness] setting for Belsora %d place balance", decimals);
    unsigned char percent = 0;
    bool on = false;
    snapshot->GetWeighingChamberLightBrightness(percent);
    snapshot->getWeighingChamberLightBrightnessOn(on);
    // Here the stored value is a percent already and is printed as it is, unlike the two
    // brightness levels. The switch wins over it: with the light off the row reads Inactive even
    // if 70 is stored.
    createLabelValueNewItem(container, 1, tr("Draft shield backlight brightness"),
                            on ? QString::number(percent) + QLatin1Char('%') : tr("Inactive"), State_AE);
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                      "Hide [Indirect light brightness] setting for Belsora %d place balance", decimals);
  }

  BalanceBusiness::BeepVolume volume = BalanceBusiness::BEEP_VOLUME_MEDIUM;
  snapshot->getBeepsVolume(volume);
  const QString volumes[] = {tr("Inactive"), tr("Low"), tr("Medium"), tr("High")};
  // Guards the array index below. A volume outside 0 to 3 gives a row with a blank value.
  const bool known = volume >= 0 && volume <= 3;
  createLabelValueNewItem(container, 2, tr("Sound volume"), known ? volumes[volume] : QString(), State_AE);
  // The three sound switches are listed only while there is a volume to hear them at; at 0 they
  // are left out. Their numbers run 5, 4, 3 down the list, so a row's number is its identity and
  // not its position.
  if (volume >= 1 && volume <= 3) {
    bool key = false;
    bool feedback = false;
    bool stability = false;
    snapshot->getKeyBeep(key);
    snapshot->getFeedbackBeep(feedback);
    snapshot->getStabilityBeep(stability);
    // Gives the text for the state the switch has now. toggle() uses the same two words, but
    // chosen from the old state.
    const auto onOff = [](bool on) { return on ? tr("Active") : tr("Inactive"); };
    createLabelValueCheckboxIconNewItem(container, 5, tr("Sound on key press"), onOff(key), key, State_AE);
    createLabelValueCheckboxIconNewItem(container, 4, tr("Sound on feedback"), onOff(feedback), feedback, State_AE);
    createLabelValueCheckboxIconNewItem(container, 3, tr("Sound on stability"), onOff(stability), stability, State_AE);
  }

  // The status light rows come last, so this return leaves the rows above intact for a user
  // without the right.
  if (!GUI_UserManagement_C::Instance()->canGeneralSettings()) return;
  bool glimbarOn = false;
  BalanceBusiness::GlimbarColor colour = BalanceBusiness::GLIMBAR_COLOR_WITH_GREEN;
  snapshot->getGlimbarOnOff(glimbarOn);
  snapshot->getGlimbarColor(colour);
  // With the light off, only its own row appears. The brightness row 7 is added further down, for
  // a light that is on.
  if (!glimbarOn) {
    createLabelValueNewItem(container, 6, tr("Glimbar"), tr("Inactive"), State_AE);
    return;
  }
  // Only the setting without green gets a second line; another colour value is shown as plain
  // Active.
  if (colour == BalanceBusiness::GLIMBAR_COLOR_WITHOUT_GREEN) {
    createLabelAndMainlineSublineItem(container, 6, tr("Glimbar"), tr("Active"), tr("Without green light"), State_AE);
  } else {
    createLabelValueNewItem(container, 6, tr("Glimbar"), tr("Active"), State_AE);
  }
  unsigned char glimbarLevel = 0;
  snapshot->getGlimbarBrightness(glimbarLevel);
  // Same scale as the screen brightness: level 4 reads 50%.
  createLabelValueNewItem(container, 7, tr("Glimbar brightness"),
                          QString::number(glimbarLevel * 10 + 10) + QLatin1Char('%'), State_AE);
}

void SCR_QuickSettingsTopLevelPresenter_C::toggle(int item, bool on, void (SCR_QuickSettingSnapshot_C::*set)(bool)) {
  // The cast is unchecked, and so is the pointer: the caller must have got a snapshot from
  // quickSnapshot() first, as contentItemClicked does. The setter is passed as a member pointer so
  // that one routine serves the three switches.
  auto* snapshot = static_cast<SCR_QuickSettingSnapshot_C*>(m_pCurrentSnapshot.get());
  (snapshot->*set)(!on);
  // The parameter holds the old state, so the words look swapped: a switch that was on has just
  // been stored as off and now reads Inactive.
  updateListItemValueText(m_container, item, on ? tr("Inactive") : tr("Active"));
  valueChanged();
}

void SCR_QuickSettingsTopLevelPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  auto* snapshot = quickSnapshot("contentItemClicked");
  // Needed ahead of the switch, because the sound cases use the snapshot without a further test.
  if (snapshot == nullptr || tab != kQuickTab) return;
  auto* screens = GUI_ScreenManager_C::Instance();
  bool on = false;
  switch (item) {
    case 0:
      screens->showScreen(274, true);
      break;
    case 1:
      screens->showScreen(275, true);
      break;
    case 2:
      screens->showScreen(276, true);
      break;
    case 3:
      // The current state is read from the snapshot at the tap and not from the row, so a second
      // tap flips what the first one stored.
      snapshot->getStabilityBeep(on);
      toggle(item, on, &SCR_QuickSettingSnapshot_C::setStabilityBeep);
      break;
    case 4:
      snapshot->getFeedbackBeep(on);
      toggle(item, on, &SCR_QuickSettingSnapshot_C::setFeedbackBeep);
      break;
    case 5:
      snapshot->getKeyBeep(on);
      toggle(item, on, &SCR_QuickSettingSnapshot_C::setKeyBeep);
      break;
    case 6:
    case 7:
      // Built only with the general-settings right; the right may have gone since.
      if (!GUI_UserManagement_C::Instance()->canGeneralSettings()) return;
      // Row 6 opens the on/off and colour page, row 7 the brightness page.
      screens->showScreen(item == 6 ? 280 : 281, true);
      break;
    default:
      break;
  }
}

void SCR_QuickSettingsTopLevelPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  if (key == QML_KeyEvent_E_Regular_Back) {
    // Back skips the base handler and simply returns to the page before. Other keys, the save key
    // among them, are left to the base.
    GUI_ScreenManager_C::Instance()->goToPreviousScreen();
    return;
  }
  SCR_SettingBasePresenter_C::handleKeyEvent(key);
}

}  // namespace HMI
