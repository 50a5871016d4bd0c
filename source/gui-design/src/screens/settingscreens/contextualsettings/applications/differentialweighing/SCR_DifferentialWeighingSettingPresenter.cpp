/*
 * Builds the Main tab from the snapshot and the balance, and handles taps on its rows. Most rows
 * open an editing page, while spill correction and tare container are switched in the snapshot on
 * the spot. Switching spill correction on while automatic zero is active takes a detour: the tap
 * only shows a message, and its answer arrives in turnOnSpillCorrection. Row numbers link the
 * build to the click handler and must match in both.
 */
#include "screens/settingscreens/contextualsettings/applications/differentialweighing/SCR_DifferentialWeighingSettingPresenter.h"

#include "balance/applications/APP_ApplicationRecords.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/applications/differentialweighing/"
    "SCR_DifferentialWeighingSettingPresenter.cpp";
constexpr unsigned char kPercentBits = 0x1E;  // bits 1 to 4
constexpr int kSpillItem = 3;

}  // namespace

SCR_DifferentialWeighingSettingPresenter_C::SCR_DifferentialWeighingSettingPresenter_C(int page)
    : SCR_ApplicationSettingTopLevelPresenter_C(page) {
  m_infoWeightShown = false;
}

void SCR_DifferentialWeighingSettingPresenter_C::createContainContent_Main() {
  auto* snapshot = applicationSnapshot("createContainContent_Main");
  if (snapshot == nullptr || containerFor("createContainContent_Main") == nullptr) return;
  // m_balanceAccess is dereferenced further down for the added back-weighings, so the build stops
  // here without it.
  if (!balanceAccessReady("createContainContent_Main")) return;
  // Some rows depend on the settings, so rows of an earlier build must not remain. Clearing comes
  // after the checks, so a failed check leaves the present rows alone.
  clearRows();
  const QML_ControlState_E state = m_itemState;
  createLabelValueNewItem(row(0, state), 0, tr("Samples"),
                          QString::number(snapshot->getDifferentialWeighingSampleNumber()), state);

  const int backWeighings = snapshot->getDifferentialWeighingBackWeighingNumber();
  // The number per sample is a setting, whereas the added ones are counted by the balance. With 2
  // and 1 the row reads "2 per sample" with "1 added" below it; with none added it has a single
  // line.
  const unsigned added = m_balanceAccess->GetAddBackWeighingsSampleCount();
  // Only logged: a stored 4 is still shown as "4 per sample".
  if (backWeighings > 3) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "The maximum back-weighing number is 3.");
  }
  const QString perSample = tr("%1 per sample").arg(backWeighings);
  if (added != 0) {
    createLabelAndMainlineSublineItem(row(1, state), 1, tr("Back-weighings"), perSample, tr("%1 added").arg(added),
                                      state);
  } else {
    createLabelValueNewItem(row(1, state), 1, tr("Back-weighings"), perSample, state);
  }

  const int sequence = static_cast<int>(snapshot->getDifferentialWeighingWeighSequence());
  // A value other than 0 or 1 leaves row 2 out altogether.
  if (sequence == 1 || sequence == 0) {
    createLabelValueNewItem(row(2, state), 2, tr("Weighing sequence"),
                            sequence == 1 ? tr("Sample by sample") : tr("Initial weights first"), state);
  }
  const bool spill = snapshot->getDifferentialWeighingSpillCorrection();
  createLabelValueCheckboxIconNewItem(row(kSpillItem, state), kSpillItem, tr("Spill correction"), activeText(spill),
                                      spill, state);
  const bool tare = snapshot->getDifferentialWeighingTareContainer();
  createLabelValueCheckboxIconNewItem(row(4, state), 4, tr("Tare container"), activeText(tare), tare, state);

  const unsigned char bits = snapshot->getDifferentialWeighingDifferenceUnit();
  createLabelValueNewItem(row(5, state), 5, tr("Difference unit"), differenceUnitText(bits), state);
  // The decimal places matter only when a percent unit is chosen. 0x01 & 0x1E is 0, so row 6 is
  // left out; 0x05 & 0x1E is 0x04, so it appears.
  if ((bits & kPercentBits) != 0) {
    createLabelValueNewItem(row(6, state), 6, tr("% decimal places"),
                            QString::number(static_cast<int>(snapshot->getDifferentialWeighingDecimalPlaces())), state);
  }
  createLabelValueNewItem(row(7, state), 7, tr("Difference value"),
                          snapshot->getDifferentialWeighingDifferenceValue() ? tr("Signed") : tr("Unsigned"), state);
  // The numbers identify rows and do not follow the order of creation: the title takes 10, yet is
  // created before the unit row 8.
  createContentTitleSectionItem(row(10, State_AN), 10, tr("Initial values for weighing"), QString(), "", State_AN);
  createMainUnitItem(8);
}

void SCR_DifferentialWeighingSettingPresenter_C::handleMainSettingItemClick(int item) {
  auto* snapshot = applicationSnapshot("handleMainSettingItemClick");
  // Only the two switches use the snapshot, but without it no page is opened either.
  if (snapshot == nullptr) return;
  switch (item) {
    case 0:
      openPage(515, false);
      return;
    case 1:
      openPage(516, false);
      return;
    case 2:
      openPage(517, false);
      return;
    case 5:
      openPage(512, false);
      return;
    case 6:
      openPage(514, false);
      return;
    case 7:
      openPage(513, false);
      return;
    case 8:
      openPage(57, false);
      return;
    case kSpillItem: {
      const bool spill = snapshot->getDifferentialWeighingSpillCorrection();
      // Only switching on is held back. If spill correction is already on, a tap switches it off
      // without a question, whatever automatic zero is.
      if (snapshot->getAutomaticZeroOnOff() && !spill) {
        // Asked first; the message's answer switches it.
        SCR_MessagePresenter_C::Instance()->showAutomaticZeroActiveMessageScreen();
        // The snapshot is unchanged so far, so the row shows off until the answer comes.
        showToggled(kSpillItem, false);
        return;
      }
      // spill keeps the value read before the change, so !spill is the new state here and in
      // showToggled below.
      snapshot->setDifferentialWeighingSpillCorrection(!spill);
      valueChanged();
      showToggled(kSpillItem, !spill);
      return;
    }
    case 4: {
      const bool on = !snapshot->getDifferentialWeighingTareContainer();
      snapshot->setDifferentialWeighingTareContainer(on);
      valueChanged();
      showToggled(4, on);
      return;
    }
    default:
      return;
  }
}

void SCR_DifferentialWeighingSettingPresenter_C::turnOnSpillCorrection(bool on) {
  auto* snapshot = dynamic_cast<SCR_ApplicationSettingSnapshot_C*>(m_pCurrentSnapshot.get());
  if (snapshot == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s",
                                 "turnOnSpillCorrection");
    return;
  }
  // A refused message skips mayConfigure, as || stops at !on. In either case the row goes back to
  // off and both settings stay as they were.
  if (!on || !mayConfigure("turnOnSpillCorrection")) {
    updateListItemSelectedState(m_container.data(), kSpillItem, false);
    return;
  }
  // Automatic zero goes off before spill correction goes on, so the snapshot does not hold both as
  // on even for a moment. valueChanged follows once, after both are set.
  snapshot->setAutomaticZeroOnOff(false);
  snapshot->setDifferentialWeighingSpillCorrection(true);
  valueChanged();
  showToggled(kSpillItem, true);
}

}  // namespace HMI
