/*
 * Holds two editors that write to the snapshot as the user acts. The measuring duration leaves
 * keys and range checks to the range entry base and adds only its title and the way to and from
 * the snapshot. The sample tare page is a switch in the content title, mirrored in m_contentOn.
 * setContentTitle loads that mirror, so it has to run before createGenericContentItems, which sets
 * the state of the explanation by it.
 */
#include "screens/settingscreens/contextualsettings/applications/dynamicweighing/SCR_DynamicWeighingEditors.h"

#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/applications/dynamicweighing/"
    "SCR_DynamicWeighingEditors.cpp";
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
constexpr unsigned char kLevelBelowTopLevel = 2;
constexpr int kContentTitleWithOneControl = 6;
constexpr int kOnOffControl = 1;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

}  // namespace

// ---------------------------------------------------------------- measuring duration

SCR_DynamicMeasureDurationPresenter_C::SCR_DynamicMeasureDurationPresenter_C(int page, unsigned char level)
    : SCR_RangeNumberEntryBase_C(page, level, "3", "120", false) {}

void SCR_DynamicMeasureDurationPresenter_C::setContentTitle() {
  auto* keys = SCR_KeyboardDataHandler_C::Instance();
  keys->set_NumberKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  keys->set_NumberKeyboardContentTitleMainText(tr("Measuring duration in seconds"));
}

// A snapshot of another type gives an empty text, not "0". Unlike the samples entry, a stored 0
// would be shown as a digit.
QString SCR_DynamicMeasureDurationPresenter_C::storedText(SCR_ContextualSettingSnapshot_C& snapshot) {
  auto* application = dynamic_cast<SCR_ApplicationSettingSnapshot_C*>(&snapshot);
  return application != nullptr ? QString::number(application->getDynamicWeighingMeasureDuration()) : QString();
}

void SCR_DynamicMeasureDurationPresenter_C::store(SCR_ContextualSettingSnapshot_C& snapshot, double value) {
  auto* application = dynamic_cast<SCR_ApplicationSettingSnapshot_C*>(&snapshot);
  if (application == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s",
                      "saveInSnapshot");
    return;
  }
  // The cast would drop a fraction, but the entry offers no decimal point key, so whole seconds
  // arrive; the upper limit of 120 fits easily.
  const auto seconds = static_cast<unsigned short>(value);
  application->setDynamicWeighingMeasureDuration(seconds);
  // Logs the duration read back from the snapshot beside the one passed in, so a difference
  // between them shows.
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "fun: %s, line: %d, measureDuration: %d, iValue: %d",
                    "saveInSnapshot", __LINE__, application->getDynamicWeighingMeasureDuration(), seconds);
}

// ---------------------------------------------------------------- sample tare

SCR_DynamicSampleTarePresenter_C::SCR_DynamicSampleTarePresenter_C(int page)
    : SCR_ContextualTitlePresenter_C(page, kLevelBelowTopLevel) {}

void SCR_DynamicSampleTarePresenter_C::initializeData() {
  SCR_ContextualTitlePresenter_C::initializeData();
  setLowestLevel(true);
}

void SCR_DynamicSampleTarePresenter_C::setTitleBar() { setIcons("automation_header_dark"); }

void SCR_DynamicSampleTarePresenter_C::setContentTitle() {
  setTitle(kContentTitleWithOneControl, tr("Sample tare"));
  Data()->setContentTitleControl1Type(kOnOffControl);
  auto* snapshot = currentSnapshotAs<SCR_ApplicationSettingSnapshot_C>("setContentTitle");
  // Title and control type are already set at this point; without a snapshot the switch state is
  // just not refreshed.
  if (snapshot == nullptr) return;
  m_contentOn = snapshot->getDynamicWeighingSampleTare();
  Data()->SetContentOnoffChanged(m_contentOn);
}

void SCR_DynamicSampleTarePresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "container is null, function: %s",
                      "createGenericContentItems");
    return;
  }
  createPureTitleTextItem(
      container,
      tr("The balance is automatically tared after result when the sample is removed from the weighing pan."));
  // Acts on items that exist, so it must follow the creation of the text. With the switch on, the
  // text keeps the state it was created with.
  if (!m_contentOn) updateAllListItemStatus(State_IN);
}

void SCR_DynamicSampleTarePresenter_C::contentTitleOnOffSwitch(bool isOn) {
  auto* snapshot = currentSnapshotAs<SCR_ApplicationSettingSnapshot_C>("contentTitleOnOffSwitch");
  if (snapshot == nullptr) return;
  // Asked before m_contentOn changes, because the old value is needed to put the switch back: if
  // it was off and switching on is refused, false is sent to the display.
  if (!mayConfigure("contentTitleOnOffSwitch")) {
    Data()->SetContentOnoffChanged(m_contentOn);  // the switch goes back
    return;
  }
  // The mirror is updated before notifyToChangeState(), so whatever that call triggers finds the
  // new state. The snapshot is written before valueChanged() for the same reason.
  m_contentOn = isOn;
  notifyToChangeState();
  snapshot->setDynamicWeighingSampleTare(isOn);
  valueChanged();
}

void SCR_DynamicSampleTarePresenter_C::ConfirmButtonHandler() {
  // Permission is needed only when there is something to commit: an unmodified or absent snapshot
  // goes straight to the base handler. A refusal returns before that handler, so nothing is
  // confirmed.
  if (m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified() && !mayConfigure("ConfirmButtonHandler"))
    return;
  SCR_ContextualTitlePresenter_C::ConfirmButtonHandler();
}

}  // namespace HMI
