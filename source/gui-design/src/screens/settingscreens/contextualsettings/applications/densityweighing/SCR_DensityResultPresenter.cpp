/*
 * Turns the number of decimal places the balance has into a list of radio items and a tap on one
 * into the stored choice. createGenericContentItems notes the container, the stored value and the
 * places offered. contentItemClicked relies on all three, so a tap has no effect until the list
 * has been built. The choice lives in m_selection and goes from there into the snapshot through
 * saveInSnapshot.
 */
#include "screens/settingscreens/contextualsettings/applications/densityweighing/SCR_DensityResultPresenter.h"

#include "balanceinterface/UI_SettingAccess.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ContextualSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/applications/densityweighing/"
    "SCR_DensityResultPresenter.cpp";

using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

constexpr int kPlacesShown = 6;

}  // namespace

SCR_DensityResultPresenter_C::SCR_DensityResultPresenter_C(int page, unsigned char level)
    : SCR_DensityListPresenterBase_C(page, level) {}

void SCR_DensityResultPresenter_C::initializeData() {
  SCR_DensityListPresenterBase_C::initializeData();
  setLowestLevel(true);
}

// The count is passed as Qt's plural argument, so a translation can choose its own form for 1 and
// for 2.
QString SCR_DensityResultPresenter_C::get_DensityResultStr(int places) const {
  if (places < 0 || places >= kPlacesShown) return QString();
  return tr("%n decimal place(s)", "", places);
}

// Before the list is built m_offered is -1 and nothing is accepted. With m_offered 0 only 0
// passes; with 3 the numbers 1 to 3 pass, while 0 and 4 are refused.
bool SCR_DensityResultPresenter_C::offered(int places) const {
  if (m_offered < 0) return false;
  return m_offered == 0 ? places == 0 : places >= 1 && places <= m_offered;
}

void SCR_DensityResultPresenter_C::createGenericContentItems(QObject* container) {
  if (!present("createGenericContentItems")) return;
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  if (m_settingAccess == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_settingAccess is null, function: %s",
                      "createGenericContentItems");
    return;
  }
  m_listContainer = container;
  const int places = m_settingAccess->GetBalanceDecimalPlaces();
  auto* snapshot = currentSnapshotAs<SCR_ContextualSettingSnapshot_C>("createGenericContentItems");
  if (snapshot == nullptr) return;
  m_selection = snapshot->get_DensityDecimalPlaces();
  // Set only once the snapshot is found, so an early return above leaves the former value, and
  // taps stay refused if there was none.
  m_offered = places;
  if (places > 0) {
    // With 4 places and a stored 2, items 1 to 4 appear and item 2 is marked. A stored value above
    // the offered places marks none.
    for (int i = 1; i <= places; ++i)
      createValueRightRadioNewItem(container, i, get_DensityResultStr(i), i == m_selection, State_AE);
    return;
  }
  // Changes the member only; the snapshot is not written here and may still hold another number.
  m_selection = 0;
  createValueRightRadioNewItem(container, 0, tr("%n decimal place(s)", "", 0), true, State_AE);
}

void SCR_DensityResultPresenter_C::contentItemClicked(int tabIndex, int itemIndex) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked",
                    tabIndex, itemIndex);
  // A tap stores its index: only the offered numbers may reach the snapshot. The stored
  // value decides, so the single 0 of a balance without decimals replaces another.
  auto* snapshot = currentSnapshotAs<SCR_ContextualSettingSnapshot_C>("contentItemClicked");
  if (snapshot == nullptr || itemIndex == snapshot->get_DensityDecimalPlaces() || !offered(itemIndex)) return;
  if (!mayConfigure("contentItemClicked")) {
    updateListItemSelectedState(m_listContainer, itemIndex, false);
    return;
  }
  const int previous = m_selection;
  m_selection = itemIndex;
  // Unmarking has to come first: on a balance without decimals previous and itemIndex can both be
  // 0, and the reverse order would leave the single item unmarked.
  updateListItemSelectedState(m_listContainer, previous, false);
  updateListItemSelectedState(m_listContainer, itemIndex, true);
  valueChanged();
}

void SCR_DensityResultPresenter_C::saveInSnapshot() {
  auto* snapshot = currentSnapshotAs<SCR_ContextualSettingSnapshot_C>("saveInSnapshot");
  if (snapshot != nullptr) snapshot->set_DensityDecimalPlace(m_selection);
}

void SCR_DensityResultPresenter_C::setContentTitle() { showContentTitle(tr("Density result")); }

void SCR_DensityResultPresenter_C::setActionBar() { showActionBar(QML_ActionBarTop_E_BackButton); }

}  // namespace HMI
