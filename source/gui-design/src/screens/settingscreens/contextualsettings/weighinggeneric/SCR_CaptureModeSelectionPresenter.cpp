/*
 * Lists the weight capture modes that the running application offers and keeps the chosen one in
 * m_selectedMode until it is saved. A mode's number doubles as its list index, so a tap can be
 * checked and cast straight back to a mode. Taps pass through several checks; choosing the
 * continuous mode while a measurement series is on waits for the answer to a message. Saving then
 * writes the mode, switches the series off if needed and refreshes the names shown elsewhere.
 */
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_CaptureModeSelectionPresenter.h"

#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ContextualSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

// Source path for the debug messages in this code.
constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/weighinggeneric/"
    "SCR_CaptureModeSelectionPresenter.cpp";
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
// The continuous mode as a list index.
constexpr int kContinuous = BalanceBusiness::APP_CAPTURE_MODE_CONTINUOUS;

constexpr unsigned char kDefaultLevel = 2;
constexpr int kIntervalPage = 550;
constexpr uint32_t kBasicWeighing = 0;
constexpr uint32_t kFormulation = 3;
constexpr uint32_t kDensity = 7;

// Without a model the basic weighing application is assumed, so the list then includes the
// continuous mode.
uint32_t CurrentApplication() {
  const auto* apps = GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  return apps != nullptr ? apps->getCurrentApplication() : kBasicWeighing;
}

}  // namespace

SCR_CaptureModeSelectionPresenter_C::SCR_CaptureModeSelectionPresenter_C(int page)
    : SCR_ContextualTitlePresenter_C(page, kDefaultLevel) {}

// For use on another snapshot level than the default one.
SCR_CaptureModeSelectionPresenter_C::SCR_CaptureModeSelectionPresenter_C(int page, unsigned char level)
    : SCR_ContextualTitlePresenter_C(page, level) {}

// The one rule for listing, tapping and opening the interval. Formulation and density get modes 0
// and 1 only; the continuous mode needs basic weighing; other applications get every mode below
// it. Negative numbers and numbers above the continuous mode are refused.
bool SCR_CaptureModeSelectionPresenter_C::offered(uint32_t application, int mode) {
  if (mode < 0) return false;
  if (application == kFormulation || application == kDensity) return mode <= 1;
  if (mode == kContinuous) return application == kBasicWeighing;
  return mode < kContinuous;
}

SCR_ContextualSettingSnapshot_C* SCR_CaptureModeSelectionPresenter_C::captureSnapshot(const char* function) const {
  return currentSnapshotAs<SCR_ContextualSettingSnapshot_C>(function);
}

// Without a snapshot the earlier selection stays.
void SCR_CaptureModeSelectionPresenter_C::initializeData() {
  SCR_ContextualSettingPresenter_C::initializeData();
  if (auto* snapshot = captureSnapshot("initializeData")) m_selectedMode = snapshot->getCaptureMode();
}

void SCR_CaptureModeSelectionPresenter_C::setTitleBar() { setIcons("settings_weighing_general_header_dark"); }

void SCR_CaptureModeSelectionPresenter_C::setContentTitle() {
  setTitle(QML_ContentTitleType_E_Normal, tr("Weight capture mode"));
}

void SCR_CaptureModeSelectionPresenter_C::createGenericContentItems(QObject* container) {
  const uint32_t application = CurrentApplication();
  // The continuous mode is left out of the loop because its item has a different form. Skipped
  // modes leave gaps in the indexes, which is why the mode itself is passed as index and not a
  // running count.
  for (int mode = 0; mode < kContinuous; ++mode) {
    if (!offered(application, mode)) continue;
    const QString text = GUI_ScreenUtility_C::getCaptureModeLabelString(static_cast<Mode>(mode));
    if (text.isEmpty()) continue;
    createValueRightRadioNewItem(container, mode, text, mode == static_cast<int>(m_selectedMode), State_AE);
  }
  // The interval comes from the snapshot, so without one only this item is missing; the others
  // already exist.
  if (!offered(application, kContinuous)) return;
  auto* snapshot = captureSnapshot("createGenericContentItems");
  if (snapshot == nullptr) return;
  const int seconds = snapshot->getPublishInterval();
  createValueValueNestRadioNewItem(container, kContinuous, tr("Continuous"), tr("%n second(s)", nullptr, seconds),
                                   static_cast<int>(m_selectedMode) == kContinuous, State_AE);
}

