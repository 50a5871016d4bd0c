/*
 * Shows the test-weight catalogue and starts the adding, opening and deleting of weights, with the
 * settings snapshot as the state shared between the three screens. The list stores the chosen
 * slot's index in its snapshot before it opens the next page; the type choice reads that index
 * back, marks the slot as used and records whether it is a single or a combined weight. The
 * deletion list collects ticks in its own array and touches the snapshot on OK, after checking
 * that no ticked weight is still in use. Page numbers are written for the main set and pass
 * through TW::PageOfSet, so the same code serves the shortcut set. Leaving the list differs
 * between the sets: the shortcut goes back to a stored page, or to weighing if there is none.
 */
#include "screens/settingscreens/generalsettings/weighingoptions/testweights/SCR_TestWeightListPresenters.h"

#include <vector>

#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/weighingoptions/testweights/SCR_TestWeightScreens.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_WeighingOptionsSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

// Handed to the debug log together with __LINE__, so it has to follow the file if the file is
// moved or renamed.
constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/weighingoptions/testweights/"
    "SCR_TestWeightListPresenters.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
namespace TW = TestWeightScreens;
using TestWeightList::InUse;
using TestWeightList::IsSingle;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }
SCR_SnapshotManager_C* Snapshots() { return SCR_SnapshotManager_C::Instance(); }

// Snapshot levels used by the one-argument constructors: the list at 2, and the two screens opened
// from it one deeper at 3. The shortcut set passes its own lower levels through the two-argument
// constructors, which is why the list tests for level 1 when it chooses between OK and Confirm.
constexpr unsigned char kListLevel = 2;
constexpr unsigned char kStepLevel = 3;
// Slots run from 0 to this value minus 1. The deletion list indexes two arrays of 10 entries with
// it and packs the ticks into an unsigned short, so raising it means enlarging those arrays, and
// beyond 16 also the mask type.
constexpr int kCatalogueSize = TestWeightList::kCount;

// The bottom button is green for each caller; only its type varies. Whether the button can be
// pressed is not set here, so callers set saveButtonActive themselves.
void SetBar(int top, int center, int bottom) {
  auto* data = Data();
  data->SetActionBarTopTypeChanged(top);
  data->SetActionBarCenterTypeChanged(center);
  data->SetActionBarBottomColorChanged(GUI_QMLDefinitions_C::QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(bottom);
}

}  // namespace

// ================================================================ the list

SCR_TestWeightsTopLevelPresenter_C::SCR_TestWeightsTopLevelPresenter_C(int page)
    : SCR_TestWeightsTopLevelPresenter_C(page, kListLevel) {}

SCR_TestWeightsTopLevelPresenter_C::SCR_TestWeightsTopLevelPresenter_C(int page, unsigned char level)
    : SCR_SettingBasePresenter_C(page, level, SettingsType_E_WeighingOptions, false) {}

void SCR_TestWeightsTopLevelPresenter_C::initializeData() {
  // Asked when shown rather than when made: the shortcut's level 1 refuses it with a log
  // line, which the page factory's construction keeps quiet about.
  setLowestLevel(true);
  SCR_SettingBasePresenter_C::initializeData();
}

// Clears the stored page whichever set the list belonged to. Since returnFromShortcut takes 0 as
// "no return page", a later list cannot jump back to the page left over from this one.
SCR_TestWeightsTopLevelPresenter_C::~SCR_TestWeightsTopLevelPresenter_C() {
  Screens()->setTestWeightTopShortcutRollbackScreenId(0);
}

// Handles the two centre icons, delete and plus, and leaves other keys to the base class.
void SCR_TestWeightsTopLevelPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "handleKeyEvent");
  if (key == QML_KeyEvent_E_ActionBarCenter21) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "handleKeyEvent : delete test weight");
    // With an empty catalogue there is nothing to tick, so the key is dropped without opening the
    // deletion list. setActionBar applies the same condition to the icon.
    if (snapshot == nullptr || snapshot->getValidTestWeightNumber() == 0) return;
    // The main-set number is translated to the set this list runs in: 324 from page 320, 344 from
    // page 340.
    Screens()->showScreen(TW::PageOfSet(getScreenId(), 324), false);
    return;
  }
  if (key == QML_KeyEvent_E_ActionBarCenter22) {
    if (snapshot == nullptr) return;
    // A result of kCatalogueSize or more means that no slot is free; it must not reach the calls
    // below, which take it as a slot number.
    const int slot = snapshot->getFreeTestWeight();
    if (slot >= kCatalogueSize) return;
    // The type choice reads the current index when it initializes, so the slot has to be selected
    // before its page is shown. The reset clears the slot for the new weight; marking it as used
    // is left to the type choice.
    snapshot->setCurrentTestWeightIndex(slot);
    snapshot->reset(slot);
    Screens()->showScreen(TW::PageOfSet(getScreenId(), 323), true);
    return;
  }
  SCR_SettingBasePresenter_C::handleKeyEvent(key);
}

