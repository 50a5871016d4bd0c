/*
 * Presents one test weight of the weighing-options snapshot as a list of rows: a single weight
 * with its fields, or a combined weight with the single weights it can be summed from. Each
 * presenter reads the current slot from the snapshot in initializeData, and the later row, title
 * and confirm code works on that slot. A click on a field row opens the editing screen from the
 * caller's own page set, while a click on a member row changes the selection in place and writes
 * the new sums to the snapshot. Confirm ends in BackToList, which settles the snapshot level
 * before the list is shown. One flag per base class separates the adding step from the view of an
 * existing weight.
 */
#include "screens/settingscreens/generalsettings/weighingoptions/testweights/SCR_TestWeightOverviewPresenters.h"

#include <string>
#include <vector>

#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/weighingoptions/testweights/SCR_TestWeightScreens.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_WeighingOptionsSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/weighingoptions/testweights/"
    "SCR_TestWeightOverviewPresenters.cpp";
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
namespace TW = TestWeightScreens;
using TestWeightList::FieldText;
using Class = Utilities::WP_WEIGHT_SYSTEM_CLASS;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }
SCR_SnapshotManager_C* Snapshots() { return SCR_SnapshotManager_C::Instance(); }

// The snapshot level that the one-argument constructors pass on; the two-argument ones let the
// caller choose another.
constexpr unsigned char kStepLevel = 3;
// Items 0 to 3 of the combined screen are name, class, nominal weight and section heading, so the
// member in slot 0 is item 4 and the one in slot 5 is item 9. Rows are created, updated and
// clicked with this same offset, so a new row above the members must move it.
constexpr int kFirstMemberItem = 4;

// The editing screen of each overview row: its first-set page and whether it is pushed.
struct RowScreen {
  int page;
  bool push;
};
// Indexed by the item number that createContentItems gives each row: item 2, the nominal weight,
// opens 333 and item 3, the class, opens 336. Rows and entries must be reordered together. The
// pages are those of the first set and go through PageOfSet before use.
constexpr RowScreen kRowScreens[] = {{331, true},  {332, true},  {333, true}, {336, false},
                                     {335, false}, {337, false}, {339, true}};

// The bottom colour is green for each caller; just the three types vary. A caller that wants a
// step count in the centre sets its numbers separately afterwards.
void SetBar(int top, int center, int bottom) {
  auto* data = Data();
  data->SetActionBarTopTypeChanged(top);
  data->SetActionBarCenterTypeChanged(center);
  data->SetActionBarBottomColorChanged(GUI_QMLDefinitions_C::QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(bottom);
}

// Hands the level down when it changed, drops it otherwise, and shows the list again.
void BackToList(int page) {
  auto* snapshot = Snapshots()->getCurrentParameterSnapshot();
  // A missing snapshot takes the discard branch too, so the screen still leaves for the list.
  if (snapshot != nullptr && snapshot->isModified()) {
    (void)Snapshots()->saveCurrentParameterData();
  } else {
    Snapshots()->discardCurrentParameterData();
  }
  Screens()->showScreen(TW::ListPage(page), true);
}

}  // namespace

// ================================================================ summary and overview

SCR_SingleWeightSummaryBase_C::SCR_SingleWeightSummaryBase_C(int page, unsigned char level, bool overview)
    : SCR_SettingBasePresenter_C(page, level, SettingsType_E_WeighingOptions, false), m_overview(overview) {}

// When the cast fails m_slot keeps its earlier value, 0 on a new presenter. The methods that use
// the slot cast again themselves and so do not rely on this one having succeeded.
void SCR_SingleWeightSummaryBase_C::initializeData() {
  SCR_SettingBasePresenter_C::initializeData();
  if (auto* snapshot = TW::Cast(m_pCurrentSnapshot, "initializeData")) m_slot = snapshot->getCurrentTestWeightIndex();
}

