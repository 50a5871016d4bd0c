/*
 * Edits two texts of the report layout on the application snapshot at level 3: the title in the
 * header and the number of empty lines in the footer. initializeData() selects the snapshot type
 * and loads the stored value, accepted title keys call valueChanged(), and Confirm commits through
 * commitAndLeave() or the base class. Back, Cancel and a Confirm without edits all discard the
 * level and return to the header and footer page, which is also where a successful save leads.
 */
#include "screens/settingscreens/contextualsettings/reportconfiguration/SCR_ReportEditorPresenters.h"

#include <string>

#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ContextualSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/reportconfiguration/"
    "SCR_ReportEditorPresenters.cpp";

using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using K = SCR_KeyboardDataHandler_C;

constexpr unsigned char kEditorLevel = 3;
constexpr int kHeaderFooterPage = 77;
constexpr int kFullTextPage = 454;
// Title length in characters, both limits included. They go to the text entry together with the
// byte limit and should match the hint "1...24 characters" in setupScreen().
constexpr int kShortest = 1;
constexpr int kLongest = 24;
// The checker counts bytes: 24 characters of four bytes are 96, which the 97-byte
// field holds with its terminating NUL, so a typed title is never refused as oversize.
constexpr uint8_t kTitleBytes = 96;

K* Keys() { return K::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }

QString PrinterIcon() { return GUI_ScreenManager_C::getIconImagePath(QStringLiteral("printer_header_dark")); }
QString ModifierIcon() {
  return GUI_ScreenManager_C::getIconImagePath(QStringLiteral("settings_modifier_header_dark"));
}

}  // namespace

// ---------------------------------------------------------------- page 78

SCR_EditReportHeaderTitlePresenter_C::SCR_EditReportHeaderTitlePresenter_C(int page)
    : SCR_KeyboardScreen_T(SCR_AlphaKeyboardBar(), page, kEditorLevel), m_entry(kShortest, kLongest, kTitleBytes) {
  setLowestLevel(true);
}

SCR_EditReportHeaderTitlePresenter_C::~SCR_EditReportHeaderTitlePresenter_C() = default;

void SCR_EditReportHeaderTitlePresenter_C::initializeData() {
  // Comes first, so that the snapshot type is set before the base class and the lookup below ask
  // for a snapshot.
  initSnapshotTypeWithApplication();
  SCR_ContextualSettingPresenter_C::initializeData();
  auto* snapshot = currentSnapshotAs<SCR_ContextualSettingSnapshot_C>("initializeData");
  if (snapshot == nullptr) return;
  m_entry.setText(QString::fromStdString(snapshot->getReportHeaderTitle()));
}

void SCR_EditReportHeaderTitlePresenter_C::setupScreen() {
  // Starts the entry with the text it already holds, so initializeData() must have run before. A
  // missing snapshot counts as unmodified.
  m_entry.start(m_entry.text(), m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified(),
                tr("1...24 characters"));
  setContentTitle();
  setActionBar();
  setTitleBar();
}

void SCR_EditReportHeaderTitlePresenter_C::resetActionBar() { Keys()->set_AlphaKeyboardActionBarBottomType(0); }

void SCR_EditReportHeaderTitlePresenter_C::setContentTitle() {
  Keys()->set_AlphaKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  Keys()->set_AlphaKeyboardContentTitleMainText(tr("Title"));
  SCR_RegularScreenDataHandler_C::Instance()->setContentTitleSubText(QString());
}

void SCR_EditReportHeaderTitlePresenter_C::setTitleBar() {
  Keys()->set_AlphaKeyboardTitleBarTopIcon(PrinterIcon());
  Keys()->set_AlphaKeyboardTitleBarTopBottomIcon(ModifierIcon());
}

void SCR_EditReportHeaderTitlePresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  // Only the key for the full text is handled here. The title and the typed text are put into the
  // shared keyboard data handler before the page changes; other keys go to the base class.
  if (key == QML_KeyEvent_E_InputControlMore) {
    Keys()->set_inputControlMoreScreenCenterTitleStr(tr("Title"));
    Keys()->set_inputControlMoreString(m_entry.text());
    Screens()->showScreen(kFullTextPage, false);
    return;
  }
  SCR_KeyboardScreen_T::handleKeyEvent(key);
}

void SCR_EditReportHeaderTitlePresenter_C::alphaKeyHandle(QChar key) {
  // The entry is checked before permission is asked for, and valueChanged() follows only if the
  // entry took the character, so a refused one does not mark the title as edited.
  if (!m_entry.ready("alphaKeyHandle") || !mayConfigure("alphaKeyHandle")) return;
  if (m_entry.add(key)) valueChanged();
}

void SCR_EditReportHeaderTitlePresenter_C::inputBarKeyHandle(int key) {
  // Keys that do not erase are dropped before mayConfigure() is asked, as they would change
  // nothing.
  if (!m_entry.ready("inputBarKeyHandle") || !SCR_TextEntry_C::isEraseKey(key)) return;
  if (!mayConfigure("inputBarKeyHandle")) return;
  m_entry.erase(key);
  valueChanged();
}

bool SCR_EditReportHeaderTitlePresenter_C::checkCurrentValueValid() { return m_entry.valid(); }

