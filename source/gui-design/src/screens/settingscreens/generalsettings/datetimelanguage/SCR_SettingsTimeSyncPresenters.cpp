/*
 * Edits the time server settings on two kinds of page that share the date, time and language
 * snapshot. The list page loads the switch and check boxes into members, changes them on clicks
 * and writes them back in saveInSnapshot; a click on a row opens the name page of that server. The
 * name page keeps its text twice, in m_text and in the validator, and each key handler brings the
 * two back in step before it refreshes the keyboard. Initialisation has to come before setupScreen
 * there, because the validator starts from the loaded text.
 */
#include "screens/settingscreens/generalsettings/datetimelanguage/SCR_SettingsTimeSyncPresenters.h"

#include <string>

#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/keyboard/SCR_HostNameCheck.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_DateTimeLanguageSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/datetimelanguage/"
    "SCR_SettingsTimeSyncPresenters.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
using D = GUI_QMLDefinitions_C;

constexpr int kServers = 4;
constexpr int kFullTextPage = 454;
constexpr int kDel = 1;
constexpr int kFastDel = 2;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_KeyboardDataHandler_C* Keys() { return SCR_KeyboardDataHandler_C::Instance(); }

// Both ends are included; the test relies on the enumerators from Tab1 to Tab4 having ascending
// values.
bool ContentTab(D::QML_KeyEvent_E tab) {
  return tab >= D::QML_KeyEvent_E_Regular_Tab1 && tab <= D::QML_KeyEvent_E_Regular_Tab4;
}

QString ServerName(const SCR_DateTimeLanguageSnapshot_C& snapshot, int server) {
  std::string name;
  snapshot.getTimeSyncServerName(server, name);
  return QString::fromStdString(name);
}

// The selection flags of servers 2 to 4, one getter and setter pair each.
void GetSelected(const SCR_DateTimeLanguageSnapshot_C& snapshot, std::array<bool, 3>& selected) {
  // The number in the getter's name is the zero-based server index, so TimeSync1 belongs to index
  // 1, the second server, and goes to selected[0].
  snapshot.getTimeSync1IsSeleced(selected[0]);
  snapshot.getTimeSync2IsSeleced(selected[1]);
  snapshot.getTimeSync3IsSeleced(selected[2]);
}

void SetSelected(SCR_DateTimeLanguageSnapshot_C& snapshot, const std::array<bool, 3>& selected) {
  snapshot.setTimeSync1IsSeleced(selected[0]);
  snapshot.setTimeSync2IsSeleced(selected[1]);
  snapshot.setTimeSync3IsSeleced(selected[2]);
}

}  // namespace

// ---------------------------------------------------------------- page 298

SCR_SettingsTimeSynchronisationPresenter_C::SCR_SettingsTimeSynchronisationPresenter_C(int page)
    : SCR_SettingsDateTimeEditBase_C(page) {}

void SCR_SettingsTimeSynchronisationPresenter_C::initializeData() {
  SCR_SettingBasePresenter_C::initializeData();
  auto* snapshot = dateTimeSnapshot("initializeData");
  // Without a snapshot the switch and the flags keep their values; the flags start as false.
  if (snapshot == nullptr) return;
  snapshot->getTimeSyncOnOff(m_contentOn);
  GetSelected(*snapshot, m_selected);
}

void SCR_SettingsTimeSynchronisationPresenter_C::setContentTitle() {
  auto* data = Data();
  data->setContentTitleType(QML_ContentTitleType_E_WithOneControl);
  data->setContentTitleControl1Type(QML_ContentTitleControlType_E_OnOff);
  data->setContentTitleMainText(tr("Time synchronisation - Time Server"));
  // The switch is shown as the snapshot has it; without a snapshot the last m_contentOn is shown.
  if (auto* snapshot = dateTimeSnapshot("setContentTitle")) snapshot->getTimeSyncOnOff(m_contentOn);
  data->SetContentOnoffChanged(m_contentOn);
}

void SCR_SettingsTimeSynchronisationPresenter_C::createContentItems(QObject* container, QML_KeyEvent_E tab) {
  if (!ContentTab(tab)) return;
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "###container is not available for createContentItems!!! ");
    return;
  }
  auto* snapshot = dateTimeSnapshot("createContentItems");
  if (snapshot == nullptr) return;
  SCR_RegularBasePresenter_C::createContentItems(container, tab);
  // Old rows go first, so that a repeated call does not list the servers twice.
  removeAllItems(container);
  // Index 0 gets no check box, which is why m_selected has one entry fewer than there are servers:
  // server index 3 uses m_selected[2].
  createValueOnlyItem(container, 0, ServerName(*snapshot, 0), State_AE);
  for (int server = 1; server < kServers; ++server)
    createOneValueAndCheckboxControlNewItem(container, server, ServerName(*snapshot, server), m_selected[server - 1],
                                            State_AE);
  notifyToChangeState();
}

void SCR_SettingsTimeSynchronisationPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  // The bounds keep the page number within 299 to 302. Item 2 opens page 301, whose constructor
  // turns it back into server index 2.
  if (item < 0 || item >= kServers) return;
  GUI_ScreenManager_C::Instance()->showScreen(SCR_SettingsTimeServerNamePresenter_C::kFirstPage + item, true);
}

void SCR_SettingsTimeSynchronisationPresenter_C::contentNestCheckBoxClicked(int item, bool on) {
  // Item 0 has no flag; letting it through would index m_selected at -1.
  if (item < 1 || item >= kServers) return;
  m_selected[item - 1] = on;
  valueChanged();
}

void SCR_SettingsTimeSynchronisationPresenter_C::contentTitleOnOffSwitch(bool on) {
  m_contentOn = on;
  Data()->setContentTitleMainText(tr("Time synchronisation - Time Server"));
  notifyToChangeState();
  Data()->SetContentOnoffChanged(on);
  valueChanged();
}

void SCR_SettingsTimeSynchronisationPresenter_C::saveInSnapshot() {
  auto* snapshot = dateTimeSnapshot("saveInSnapshot");
  if (snapshot == nullptr) return;
  // Only the switch and the three flags are written here; the names are written by the name pages.
  snapshot->setTimeSyncOnOff(m_contentOn);
  SetSelected(*snapshot, m_selected);
}

// ---------------------------------------------------------------- pages 299 to 302

SCR_SettingsTimeServerNamePresenter_C::SCR_SettingsTimeServerNamePresenter_C(int page)
    : SCR_TimeServerNameKeyboardBase_C(page, 3, SettingsType_E_DateTimeLanguage), m_server(page - kFirstPage) {
  // m_server is page minus 299 and is a valid server index only for pages 299 to 302.
  setLowestLevel(true);
}

SCR_SettingsTimeServerNamePresenter_C::~SCR_SettingsTimeServerNamePresenter_C() {
  m_validator.reset();
  // The keyboard data handler is a shared instance, so this flag outlasts the presenter.
  Keys()->isAlphaKeyBoardMandatory(true);
}

// Delete, the validity check and Confirm all use this one rule, so they cannot disagree. An empty
// name fails on the lower bound, 32 characters still pass and 33 do not, and the form is checked
// as well as the length.
bool SCR_SettingsTimeServerNamePresenter_C::IsValidName(const QString& name) {
  const int characters = SCR_AlphaKeyboard_C::Characters(name);
  return characters >= 1 && characters <= kLongest && SCR_IsHostNameOrIPv4(name);
}

QString SCR_SettingsTimeServerNamePresenter_C::hint() const { return tr("1...32 characters"); }

void SCR_SettingsTimeServerNamePresenter_C::initializeData() {
  SCR_TimeServerNameKeyboardBase_C::initializeData();
  // Without a snapshot m_text stays as it is, empty on a new page, and Confirm then refuses it.
  if (auto* snapshot = DateTimeLanguageSnapshot(m_pCurrentSnapshot, "initializeData"))
    m_text = ServerName(*snapshot, m_server);
  setLowestLevel(true);
}

void SCR_SettingsTimeServerNamePresenter_C::setupScreen() {
  SCR_TimeServerNameKeyboardBase_C::setupScreen();
  auto* keys = Keys();
  keys->set_alphaKeyBoardContentOnOff(true);
  keys->set_alphaKeyBoardTabNumber(0);
  keys->set_isTimeServerKeyboard(true);
  // Made once, from the text initializeData loaded. A later setupScreen keeps the validator
  // together with what has been typed, and the head value below shows m_text again.
  if (!m_validator) m_validator = std::make_unique<SCR_PasswordAlphaKeyboard_C>(1, kLongest, m_text);
  keys->set_alphaKeyboardInputHeadValue(m_text);
  keys->set_alphaKeyBoardInputSubValue(QString());
  // The page opens with a valid status and no hint, whatever name was stored; judging starts with
  // the first key.
  keys->set_alphaKeyBoardInputValidationStatus(true);
  keys->set_alphaKeyBoardSelectionDisplay(false);
  keys->set_alphaKeyBoardValueChanaged(m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified());
  keys->set_alphaKeyBoardInputButtonValue(QString());
  keys->set_alphaKeyBoardInputType(0);
  keys->set_alphaKeyBoardGreenNext(false);
  keys->setupScreen();
}

void SCR_SettingsTimeServerNamePresenter_C::setTitleBar() {
  Keys()->set_TimeServerKeyboardTitleBarTopIcon(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("language_time_header_dark")));
  Keys()->set_TimeServerKeyboardTitleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

void SCR_SettingsTimeServerNamePresenter_C::setContentTitle() {
  Keys()->set_alphaKeyBoardContentOnOff(true);
  Keys()->set_TimeServerNameKeyboardContentTitleType(D::QML_ContentTitleType_E_Normal);
  Keys()->set_TimeServerNameKeyboardContentTitleMainText(tr("Time server name"));
}

