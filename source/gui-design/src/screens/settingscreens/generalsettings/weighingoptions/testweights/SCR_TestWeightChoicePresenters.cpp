/*
 * Runs the pages on which a test weight's class, nominal unit and next calibration date are
 * chosen. The presenters work on one catalogue slot, keep the user's choice in members and write
 * it to that slot of the snapshot. A class is checked against the rest of the catalogue before it
 * is accepted: a combined weight needs enough single weights that meet its minimum, and a single
 * weight must still satisfy the combined weights that hold it. The two unit pages share one base
 * class. The date page can also be entered from a reminder, which changes where the slot comes
 * from, where the page leads on leaving and which right a save needs.
 */
#include "screens/settingscreens/generalsettings/weighingoptions/testweights/SCR_TestWeightChoicePresenters.h"

#include <QMap>
#include <string>
#include <utility>

#include "common/GUI_ScreenUtility.h"
#include "common/UTL_WeightString.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/weighingoptions/testweights/SCR_TestWeightScreens.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_WeighingOptionsSettingSnapshot.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/weighingoptions/testweights/"
    "SCR_TestWeightChoicePresenters.cpp";
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
namespace TW = TestWeightScreens;
using Class = Utilities::WP_WEIGHT_SYSTEM_CLASS;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }
SCR_SnapshotManager_C* Snapshots() { return SCR_SnapshotManager_C::Instance(); }

// Snapshot levels for the one-argument constructors. The two-argument constructors let a caller
// place the same page at another depth.
constexpr unsigned char kStepLevel = 3;
constexpr unsigned char kClassLevel = 4;
constexpr unsigned char kAddUnitLevel = 4;
constexpr unsigned char kEditUnitLevel = 5;
constexpr unsigned char kDateLevel = 4;
constexpr int kFirstYear = 2020;
constexpr int kLastYear = 2037;
constexpr int kChineseDateFormat = 6;

QString ClassText(int32_t weightClass) {
  return GUI_ScreenUtility_C::convertTestWeightClassToString(static_cast<Class>(weightClass));
}

// Row number and class number are different scales, and ClassOfItem() translates from the first to
// the second. The click handlers use the same translation, so both sides must keep to it. If no
// row's class equals selected, no radio button is set.
void CreateClassItems(SCR_RegularBasePresenter_C& screen, QObject* container, int32_t selected) {
  for (int item = 0; item < TW::kClassItems; ++item) {
    const int32_t weightClass = TW::ClassOfItem(item);
    screen.createValueRightRadioNewItem(container, item, ClassText(weightClass), weightClass == selected,
                                        GUI_QMLDefinitions_C::State_AE);
  }
}

// At least two used single weights meet minimum; each comparison logged.
bool EnoughWeightsFor(const TW::Snapshot& snapshot, int32_t minimum) {
  const auto list = TW::Catalogue(snapshot);
  // The lambda wraps Satisfies() to log the outcome and hands the verdict back unchanged, so
  // logging has no influence on the count.
  const int count = TestWeightList::WeightsMeetingClass(list, minimum, [](int32_t least, int32_t weightClass) {
    const bool passed = TW::Satisfies(least, weightClass);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Minimum weight class=%d, weight class=%d", least, weightClass);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, passed ? "passed" : "failed");
    return passed;
  });
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Weight number=%d", count);
  // With a count of 1 the minimum class is refused, with 2 it is accepted.
  return count >= 2;
}

}  // namespace

// ================================================================ minimum class of a new combined weight

SCR_AddMiniWeightClassPresenter_C::SCR_AddMiniWeightClassPresenter_C(int page)
    : SCR_AddMiniWeightClassPresenter_C(page, kStepLevel) {}

SCR_AddMiniWeightClassPresenter_C::SCR_AddMiniWeightClassPresenter_C(int page, unsigned char level)
    : SCR_SettingBasePresenter_C(page, level, SettingsType_E_WeighingOptions, false) {}

// The slot is fixed here and used again on Confirm. The class already stored for it becomes the
// preselected row.
void SCR_AddMiniWeightClassPresenter_C::initializeData() {
  SCR_SettingBasePresenter_C::initializeData();
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "initializeData");
  if (snapshot == nullptr) return;
  m_slot = snapshot->getCurrentTestWeightIndex();
  m_class = snapshot->getCombinedWeightClass(m_slot);
}