// Combined weights are appended after the base class has built its content, and their section is
// left out when there are none.
void SCR_TestWeightsTopLevelPresenter_C::createContentItems(QObject* container, QML_KeyEvent_E tab) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "###container is not available for createContentItems!!! ");
    return;
  }
  SCR_SettingBasePresenter_C::createContentItems(container, tab);
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "createContentItems");
  if (snapshot != nullptr && snapshot->getValidCombineWeightNumber() > 0) createCombineWeightsContentItems(container);
}

void SCR_TestWeightsTopLevelPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                      "###container is not available for createGenericContentItems!!! ");
    return;
  }
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "createGenericContentItems");
  if (snapshot == nullptr) return;
  // An empty catalogue gets two lines of text instead of rows: the statement and a hint that names
  // the capacity.
  if (snapshot->getValidTestWeightNumber() == 0) {
    createPureTitleTextItem(container, tr("No test weight available."));
    createMultiLinePureTextItem(container, tr("Tap \"+\" to define up to %1 test weights.").arg(kCatalogueSize), 0);
    return;
  }
  // The true argument selects single weights; createCombineWeightsContentItems passes false to the
  // same helper. DrillDown suits rows that open a detail page, whereas the deletion list asks for
  // Unticked.
  TW::CreateWeightRows(*this, container, *snapshot, true, "createGenericContentItems", TW::RowEnd::DrillDown);
}

void SCR_TestWeightsTopLevelPresenter_C::createCombineWeightsContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                      "###container is not available for createGenericContentItems!!! ");
    return;
  }
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "createCombineWeightsContentItems");
  if (snapshot == nullptr) return;
  TW::CreateWeightRows(*this, container, *snapshot, false, "createCombineWeightsContentItems", TW::RowEnd::DrillDown);
}

// The item number is the catalogue slot, not the position of the row on the screen. If slots 0, 4
// and 7 are in use, the third row has to report 7. Numbers outside the catalogue and slots not in
// use are ignored.
void SCR_TestWeightsTopLevelPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "contentItemClicked");
  if (snapshot == nullptr || item < 0 || item >= kCatalogueSize || !snapshot->isTestWeightActivated(item)) return;
  snapshot->setCurrentTestWeightIndex(item);
  Snapshots()->setCurrentTestWeightIndex(item);
  // A single weight opens page 321 and a combined one 322, or their counterparts in the shortcut
  // set.
  Screens()->showScreen(TW::PageOfSet(getScreenId(), snapshot->getIsSimple(item) ? 321 : 322), true);
}

// Singles and combined weights are counted separately and added: 3 singles and 2 combined give
// "Test weights (5)". Without a snapshot the title shows 0.
void SCR_TestWeightsTopLevelPresenter_C::setContentTitle() {
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "setContentTitle");
  const int count =
      snapshot != nullptr ? snapshot->getValidSimpleWeightNumber() + snapshot->getValidCombineWeightNumber() : 0;
  Data()->setContentTitleType(QML_ContentTitleType_E_Normal);
  Data()->setContentTitleMainText(tr("Test weights (%1)").arg(count));
}

void SCR_TestWeightsTopLevelPresenter_C::setTitleBar() { TW::SetTitleBar("weights_generic_header_dark"); }

void SCR_TestWeightsTopLevelPresenter_C::setActionBar() {
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "setActionBar");
  if (snapshot == nullptr) return;
  auto* data = Data();
  data->set_ActionBarTwoCenter21IconSource(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("delete_action_center_21")));
  data->set_ActionBarTwoCenter22IconSource(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("plus_action_center_22")));
  int bottom = QML_ActionBarBottom_E_GreenOk;
  int top = QML_ActionBarTop_E_BackButton;
  // Unsaved changes turn Back into the X button. OK becomes Confirm at level 1 alone, because
  // there the list commits the catalogue itself. showSaveMenu makes the same choice, so the two
  // have to be changed together.
  if (snapshot->isModified()) {
    top = QML_ActionBarTop_E_BlueXButton;
    if (screenLevel() == 1) bottom = QML_ActionBarBottom_E_GreenConfirm;
  }
  SetBar(top, QML_ActionBarCenter_E_TwoIconCenter, bottom);
  // The icon states mirror the tests in handleKeyEvent: delete is State_IN at 0 weights and plus
  // is State_IN once the catalogue is full. In between, both are State_AE.
  const int n = snapshot->getValidTestWeightNumber();
  data->set_ActionBarTwoCenter21IconState(n == 0 ? State_IN : State_AE);
  data->set_ActionBarTwoCenter22IconState(n >= kCatalogueSize ? State_IN : State_AE);
  // ConfirmButtonHandler switches the button off when a value is invalid; setting up the bar again
  // switches it back on.
  data->set_saveButtonActive(true);
}