// Order of the checks: an unchanged choice ends at once, then the mode must be offered, then the
// change must be permitted, and last the measurement series may call for a confirmation.
// m_selectedMode is untouched until select().
void SCR_CaptureModeSelectionPresenter_C::contentRadioClicked(int itemIndex) {
  if (itemIndex == static_cast<int>(m_selectedMode)) return;
  // Only a listed mode is taken: another number would be stored as the capture mode.
  if (!offered(CurrentApplication(), itemIndex)) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "capture mode is not offered, fun: %s, mode: %d",
                      "contentRadioClicked", itemIndex);
    return;
  }
  if (!mayConfigure("contentRadioClicked")) {
    // RegularScreenData marks the tapped radio after this call; the choice goes back after it.
    const int kept = static_cast<int>(m_selectedMode);
    // Queued so that it runs after the tap has been processed; sent directly, the signal would be
    // overridden by the mark on the tapped radio. The mode is captured by value, so the lambda
    // does not depend on this presenter.
    QMetaObject::invokeMethod(
        SCR_RegularScreenDataHandler_C::Instance(),
        [kept] { emit SCR_RegularScreenDataHandler_C::Instance()->selectedRadioIndexChanged(kept); },
        Qt::QueuedConnection);
    return;
  }
  if (itemIndex == kContinuous) {
    auto* snapshot = captureSnapshot("contentRadioClicked");
    if (snapshot == nullptr) return;
    // The two exclude each other. The method returns with the old mode still held;
    // confirmDeactiveMeasurementSeries() completes the choice.
    if (snapshot->getMeasurementSeriesOn()) {
      SCR_MessagePresenter_C::Instance()->showDeactiveMeasurementSeriesWarning();
      return;
    }
  }
  select(static_cast<Mode>(itemIndex));
}

// The member is set first, because saveInSnapshot() reads it.
void SCR_CaptureModeSelectionPresenter_C::select(Mode mode) {
  m_selectedMode = mode;
  valueChanged();
}

// Checks the permission again and, if refused, moves the radio back. The series is not switched
// off here but in saveInSnapshot(), together with the mode.
void SCR_CaptureModeSelectionPresenter_C::confirmDeactiveMeasurementSeries() {
  if (!mayConfigure("confirmDeactiveMeasurementSeries")) {
    cancelDeactiveMeasurementSeries();
    return;
  }
  select(BalanceBusiness::APP_CAPTURE_MODE_CONTINUOUS);
}

// The continuous mode was never taken over, so m_selectedMode still names the radio to mark.
void SCR_CaptureModeSelectionPresenter_C::cancelDeactiveMeasurementSeries() {
  emit SCR_RegularScreenDataHandler_C::Instance()->selectedRadioIndexChanged(static_cast<int>(m_selectedMode));
}

// Mode and series go into the same snapshot, which keeps continuous capture and a running series
// apart. The main and sub names are updated only when there is a snapshot to write to.
void SCR_CaptureModeSelectionPresenter_C::saveInSnapshot() {
  auto* snapshot = captureSnapshot("saveInSnapshot");
  if (snapshot == nullptr) return;
  snapshot->setCaptureMode(m_selectedMode);
  if (static_cast<int>(m_selectedMode) == kContinuous && snapshot->getMeasurementSeriesOn())
    snapshot->setMeasurementSeriesOn(false);
  auto* context = SCR_ContextualSettingDataHandler_C::Instance();
  context->set_captureModeMainName(GUI_ScreenUtility_C::getCaptureModeMainString(m_selectedMode));
  context->set_captureModeSubName(GUI_ScreenUtility_C::getCaptureModeSubString(m_selectedMode));
}

void SCR_CaptureModeSelectionPresenter_C::contentItemClicked(int tabIndex, int itemIndex) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked",
                    tabIndex, itemIndex);
  // Only the continuous item carries a nested value, the interval, so a click on another item does
  // nothing here. Opening the interval page does not select the mode.
  if (itemIndex != kContinuous || !offered(CurrentApplication(), itemIndex)) return;
  GUI_ScreenManager_C::Instance()->showScreen(kIntervalPage, false);
}

}  // namespace HMI