void SCR_AddMiniWeightClassPresenter_C::createContentItems(QObject* container, QML_KeyEvent_E tab) {
  SCR_SettingBasePresenter_C::createContentItems(container, tab);
  CreateClassItems(*this, container, m_class);
}

void SCR_AddMiniWeightClassPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  // Keeps ClassOfItem() within the rows that CreateClassItems() made, 0 to kClassItems - 1.
  if (item < 0 || item >= TW::kClassItems) return;
  m_class = TW::ClassOfItem(item);
  // Needed after a refusal: ConfirmButtonHandler() switches the button off when too few weights
  // meet the class, and picking a row makes another try possible.
  Data()->set_saveButtonActive(true);
}

void SCR_AddMiniWeightClassPresenter_C::setContentTitle() {
  Data()->setContentTitleType(QML_ContentTitleType_E_Normal);
  Data()->setContentTitleMainText(tr("Minimum weight class"));
}

void SCR_AddMiniWeightClassPresenter_C::setTitleBar() { TW::SetTitleBar("plus_header_dark"); }

// Shows this page as step 3 of 4. The button is active from the start because m_class already
// holds the slot's class, so the user may go on without touching a row.
void SCR_AddMiniWeightClassPresenter_C::setActionBar() {
  auto* data = Data();
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BlueXButton);
  data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_OneTextOneIconCenter);
  data->setActionBarCenterTopNumber(3);
  data->setActionBarCenterTopTotalNum(4);
  // Green like the other steps, also when this step is the first screen shown.
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenNext);
  data->set_saveButtonActive(true);
}

// A missing snapshot counts as "not enough weights", so the caller refuses instead of going on.
bool SCR_AddMiniWeightClassPresenter_C::calculateValidSimpleWeight(int32_t minimum) {
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "calculateValidSimpleWeight");
  return snapshot != nullptr && EnoughWeightsFor(*snapshot, minimum);
}

// The catalogue is checked before the write, so a refused class does not reach the snapshot from
// here. After a refusal the button stays off until a row is picked. On success the class is stored
// and the next step opens directly, without the base handler.
void SCR_AddMiniWeightClassPresenter_C::ConfirmButtonHandler() {
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "ConfirmButtonHandler");
  if (snapshot == nullptr) return;
  if (!calculateValidSimpleWeight(m_class)) {
    Data()->set_saveButtonActive(false);
    SCR_MessagePresenter_C::Instance()->showNoEnoughTestWeightForClassMessageScreen();
    return;
  }
  snapshot->setCombinedWeightClass(m_slot, static_cast<Class>(m_class));
  // The page to open is worked out from this screen's own id instead of being a fixed number.
  Screens()->showScreen(TW::PageOfSet(getScreenId(), 330), true);
}

void SCR_AddMiniWeightClassPresenter_C::CancelButtonHandler() {
  SCR_MessagePresenter_C::Instance()->showConfirmDiscardMessageScreen(TW::ListPage(getScreenId()), true);
}

// Goes back without writing m_class, so a class picked but not confirmed is not stored.
void SCR_AddMiniWeightClassPresenter_C::BackwardStepperClicked() { Screens()->goToPreviousScreen(); }

// ================================================================ class of an existing weight

SCR_EditTestWeightClassPresenter_C::SCR_EditTestWeightClassPresenter_C(int page)
    : SCR_EditTestWeightClassPresenter_C(page, kClassLevel) {}

SCR_EditTestWeightClassPresenter_C::SCR_EditTestWeightClassPresenter_C(int page, unsigned char level)
    : SCR_SettingBasePresenter_C(page, level, SettingsType_E_WeighingOptions, false) {}

void SCR_EditTestWeightClassPresenter_C::initializeData() {
  SCR_SettingBasePresenter_C::initializeData();
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "initializeData");
  if (snapshot == nullptr) return;
  m_slot = snapshot->getCurrentTestWeightIndex();
  m_single = snapshot->getIsSimple(m_slot);
  // The same page edits two different fields: a single weight's own class, or the minimum class
  // that a combined weight demands of its parts. m_single chooses between them here, in the titles
  // and again on Confirm.
  m_selected = m_single ? snapshot->getSimpleWeightClass(m_slot) : snapshot->getCombinedWeightClass(m_slot);
  // The class to return to when Confirm refuses the new one for a single weight.
  m_initial = m_selected;
  setLowestLevel(true);
}

