/*
 * Lets the user change one value of a weighing profile and writes it to the settings snapshot when
 * the screen is saved. The name screen feeds key presses into a text entry, while the choice lists
 * share a base class that draws the radios and tracks the selection, and small subclasses supply
 * the title, the offered values and the read and write of one snapshot field. The usual path is:
 * read the snapshot on opening, change a member on input and report it through valueChanged, then
 * write the member back in saveInSnapshot. Reads and writes of a value are skipped when WP::Cast
 * yields no snapshot.
 */
#include "screens/settingscreens/generalsettings/weighingoptions/weighingprofile/SCR_WeighingProfileValuePresenters.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_WeighingProfileRows.h"
#include "screens/settingscreens/generalsettings/weighingoptions/weighingprofile/SCR_WeighingProfileScreens.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_WeighingOptionsSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/weighingoptions/weighingprofile/"
    "SCR_WeighingProfileValuePresenters.cpp";
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
namespace WP = WeighingProfileScreens;

SCR_KeyboardDataHandler_C* Keys() { return SCR_KeyboardDataHandler_C::Instance(); }

// Passed to both base constructors, so the name screen and the choice lists work on the same
// snapshot level.
constexpr unsigned char kValueLevel = 3;
// The limit of 22 is repeated in the hint text of setupScreen and has to change with it. The byte
// limit is 22 times 4, the most bytes UTF-8 needs for one character, so a 22-character name fits
// whatever its script.
constexpr int kNameLength = 22;
constexpr uint8_t kNameBytes = 88;

}  // namespace

// ================================================================ the name (307)

SCR_WeighingProfileNamePresenter_C::SCR_WeighingProfileNamePresenter_C(int page)
    : SCR_AlphaKeyboardBase_C(page, kValueLevel, SettingsType_E_WeighingOptions), m_entry(1, kNameLength, kNameBytes) {}

// Can run more than once for the same page, and m_started tells the first run from later ones.
// m_opened is filled in the first run only, so saveInSnapshot still compares against the name
// found on opening and not against something typed since.
void SCR_WeighingProfileNamePresenter_C::setupScreen() {
  m_profile = WP::ProfileOfUpperTab();
  std::string name;
  // Without a snapshot the name stays empty, and the set-up goes on with what ShownName makes of
  // an empty name.
  if (auto* snapshot = WP::Cast(m_pCurrentSnapshot, "setupScreen"); snapshot != nullptr)
    snapshot->getProfileName(m_profile, name);
  // Back from the full-text view the typed text stays.
  if (!m_started) m_opened = WP::Text(name);
  // Has to read m_started before the next line sets it; the other way round, the first opening
  // would show the still unfilled entry instead of the stored name.
  const QString text = m_started ? m_entry.text() : ProfileRows::ShownName(m_profile, m_opened);
  m_started = true;
  m_entry.setText(text);  // the save button of the base set-up asks for it
  SCR_AlphaKeyboardBase_C::setupScreen();
  auto* keys = Keys();
  keys->set_alphaKeyBoardContentOnOff(true);
  keys->set_AlphaKeyboardTitleBarTopIcon(WP::Icon("settings_weighing_profile_header_dark"));
  keys->set_AlphaKeyboardTitleBarTopBottomIcon(WP::Icon(""));
  // The null check guards the isModified call: without a snapshot the entry starts as unmodified.
  m_entry.start(text, m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified(), tr("1...22 characters"));
}

void SCR_WeighingProfileNamePresenter_C::setTabIndex() {
  Keys()->set_alphaKeyBoardTabIndex(static_cast<int>(getCurrentTabIndex()));
}

void SCR_WeighingProfileNamePresenter_C::setContentTitle() {
  Keys()->set_AlphaKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  Keys()->set_AlphaKeyboardContentTitleMainText(tr("Name"));
}

// A key that add does not take causes no valueChanged, so it does not count as an edit.
void SCR_WeighingProfileNamePresenter_C::alphaKeyHandle(QChar key) {
  if (!m_entry.ready("alphaKeyHandle")) return;
  if (m_entry.add(key)) valueChanged();
}

// Here valueChanged follows each key once the entry is ready, whether or not it was an erase key;
// alphaKeyHandle reports accepted keys only.
void SCR_WeighingProfileNamePresenter_C::inputBarKeyHandle(int key) {
  if (!m_entry.ready("inputBarKeyHandle")) return;
  if (SCR_TextEntry_C::isEraseKey(key)) m_entry.erase(key);
  valueChanged();
}

void SCR_WeighingProfileNamePresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  // The full-text view shows what the keyboard handler holds, so title and text are set before the
  // screen is opened. This key ends here; the others go on to the base class.
  if (key == QML_KeyEvent_E_InputControlMore) {
    Keys()->set_inputControlMoreScreenCenterTitleStr(tr("Name"));
    Keys()->set_inputControlMoreString(m_entry.text());
    GUI_ScreenManager_C::Instance()->showScreen(454, false);
    return;
  }
  SCR_AlphaKeyboardBase_C::handleKeyEvent(key);
}