// Applies the look of a modified list without asking the snapshot, and leaves the centre icons as
// they are.
void SCR_TestWeightsTopLevelPresenter_C::showSaveMenu() {
  auto* data = Data();
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BlueXButton);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(screenLevel() == 1 ? QML_ActionBarBottom_E_GreenConfirm
                                                         : QML_ActionBarBottom_E_GreenOk);
}

// Discards nothing itself; it opens the question whether to discard. With no changes there is
// nothing to ask, and the key has no effect.
void SCR_TestWeightsTopLevelPresenter_C::CancelButtonHandler() {
  if (m_pCurrentSnapshot == nullptr || !m_pCurrentSnapshot->isModified()) return;
  SCR_MessagePresenter_C::Instance()->showConfirmDiscardMessageScreen(1, false);
}

void SCR_TestWeightsTopLevelPresenter_C::returnFromShortcut() {
  const int page = Screens()->getTestWeightTopShortcutRollbackScreenId();
  if (page > 0) {
    Screens()->showScreen(page, true);
  } else {
    // Opened without a return page: weighing is the one safe place to go.
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "test weight list %d without a return page", getScreenId());
    Screens()->goToWorkScreen();
  }
}

// The main set keeps the base class behaviour. The shortcut set drops its working copy first and
// then leaves for the stored page, so nothing is committed on this path.
void SCR_TestWeightsTopLevelPresenter_C::BackButtonHandler() {
  if (!TW::InShortcutSet(getScreenId())) {
    SCR_SettingBasePresenter_C::BackButtonHandler();
    return;
  }
  Snapshots()->discardCurrentParameterData();
  returnFromShortcut();
}

// Leaves in one of several ways: back if there is no snapshot, straight out if nothing changed, or
// through the commit once the values have passed. Invalid values keep the user on the list.
void SCR_TestWeightsTopLevelPresenter_C::ConfirmButtonHandler() {
  if (m_pCurrentSnapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "snapshot of test weight is null, something is wrong!");
    Screens()->goToPreviousScreen();
    return;
  }
  // Without changes the validation and the commit are skipped. The copy is dropped, and the exit
  // is the same as after a save.
  if (!m_pCurrentSnapshot->isModified()) {
    Snapshots()->discardCurrentParameterData();
    leaveAfterSave();
    return;
  }
  // Any result other than 0 blocks the commit and disables the button.
  if (checkAllValuesValid() != 0) {
    Data()->set_saveButtonActive(false);
    return;
  }
  commitAndLeave();
}

// Also called directly when nothing was modified, so it must not assume that a save took place.
// The shortcut list needs its own route because it returns to a stored page rather than to the
// previous screen.
void SCR_TestWeightsTopLevelPresenter_C::leaveAfterSave() {
  if (TW::InShortcutSet(getScreenId())) {
    returnFromShortcut();
  } else {
    Screens()->goToPreviousScreen();
  }
}

// ================================================================ the type choice

SCR_TestWeightTypeSelectionPresenter_C::SCR_TestWeightTypeSelectionPresenter_C(int page)
    : SCR_TestWeightTypeSelectionPresenter_C(page, kStepLevel) {}

SCR_TestWeightTypeSelectionPresenter_C::SCR_TestWeightTypeSelectionPresenter_C(int page, unsigned char level)
    : SCR_SettingBasePresenter_C(page, level, SettingsType_E_WeighingOptions, false) {}

// Takes over the slot chosen by the list and the type it currently holds, which preselects the
// radio button.
void SCR_TestWeightTypeSelectionPresenter_C::initializeData() {
  SCR_SettingBasePresenter_C::initializeData();
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "initializeData");
  if (snapshot == nullptr) return;
  m_slot = snapshot->getCurrentTestWeightIndex();
  m_single = snapshot->getIsSimple(m_slot);
  // The slot counts as activated in this snapshot from the moment the step opens, before a name or
  // weight has been entered.
  snapshot->setTestWeightActivated(m_slot, true);
}

