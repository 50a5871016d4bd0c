/*
 * Gives list screens their shared behaviour: keys, list events and scroll memory arrive here and
 * run defaults that derived presenters override. A page hands over its container through
 * createContentItems, which files it under the tab's slot and then has the rows built;
 * saveScrollBar and setScrollBar later move the scroll position between that container and the
 * slot. The current tab index selects the slot, and tabSlot guards the two per-tab arrays. The
 * scroll calls into the QML container pass through ListItemCall.
 */
#include "screens/regularscreen/SCR_RegularBasePresenter.h"

#include "balanceinterface/UI_BalanceAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_ListItemCall.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/regularscreen/SCR_RegularBasePresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

}  // namespace

SCR_RegularBasePresenter_C::SCR_RegularBasePresenter_C(int page) : SCR_BasePresenter_C(page) {}

SCR_RegularBasePresenter_C::~SCR_RegularBasePresenter_C() {
  // Derived destructors have already run at this point. With the pointers emptied, tabContainer()
  // returns null for each tab, and the flag makes the data handler's createContentItems pass this
  // presenter over.
  for (auto& container : m_tabContainers) container = nullptr;
  m_isDestroying = true;
}

int SCR_RegularBasePresenter_C::tabSlot(QML_KeyEvent_E tab) {
  // The subtraction relies on the four tab values being consecutive: 21 gives slot 0, 24 gives
  // slot 3, while 20 or 25 gives -1. The arrays have no range check of their own, so callers must
  // test for -1 before indexing.
  if (tab < QML_KeyEvent_E_Regular_Tab1 || tab > QML_KeyEvent_E_Regular_Tab4) return -1;
  return static_cast<int>(tab) - static_cast<int>(QML_KeyEvent_E_Regular_Tab1);
}

QObject* SCR_RegularBasePresenter_C::tabContainer(QML_KeyEvent_E tab) const {
  const int slot = tabSlot(tab);
  return slot < 0 ? nullptr : m_tabContainers[slot].data();
}

double SCR_RegularBasePresenter_C::savedScrollPosition(QML_KeyEvent_E tab) const {
  const int slot = tabSlot(tab);
  // 0.0 is also what a valid tab holds until its first save, so a caller cannot tell the two cases
  // apart.
  return slot < 0 ? 0.0 : m_tabScrollPositions[slot];
}

QObject* SCR_RegularBasePresenter_C::currentTabContainer(const char* failText) const {
  const int slot = tabSlot(m_currentTabIndex);
  if (slot < 0) return nullptr;
  QObject* container = m_tabContainers[slot].data();
  if (container == nullptr) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s", failText);
  return container;
}

// ---------------------------------------------------------------- hooks of the root

void SCR_RegularBasePresenter_C::initializeData() {
  // An override replaces this step, so a derived initializeData that still wants the capture
  // released has to call this one.
  if (!balanceAccessReady("initializeData")) return;
  (void)m_balanceAccess->releaseCapture();  // nothing to undo when no capture ran
}

void SCR_RegularBasePresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  switch (key) {
    case QML_KeyEvent_E_Regular_Back:
      BackButtonHandler();
      return;
    case QML_KeyEvent_E_Regular_Cancel:
      CancelButtonHandler();
      return;
    case QML_KeyEvent_E_Regular_Confirm:
    case QML_KeyEvent_E_GreenFinish:  // the green Finish of a result page confirms it
      ConfirmButtonHandler();
      return;
    case QML_KeyEvent_E_Regular_PageForward:
      // The position is saved before the virtual call, so it is kept even when an override goes
      // straight to another screen. Without an override, the default handler repeats the same
      // save.
      stepperDefault("Forward Stepper button is pressed.", "ForwardStepperClicked");
      ForwardStepperClicked();
      return;
    case QML_KeyEvent_E_Regular_PageBackward:
      stepperDefault("Backward Stepper button is pressed.", "BackwardStepperClicked");
      BackwardStepperClicked();
      return;
    default:
      SCR_BasePresenter_C::handleKeyEvent(key);
      return;
  }
}

// ---------------------------------------------------------------- list events

void SCR_RegularBasePresenter_C::createContentItems(QObject* container, QML_KeyEvent_E tab) {
  const int slot = tabSlot(tab);
  // A number outside the four tabs is neither recorded nor filled with rows.
  if (slot < 0) return;
  // Recording comes before filling, because factory operations without a container argument find
  // their target through the current tab's slot. An override that skips this line also leaves
  // scroll saving and restoring without a container.
  m_tabContainers[slot] = container;
  createGenericContentItems(container);
}

void SCR_RegularBasePresenter_C::contentItemClicked(int tab, int itemIndex) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Context item %d, %d is pressed.", tab, itemIndex);
}

void SCR_RegularBasePresenter_C::contentRadioClicked(int /*itemIndex*/) {}

void SCR_RegularBasePresenter_C::contentNestCheckBoxClicked(int itemIndex, bool checked) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "nested check box %d is pressed. checked is %d", itemIndex,
                    checked ? 1 : 0);
}

void SCR_RegularBasePresenter_C::contentNestIconClicked(int /*itemIndex*/) {}

void SCR_RegularBasePresenter_C::handleSelectAllClicked(int /*index*/, QML_SelectAllState_E /*state*/) {}

void SCR_RegularBasePresenter_C::handleTabItemClick(QML_KeyEvent_E tab) {
  // The index changes first, so that an override of setContentTitle already sees the new tab.
  m_currentTabIndex = tab;
  setContentTitle();
}

