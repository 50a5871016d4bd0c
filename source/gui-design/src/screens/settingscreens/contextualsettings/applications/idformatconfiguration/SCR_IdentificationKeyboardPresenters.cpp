/*
 * Runs two text pages on the shared alphanumeric keyboard: the label of a description, and the
 * default value of a description or of the sample identification. Both load the stored text into
 * m_text, let the base class edit it and write it back in saveInSnapshot. The label page picks its
 * description in initializeData, the default value page in setupScreen, and m_number then decides
 * the icon and the record field. Keyboard settings live in the SCR_KeyboardDataHandler_C instance,
 * not in the pages, so what one page changes there can outlast it.
 */
#include "screens/settingscreens/contextualsettings/applications/idformatconfiguration/SCR_IdentificationKeyboardPresenters.h"

#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/settingscreens/contextualsettings/applications/idformatconfiguration/SCR_IdentificationFormat.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/applications/idformatconfiguration/"
    "SCR_IdentificationKeyboardPresenters.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;
using K = SCR_KeyboardDataHandler_C;

// The record's fields: 101 bytes for a label, 801 for a default value, each with its NUL.
constexpr uint16_t kLabelBytes = 100;
// UTF-8 needs at most four bytes for a code point, so 200 of them take at most 800 bytes, just as
// the 25 of a label take at most 100.
constexpr uint16_t kDefaultValueBytes = 800;
constexpr int kLabelShortest = 1;
constexpr int kLabelLongest = 25;
constexpr int kSampleValueLongest = 194;
constexpr int kDescriptionValueLongest = 200;

K* Keys() { return K::Instance(); }

void ShowIcons(int number, bool sampleToo) {
  const QString icon = SCR_IdentificationIconName(number, sampleToo);
  // With no icon name the upper icon is left as it was; the lower one is set in either case.
  if (!icon.isEmpty()) Keys()->set_AlphaKeyboardTitleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(icon));
  Keys()->set_AlphaKeyboardTitleBarTopBottomIcon(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("settings_modifier_header_dark")));
}

}  // namespace

// ---------------------------------------------------------------- the label (88)

SCR_DescriptionsLabelKeyboardPresenter_C::SCR_DescriptionsLabelKeyboardPresenter_C(int page)
    : SCR_IdentificationTextKeyboardBase_C(page, kLabelShortest, kLabelLongest, kLabelBytes) {}

QString SCR_DescriptionsLabelKeyboardPresenter_C::rangeHint() const { return tr("1...25 characters"); }
QString SCR_DescriptionsLabelKeyboardPresenter_C::fullTextTitle() const { return tr("Label"); }

void SCR_DescriptionsLabelKeyboardPresenter_C::initializeData() {
  SCR_IdentificationTextKeyboardBase_C::initializeData();
  // Set before the snapshot is fetched, so a failed load leaves no description from an earlier
  // one, and setupScreen and saveInSnapshot stop at the negative number.
  m_number = -1;
  auto* snapshot = identificationSnapshot("initializeData");
  if (snapshot == nullptr) return;
  m_number = SCR_EditedDescription(kSrc, __LINE__, "initializeData");
  if (m_number < 0) return;
  m_text = QString::fromStdString(snapshot->get_TaskIdentificationLabel(SCR_DescriptionEntry(m_number)));
}

void SCR_DescriptionsLabelKeyboardPresenter_C::setContentTitle() {
  Keys()->set_AlphaKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  Keys()->set_AlphaKeyboardContentTitleMainText(tr("Label"));
}

void SCR_DescriptionsLabelKeyboardPresenter_C::setupScreen() {
  SCR_IdentificationTextKeyboardBase_C::setupScreen();
  auto* keys = Keys();
  keys->set_alphaKeyBoardContentOnOff(true);
  ShowIcons(m_number, false);
  keys->set_alphaKeyBoardTabNumber(0);
  // The title bar and tabs are already set here, so the page still shows its frame; only the
  // keyboard stays unprepared.
  if (m_number < 0) return;  // no description: nothing to edit
  prepareKeyboard();
}

bool SCR_DescriptionsLabelKeyboardPresenter_C::checkCurrentValueValid() {
  const int characters = SCR_AlphaKeyboard_C::Characters(m_text);
  return characters >= kLabelShortest && characters <= kLabelLongest;
}

void SCR_DescriptionsLabelKeyboardPresenter_C::ConfirmButtonHandler() {
  // Permission is asked only if the snapshot was modified, so an unchanged label can be confirmed
  // without it. The length check below applies in both cases.
  if (m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified() && !mayConfigure("ConfirmButtonHandler"))
    return;
  if (!checkCurrentValueValid()) {
    // An empty label never reaches the level below, whatever sends Confirm.
    Keys()->set_alphaKeyBoardInputValidationStatus(false);
    Keys()->setAlphaInputBlinking(true);
    // The screen and the keyboard each hold a save button state, so both are switched off.
    SCR_RegularScreenDataHandler_C::Instance()->set_saveButtonActive(false);
    Keys()->set_AlphaKeyboardSaveButtonActive(false);
    return;
  }
  Keys()->set_AlphaKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  // Reached only with 1 to 25 characters.
  SCR_IdentificationTextKeyboardBase_C::ConfirmButtonHandler();
}