void SCR_WeighingProfileNamePresenter_C::saveInSnapshot() {
  auto* snapshot = WP::Cast(m_pCurrentSnapshot, "saveInSnapshot");
  if (snapshot == nullptr) return;
  // The shown text can differ from the stored one, as ShownName may have replaced it, so the typed
  // text is not written as it stands: StoredName gets it together with m_opened and decides what
  // is kept.
  snapshot->setProfileName(m_profile, WP::Utf8(ProfileRows::StoredName(m_profile, m_entry.text(), m_opened)));
}

// Tests the length only, so a text made of blanks counts as valid here. The result also drives
// checkAllValuesValid, which returns 1 for an empty text and 0 otherwise.
bool SCR_WeighingProfileNamePresenter_C::checkCurrentValueValid() { return !m_entry.text().isEmpty(); }

// ================================================================ the choice lists (310 to 313)

SCR_WeighingProfileChoiceBase_C::SCR_WeighingProfileChoiceBase_C(int page)
    : SCR_OwnTitlePresenter_C(page, kValueLevel, SettingsType_E_WeighingOptions), m_profile(WP::ProfileOfUpperTab()) {
  setLowestLevel(true);
}

// The profile number was fixed in the constructor, so the value read here and the one written by
// saveInSnapshot belong to the same profile. This has to run before the rows are made, because
// they compare against m_selected; without a snapshot that stays at -1.
void SCR_WeighingProfileChoiceBase_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  // stored is virtual, so the value is read here and not in the constructor, where the subclass
  // part does not exist yet.
  if (auto* snapshot = WP::Cast(m_pCurrentSnapshot, "initializeData"); snapshot != nullptr)
    m_selected = stored(*snapshot, m_profile);
}

void SCR_WeighingProfileChoiceBase_C::setContentTitle() { showContentTitle(title()); }

void SCR_WeighingProfileChoiceBase_C::setTitleBar() { showTitleBar("settings_weighing_profile_header_dark"); }

// The value of an option doubles as the index of its row, which is why contentItemClicked can take
// the item number as the new value without a lookup. If the stored value is not among the options,
// no radio is selected.
void SCR_WeighingProfileChoiceBase_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  // A check only: the rows come from options() and m_selected, but without a snapshot there is
  // nothing to save into, so the list stays empty.
  if (WP::Cast(m_pCurrentSnapshot, "createGenericContentItems") == nullptr) return;
  for (const Option& option : options())
    createValueRightRadioNewItem(container, option.value, option.text, option.value == m_selected, State_AE);
}

void SCR_WeighingProfileChoiceBase_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  // A click on the radio already selected is no edit, so it must not reach valueChanged.
  if (item == m_selected) return;
  const auto offered = options();
  // The options are asked for again rather than remembered from drawing, so the click is judged by
  // what is offered now. With a mask of binary 101 the values 0 and 2 pass, and a click carrying 1
  // is logged and dropped.
  if (std::none_of(offered.begin(), offered.end(), [item](const Option& option) { return option.value == item; })) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "value %d is not offered by the balance", item);
    return;
  }
  m_selected = item;
  valueChanged();
}

void SCR_WeighingProfileChoiceBase_C::saveInSnapshot() {
  auto* snapshot = WP::Cast(m_pCurrentSnapshot, "saveInSnapshot");
  if (snapshot == nullptr) return;
  store(*snapshot, m_profile, m_selected);
}

namespace {

// The callers test the result for null and then offer nothing: a mask counts as 0 and the list of
// resolutions stays empty.
BalanceInterface::UI_SettingAccess_I* Settings() { return GUI_ScreenUtility_C::getSettingAccessInstance(); }

}  // namespace

// ---- environment

QString SCR_WeighingProfileEnvironmentPresenter_C::title() const { return tr("Environment"); }

std::vector<SCR_WeighingProfileChoiceBase_C::Option> SCR_WeighingProfileEnvironmentPresenter_C::options() const {
  const uint32_t mask = Settings() != nullptr ? Settings()->GetEnvironmentMask() : 0;
  std::vector<Option> list;
  // Bit n of the mask stands for the status with id n, so the loop relies on the ids between the
  // two ends being consecutive and below 32. A mask of 0x0A has bits 1 and 3 set and can list the
  // ids 1 and 3 only.
  for (int value = STABLE_STATUS_VERY_STABLE; value <= STABLE_STATUS_AUTOMATIC; ++value)
    if ((mask >> value & 1U) != 0) list.push_back({value, getStableStatusString(static_cast<StableStatusId>(value))});
  return list;
}

int SCR_WeighingProfileEnvironmentPresenter_C::stored(const SCR_WeighingOptionsSettingSnapshot_C& snapshot,
                                                      int profile) const {
  return snapshot.getEnvironmentMode(profile);
}