void SCR_SingleWeightSummaryBase_C::createContentItems(QObject* container, QML_KeyEvent_E tab) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "container is null, function: %s", "createContentItems");
    return;
  }
  SCR_SettingBasePresenter_C::createContentItems(container, tab);
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "createContentItems");
  if (snapshot == nullptr) return;
  const TestWeightList::TestWeight* entry = snapshot->getTestWeightData(m_slot);
  // Without an entry for the slot the list stays with what the base class created.
  if (entry == nullptr) return;
  // The width comes from sizeof at each call, which works because the array member itself is named
  // there. Passing a char pointer instead would yield the size of the pointer.
  const auto text = [](const char* field, size_t width) { return TW::Text(FieldText(field, width)); };
  // An empty value still gets a row under the same item number, so the field can be clicked and
  // filled in, and the numbering that kRowScreens depends on has no gaps.
  auto optional = [&](int item, const QString& label, const QString& value) {
    if (value.isEmpty()) {
      createNotDefinedItem(container, item, label, State_AE);
    } else {
      createLabelValueNewItem(container, item, label, value, State_AE);
    }
  };
  createLabelValueNewItem(container, 0, tr("Test weight name"), text(entry->weightName, sizeof entry->weightName),
                          State_AE);
  optional(1, tr("Test weight ID"), text(entry->weightId, sizeof entry->weightId));
  // The unit is checked before its text is asked for. An invalid one ends the list here, with the
  // name and ID rows already in place.
  if (!TW::UnitValid(entry->nominalUnit, "createContentItems")) return;
  createLabelValueNewItem(container, 2, tr("Nominal weight"),
                          text(entry->nominal, sizeof entry->nominal) + QLatin1Char(' ') +
                              GUI_ScreenUtility_C::getWeightUnitString(entry->nominalUnit),
                          State_AE);
  createLabelValueNewItem(container, 3, tr("Weight class"),
                          GUI_ScreenUtility_C::convertTestWeightClassToString(static_cast<Class>(entry->weightClass)),
                          State_AE);
  if (m_overview && !TW::UnitValid(entry->actualUnit, "createContentItems")) return;
  const QString actual = text(entry->actual, sizeof entry->actual);
  // The unit is appended just when there is a number, because a lone unit would make the value
  // non-empty and hide the not-defined row.
  optional(4, tr("Actual weight"),
           actual.isEmpty() ? QString()
                            : actual + QLatin1Char(' ') + GUI_ScreenUtility_C::getWeightUnitString(entry->actualUnit));
  QString date = tr("Inactive");
  // Either a calibration date that is switched on or an actual weight is enough to show a date.
  // With calibrationDateOn 0 and no actual weight the row reads Inactive.
  if (entry->calibrationDateOn != 0 || !actual.isEmpty()) {
    SCR_WeighingOptionsSettingSnapshot_C::Date next{};
    snapshot->getSimpleCalibrationDate(m_slot, next);
    date = GUI_ScreenUtility_C::formatDateString(next);
  }
  createLabelValueNewItem(container, 5, tr("Next calibration date"), date, State_AE);
  optional(6, tr("Weight set ID"), text(entry->setNumber, sizeof entry->setNumber));
}

// The current tab is stored before any screen change, even when the item turns out to have no row
// screen.
void SCR_SingleWeightSummaryBase_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  Data()->set_tabIndexOfUpperScreen(static_cast<int>(getCurrentTabIndex()));
  if (item < 0 || item >= static_cast<int>(std::size(kRowScreens))) return;
  // Clicking the nominal weight on page 341 looks up 333 and pushes its twin 353; on page 321 the
  // same click pushes 333 itself. Item 3 leads to 336 or 356 without a push.
  Screens()->showScreen(TW::PageOfSet(getScreenId(), kRowScreens[item].page), kRowScreens[item].push);
}

void SCR_SingleWeightSummaryBase_C::setContentTitle() {
  std::string name;
  // If the cast fails the name stays empty and the title is set to an empty text, which replaces
  // the title of the screen before.
  if (auto* snapshot = TW::Cast(m_pCurrentSnapshot, "setContentTitle")) snapshot->getSimpleTestWeightName(m_slot, name);
  Data()->setContentTitleType(QML_ContentTitleType_E_Normal);
  Data()->setContentTitleMainText(TW::Text(name));
}