void SCR_EditTestWeightClassPresenter_C::createContentItems(QObject* container, QML_KeyEvent_E tab) {
  SCR_SettingBasePresenter_C::createContentItems(container, tab);
  CreateClassItems(*this, container, m_selected);
}

void SCR_EditTestWeightClassPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  // Picking the row that is already selected is dropped, so it does not raise valueChanged().
  if (item < 0 || item >= TW::kClassItems || TW::ClassOfItem(item) == m_selected) return;
  m_selected = TW::ClassOfItem(item);
  valueChanged();
}

void SCR_EditTestWeightClassPresenter_C::setContentTitle() {
  Data()->setContentTitleType(QML_ContentTitleType_E_Normal);
  Data()->setContentTitleMainText(m_single ? tr("Weight class") : tr("Minimum weight class"));
}

void SCR_EditTestWeightClassPresenter_C::setTitleBar() {
  TW::SetTitleBar(m_single ? "weight_generic_header_dark" : "weight_combined_header_dark");
}

// Looks for combined weights that hold this slot and whose minimum class m_selected would no
// longer satisfy. If there are some, it shows them in a message and returns true, which tells
// ConfirmButtonHandler() to refuse. The answer false also covers a missing snapshot, which that
// caller has ruled out beforehand.
bool SCR_EditTestWeightClassPresenter_C::handleUsedInCombinedWeight() {
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "handleUsedInCombinedWeight");
  if (snapshot == nullptr) return false;
  const auto list = TW::Catalogue(*snapshot);
  const auto refusing = TestWeightList::HoldersRefusingClass(list, m_slot, m_selected, TW::Satisfies);
  if (refusing.empty()) return false;
  QMap<QString, std::pair<QString, QString>> classes;
  for (int j : refusing) {
    // A unit without a text adds nothing, and the message then shows the bare nominal value.
    const char* unit = PlatformCore::WP_WeighingUnit_I::GetUnitText(list[j].combinedNominalUnit);
    // Name as key, nominal weight with unit and demanded minimum class as value; QMap keeps the
    // entries sorted by name.
    classes.insert(TW::Text(TestWeightList::Name(list[j])),
                   {TW::Text(TestWeightList::NominalText(list[j])) + QString::fromUtf8(unit != nullptr ? unit : ""),
                    ClassText(list[j].combinedWeightClass)});
  }
  SCR_MessagePresenter_C::Instance()->showTestWeightClassInUseMessageScreen(classes);
  return true;
}

bool SCR_EditTestWeightClassPresenter_C::calculateValidSimpleWeight(int32_t minimum) {
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "calculateValidSimpleWeight");
  return snapshot != nullptr && EnoughWeightsFor(*snapshot, minimum);
}

void SCR_EditTestWeightClassPresenter_C::ConfirmButtonHandler() {
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "ConfirmButtonHandler");
  if (snapshot == nullptr) return;
  // For a combined weight the new class is a demand on others, so the question is whether at least
  // two single weights meet it. For a single weight the direction is reversed: the combined
  // weights holding it must still accept it.
  if (!m_single) {
    if (!calculateValidSimpleWeight(m_selected)) {
      SCR_MessagePresenter_C::Instance()->showNoEnoughTestWeightForClassMessageScreen();
      return;
    }
    snapshot->setCombinedWeightClass(m_slot, static_cast<Class>(m_selected));
    SCR_SettingBasePresenter_C::ConfirmButtonHandler();
    return;
  }
  if (handleUsedInCombinedWeight()) {
    QObject* container = tabContainer(getCurrentTabIndex());
    if (container == nullptr) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "###m_container is not available!!! ");
      return;
    }
    // Takes a refused choice back in the member, the snapshot and the radio buttons together, so
    // that all three show m_initial again. ItemOfClass() turns the class into its row number for
    // the screen.
    m_selected = m_initial;
    snapshot->setSimpleWeightClass(m_slot, static_cast<Class>(m_initial));
    emit Data()->selectedRadioIndexChanged(TW::ItemOfClass(m_initial));
    updateRadioItemSelectedState(container, TW::ItemOfClass(m_initial));
    return;
  }
  snapshot->setSimpleWeightClass(m_slot, static_cast<Class>(m_selected));
  // The accepted class becomes the new fallback, so a later refusal on this page returns to it and
  // not to an older one.
  m_initial = m_selected;
  SCR_SettingBasePresenter_C::ConfirmButtonHandler();
}

