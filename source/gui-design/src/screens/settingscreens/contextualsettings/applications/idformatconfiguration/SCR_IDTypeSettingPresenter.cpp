/*
 * Lets the user choose between Sample and Series with two radio rows. initializeData fixes the
 * description number, createGenericContentItems reads the stored type and sets m_selectedItem, a
 * click moves the selection, and saveInSnapshot writes it. Between click and save the choice lives
 * only in m_selectedItem and the two radios, which must agree. typeSnapshot stands in front of
 * reading, clicking and saving, so a page without a valid description does none of them.
 */
#include "screens/settingscreens/contextualsettings/applications/idformatconfiguration/SCR_IDTypeSettingPresenter.h"

#include "screens/settingscreens/contextualsettings/applications/idformatconfiguration/SCR_IdentificationFormat.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ContextualSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/applications/idformatconfiguration/"
    "SCR_IDTypeSettingPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

constexpr unsigned char kLevel = 3;
// Item numbers of the radio rows and the values m_selectedItem takes; Sample matches its initial
// 0.
enum Item { Sample = 0, Series = 1 };

}  // namespace

SCR_IDTypeSettingPresenter_C::SCR_IDTypeSettingPresenter_C(int page)
    : SCR_ContextualTitlePresenter_C(page, kLevel, SettingsType_E_Application) {}

SCR_ContextualSettingSnapshot_C* SCR_IDTypeSettingPresenter_C::typeSnapshot(const char* function) const {
  // Number -1 from a failed initializeData maps to entry -1, so callers get null and can use the
  // entry without checking it again.
  if (SCR_DescriptionEntry(m_descriptionNumber) < 0) return nullptr;
  return currentSnapshotAs<SCR_ContextualSettingSnapshot_C>(function);
}

void SCR_IDTypeSettingPresenter_C::initializeData() {
  SCR_ContextualTitlePresenter_C::initializeData();
  m_descriptionNumber = SCR_EditedDescription(kSrc, __LINE__, "initializeData");
  setLowestLevel(true);
}

void SCR_IDTypeSettingPresenter_C::setContentTitle() { setTitle(QML_ContentTitleType_E_Normal, tr("ID type")); }

void SCR_IDTypeSettingPresenter_C::setTitleBar() {
  const QString icon = SCR_IdentificationIconName(m_descriptionNumber, false);
  if (icon.isEmpty()) return;
  setIcons(icon.toLatin1().constData());
}

void SCR_IDTypeSettingPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "container is null, function: %s", "createContentItems");
    return;
  }
  auto* snapshot = typeSnapshot("createContentItems");
  if (snapshot == nullptr) return;
  m_container = container;
  const bool sample = snapshot->get_TaskIdentificationIsSample(SCR_DescriptionEntry(m_descriptionNumber));
  createLeftIconLableRightRadioNewItem(container, Sample, "sample_header", tr("Sample"), sample, State_AE);
  createLeftIconLableRightRadioNewItem(container, Series, "series_header", tr("Series"), !sample, State_AE);
  // Must match the radio just drawn as selected, since the next click clears the row named here.
  m_selectedItem = sample ? Sample : Series;
}

void SCR_IDTypeSettingPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  // A click on the selected radio is dropped, so the page never ends up with none selected and
  // valueChanged is not called for an unchanged type.
  if ((item != Sample && item != Series) || item == m_selectedItem) return;
  if (typeSnapshot("contentItemClicked") == nullptr) return;
  if (!mayConfigure("contentItemClicked")) {
    // Only the clicked radio is cleared. The former one was not touched yet, and m_selectedItem
    // still names it.
    updateListItemSelectedState(m_container, item, false);  // the radio goes back
    return;
  }
  // The old row is cleared while m_selectedItem still holds its number. From Sample to Series, row
  // 0 is cleared, row 1 set, and then 1 stored.
  updateListItemSelectedState(m_container, m_selectedItem, false);
  updateListItemSelectedState(m_container, item, true);
  m_selectedItem = item;
  valueChanged();
}

void SCR_IDTypeSettingPresenter_C::saveInSnapshot() {
  auto* snapshot = typeSnapshot("saveInSnapshot");
  if (snapshot == nullptr) return;
  const int entry = SCR_DescriptionEntry(m_descriptionNumber);
  if (m_selectedItem == Series) {
    // The timestamp flag stays as stored: Series allows a timestamp but does not switch it on.
    snapshot->set_TaskIdentificationIsSample(entry, false);
    return;
  }
  // A value per sample has no series timestamp.
  snapshot->set_TaskIdentificationIsSample(entry, true);
  snapshot->set_TaskIdentificationAutoIncrement(entry, false);
}

}  // namespace HMI
