/*
 * Lets the user switch the time zone setting and pick a zone in two views of one page, first the
 * region and then its city. The flag m_regionView decides which list is built, what a click means,
 * which scroll position is stored and what the confirm key does. Initialisation builds the lists
 * and then finds the stored zone's region in them. Choosing another region clears the zone, so a
 * city has to be picked before the zone can be confirmed with the switch on. Changes stay in
 * members until saveInSnapshot writes them.
 */
#include "screens/settingscreens/generalsettings/datetimelanguage/SCR_SettingsTimeZonePresenter.h"

#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_DateTimeLanguageSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/datetimelanguage/"
    "SCR_SettingsTimeZonePresenter.cpp";
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

}  // namespace

SCR_SettingsTimeZonePresenter_C::SCR_SettingsTimeZonePresenter_C(int page) : SCR_SettingsDateTimeEditBase_C(page) {}

void SCR_SettingsTimeZonePresenter_C::initializeData() {
  SCR_SettingBasePresenter_C::initializeData();
  // The lists must exist before the stored zone is looked up, since regionIndex searches them.
  m_lists = SCR_BuildTimeZoneLists(SCR_AvailableTimeZoneIds());
  if (m_lists.regions.isEmpty()) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Time zone list is empty");
  auto* snapshot = dateTimeSnapshot("initializeData");
  if (snapshot == nullptr) return;
  m_currentZone = QString::fromStdString(snapshot->getTimeZoneType());
  snapshot->getTimeZoneOnOff(m_on);
  // The switch is held twice: m_on steers this class, m_contentOn is the inherited copy. Both have
  // to change together, as in contentTitleOnOffSwitch.
  m_contentOn = m_on;
  // A stored zone of a region the database no longer has selects nothing.
  const int region = m_lists.regionIndex(SCR_TimeZoneRegion(m_currentZone));
  // A negative index means the region was not found. Regions and cities run in parallel, so one
  // index serves both; m_currentCities is a copy, and reordering it leaves m_lists as built.
  if (region >= 0) {
    m_currentRegion = m_lists.regions[region];
    m_currentCities = m_lists.cities[region];
    SCR_MoveShanghai(m_currentCities);
  }
}

void SCR_SettingsTimeZonePresenter_C::setContentTitle() {
  auto* data = Data();
  data->setContentTitleControl1Type(QML_ContentTitleControlType_E_OnOff);
  data->SetContentOnoffChanged(m_on);
}

void SCR_SettingsTimeZonePresenter_C::setActionBar() {
  auto* data = Data();
  // The on/off control belongs to the region view; the city view has a plain title.
  data->setContentTitleType(m_regionView ? QML_ContentTitleType_E_WithOneControl : QML_ContentTitleType_E_Normal);
  if (m_pCurrentSnapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s",
                      "setActionBar");
    return;
  }
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarTopTypeChanged(m_pCurrentSnapshot->isModified() ? QML_ActionBarTop_E_BlueXButton
                                                                    : QML_ActionBarTop_E_BackButton);
  // The centre icon is the way back to the region list, so it appears in the city view alone.
  if (m_on && !m_regionView) {
    data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_OneIconCenter);
    data->set_ActionBarOneCenterIconSource(
        GUI_ScreenManager_C::getIconImagePath(QStringLiteral("back_action_center_1")));
    data->set_ActionBarOneCenterIconState(State_AE);
  } else {
    data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
  }
  // Next is shown under the same condition that makes handleKeyEvent open the cities instead of
  // saving; change the two together.
  data->SetActionBarBottomTypeChanged(m_on && m_regionView ? QML_ActionBarBottom_E_GreenNext
                                                           : QML_ActionBarBottom_E_GreenOk);
  data->set_saveButtonActive(checkCurrentValueValid());
}

bool SCR_SettingsTimeZonePresenter_C::checkCurrentValueValid() {
  // Switched off, no choice is needed. Switched on, each view asks for its own: after a new region
  // is chosen the region view is valid, but the city view is not until a city is clicked, because
  // the zone was cleared.
  if (!m_on) return true;
  return m_regionView ? !m_currentRegion.isEmpty() : !m_currentZone.isEmpty();
}

void SCR_SettingsTimeZonePresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "###container is not available for createContentItems!!! ");
    return;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                    "SCR_SettingsTimeZonePresenter_C::createGenericContentItems Begin.");
  // Kept in a QPointer, which turns null when the object is destroyed; doCreateContentItems tests
  // it before each rebuild.
  m_container = container;
  if (m_lists.regions.isEmpty()) {
    removeAllItems(container);
    createPureTitleTextItem(container, tr("No entries."));
    return;
  }
  doCreateContentItems();
}