// ================================================================ nominal unit

SCR_TestWeightUnitBase_C::SCR_TestWeightUnitBase_C(int page, unsigned char level, const char* titleIcon)
    : SCR_SettingBasePresenter_C(page, level, SettingsType_E_WeighingOptions, false), m_titleIcon(titleIcon) {}

void SCR_TestWeightUnitBase_C::initializeData() {
  SCR_SettingBasePresenter_C::initializeData();
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "initializeData");
  if (snapshot == nullptr) return;
  m_slot = snapshot->getCurrentTestWeightIndex();
  // The unit is read from the field that fits the kind of weight. It marks the selected row and
  // later serves as the source unit of the conversion in contentItemClicked().
  m_unit =
      snapshot->getIsSimple(m_slot) ? snapshot->getSimpleNominalUnit(m_slot) : snapshot->getCombinedNominalUnit(m_slot);
  // Emptied first so that a repeated initialisation starts from a clean list. Without settings
  // access the list stays empty and the page has no rows.
  m_units.clear();
  if (auto* settings = GUI_ScreenUtility_C::getSettingAccessInstance(); settings != nullptr) {
    (void)settings->GetSelectableWeightUnits(m_units, static_cast<Utilities::WP_UNIT_tUnitSelection>(2));
  }
  setLowestLevel(true);
}

void SCR_TestWeightUnitBase_C::setContentTitle() {
  Data()->setContentTitleType(QML_ContentTitleType_E_Normal);
  Data()->setContentTitleMainText(tr("Nominal weight unit"));
}

void SCR_TestWeightUnitBase_C::setTitleBar() { TW::SetTitleBar(m_titleIcon); }

void SCR_TestWeightUnitBase_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  // The first two entries are a header and the balance's present unit.
  for (size_t i = 2; i < m_units.size(); ++i) {
    // Because the loop starts at index 2, a list with two entries or fewer gives no rows.
    const uint32_t unit = m_units[i].unit;
    // Only the unit numbers 0, 1, 3 and 4 are offered; other selectable units are passed over.
    if (unit != 0 && unit != 1 && unit != 3 && unit != 4) continue;
    // The unit number itself serves as the row number, so contentItemClicked() can turn the item
    // straight back into a unit. A click on the row of unit 3 arrives as item 3, wherever that row
    // stands in the list.
    createValueRightRadioNewItem(container, static_cast<int>(unit), QString::fromStdString(m_units[i].text),
                                 unit == m_unit, State_AE);
  }
}

void SCR_TestWeightUnitBase_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "contentItemClicked");
  // Leaving early for the present unit matters, because the lines below clear the nominal weight:
  // picking the same row again would otherwise erase it.
  if (snapshot == nullptr || item < 0 || static_cast<uint32_t>(item) == m_unit) return;
  const auto unit = static_cast<uint32_t>(item);
  // The typed number meant the old unit.
  snapshot->setSimpleNominalWeight(m_slot, std::string());
  // The actual weight is converted rather than cleared. This must happen while m_unit still holds
  // the old unit, so the assignment to m_unit comes afterwards. An empty text means there is
  // nothing to convert.
  std::string actual;
  snapshot->getSimpleActualWeight(m_slot, actual);
  if (!actual.empty()) {
    std::string converted;
    if (Utilities::UTL_ConvertWeightString(m_unit, actual, unit, converted) != 0)
      snapshot->setSimpleActualWeight(m_slot, converted);
  }
  m_unit = unit;
  // The change is announced only for a unit that UnitValid() accepts.
  if (!TW::UnitValid(unit, "contentItemClicked")) return;
  valueChanged();
}

// Nominal and actual weight get the same unit, in line with the conversion of the actual weight at
// the click.
void SCR_TestWeightUnitBase_C::saveInSnapshot() {
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "saveInSnapshot");
  if (snapshot == nullptr) return;
  snapshot->setSimpleNominalUnit(m_slot, m_unit);
  snapshot->setSimpleActualUnit(m_slot, m_unit);
}