void SCR_DescriptionsLabelKeyboardPresenter_C::saveInSnapshot() {
  if (m_number < 0) return;
  auto* snapshot = identificationSnapshot("saveInSnapshot");
  if (snapshot == nullptr) return;
  snapshot->set_TaskIdentificationLabel(SCR_DescriptionEntry(m_number), m_text.toStdString());
}

// ---------------------------------------------------------------- the default value (86)

int SCR_IDdefaultValueSettingPresenter_C::Longest(int number) {
  // Any number but 0 gets 200, including one that names no identification.
  return number == 0 ? kSampleValueLongest : kDescriptionValueLongest;
}

// The identification is not known at construction, so the base class gets the larger limit of 200.
// alphaKeyHandle adds the tighter 194 for identification 0. The shortest length is 0 because the
// value may be empty.
SCR_IDdefaultValueSettingPresenter_C::SCR_IDdefaultValueSettingPresenter_C(int page)
    : SCR_IdentificationTextKeyboardBase_C(page, 0, kDescriptionValueLongest, kDefaultValueBytes) {}

SCR_IDdefaultValueSettingPresenter_C::~SCR_IDdefaultValueSettingPresenter_C() {
  // Undoes the false sent by setupScreen. The keyboard handler outlives this page, and without
  // this a following page could keep accepting an empty text.
  emit Keys()->isAlphaKeyBoardMandatory(true);
}

QString SCR_IDdefaultValueSettingPresenter_C::rangeHint() const {
  return tr("0...%1 characters").arg(Longest(m_number));
}
QString SCR_IDdefaultValueSettingPresenter_C::fullTextTitle() const { return tr("Default value"); }

void SCR_IDdefaultValueSettingPresenter_C::setContentTitle() {
  Keys()->set_AlphaKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  Keys()->set_AlphaKeyboardContentTitleMainText(tr("Default value"));
}

void SCR_IDdefaultValueSettingPresenter_C::setTitleBar() { ShowIcons(m_number, true); }

void SCR_IDdefaultValueSettingPresenter_C::setupScreen() {
  auto* snapshot = identificationSnapshot("setupScreen");
  if (snapshot == nullptr) return;
  // Read here rather than through SCR_EditedDescription, which would reject 0, the sample
  // identification that this page also edits.
  m_number = SCR_ContextualSettingDataHandler_C::Instance()->editDescriptionIndex();
  if (m_number == 0) {
    m_text = QString::fromStdString(snapshot->get_FixSampleIdentificationDefaultValue());
  } else if (SCR_DescriptionEntry(m_number) >= 0) {
    m_text = QString::fromStdString(snapshot->get_TaskIdentificationDefaultValue(SCR_DescriptionEntry(m_number)));
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "identification index is invalid, function: %s, index: %d",
                      "setupScreen", m_number);
    // Leaves before the base setup, so the keyboard is not prepared for an identification that
    // does not exist.
    return;
  }
  // Runs with m_number and m_text already filled, so the base setup finds the text to edit.
  SCR_IdentificationTextKeyboardBase_C::setupScreen();
  auto* keys = Keys();
  keys->set_alphaKeyBoardContentOnOff(true);
  keys->set_alphaKeyBoardTabNumber(0);
  emit keys->isAlphaKeyBoardMandatory(false);  // an empty value is valid
  prepareKeyboard();
}

void SCR_IDdefaultValueSettingPresenter_C::alphaKeyHandle(QChar key) {
  // The sample identification keeps room for its counter: 194 characters, not 200.
  if (m_alphaKeyboard && SCR_AlphaKeyboard_C::Characters(m_text + key) > Longest(m_number)) {
    // Without permission the key is dropped silently, with no range hint and no blinking.
    if (!mayConfigure("alphaKeyHandle")) return;
    showRange();
    Keys()->setAlphaInputBlinking(true);
    return;
  }
  SCR_IdentificationTextKeyboardBase_C::alphaKeyHandle(key);
}

void SCR_IDdefaultValueSettingPresenter_C::saveInSnapshot() {
  if (!named()) return;
  auto* snapshot = identificationSnapshot("saveInSnapshot");
  if (snapshot == nullptr) return;
  const std::string value = m_text.toStdString();
  // The sample identification has its own field; descriptions go to their entry, so number 3
  // writes entry 2. An empty text is written like any other value and clears the default.
  if (m_number == 0) {
    snapshot->set_FixSampleIdentificationDefaultValue(value);
  } else {
    snapshot->set_TaskIdentificationDefaultValue(SCR_DescriptionEntry(m_number), value);
  }
}

}  // namespace HMI