// The row numbers 0 for single and 1 for combined are what contentItemClicked decodes, so both
// places must agree.
void SCR_TestWeightTypeSelectionPresenter_C::createContentItems(QObject* container, QML_KeyEvent_E tab) {
  SCR_SettingBasePresenter_C::createContentItems(container, tab);
  createValueRightRadioNewItem(container, 0, tr("Test weight"), m_single, State_AE);
  createValueRightRadioNewItem(container, 1, tr("Combined weight"), !m_single, State_AE);
}

void SCR_TestWeightTypeSelectionPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  if (item != 0 && item != 1) return;
  // Updated before valueChanged, so that a save which follows writes the new choice:
  // saveInSnapshot takes the type from this member.
  m_single = item == 0;
  valueChanged();
  // Enables the button again after ConfirmButtonHandler has refused a combined weight, so the user
  // can switch the type and go on.
  Data()->set_saveButtonActive(true);
}

void SCR_TestWeightTypeSelectionPresenter_C::setContentTitle() {
  Data()->setContentTitleType(QML_ContentTitleType_E_Normal);
  Data()->setContentTitleMainText(tr("Test weight type"));
}

void SCR_TestWeightTypeSelectionPresenter_C::setTitleBar() { TW::SetTitleBar("plus_header_dark"); }

void SCR_TestWeightTypeSelectionPresenter_C::setActionBar() {
  SetBar(QML_ActionBarTop_E_BlueXButton, QML_ActionBarCenter_E_OneTextCenter, QML_ActionBarBottom_E_GreenNext);
  Data()->setActionBarCenterTopNumber(1);
  Data()->setActionBarCenterTopTotalNum(4);
  Data()->set_saveButtonActive(true);
}

void SCR_TestWeightTypeSelectionPresenter_C::ConfirmButtonHandler() {
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "ConfirmButtonHandler");
  if (snapshot == nullptr) return;
  // A combined weight needs at least two valid single weights to build on. With 0 or 1 the message
  // appears and the screen stays; with 2 the step proceeds. A single weight has no such condition.
  if (!m_single && snapshot->getValidSimpleWeightNumber() <= 1) {
    Data()->set_saveButtonActive(false);
    SCR_MessagePresenter_C::Instance()->showNoEnoughTestWeightMessageScreen();
    return;
  }
  // The name is the next step: 325, or 345 in the shortcut set.
  Screens()->showScreen(TW::PageOfSet(getScreenId(), 325), true);
}

void SCR_TestWeightTypeSelectionPresenter_C::saveInSnapshot() {
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "saveInSnapshot");
  if (snapshot != nullptr) snapshot->setIsSimple(m_slot, m_single);
}

// ================================================================ the deletion list

SCR_DelTestWeightTopLevelPresenter_C::SCR_DelTestWeightTopLevelPresenter_C(int page)
    : SCR_DelTestWeightTopLevelPresenter_C(page, kStepLevel) {}

SCR_DelTestWeightTopLevelPresenter_C::SCR_DelTestWeightTopLevelPresenter_C(int page, unsigned char level)
    : SCR_SettingBasePresenter_C(page, level, SettingsType_E_WeighingOptions, false) {}

// Starts with no ticks and remembers which slots were in use. ConfirmButtonHandler needs that
// record to undo an earlier deletion that was not carried through.
void SCR_DelTestWeightTopLevelPresenter_C::initializeData() {
  SCR_SettingBasePresenter_C::initializeData();
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "initializeData");
  if (snapshot == nullptr) return;
  // Counted once on entry; createContentItems relies on this number and not on the live count,
  // which may fall when deleteTestWeight frees slots.
  m_completeCombined = snapshot->getValidCombineWeightNumber();
  for (int i = 0; i < kCatalogueSize; ++i) {
    m_ticked[i] = false;
    m_usedAtEntry[i] = snapshot->isTestWeightActivated(i);
  }
}

void SCR_DelTestWeightTopLevelPresenter_C::createContentItems(QObject* container, QML_KeyEvent_E tab) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "###container is not available for createContentItems!!! %d",
                      static_cast<int>(tab));
    return;
  }
  SCR_SettingBasePresenter_C::createContentItems(container, tab);
  if (m_completeCombined > 0) createCombineWeightsContentItems(container);
}

void SCR_DelTestWeightTopLevelPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                      "###container is not available for createGenericContentItems!!! ");
    return;
  }
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "createGenericContentItems");
  if (snapshot == nullptr) return;
  TW::CreateWeightRows(*this, container, *snapshot, true, "createGenericContentItems", TW::RowEnd::Unticked);
}

