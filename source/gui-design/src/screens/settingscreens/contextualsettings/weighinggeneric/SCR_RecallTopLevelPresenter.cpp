/*
 * Shows the weight recall as a title switch above two radio entries and keeps both settings in the
 * contextual snapshot. The switch is written there at once, whereas a click on an entry changes
 * only m_selectedEntry and reports the change; saveInSnapshot writes the entry. m_recallOn and
 * m_contentOn carry the same on/off state and have to be updated as a pair.
 */
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_RecallTopLevelPresenter.h"

#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ContextualSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/weighinggeneric/SCR_RecallTopLevelPresenter.cpp";
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
constexpr unsigned char kRecallLevel = 2;
constexpr int kContentTitleWithOneControl = 6;
constexpr int kOnOffControl = 1;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

}  // namespace

SCR_RecallTopLevelPresenter_C::SCR_RecallTopLevelPresenter_C(int page)
    : SCR_ContextualTitlePresenter_C(page, kRecallLevel) {
  setLowestLevel(true);
}

SCR_ContextualSettingSnapshot_C* SCR_RecallTopLevelPresenter_C::recallSnapshot(const char* function) const {
  return currentSnapshotAs<SCR_ContextualSettingSnapshot_C>(function);
}

void SCR_RecallTopLevelPresenter_C::setTitleBar() { setIcons("automation_header_dark"); }

void SCR_RecallTopLevelPresenter_C::setContentTitle() {
  setTitle(kContentTitleWithOneControl, tr("Recall weight"));
  auto* data = Data();
  data->setContentTitleControl1Type(kOnOffControl);
  auto* snapshot = recallSnapshot("setContentTitle");
  // Without a snapshot the title and its switch are already in place; only the on/off state is
  // left as it was.
  if (snapshot == nullptr) return;
  m_recallOn = snapshot->getRecallWeightOn();
  m_contentOn = m_recallOn;
  data->SetContentOnoffChanged(m_recallOn);
}

void SCR_RecallTopLevelPresenter_C::createGenericContentItems(QObject* container) {
  auto* snapshot = recallSnapshot("createGenericContentItems");
  if (snapshot == nullptr) return;
  // Kept for contentItemClicked, which updates the radio items in this container.
  m_listContainer = container;
  const bool automatic = snapshot->getRecallWeightAutomatic();
  m_recallOn = snapshot->getRecallWeightOn();
  m_contentOn = m_recallOn;
  // Switched off, both entries turn inactive but still show which one is stored.
  const QML_ControlState_E state = m_recallOn ? State_AE : State_IN;
  createValueRightRadioNewItem(container, Automatic, tr("Automatic"), automatic, state);
  createValueRightRadioNewItem(container, Manual, tr("Manual"), !automatic, state);
  m_selectedEntry = automatic ? Automatic : Manual;
}

void SCR_RecallTopLevelPresenter_C::contentItemClicked(int tabIndex, int itemIndex) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked",
                    tabIndex, itemIndex);
  // Only the two entries, only while the recall is on: an inactive item takes no click.
  if (itemIndex != Automatic && itemIndex != Manual) return;
  // A click on the entry already chosen ends here and reports no change.
  if (static_cast<uint32_t>(itemIndex) == m_selectedEntry) return;
  if (!m_recallOn) {
    // The clicked radio is deselected again, while m_selectedEntry and the other radio stay as
    // they are.
    updateListItemSelectedState(m_listContainer, itemIndex, false);
    return;
  }
  if (!mayConfigure("contentItemClicked")) {
    updateListItemSelectedState(m_listContainer, itemIndex, false);
    return;
  }
  // The old entry is found through m_selectedEntry, so it has to be deselected before that member
  // takes the new index.
  updateListItemSelectedState(m_listContainer, static_cast<int>(m_selectedEntry), false);
  updateListItemSelectedState(m_listContainer, itemIndex, true);
  m_selectedEntry = static_cast<uint32_t>(itemIndex);
  valueChanged();
}

void SCR_RecallTopLevelPresenter_C::contentTitleOnOffSwitch(bool isOn) {
  auto* snapshot = recallSnapshot("contentTitleOnOffSwitch");
  if (snapshot == nullptr) return;
  if (!mayConfigure("contentTitleOnOffSwitch")) {
    Data()->SetContentOnoffChanged(m_recallOn);  // the switch goes back
    return;
  }
  m_contentOn = isOn;
  notifyToChangeState();
  // Written here because saveInSnapshot carries only the entry, not the switch.
  snapshot->setRecallWeightOn(isOn);
  m_recallOn = isOn;
  valueChanged();
}

void SCR_RecallTopLevelPresenter_C::saveInSnapshot() {
  auto* snapshot = recallSnapshot("saveInSnapshot");
  if (snapshot == nullptr) return;
  // One flag holds the choice: Manual is stored as false, and createGenericContentItems selects
  // Manual when it reads false.
  snapshot->setRecallWeightAutomatic(m_selectedEntry == Automatic);
}

}  // namespace HMI