void SCR_SingleWeightSummaryBase_C::setTitleBar() {
  TW::SetTitleBar(m_overview ? "weight_generic_header_dark" : "plus_header_dark");
}

// The adding summary shows itself as step 4 of 4. The overview shows the X button once the
// snapshot is modified and the back button until then; a null snapshot counts as unmodified.
void SCR_SingleWeightSummaryBase_C::setActionBar() {
  if (!m_overview) {
    SetBar(QML_ActionBarTop_E_BlueXButton, QML_ActionBarCenter_E_OneTextCenter, QML_ActionBarBottom_E_GreenOk);
    Data()->setActionBarCenterTopNumber(4);
    Data()->setActionBarCenterTopTotalNum(4);
  } else {
    const bool modified = m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified();
    SetBar(modified ? QML_ActionBarTop_E_BlueXButton : QML_ActionBarTop_E_BackButton,
           QML_ActionBarCenter_E_NoneIconCenter, QML_ActionBarBottom_E_GreenOk);
  }
  Data()->set_saveButtonActive(true);
}

// The adding summary asks before discarding and gives the message the list page of its own set as
// the target. The overview leaves the decision to the base class.
void SCR_SingleWeightSummaryBase_C::CancelButtonHandler() {
  if (m_overview) {
    SCR_SettingBasePresenter_C::CancelButtonHandler();
    return;
  }
  SCR_MessagePresenter_C::Instance()->showConfirmDiscardMessageScreen(TW::ListPage(getScreenId()), true);
}

void SCR_SingleWeightSummaryBase_C::updateSelectedNominalWeight() {
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "updateSelectedNominalWeight");
  if (snapshot == nullptr) return;
  // Catalogue returns a copy, so the sums are worked out on fixed data while the loop writes to
  // the snapshot. EligibleFor measures a member against the minimum class of each holder, so one
  // weight may count in one combined weight and not in another.
  for (const auto& holder : TestWeightList::HolderSums(TW::Catalogue(*snapshot), m_slot, TW::EligibleFor))
    snapshot->setCombinedNominalWeight(holder.index, holder.nominal);
}

// A new weight must pass checkAllValuesValid; a failure turns the save button off and stays on the
// screen. The overview skips that check here.
void SCR_SingleWeightSummaryBase_C::ConfirmButtonHandler() {
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "ConfirmButtonHandler");
  if (snapshot == nullptr) return;
  if (!m_overview && checkAllValuesValid() != 0) {
    Data()->set_saveButtonActive(false);
    return;
  }
  // This has to come before BackToList: the recalculated sums belong to the same snapshot level
  // and are handed down with it. An unmodified overview needs no new sums, and its level is
  // discarded.
  if (m_overview && snapshot->isModified()) updateSelectedNominalWeight();
  BackToList(getScreenId());
}

// Fixes the overview flag to false, which selects the step counter, the validity check and the
// discard question.
SCR_AddSimpleWeightSettingPresenter_C::SCR_AddSimpleWeightSettingPresenter_C(int page)
    : SCR_AddSimpleWeightSettingPresenter_C(page, kStepLevel) {}
SCR_AddSimpleWeightSettingPresenter_C::SCR_AddSimpleWeightSettingPresenter_C(int page, unsigned char level)
    : SCR_SingleWeightSummaryBase_C(page, level, false) {}

// Fixes the overview flag to true, so Confirm also refreshes the combined weights that hold this
// one.
SCR_SimpleWeightTopLevelPresenter_C::SCR_SimpleWeightTopLevelPresenter_C(int page)
    : SCR_SimpleWeightTopLevelPresenter_C(page, kStepLevel) {}
SCR_SimpleWeightTopLevelPresenter_C::SCR_SimpleWeightTopLevelPresenter_C(int page, unsigned char level)
    : SCR_SingleWeightSummaryBase_C(page, level, true) {}

// ================================================================ combined weights

SCR_CombinedWeightBase_C::SCR_CombinedWeightBase_C(int page, unsigned char level, bool adding)
    : SCR_SettingBasePresenter_C(page, level, SettingsType_E_WeighingOptions, false), m_adding(adding) {}