void SCR_DelTestWeightTopLevelPresenter_C::createCombineWeightsContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                      "###container is not available for createCombineWeightsContentItems!!! ");
    return;
  }
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "createCombineWeightsContentItems");
  if (snapshot == nullptr) return;
  TW::CreateWeightRows(*this, container, *snapshot, false, "createCombineWeightsContentItems", TW::RowEnd::Unticked);
}

// A click toggles the tick of that slot. Weights in use can be ticked as well; they are refused
// later, on OK.
void SCR_DelTestWeightTopLevelPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  Data()->set_tabIndexOfUpperScreen(static_cast<int>(getCurrentTabIndex()));
  if (item < 0 || item >= kCatalogueSize) return;
  m_ticked[item] = !m_ticked[item];
  // Removing the last tick disables the button again.
  Data()->set_saveButtonActive(tickedMask() != 0);
}

void SCR_DelTestWeightTopLevelPresenter_C::setContentTitle() {
  Data()->setContentTitleType(QML_ContentTitleType_E_Normal);
  Data()->setContentTitleMainText(tr("Delete test weights"));
}

void SCR_DelTestWeightTopLevelPresenter_C::setTitleBar() { TW::SetTitleBar("delete_header_dark"); }

void SCR_DelTestWeightTopLevelPresenter_C::setActionBar() {
  SetBar(QML_ActionBarTop_E_BlueXButton, QML_ActionBarCenter_E_NoneIconCenter, QML_ActionBarBottom_E_GreenOk);
  Data()->set_saveButtonActive(tickedMask() != 0);
}

// Packs the ticks with slot i in bit i: ticks on slots 0 and 3 give 1 + 8 = 9. The result 0 means
// that nothing is ticked, which is how the button state and ConfirmButtonHandler use it.
unsigned short SCR_DelTestWeightTopLevelPresenter_C::tickedMask() const {
  unsigned short mask = 0;
  for (int i = 0; i < kCatalogueSize; ++i)
    if (m_ticked[i]) mask = static_cast<unsigned short>(mask | (1u << i));
  return mask;
}

// Looks for ticked weights that are still in use and lists them in a message if there are any. A
// missing snapshot also yields false, so the deletion does not go ahead.
bool SCR_DelTestWeightTopLevelPresenter_C::checkTestWeight() {
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "checkTestWeight");
  if (snapshot == nullptr) return false;
  // The ticked mask goes in as a whole, so the check can judge the selection together instead of
  // one weight at a time.
  const auto rows = TestWeightList::InUseRows(TW::Catalogue(*snapshot), tickedMask(), TW::ValueTextUtf8);
  if (rows.empty()) return true;
  SCR_MessagePresenter_C::Instance()->showTestWeightInUseMessageScreen(TW::MessageRows(rows));
  return false;
}

void SCR_DelTestWeightTopLevelPresenter_C::deleteTestWeight() {
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "deleteTestWeight");
  if (snapshot == nullptr) return;
  // The rows for the message are gathered before the loop below frees the slots, while the
  // catalogue still shows the ticked weights as in use.
  const auto rows = TestWeightList::DeleteRows(TW::Catalogue(*snapshot), tickedMask(), TW::ValueTextUtf8);
  for (int i = 0; i < kCatalogueSize; ++i)
    if (m_ticked[i]) snapshot->setTestWeightActivated(i, false);
  // The message follows once the slots are already freed in this snapshot. The last argument tells
  // it whether the main set's page 324 or the shortcut's page asked.
  SCR_MessagePresenter_C::Instance()->showDeleteTestWeightConfirmMessageScreen(TW::MessageRows(rows),
                                                                               getScreenId() == 324);
}

// Restores, checks and then deletes, in that order. Suppose slot 2 was ticked and the question
// cancelled, and the user then unticks 2 and ticks 5: slot 2 is put back in use first, so that
// only slot 5 is freed. The check also needs the restored state, or it would judge a catalogue
// with weights already gone.
void SCR_DelTestWeightTopLevelPresenter_C::ConfirmButtonHandler() {
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "ConfirmButtonHandler");
  if (snapshot == nullptr || tickedMask() == 0) return;
  // A question cancelled earlier left the ticked weights freed in this copy.
  for (int i = 0; i < kCatalogueSize; ++i)
    if (m_usedAtEntry[i]) snapshot->setTestWeightActivated(i, true);
  if (!checkTestWeight()) return;
  deleteTestWeight();
}

}  // namespace HMI
