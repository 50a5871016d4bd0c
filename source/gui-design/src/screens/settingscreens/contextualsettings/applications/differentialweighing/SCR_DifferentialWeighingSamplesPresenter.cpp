/*
 * Adds an empty state to the range entry, so that a sample number of 0 means that none has been
 * entered. storedText turns 0 into an empty text, setupScreen reports that text as not valid, and
 * saveInSnapshot turns it back into 0. Entries with digits take the base class's way and end in
 * store.
 */
#include "screens/settingscreens/contextualsettings/applications/differentialweighing/SCR_DifferentialWeighingSamplesPresenter.h"

#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/applications/differentialweighing/"
    "SCR_DifferentialWeighingSamplesPresenter.cpp";

}  // namespace

SCR_DifferentialWeighingSamplesPresenter_C::SCR_DifferentialWeighingSamplesPresenter_C(int page, unsigned char level)
    : SCR_RangeNumberEntryBase_C(page, level, "1", "200", false) {}

void SCR_DifferentialWeighingSamplesPresenter_C::setupScreen() {
  // The base runs first, so the status set below is the last one written during setup.
  SCR_RangeNumberEntryBase_C::setupScreen();
  // A stored 0 opens as an entry still to be made.
  if (text().isEmpty()) SCR_KeyboardDataHandler_C::Instance()->set_numberKeyBoardInputValidationStatus(false);
}

void SCR_DifferentialWeighingSamplesPresenter_C::setContentTitle() {
  auto* keys = SCR_KeyboardDataHandler_C::Instance();
  keys->set_NumberKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  keys->set_NumberKeyboardContentTitleMainText(tr("Samples"));
}

// A stored 12 opens as "12". A snapshot of another type gives the same empty text as a stored 0.
QString SCR_DifferentialWeighingSamplesPresenter_C::storedText(SCR_ContextualSettingSnapshot_C& snapshot) {
  auto* application = dynamic_cast<SCR_ApplicationSettingSnapshot_C*>(&snapshot);
  if (application == nullptr) return QString();
  const unsigned samples = application->getDifferentialWeighingSampleNumber();
  return samples == 0 ? QString() : QString::number(samples);
}

void SCR_DifferentialWeighingSamplesPresenter_C::saveInSnapshot() {
  // An empty text has no number to convert, so it bypasses the base and store, and 0 is written
  // directly.
  if (!text().isEmpty()) {
    SCR_RangeNumberEntryBase_C::saveInSnapshot();
    return;
  }
  auto* application = currentSnapshotAs<SCR_ApplicationSettingSnapshot_C>("saveInSnapshot");
  if (application != nullptr) application->setDifferentialWeighingSampleNumber(0);
}

// The value is narrowed to unsigned char, which ends at 255: the upper limit of 200 fits, but a
// limit above 255 would need a wider type here.
void SCR_DifferentialWeighingSamplesPresenter_C::store(SCR_ContextualSettingSnapshot_C& snapshot, double value) {
  auto* application = dynamic_cast<SCR_ApplicationSettingSnapshot_C*>(&snapshot);
  if (application == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s",
                                 "saveInSnapshot");
    return;
  }
  // The validator keeps the digits within 1 to 200.
  application->setDifferentialWeighingSampleNumber(static_cast<unsigned char>(value));
}

}  // namespace HMI