// The one class test for the opening sum, the visible rows and the toggling, so that a member
// counted in the sum is held to the same rule as a row that can be ticked.
bool SCR_CombinedWeightBase_C::eligible(int32_t weightClass) const { return TW::Satisfies(m_minimum, weightClass); }

void SCR_CombinedWeightBase_C::initializeData() {
  SCR_SettingBasePresenter_C::initializeData();
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "initializeData");
  if (snapshot == nullptr) return;
  m_slot = snapshot->getCurrentTestWeightIndex();
  m_unit = snapshot->getCombinedNominalUnit(m_slot);
  // Must be read before the sum below, because the predicate passed there calls eligible, which
  // compares against m_minimum.
  m_minimum = snapshot->getCombinedWeightClass(m_slot);
  const auto sum = TestWeightList::NominalSumOfMembers(
      TW::Catalogue(*snapshot), snapshot->getCombinedSimpleWeightList(m_slot),
      [this](const TestWeightList::TestWeight& member) { return eligible(member.weightClass); });
  // The mask is taken from the result and not from the stored list, so that the ticks, the count
  // and the sum describe the same members.
  m_mask = sum.mask;
  m_count = sum.count;
  // Setters that meet the stored values change nothing: an unchanged weight opens unmodified.
  if (sum.text.size() <= TestWeightList::kMostWeightCharacters) {
    snapshot->setCombinedNominalWeight(m_slot, sum.text);
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "combined weight %d: sum %s too long, kept as stored", m_slot,
                      sum.text.c_str());
  }
  snapshot->setCombinedSimpleWeightList(m_slot, m_mask);
}

void SCR_CombinedWeightBase_C::createContentItems(QObject* container, QML_KeyEvent_E tab) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "container is null, function: %s", "createContentItems");
    return;
  }
  SCR_SettingBasePresenter_C::createContentItems(container, tab);
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "createContentItems");
  if (snapshot == nullptr) return;
  std::string name;
  snapshot->getCombinedTestWeightName(m_slot, name);
  const QString classText = GUI_ScreenUtility_C::convertTestWeightClassToString(static_cast<Class>(m_minimum));
  createLabelValueNewItem(container, 0, tr("Test weight name"), TW::Text(name), State_AE);
  createLabelValueNewItem(container, 1, tr("Minimum weight class"), classText, State_AE);
  // Without valid single weights two hint texts replace the member rows, and the method ends
  // before the section heading. The nominal weight row is still created to keep item 2 present.
  if (snapshot->getValidSimpleWeightNumber() == 0) {
    createLabelValueNewItem(container, 2, tr("Nominal weight"), QStringLiteral("---"), State_AN);
    createPureTitleTextItem(container, tr("No suitable test weight available."));
    createPureTitleTextItem(container, tr("Please define at least 2 weights of class %1 or better").arg(classText));
    return;
  }
  // The unit is shown just when at least two members are selected, so with fewer an invalid unit
  // does not stop the list.
  if (m_count >= 2 && !TW::UnitValid(m_unit, "createContentItems")) return;
  createLabelValueNewItem(container, 2, tr("Nominal weight"), QStringLiteral("---"), State_AN);
  // The row above starts as a placeholder and is filled in here, so the rule for what it shows
  // stays in one method.
  updateSelectedNominalWeightView();
  const QString section = tr("Test weights (%1 or better)").arg(classText);
  if (m_adding) {
    createContentTitleWithBottomLine(container, 3, section, State_AN);
  } else {
    createContentTitleSectionItem(container, 3, section, QString(), "", State_AN);
  }
  std::vector<TestWeightWithIndex_ST> sorted;
  snapshot->getSortedTestWeightList(sorted);
  // The rows follow the sorted order, but each item number comes from the slot. If slot 7 sorts
  // first, its row is still item 11, which is what the click handler turns back into slot 7.
  for (const auto& member : sorted) {
    const auto& entry = member.weight;
    if (!TestWeightList::InUse(entry) || !TestWeightList::IsSingle(entry) || !eligible(entry.weightClass)) continue;
    // Bit n of the mask stands for slot n: a mask of 5 ticks slots 0 and 2, which are items 4 and
    // 6.
    TW::CreateWeightRow(*this, container, member.index + kFirstMemberItem, entry,
                        (m_mask & (1u << member.index)) != 0 ? TW::RowEnd::Ticked : TW::RowEnd::Unticked);
  }
}