void SCR_RegularBasePresenter_C::handlePickerKeyClicked(QML_PickerIndex_E /*picker*/, QML_PickerKey_E /*key*/) {}

void SCR_RegularBasePresenter_C::setTabIndex() {
  SCR_RegularScreenDataHandler_C::Instance()->setTabIndex(m_currentTabIndex);
}

void SCR_RegularBasePresenter_C::setScrollBar() {
  const int slot = tabSlot(m_currentTabIndex);
  // The container is null until the page has delivered it and again after the page is gone; the
  // saved position stays untouched either way.
  if (slot < 0 || m_tabContainers[slot] == nullptr) return;
  setScrollbarItemPosition(m_tabContainers[slot], m_tabScrollPositions[slot]);
}

void SCR_RegularBasePresenter_C::contentTitleOnOffSwitch(bool /*isOn*/) {}

void SCR_RegularBasePresenter_C::inputBarKeyHandle(int /*key*/) {}

void SCR_RegularBasePresenter_C::numberKeyHandle(QChar /*key*/) {}

void SCR_RegularBasePresenter_C::alphaKeyHandle(QChar /*key*/) {}

void SCR_RegularBasePresenter_C::selectionKeyHandle(QString /*text*/) {}

// Derived presenters can build their rows here and leave createContentItems alone, which keeps the
// recording of the container intact.
void SCR_RegularBasePresenter_C::createGenericContentItems(QObject* /*container*/) {}

// ---------------------------------------------------------------- action bar

void SCR_RegularBasePresenter_C::CancelButtonHandler() {
  // Cancel and Confirm do nothing but log here; a screen that has to react overrides them.
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Cancel button is pressed.");
}

// Unlike the stepper keys, Back saves no scroll position before it leaves.
void SCR_RegularBasePresenter_C::BackButtonHandler() { GUI_ScreenManager_C::Instance()->goToPreviousScreen(); }

void SCR_RegularBasePresenter_C::ConfirmButtonHandler() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Confirm button is pressed.");
}

void SCR_RegularBasePresenter_C::ForwardStepperClicked() {
  stepperDefault("Forward Stepper button is pressed.", "ForwardStepperClicked");
}

void SCR_RegularBasePresenter_C::BackwardStepperClicked() {
  stepperDefault("Backward Stepper button is pressed.", "BackwardStepperClicked");
}

// It acts on the current screen's presenter, which on a shown screen is this one.
void SCR_RegularBasePresenter_C::stepperDefault(const char* text, const char* function) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s", text);
  auto* current =
      dynamic_cast<SCR_RegularBasePresenter_C*>(GUI_ScreenManager_C::Instance()->getCurrentScreenPresenter());
  if (current == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", function);
    return;
  }
  // The tab index is taken from the presenter found, not from this object, so the position lands
  // in the slot of the list being shown.
  current->saveScrollBar(current->getCurrentTabIndex());
}

// ---------------------------------------------------------------- tabs and scroll memory

SCR_RegularBasePresenter_C::QML_ControlState_E SCR_RegularBasePresenter_C::getTabState(QML_KeyEvent_E tab) const {
  return tab == m_currentTabIndex ? State_HI : State_AE;
}

void SCR_RegularBasePresenter_C::saveScrollBar(QML_KeyEvent_E tab) {
  const int slot = tabSlot(tab);
  // Without a container the slot keeps its last saved value, which setScrollBar can put on the
  // next container delivered for that tab.
  if (slot < 0 || m_tabContainers[slot] == nullptr) return;
  m_tabScrollPositions[slot] = getScrollbarItemPosition(m_tabContainers[slot]);
}

// ---------------------------------------------------------------- factory beyond the table

void SCR_RegularBasePresenter_C::createPanelItemCenterList(QObject* container, int index, const QStringList& labelTexts,
                                                           const QStringList& valueTexts, bool valueTextColorIsRed,
                                                           QML_ControlState_E state) {
  // The labels decide the number of rows. With index 5, three labels and two values, rows 5, 6 and
  // 7 are created and row 7 gets an empty value; surplus values are ignored.
  for (qsizetype i = 0; i < labelTexts.size(); ++i) {
    createPanelItemCenter(container, index + static_cast<int>(i), labelTexts[i],
                          i < valueTexts.size() ? valueTexts[i] : QString(), valueTextColorIsRed, state);
  }
}

void SCR_RegularBasePresenter_C::setScrollbarItemPosition(QObject* container, double position) {
  ListItemCall::Invoke(container, "setScrollbarItemPosition", {QVariant(position)});
}

void SCR_RegularBasePresenter_C::setScrollbarItemSize(QObject* container, double size) {
  ListItemCall::Invoke(container, "setScrollbarItemSize", {QVariant(size)});
}

double SCR_RegularBasePresenter_C::getScrollbarItemPosition(QObject* container) {
  const QVariant value = ListItemCall::InvokeForResult(container, "getScrollbarItemPosition", {});
  bool ok = false;
  const double position = value.toDouble(&ok);
  // An invalid or non-numeric answer clears ok and gives 0.0, which can equally be a real
  // position.
  return ok ? position : 0.0;
}

double SCR_RegularBasePresenter_C::getScrollbarItemSize(QObject* container) {
  const QVariant value = ListItemCall::InvokeForResult(container, "getScrollbarItemSize", {});
  bool ok = false;
  const double size = value.toDouble(&ok);
  // A caller that divides by the size has to check for 0.0 first, since a failed call returns it
  // too.
  return ok ? size : 0.0;
}

}  // namespace HMI