void SCR_WeighingProfileEnvironmentPresenter_C::store(SCR_WeighingOptionsSettingSnapshot_C& snapshot, int profile,
                                                      int value) const {
  snapshot.setEnvironmentMode(profile, static_cast<unsigned char>(value));
}

// ---- weighing mode

QString SCR_WeighingProfileWeighingModePresenter_C::title() const { return tr("Weighing mode"); }

// The place of a text in the table is the value stored in the profile, so reordering the texts
// would relabel existing settings. A mask of 5, binary 101, lists Universal (0) and Sensor mode
// (2) and leaves out Dosing (1). Mask bits beyond the table are ignored.
std::vector<SCR_WeighingProfileChoiceBase_C::Option> SCR_WeighingProfileWeighingModePresenter_C::options() const {
  static const char* const kTexts[] = {QT_TR_NOOP("Universal"), QT_TR_NOOP("Dosing"), QT_TR_NOOP("Sensor mode")};
  const uint32_t mask = Settings() != nullptr ? Settings()->GetWeighingModeMask() : 0;
  std::vector<Option> list;
  for (int value = 0; value < static_cast<int>(std::size(kTexts)); ++value)
    if ((mask >> value & 1U) != 0) list.push_back({value, tr(kTexts[value])});
  return list;
}

int SCR_WeighingProfileWeighingModePresenter_C::stored(const SCR_WeighingOptionsSettingSnapshot_C& snapshot,
                                                       int profile) const {
  return snapshot.getWeighingMode(profile);
}

void SCR_WeighingProfileWeighingModePresenter_C::store(SCR_WeighingOptionsSettingSnapshot_C& snapshot, int profile,
                                                       int value) const {
  snapshot.setWeighingMode(profile, static_cast<unsigned char>(value));
}

// ---- value release

QString SCR_WeighingProfileValueReleaseModePresenter_C::title() const { return tr("Value release"); }

// Works like the weighing mode list with five texts: a mask of 0x1C sets bits 2, 3 and 4 and
// offers Fast and reliable, Reliable and Very reliable. SCR_ActivityLogDecoder_C::valueRelease
// holds the same texts in the same order, and the two have to stay in step.
std::vector<SCR_WeighingProfileChoiceBase_C::Option> SCR_WeighingProfileValueReleaseModePresenter_C::options() const {
  static const char* const kTexts[] = {QT_TR_NOOP("Very fast"), QT_TR_NOOP("Fast"), QT_TR_NOOP("Fast and reliable"),
                                       QT_TR_NOOP("Reliable"), QT_TR_NOOP("Very reliable")};
  const uint32_t mask = Settings() != nullptr ? Settings()->GetValueReleaseMask() : 0;
  std::vector<Option> list;
  for (int value = 0; value < static_cast<int>(std::size(kTexts)); ++value)
    if ((mask >> value & 1U) != 0) list.push_back({value, tr(kTexts[value])});
  return list;
}

int SCR_WeighingProfileValueReleaseModePresenter_C::stored(const SCR_WeighingOptionsSettingSnapshot_C& snapshot,
                                                           int profile) const {
  return snapshot.getValueReleaseMode(profile);
}

void SCR_WeighingProfileValueReleaseModePresenter_C::store(SCR_WeighingOptionsSettingSnapshot_C& snapshot, int profile,
                                                           int value) const {
  snapshot.setValueReleaseMode(profile, static_cast<unsigned char>(value));
}

// ---- display readability

QString SCR_WeighingProfileReadabilityPresenter_C::title() const { return tr("Display readability"); }

// There is no mask here: the balance hands over the selectable resolutions, and each number is at
// once the value and the row index.
std::vector<SCR_WeighingProfileChoiceBase_C::Option> SCR_WeighingProfileReadabilityPresenter_C::options() const {
  std::vector<unsigned short> resolutions;
  // The return value is dropped, as the empty list checked next is what counts. With an empty
  // result the page has no rows and contentItemClicked refuses any new value.
  if (Settings() != nullptr) (void)Settings()->GetSelectableWeightResolutions(resolutions);
  if (resolutions.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "selecable weighing resolutions is empty!");
    return {};
  }
  std::vector<Option> list;
  for (const unsigned short d : resolutions) list.push_back({d, WP::ReadabilityText(d)});
  return list;
}

int SCR_WeighingProfileReadabilityPresenter_C::stored(const SCR_WeighingOptionsSettingSnapshot_C& snapshot,
                                                      int profile) const {
  return snapshot.getReadability(profile);
}

void SCR_WeighingProfileReadabilityPresenter_C::store(SCR_WeighingOptionsSettingSnapshot_C& snapshot, int profile,
                                                      int value) const {
  // Options of this list started as unsigned short in options(), so narrowing a picked value gives
  // back the same number.
  snapshot.setReadability(profile, static_cast<unsigned short>(value));
}

}  // namespace HMI