// An empty title never reaches level 2, whatever sends Confirm.
int SCR_EditReportHeaderTitlePresenter_C::checkAllValuesValid() {
  // An invalid title gives 1 at once; otherwise the base class decides. Confirm treats any result
  // other than 0 as a refusal.
  return checkCurrentValueValid() ? SCR_KeyboardScreen_T::checkAllValuesValid() : 1;
}

void SCR_EditReportHeaderTitlePresenter_C::saveInSnapshot() {
  auto* snapshot = currentSnapshotAs<SCR_ContextualSettingSnapshot_C>("saveInSnapshot");
  if (snapshot == nullptr) return;
  // toStdString() produces UTF-8, so the stored length is counted in bytes: an "é" is one
  // character but two bytes.
  snapshot->setReportHeaderTitle(m_entry.text().toStdString());
}

void SCR_EditReportHeaderTitlePresenter_C::leaveAfterSave() { Screens()->showScreen(kHeaderFooterPage, true); }

// Drops the edits of this level and leaves. The pointer is cleared before the page change, so that
// nothing uses the discarded snapshot afterwards.
void SCR_EditReportHeaderTitlePresenter_C::BackButtonHandler() {
  SCR_SnapshotManager_C::Instance()->discardCurrentParameterData();
  m_pCurrentSnapshot = nullptr;
  leaveAfterSave();
}

void SCR_EditReportHeaderTitlePresenter_C::CancelButtonHandler() { BackButtonHandler(); }

// Without a snapshot it just goes to the previous screen. Without edits it acts like Back, so
// nothing is committed and no permission is needed.
void SCR_EditReportHeaderTitlePresenter_C::ConfirmButtonHandler() {
  if (m_pCurrentSnapshot == nullptr) {
    Screens()->goToPreviousScreen();
    return;
  }
  if (!m_pCurrentSnapshot->isModified()) {
    BackButtonHandler();
    return;
  }
  if (!mayConfigure("ConfirmButtonHandler")) return;
  // On a refusal the page stays open with its edits, and both the keyboard's save button and the
  // one of the regular screen are switched off.
  if (checkAllValuesValid() != 0) {
    Keys()->set_AlphaKeyboardSaveButtonActive(false);
    SCR_RegularScreenDataHandler_C::Instance()->set_saveButtonActive(false);
    return;
  }
  commitAndLeave();
}

// ---------------------------------------------------------------- page 79

SCR_EditReportEmptyLinesPresenter_C::SCR_EditReportEmptyLinesPresenter_C(int page)
    : SCR_RangeNumberEntryBase_C(page, kEditorLevel, "1", "99", false) {}

void SCR_EditReportEmptyLinesPresenter_C::initializeData() {
  // As on the title page, the type must be set before the base class loads the value.
  initSnapshotTypeWithApplication();
  SCR_RangeNumberEntryBase_C::initializeData();
}

// Supplies the text to start with. 0 lies below the smallest allowed number, 1, and stands for
// nothing stored, so it is shown as an empty input rather than as "0".
QString SCR_EditReportEmptyLinesPresenter_C::storedText(SCR_ContextualSettingSnapshot_C& snapshot) {
  const unsigned short lines = snapshot.getReportFooterEmptyLineNumber();
  return lines == 0 ? QString() : QString::number(lines);
}

void SCR_EditReportEmptyLinesPresenter_C::store(SCR_ContextualSettingSnapshot_C& snapshot, double value) {
  // The cast would cut off a fraction. The limits "1" and "99" given to the base class in the
  // constructor lie well within an unsigned short.
  snapshot.setReportFooterEmptyLineNumber(static_cast<unsigned short>(value));
}

void SCR_EditReportEmptyLinesPresenter_C::setupScreen() {
  // Done after the base setup, so that the status set here is the one that remains.
  SCR_RangeNumberEntryBase_C::setupScreen();
  // Nothing stored yet: an empty input that is not valid until a number is typed.
  if (text().isEmpty()) Keys()->set_numberKeyBoardInputValidationStatus(false);
}

void SCR_EditReportEmptyLinesPresenter_C::setContentTitle() {
  Keys()->set_NumberKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  Keys()->set_NumberKeyboardContentTitleMainText(tr("Empty lines"));
}

void SCR_EditReportEmptyLinesPresenter_C::setTitleBar() {
  Keys()->set_numberKeyBoardTabNumber(0);
  Keys()->set_NumberKeyboardTitleBarTopIcon(PrinterIcon());
  Keys()->set_NumberKeyboardTitleBarTopBottomIcon(ModifierIcon());
}

void SCR_EditReportEmptyLinesPresenter_C::leaveAfterSave() { Screens()->showScreen(kHeaderFooterPage, true); }

// Same order as on the title page: discard, clear the pointer, then change the page.
void SCR_EditReportEmptyLinesPresenter_C::BackButtonHandler() {
  SCR_SnapshotManager_C::Instance()->discardCurrentParameterData();
  m_pCurrentSnapshot = nullptr;
  leaveAfterSave();
}

void SCR_EditReportEmptyLinesPresenter_C::CancelButtonHandler() { BackButtonHandler(); }

void SCR_EditReportEmptyLinesPresenter_C::ConfirmButtonHandler() {
  // An existing snapshot without edits is treated like Back. A missing one is left to the base
  // handler, together with the modified case.
  if (m_pCurrentSnapshot != nullptr && !m_pCurrentSnapshot->isModified()) {
    BackButtonHandler();
    return;
  }
  SCR_RangeNumberEntryBase_C::ConfirmButtonHandler();
}

}  // namespace HMI
