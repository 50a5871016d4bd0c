/*
 * Fills and builds the three tabs of the dynamic weighing settings. initializeData turns the
 * snapshot's duration, start mode and unit into display texts, and the Main tab is built from the
 * duration and start mode texts, while the Automation tab reads the sample tare straight from the
 * snapshot. Item numbers tie rows to clicks: the number a row is created with is the one its click
 * handler maps to a page, so both must change together. Automation clicks other than the sample
 * tare, and every balance event, go on to the base class.
 */
#include "screens/settingscreens/contextualsettings/applications/dynamicweighing/SCR_DynamicWeighingSettingPresenter.h"

#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr uint32_t kBalanceEventPublishStarted = 132;
// Shared by the creation of the sample tare row and by its click. A click on another automation
// row is left to the base class.
constexpr int kSampleTareItem = 4;
constexpr int kStartAutomatic = 1;
constexpr int kStartManual = 2;

}  // namespace

SCR_DynamicWeighingSettingPresenter_C::SCR_DynamicWeighingSettingPresenter_C(int page)
    : SCR_ApplicationSettingTopLevelPresenter_C(page) {}

void SCR_DynamicWeighingSettingPresenter_C::initializeData() {
  SCR_ContextualSettingPresenter_C::initializeData();
  // Comes before initTabModel so that the texts are ready for tab content built from then on.
  setMainItemsValue();
  initTabModel();
}

void SCR_DynamicWeighingSettingPresenter_C::setMainItemsValue() {
  auto* snapshot = applicationSnapshot("setMainItemsValue");
  // Without a snapshot the texts keep their last values, which are empty on a first load.
  if (snapshot == nullptr) return;
  const unsigned duration = snapshot->getDynamicWeighingMeasureDuration();
  Utilities::outputConsole(Utilities::SYS_DEBUG_INFO,
                           QStringLiteral("fun: setMainItemsValue, measureDuration: %1").arg(duration).toStdString());
  m_durationText = QString::number(duration) + QStringLiteral(" ") + tr("seconds");
  switch (static_cast<int>(snapshot->getDynamicWeighingStartMode())) {
    case kStartAutomatic:
      m_startModeText = tr("Automatic");
      m_startModeSubText = tr("After 3 seconds");
      break;
    case kStartManual:
      m_startModeText = tr("Manual");
      m_startModeSubText.clear();
      break;
    // An unknown mode empties both texts, so the Start mode row takes its single-line form with an
    // empty value.
    default:
      m_startModeText.clear();
      m_startModeSubText.clear();
      break;
  }
  m_mainUnitText = snapshot->getMainUnitString();
}

void SCR_DynamicWeighingSettingPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  if (event == kBalanceEventPublishStarted) {
    // The list stays greyed while the busy page publishes.
    set_publishStart(true);
    updateAllListItemStatus(State_IN);
  }
  // The base class receives the publish start too, after the rows were greyed.
  SCR_ApplicationSettingTopLevelPresenter_C::handleBalanceEvent(event);
}

void SCR_DynamicWeighingSettingPresenter_C::handleMainSettingItemClick(int item) {
  static constexpr int kPages[] = {440, 442, 57};
  // The item number is the index: 0 opens 440, 1 opens 442 and 2 opens 57. Other numbers, such as
  // the 1000 of the section title, open nothing.
  if (item >= 0 && item < static_cast<int>(std::size(kPages))) openPage(kPages[item], false);
}

void SCR_DynamicWeighingSettingPresenter_C::handleAutomationSettingItemClick(int item) {
  if (item == kSampleTareItem) {
    openPage(443, false);
    return;
  }
  SCR_ApplicationSettingTopLevelPresenter_C::handleAutomationSettingItemClick(item);
}

void SCR_DynamicWeighingSettingPresenter_C::createContainContent_Main() {
  if (containerFor("createContainContent_Main") == nullptr) return;
  createLabelValueNewItem(row(0, m_itemState), 0, tr("Measurement duration"), m_durationText, m_itemState);
  // The second text alone picks the form of the row: "After 3 seconds" gives two lines, an empty
  // text the plain row. Both forms keep item 1, so the click handler need not know which was
  // built.
  if (!m_startModeSubText.isEmpty()) {
    createLabelAndMainlineSublineItem(row(1, m_itemState), 1, tr("Start mode"), m_startModeText, m_startModeSubText,
                                      m_itemState);
  } else {
    createLabelValueNewItem(row(1, m_itemState), 1, tr("Start mode"), m_startModeText, m_itemState);
  }
  createContentTitleSectionItem(row(1000, State_AN), 1000, tr("Initial values for weighing"), QString(), "", State_AN);
  createMainUnitItem(2);
}

void SCR_DynamicWeighingSettingPresenter_C::createContainContent_Weighing() {
  if (containerFor("createContainContent_Weighing") == nullptr) return;
  createInfoUnitItem();
  createWeighingProfileItem();
  createContentTitleSectionItem(row(1000, State_AN), 1000, tr("Series / Statistics"), QString(), "", State_AN);
  createSeriesAndStatisticsItem();
}

void SCR_DynamicWeighingSettingPresenter_C::createContainContent_Automation() {
  auto* snapshot = applicationSnapshot("createContainContent_Automation");
  if (snapshot == nullptr || containerFor("createContainContent_Automation") == nullptr) return;
  if (snapshot->getDynamicWeighingSampleTare()) {
    createLabelAndMainlineSublineItem(row(kSampleTareItem, m_itemState), kSampleTareItem, tr("Sample tare"),
                                      tr("Active"), tr("When sample removed"), m_itemState);
  } else {
    createLabelValueNewItem(row(kSampleTareItem, m_itemState), kSampleTareItem, tr("Sample tare"), tr("Inactive"),
                            m_itemState);
  }
  createContentTitleSectionItem(row(1000, State_AN), 1000, tr("General weighing automation"), QString(), "", State_AN);
  createAutoZeroItem();
  createAutoTareItem();
  createPresetTareItem();
}

}  // namespace HMI