void SCR_CombinedWeightBase_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  Data()->set_tabIndexOfUpperScreen(static_cast<int>(getCurrentTabIndex()));
  switch (item) {
    case 0:
      Screens()->showScreen(TW::PageOfSet(getScreenId(), 331), true);
      return;
    case 1:
      Screens()->showScreen(TW::PageOfSet(getScreenId(), 336), false);
      return;
    case 2:
      return;
    // The section heading, item 3, also lands here; it gives slot -1 and is turned away by the
    // range check in updateSelectedNominalWeightList.
    default:
      updateSelectedNominalWeightList(item);
      return;
  }
}

// ToggleMember works out the new selection into a local sum, and the fields and the snapshot
// change only after it reports Taken. A refused click therefore leaves mask, count and stored
// weights as they were.
void SCR_CombinedWeightBase_C::updateSelectedNominalWeightList(int item) {
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "updateSelectedNominalWeightList");
  if (snapshot == nullptr) return;
  const int slot = item - kFirstMemberItem;
  if (slot < 0 || slot >= TestWeightList::kCount) return;
  TestWeightList::MemberSum_ST sum;
  const auto choice = TestWeightList::ToggleMember(
      TW::Catalogue(*snapshot), m_mask, slot,
      [this](const TestWeightList::TestWeight& member) { return eligible(member.weightClass); }, sum);
  if (choice != TestWeightList::MemberChoice_E::Taken) {
    // Sets the check boxes back to the unchanged mask before the message appears, so that the
    // refused row does not stay shown as selected.
    updateSelectedNominalWeightListView();
    SCR_MessagePresenter_C::Instance()->showSelectinTestWeightNotPossibleMessageScreen();
    return;
  }
  m_mask = sum.mask;
  m_count = sum.count;
  snapshot->setCombinedNominalWeight(m_slot, sum.text);
  snapshot->setCombinedSimpleWeightList(m_slot, m_mask);
  std::string actual;
  // The actual weight is derived from the new mask and stored next to the nominal one, so both
  // describe the same members.
  snapshot->updateSeclectedActualWeight(m_mask, actual);
  snapshot->setCombinedActualWeight(m_slot, actual);
  // Reads the nominal weight back from the snapshot, so it must follow setCombinedNominalWeight.
  // valueChanged comes last, when the fields and the snapshot already agree.
  updateSelectedNominalWeightView();
  valueChanged();
}

void SCR_CombinedWeightBase_C::updateSelectedNominalWeightListView() {
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "updateSelectedNominalWeightListView");
  QObject* container = tabContainer(getCurrentTabIndex());
  if (snapshot == nullptr || container == nullptr) return;
  for (int slot = 0; slot < TestWeightList::kCount; ++slot) {
    const auto* entry = snapshot->getTestWeightData(slot);
    // The same three conditions as in createContentItems: slots that got no row there are skipped,
    // so no update goes to an item that was not created.
    if (entry == nullptr || !TestWeightList::InUse(*entry) || !TestWeightList::IsSingle(*entry) ||
        !eligible(entry->weightClass))
      continue;
    updateListItemSelectedState(container, slot + kFirstMemberItem, (m_mask & (1u << slot)) != 0);
  }
}

void SCR_CombinedWeightBase_C::updateSelectedNominalWeightView() {
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "updateSelectedNominalWeightView");
  QObject* container = tabContainer(getCurrentTabIndex());
  if (snapshot == nullptr || container == nullptr) return;
  QString value = QStringLiteral("---");
  // A sum needs two members. Unticking one of two brings the count to 1 and the row back to the
  // dashes, whatever text the snapshot holds.
  if (m_count >= 2) {
    std::string nominal;
    snapshot->getCombinedNominalWeight(m_slot, nominal);
    value = TW::Text(nominal) + QLatin1Char(' ') + GUI_ScreenUtility_C::getWeightUnitString(m_unit);
  }
  updateListItemValueText(container, 2, value);
}