SCR_AddTestWeightNominalUnitPresenter_C::SCR_AddTestWeightNominalUnitPresenter_C(int page)
    : SCR_AddTestWeightNominalUnitPresenter_C(page, kAddUnitLevel) {}
SCR_AddTestWeightNominalUnitPresenter_C::SCR_AddTestWeightNominalUnitPresenter_C(int page, unsigned char level)
    : SCR_TestWeightUnitBase_C(page, level, "plus_header_dark") {}

SCR_EditTestWeightNominalUnitPresenter_C::SCR_EditTestWeightNominalUnitPresenter_C(int page)
    : SCR_EditTestWeightNominalUnitPresenter_C(page, kEditUnitLevel) {}
SCR_EditTestWeightNominalUnitPresenter_C::SCR_EditTestWeightNominalUnitPresenter_C(int page, unsigned char level)
    : SCR_TestWeightUnitBase_C(page, level, "weight_generic_header_dark") {}

// ================================================================ next calibration date

SCR_EditTestWeightCalibrationDatePresenter_C::SCR_EditTestWeightCalibrationDatePresenter_C(int page)
    : SCR_EditTestWeightCalibrationDatePresenter_C(page, kDateLevel) {}

SCR_EditTestWeightCalibrationDatePresenter_C::SCR_EditTestWeightCalibrationDatePresenter_C(int page,
                                                                                           unsigned char level)
    : SCR_SettingBasePresenter_C(page, level, SettingsType_E_WeighingOptions, false) {}

// The flag lives in the shared data handler and outlasts this page. Without the reset, a picker on
// a later page could inherit the setting made in setupDatePicker().
SCR_EditTestWeightCalibrationDatePresenter_C::~SCR_EditTestWeightCalibrationDatePresenter_C() {
  Data()->set_isPickerChineseUnit(false);
}

void SCR_EditTestWeightCalibrationDatePresenter_C::initializeData() {
  SCR_SettingBasePresenter_C::initializeData();
  setLowestLevel(true);
}

// Settles the slot first, since the reads below depend on it, then the title switch, and fills the
// picker last.
void SCR_EditTestWeightCalibrationDatePresenter_C::setupScreen() {
  SCR_SettingBasePresenter_C::setupScreen();
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "setupScreen");
  if (snapshot == nullptr) return;
  // Coming from the reminder, the slot is the one held by the snapshot manager; otherwise it is
  // the one chosen in the snapshot.
  m_slot = fromReminder() ? Snapshots()->getCurrentTestWeightIndex() : snapshot->getCurrentTestWeightIndex();
  auto* data = Data();
  data->set_titleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("weight_generic_header_dark")));
  data->set_titleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
  std::string actual;
  snapshot->getSimpleActualWeight(m_slot, actual);
  // A weight with an actual weight has its calibration date always on, so the title carries no
  // switch. With an empty actual weight the stored flag decides and the switch is offered.
  if (!actual.empty()) {
    m_contentOn = true;
    data->setContentTitleType(QML_ContentTitleType_E_Normal);
  } else {
    m_contentOn = snapshot->getSimpleCalibrationDateOnOff(m_slot);
    data->setContentTitleType(QML_ContentTitleType_E_WithOneControl);
    data->setContentTitleControl1Type(1);
  }
  data->SetContentOnoffChanged(m_contentOn);
  // The year range is set before setupDatePicker() puts a date into the picker.
  m_picker.setYearRange(kFirstYear, kLastYear);
  setupDatePicker(&m_picker);
}

// Fills the picker with the slot's stored date; the system time is read for its date format alone.
// Without settings access the zero-initialised format is used. The closing showPicker() reads
// m_picker, so the argument has to be that picker, as setupScreen() passes it.
void SCR_EditTestWeightCalibrationDatePresenter_C::setupDatePicker(SCR_DatePicker_C* picker) {
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "setupDatePicker");
  if (snapshot == nullptr || picker == nullptr) return;
  SCR_WeighingOptionsSettingSnapshot_C::Date date{};
  snapshot->getSimpleCalibrationDate(m_slot, date);
  BalanceInterface::SystemDateTime_ST now{};
  if (auto* settings = GUI_ScreenUtility_C::getSettingAccessInstance(); settings != nullptr)
    (void)settings->GetSystemDateTime(now);
  picker->setDateFormat(now.dateFormat);
  picker->setDateValue(date.day, date.month, date.year);
  Data()->set_isPickerChineseUnit(static_cast<int>(now.dateFormat) == kChineseDateFormat);
  showPicker();
}

