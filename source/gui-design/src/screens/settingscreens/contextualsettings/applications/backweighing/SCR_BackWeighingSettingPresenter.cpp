/*
 * Lists the back weighing settings from the application snapshot and handles clicks on them.
 * createContainContent_Main rebuilds the rows and mirrors two of the texts into the contextual
 * data handler; handleMainSettingItemClick flips the tare container switch in place or opens the
 * page of the clicked row. Both rely on the same fixed item numbers.
 */
#include "screens/settingscreens/contextualsettings/applications/backweighing/SCR_BackWeighingSettingPresenter.h"

#include "balance/applications/APP_ApplicationRecords.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"

namespace HMI {

namespace {
// Any of these bits in the difference unit brings up the decimal places row: 0x04 & 0x1E is 4 and
// shows it, 0x01 & 0x1E is 0 and hides it.
constexpr unsigned char kPercentBits = 0x1E;  // bits 1 to 4
}  // namespace

SCR_BackWeighingSettingPresenter_C::SCR_BackWeighingSettingPresenter_C(int page)
    : SCR_ApplicationSettingTopLevelPresenter_C(page) {
  m_infoWeightShown = false;
}

void SCR_BackWeighingSettingPresenter_C::createContainContent_Main() {
  auto* snapshot = applicationSnapshot("createContainContent_Main");
  if (snapshot == nullptr || containerFor("createContainContent_Main") == nullptr) return;
  // Old rows go only after both checks have passed, so a failed check leaves the list as it was.
  clearRows();
  auto* context = SCR_ContextualSettingDataHandler_C::Instance();
  const bool tare = snapshot->getBackWeighingTareContainer();
  createLabelValueCheckboxIconNewItem(row(0, m_itemState), 0, tr("Tare container"), activeText(tare), tare,
                                      m_itemState);

  const unsigned char bits = snapshot->getBackWeighingDifferenceUnit();
  const QString unit = differenceUnitText(bits);
  if (context->backWeighingDifferenceUnit() != unit) context->set_backWeighingDifferenceUnit(unit);
  createLabelValueNewItem(row(1, m_itemState), 1, tr("Difference unit"), unit, m_itemState);
  // Leaving this row out does not renumber the next ones: the difference value stays item 3, as
  // the click handler expects.
  if ((bits & kPercentBits) != 0) {
    createLabelValueNewItem(row(2, m_itemState), 2, tr("% decimal places"),
                            QString::number(static_cast<int>(snapshot->getBackWeighingDecimalPlaces())), m_itemState);
  }
  const QString value =
      static_cast<uint32_t>(snapshot->getBackWeighingDifferenceValue()) == 1 ? tr("Unsigned") : tr("Signed");
  if (context->backWeighingDifferenceValue() != value) context->set_backWeighingDifferenceValue(value);
  createLabelValueNewItem(row(3, m_itemState), 3, tr("Difference value"), value, m_itemState);
  createContentTitleSectionItem(row(10, State_AN), 10, tr("Initial values for weighing"), QString(), "", State_AN);
  createMainUnitItem(4);
}

void SCR_BackWeighingSettingPresenter_C::handleMainSettingItemClick(int item) {
  auto* snapshot = applicationSnapshot("handleMainSettingItemClick");
  if (snapshot == nullptr) return;
  // Indexed by item number. Entry 0 is never opened, since item 0 is toggled in place; the
  // heading, item 10, lies outside the range tested below.
  static constexpr int kPages[] = {0, 446, 448, 447, 57};
  if (item == 0) {
    const bool on = !snapshot->getBackWeighingTareContainer();
    // Written to the snapshot at once, before valueChanged, with no copy held in the presenter.
    snapshot->setBackWeighingTareContainer(on);
    valueChanged();
    showToggled(0, on);
  } else if (item >= 1 && item <= 4) {
    openPage(kPages[item], false);
  }
}

}  // namespace HMI