void SCR_SettingsTimeServerNamePresenter_C::alphaKeyHandle(QChar key) {
  auto* keys = Keys();
  keys->set_TimeServerNameKeyboardContentTitleType(D::QML_ContentTitleType_E_Normal);
  if (!m_validator) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_alphaKeyboard is null, function: %s", "alphaKeyHandle");
    return;
  }
  // A key that no name can continue with (a blank, ";", a control character, a "-"
  // opening a label) is refused like a 33rd character.
  const QString next = m_text + key;
  // An unfinished name may fail as it stands and still lead to a valid one, so it is also tried
  // with a letter added: "ntp-" is judged as "ntp-a".
  const bool fits = SCR_IsHostNameOrIPv4(next) || SCR_IsHostNameOrIPv4(next + u'a');
  QString shown;
  // The order matters: a key that does not fit never reaches AddOneCharacter, so the validator's
  // text stays equal to m_text.
  if (!fits || !m_validator->AddOneCharacter(key, shown)) {
    keys->set_alphaKeyBoardInputValidationStatus(false);
    keys->set_alphaKeyBoardInputSubValue(hint());
    keys->setAlphaInputBlinking(true);
    return;
  }
  m_text = shown;
  // Valid here means that the key was taken. A text such as "ntp-" can get this far and is still
  // held to IsValidName on Confirm.
  keys->set_alphaKeyBoardInputValidationStatus(true);
  keys->set_alphaKeyboardInputHeadValue(m_text);
  keys->set_alphaKeyBoardInputSubValue(QString());
  valueChanged();
}

void SCR_SettingsTimeServerNamePresenter_C::inputBarKeyHandle(int key) {
  if (!m_validator) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_alphaKeyboard is null, function: %s", "inputBarKeyHandle");
    return;
  }
  auto* keys = Keys();
  if (key == kDel) {
    keys->set_TimeServerNameKeyboardContentTitleType(D::QML_ContentTitleType_E_Normal);
    keys->set_alphaKeyBoardInputValidationStatus(true);
    QString shown;
    (void)m_validator->DelOneCharacter(shown);  // the rest's validity is judged below
    // Read back from the validator rather than from shown, so both texts agree whatever the delete
    // returned.
    m_text = m_validator->getCurrentValue();
    // A delete is carried out even if the rest is no valid name; the hint then says what is
    // expected. Deleting the "a" of a one-letter name leaves an empty text and brings up the hint.
    keys->set_alphaKeyBoardInputSubValue(IsValidName(m_text) ? QString() : hint());
    keys->set_alphaKeyboardInputHeadValue(m_text);
  } else if (key == kFastDel) {
    keys->set_TimeServerNameKeyboardContentTitleType(D::QML_ContentTitleType_E_Normal);
    // The validator and m_text are emptied together, otherwise the next key would be added to the
    // old text. The hint needs no check, as an empty name is never valid.
    m_validator->DelAllCharacters();
    m_text.clear();
    keys->set_alphaKeyBoardContentOnOff(true);
    keys->set_alphaKeyBoardInputSubValue(hint());
    keys->set_alphaKeyboardInputHeadValue(QString());
  }
  valueChanged();
}

void SCR_SettingsTimeServerNamePresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  if (key == D::QML_KeyEvent_E_InputControlMore) {
    // Title and text go to the shared handler before the page is shown, because showScreen itself
    // is given just a page number and a flag.
    Keys()->set_inputControlMoreScreenCenterTitleStr(tr("Time server name"));
    Keys()->set_inputControlMoreString(m_text);
    GUI_ScreenManager_C::Instance()->showScreen(kFullTextPage, false);
    return;
  }
  SCR_RegularBasePresenter_C::handleKeyEvent(key);
}

bool SCR_SettingsTimeServerNamePresenter_C::checkCurrentValueValid() { return IsValidName(m_text); }

void SCR_SettingsTimeServerNamePresenter_C::ConfirmButtonHandler() {
  // A refused name stops before the base handler: the save button goes inactive, the hint appears
  // and the input blinks, while m_text stays for further editing.
  if (!IsValidName(m_text)) {
    auto* keys = Keys();
    keys->set_TimeServerNameKeyboardSaveButtonActive(false);
    keys->set_alphaKeyBoardInputSubValue(hint());
    keys->setAlphaInputBlinking(true);
    return;
  }
  SCR_TimeServerNameKeyboardBase_C::ConfirmButtonHandler();
}

void SCR_SettingsTimeServerNamePresenter_C::saveInSnapshot() {
  auto* snapshot = DateTimeLanguageSnapshot(m_pCurrentSnapshot, "saveInSnapshot");
  if (snapshot == nullptr) return;
  // The index is zero-based: page 299 writes entry 0 and page 302 entry 3.
  snapshot->setTimeSyncServerName(m_server, m_text.toStdString());
}

}  // namespace HMI