// Copies the picker's three columns to the screen and has to follow each change of m_picker.
// QStringList::value() gives an empty string for a missing column, so a short list leaves a blank
// and does not fail.
void SCR_EditTestWeightCalibrationDatePresenter_C::showPicker() {
  const QStringList columns = m_picker.getPickerBarValue();
  auto* data = Data();
  data->set_pickerItem1Value(columns.value(0));
  data->set_pickerItem2Value(columns.value(1));
  data->set_pickerItem3Value(columns.value(2));
  data->set_pickerBarDotIcon(m_picker.getDotIcon());
}

void SCR_EditTestWeightCalibrationDatePresenter_C::setContentTitle() {
  Data()->setContentTitleMainText(tr("Next calibration date"));
}

void SCR_EditTestWeightCalibrationDatePresenter_C::handlePickerKeyClicked(QML_PickerIndex_E column,
                                                                          QML_PickerKey_E key) {
  // While the date is switched off, picker keys change nothing and do not mark the page as
  // changed.
  if (!m_contentOn) return;
  m_picker.handlePickerChanged(column, key);
  valueChanged();
  showPicker();
}

// Logged before the assignment, so the line shows both the new and the former state. The picker
// keeps its date, which is still there when the switch is turned on again.
void SCR_EditTestWeightCalibrationDatePresenter_C::contentTitleOnOffSwitch(bool on) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                    "###contentTitleOnOffSwitch  isOnOff is %d, m_isContentTitleOn is %d !!!\r", on ? 1 : 0,
                    m_contentOn ? 1 : 0);
  m_contentOn = on;
  notifyToChangeState();
  valueChanged();
}

void SCR_EditTestWeightCalibrationDatePresenter_C::saveInSnapshot() {
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "saveInSnapshot");
  if (snapshot == nullptr) return;
  // With the switch off only the flag is written. The date stored earlier stays in the snapshot
  // and can be shown again once the switch is back on.
  if (m_contentOn) {
    snapshot->setSimpleCalibrationDate(
        m_slot, SCR_WeighingOptionsSettingSnapshot_C::Date{m_picker.getDayValue(), m_picker.getMonthValue(),
                                                           m_picker.getYearValue()});
  }
  snapshot->setSimpleCalibrationDateOnOff(m_slot, m_contentOn);
}

// The reminder is not part of the settings pages' path, so leaving leads to the work screen; from
// the settings it leads one page back.
void SCR_EditTestWeightCalibrationDatePresenter_C::leave() {
  if (fromReminder()) {
    Screens()->goToWorkScreen();
  } else {
    Screens()->goToPreviousScreen();
  }
}

void SCR_EditTestWeightCalibrationDatePresenter_C::leaveAfterSave() { leave(); }

void SCR_EditTestWeightCalibrationDatePresenter_C::ConfirmButtonHandler() {
  // With nothing modified there is nothing to write, so the page is left without asking for a
  // right.
  if (m_pCurrentSnapshot == nullptr || !m_pCurrentSnapshot->isModified()) {
    Snapshots()->discardCurrentParameterData();
    leave();
    return;
  }
  // The reminder's page writes the catalogue itself: the right may have gone meanwhile.
  if (fromReminder() && !GUI_UserManagement_C::Instance()->canConfigureQualityManagement()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                      "next calibration date of test weight %d not saved: no quality management right", m_slot);
    return;
  }
  commitAndLeave();
}

// Back drops the edits without a question and takes the same way out as Confirm.
void SCR_EditTestWeightCalibrationDatePresenter_C::BackButtonHandler() {
  Snapshots()->discardCurrentParameterData();
  leave();
}

void SCR_EditTestWeightCalibrationDatePresenter_C::CancelButtonHandler() {
  // At level 1 the user is asked before edits are dropped; on deeper levels they are discarded at
  // once and the previous page opens.
  if (Snapshots()->getCurrentSnapshotLevel() == 1) {
    SCR_MessagePresenter_C::Instance()->showConfirmDiscardMessageScreen(1, false);
    return;
  }
  Snapshots()->discardCurrentParameterData();
  Screens()->goToPreviousScreen();
}

}  // namespace HMI