void SCR_CombinedWeightBase_C::setContentTitle() {
  std::string name;
  if (auto* snapshot = TW::Cast(m_pCurrentSnapshot, "setContentTitle"))
    snapshot->getCombinedTestWeightName(m_slot, name);
  Data()->setContentTitleType(QML_ContentTitleType_E_Normal);
  Data()->setContentTitleMainText(TW::Text(name));
}

void SCR_CombinedWeightBase_C::setTitleBar() {
  TW::SetTitleBar(m_adding ? "plus_header_dark" : "weight_combined_header_dark");
}

// As for a single weight, adding is step 4 of 4 and an existing weight switches between back and
// X. The save button also depends on the selection here and stays off below two members.
void SCR_CombinedWeightBase_C::setActionBar() {
  if (m_adding) {
    SetBar(QML_ActionBarTop_E_BlueXButton, QML_ActionBarCenter_E_OneTextCenter, QML_ActionBarBottom_E_GreenOk);
    Data()->setActionBarCenterTopNumber(4);
    Data()->setActionBarCenterTopTotalNum(4);
  } else {
    const bool modified = m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified();
    SetBar(modified ? QML_ActionBarTop_E_BlueXButton : QML_ActionBarTop_E_BackButton,
           QML_ActionBarCenter_E_NoneIconCenter, QML_ActionBarBottom_E_GreenOk);
  }
  Data()->set_saveButtonActive(m_count >= 2);
}

// The adding step has no save menu; for an existing weight the base class handles it.
void SCR_CombinedWeightBase_C::showSaveMenu() {
  if (m_adding) return;
  SCR_SettingBasePresenter_C::showSaveMenu();
}

// Both ends are included: two members is the least that makes a combination, kMostMembers the
// most.
bool SCR_CombinedWeightBase_C::checkCurrentValueValid() {
  return m_count >= 2 && m_count <= TestWeightList::kMostMembers;
}

void SCR_CombinedWeightBase_C::CancelButtonHandler() {
  if (!m_adding) {
    SCR_SettingBasePresenter_C::CancelButtonHandler();
    return;
  }
  SCR_MessagePresenter_C::Instance()->showConfirmDiscardMessageScreen(TW::ListPage(getScreenId()), true);
}

// Too few or too many members end the method silently, while a failure of checkAllValuesValid also
// turns the save button off. BackToList is reached just when both checks pass.
void SCR_CombinedWeightBase_C::ConfirmButtonHandler() {
  if (TW::Cast(m_pCurrentSnapshot, "ConfirmButtonHandler") == nullptr) return;
  if (!checkCurrentValueValid()) return;
  if (checkAllValuesValid() != 0) {
    Data()->set_saveButtonActive(false);
    return;
  }
  BackToList(getScreenId());
}

// Passes adding as false: the screen of an existing combined weight, with save menu and base-class
// Cancel.
SCR_CombinedWeightTopLevelPresenter_C::SCR_CombinedWeightTopLevelPresenter_C(int page)
    : SCR_CombinedWeightTopLevelPresenter_C(page, kStepLevel) {}
SCR_CombinedWeightTopLevelPresenter_C::SCR_CombinedWeightTopLevelPresenter_C(int page, unsigned char level)
    : SCR_CombinedWeightBase_C(page, level, false) {}

// Passes adding as true: the last adding step, whose Cancel asks before discarding.
SCR_AddCombinedWeightSettingPresenter_C::SCR_AddCombinedWeightSettingPresenter_C(int page)
    : SCR_AddCombinedWeightSettingPresenter_C(page, kStepLevel) {}
SCR_AddCombinedWeightSettingPresenter_C::SCR_AddCombinedWeightSettingPresenter_C(int page, unsigned char level)
    : SCR_CombinedWeightBase_C(page, level, true) {}

}  // namespace HMI