void SCR_SettingsTimeZonePresenter_C::doCreateContentItems() {
  if (m_container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "###container is not available for doCreateContentItems!!! ");
    return;
  }
  auto* snapshot = dateTimeSnapshot("doCreateContentItems");
  if (snapshot == nullptr) return;
  QObject* container = m_container;
  removeAllItems(container);
  // With the switch off the list stays visible and its items get State_IN instead of State_AE.
  const QML_ControlState_E state = m_on ? State_AE : State_IN;
  double position = 0.0;
  if (m_regionView) {
    Data()->setContentTitleMainText(tr("Time zone - Region"));
    for (int i = 0; i < m_lists.regions.size(); ++i)
      createValueRightRadioNewItem(container, i, m_lists.regions[i], m_lists.regions[i] == m_currentRegion, state);
    position = snapshot->getRegionScrollPosition();
  } else {
    Data()->setContentTitleMainText(tr("Time zone - City"));
    // Any reordering has to come before the loop, because contentItemClicked reads row i back as
    // m_currentCities[i].
    SCR_MoveShanghai(m_currentCities);
    for (int i = 0; i < m_currentCities.size(); ++i)
      createValueRightRadioNewItem(container, i, SCR_TimeZoneCityText(m_currentCities[i]),
                                   m_currentCities[i] == m_currentZone, state);
    position = snapshot->getZoneScrollPosition();
  }
  // The position is applied after the rows have been added, as an empty list has nothing to
  // scroll.
  setScrollbarItemPosition(container, position);
  updateAllListItemStatus(state);
}

void SCR_SettingsTimeZonePresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  if (item < 0) return;
  if (!m_regionView) {
    if (item >= m_currentCities.size()) return;
    m_currentZone = m_currentCities[item];
    valueChanged();
    setActionBar();
    return;
  }
  // Clicking the current region again changes nothing, so the chosen city is kept.
  if (item >= m_lists.regions.size() || m_lists.regions[item] == m_currentRegion) return;
  chooseRegion(item);
}

void SCR_SettingsTimeZonePresenter_C::chooseRegion(int index) {
  m_currentRegion = m_lists.regions[index];
  m_currentCities = m_lists.cities[index];
  SCR_MoveShanghai(m_currentCities);
  // The old zone is not among the new region's cities; left in place, it would count as a valid
  // choice with no row marked.
  m_currentZone.clear();
  valueChanged();
  setActionBar();
  // The new region's cities start at the top.
  if (auto* snapshot = dateTimeSnapshot("contentItemClicked")) snapshot->setZoneScrollPosition(0.0);
}

void SCR_SettingsTimeZonePresenter_C::contentTitleOnOffSwitch(bool on) {
  // Set first, because checkCurrentValueValid and setActionBar both read m_on.
  m_on = on;
  valueChanged();
  m_contentOn = on;
  notifyToChangeState();
  setActionBar();
}

void SCR_SettingsTimeZonePresenter_C::storeScrollPosition() {
  auto* snapshot = dateTimeSnapshot("handleKeyEvent");
  if (snapshot == nullptr) return;
  const double position = getScrollbarItemPosition(m_container);
  if (m_regionView)
    snapshot->setRegionScrollPosition(position);
  else
    snapshot->setZoneScrollPosition(position);
}

void SCR_SettingsTimeZonePresenter_C::showView(bool regionView) {
  // The position is stored before the flag changes and the rows are replaced; otherwise the region
  // list's place would be saved as that of the cities.
  storeScrollPosition();
  m_regionView = regionView;
  doCreateContentItems();
  setActionBar();
}

void SCR_SettingsTimeZonePresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  if (dateTimeSnapshot("handleKeyEvent") == nullptr) return;
  if (key == QML_KeyEvent_E_Regular_Confirm) {
    // Confirm saves from the city view, or from either view with the switch off. In the region
    // view with the switch on it opens the cities, and without a chosen region it does nothing.
    if (!m_regionView || !m_on) {
      storeScrollPosition();
      ConfirmButtonHandler();
    } else if (!m_currentRegion.isEmpty()) {
      showView(false);
    }
    return;
  }
  if (key == QML_KeyEvent_E_ActionBarCenter1) {
    // In the region view this key is consumed without effect.
    if (!m_regionView) showView(true);
    return;
  }
  SCR_RegularBasePresenter_C::handleKeyEvent(key);
}

void SCR_SettingsTimeZonePresenter_C::saveInSnapshot() {
  auto* snapshot = dateTimeSnapshot("saveInSnapshot");
  if (snapshot == nullptr) return;
  // The zone is written whatever the switch says, so switching off does not by itself drop the
  // choice.
  snapshot->setTimeZoneType(m_currentZone.toStdString());
  snapshot->setTimeZoneOnOff(m_on);
  storeScrollPosition();
}

}  // namespace HMI
