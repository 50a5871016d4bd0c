/*
 * Shows one history entry per page and steps through the list that the history data handler holds.
 * Each page's initializeData passes its start index to takeList, which borrows the list, fixes the
 * count and reads the first entry. Once createGenericContentItems has supplied the container,
 * loadCurrent clears it, reads the entry again and turns its decoded rows into panel items. The
 * steppers move the index, rebuild the rows and then refresh the number, title and icon. The list
 * stays with the handler, so entries are looked up anew on each use, and the index is written back
 * to the handler on leaving.
 */
#include "screens/settingscreens/historyscreens/SCR_HistoryDetailsPresenters.h"

#include <QTimer>
#include <algorithm>
#include <cstring>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/IMP_MaintenanceUpdate.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/historyscreens/SCR_HistoryDetailsPresenters.cpp";
constexpr uint16_t kAdjustmentWeight = 41019;
// Both the most characters the stored text can have and the offset of the unit, which follows the
// text field directly.
constexpr size_t kAdjustmentWeightText = 16;

SCR_HistoryDataHandler_C* History() { return SCR_HistoryDataHandler_C::Instance(); }

// The stored adjustment weight through the setting access.
class SettingWeight : public SCR_AdjustmentDetailDecoder_C::StoredWeight {
 public:
  // The access is borrowed and may be null; read() then reports that there is no weight.
  explicit SettingWeight(BalanceInterface::UI_SettingAccess_I* settings) : m_settings(settings) {}
  bool read(std::string& text, uint32_t& unit) override {
    if (m_settings == nullptr) return false;
    auto value = std::make_unique<BalanceBusiness::BALTypes>();
    // Only a return of 1 counts as read. On false, text and unit keep what the caller had in them.
    if (m_settings->GetUserSettingData(kAdjustmentWeight, *value) != 1) return false;
    const auto* stored = reinterpret_cast<const char*>(value->bytes);
    // The text may fill its field without a terminator, so the length is bounded: "200" and a zero
    // byte give 3 characters, 16 bytes without a zero give 16.
    text.assign(stored, strnlen(stored, kAdjustmentWeightText));
    // Copied bytewise, because the unit lies inside a raw byte buffer and is not an object of its
    // own there.
    std::memcpy(&unit, value->bytes + kAdjustmentWeightText, sizeof unit);
    return true;
  }

 private:
  BalanceInterface::UI_SettingAccess_I* m_settings;
};

}  // namespace

// ---- texts ----

QString SCR_ScreenDetailTexts_C::clock(const Utilities::SYS_Clock_ST& clock) {
  return GUI_ScreenUtility_C::formatClockString(clock);
}
QString SCR_ScreenDetailTexts_C::date(const Utilities::SYS_Date_ST& date) {
  return GUI_ScreenUtility_C::formatDateString(date);
}
QString SCR_ScreenDetailTexts_C::time(const Utilities::SYS_Time_ST& time) {
  return GUI_ScreenUtility_C::formatTimeString(time);
}
QString SCR_ScreenDetailTexts_C::dateFormat(int32_t format) {
  return GUI_ScreenUtility_C::getDateFormatString(static_cast<BalanceInterface::DateFormat_E>(format));
}
QString SCR_ScreenDetailTexts_C::timeFormat(int32_t format) {
  return GUI_ScreenUtility_C::getTimeFormatString(static_cast<BalanceInterface::TimeFormat_E>(format));
}
QString SCR_ScreenDetailTexts_C::language(int32_t language) {
  return GUI_ScreenUtility_C::getLanguageName(static_cast<BalanceBusiness::SYS_MUTIL_LANGUAGE_TYPE_E>(language));
}
QString SCR_ScreenDetailTexts_C::unit(uint32_t unit) {
  return GUI_ScreenUtility_C::getWeightUnitString(static_cast<Utilities::WP_UNIT_tUnit>(unit));
}
QString SCR_ScreenDetailTexts_C::weightClass(int32_t weightClass) {
  return GUI_ScreenUtility_C::convertTestWeightClassToString(
      static_cast<Utilities::WP_WEIGHT_SYSTEM_CLASS>(weightClass));
}
QString SCR_ScreenDetailTexts_C::limit(uint32_t unit, const std::string& text) {
  return GUI_ScreenUtility_C::toControlWarningLimitWeightString(static_cast<Utilities::WP_UNIT_tUnit>(unit), text);
}
QString SCR_ScreenDetailTexts_C::nominal(const std::string& text, uint32_t unit) {
  return GUI_ScreenUtility_C::convertNominalWeightUnitToString(text.c_str(),
                                                               static_cast<Utilities::WP_UNIT_tUnit>(unit));
}
QString SCR_ScreenDetailTexts_C::leadTime(int hours) { return GUI_ScreenUtility_C::getLeadTimeHourString(hours); }
QString SCR_ScreenDetailTexts_C::stability(int32_t status) {
  return getStableStatusString(static_cast<StableStatusId>(status));
}
QString SCR_ScreenDetailTexts_C::resolution(uint16_t digits) {
  // m_texts is built with a null balance and gets the real one in takeList; without a balance the
  // text is empty.
  if (m_balance == nullptr) return {};
  // Zeroed because the call's result is dropped: if nothing is written, the buffer reads as an
  // empty text.
  char buffer[20] = {};
  (void)m_balance->BuildResolutionString(digits, 0, buffer, sizeof buffer);
  return QString::fromLatin1(buffer, static_cast<qsizetype>(strnlen(buffer, sizeof buffer)));
}

QString SCR_ScreenDetailTexts_C::weight(double value, uint32_t unit) {
  return GUI_ScreenUtility_C::convertWeightUnitToString(value, static_cast<Utilities::WP_UNIT_tUnit>(unit));
}

// ---- the shared page ----

void SCR_HistoryDetailsPresenterBase_C::takeList(int index) {
  // Must come before readEntry below, since the page 400 decoder already formats its values
  // through m_texts while it loads.
  m_texts = SCR_ScreenDetailTexts_C(m_balanceAccess);
  auto* history = History();
  m_list = history->getHistoryDataList();
  // The smaller of the two numbers counts, so an index below m_count is also inside the list: a
  // reported 12 with 10 records gives 10.
  m_count = static_cast<uint16_t>(std::min<size_t>(history->getHistoryDataNumber(), m_list->size()));
  // The list opens a page only at an entry of its own; anything else is held to the list.
  m_index = m_count == 0 ? 0 : std::clamp(index, 0, m_count - 1);
  // With five entries, index 7 becomes 4 and -1 becomes 0, and both are logged. An empty list is
  // left out here, as setupScreen reports it; it also never reaches the clamp, whose upper bound
  // would be -1, below the lower one.
  if (m_count != 0 && m_index != index)
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "entry %d outside the list of %u, shows %d",
                                 index, static_cast<unsigned>(m_count), m_index);
  // Fills title and icon early, because setTitleBar and setContentTitle only use the stored values
  // and read no entry themselves.
  if (m_count != 0) readEntry();
}

// The pointer leads into the handler's list, so use it at once and do not keep it. It is null
// before takeList, for an empty list, and when the list has since become too short for the index.
const BalanceBusiness::CFG_HistoryUnions_U* SCR_HistoryDetailsPresenterBase_C::currentEntry() const {
  if (m_list == nullptr || m_count == 0 || static_cast<size_t>(m_index) >= m_list->size()) return nullptr;
  return &(*m_list)[static_cast<size_t>(m_index)];
}

void SCR_HistoryDetailsPresenterBase_C::setupScreen() {
  SCR_HistoryPresenterBase_C::setupScreen();
  if (m_count == 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s", "no entries, going back");
    // Leaving waits for the next turn of the event loop, so the setup finishes before the screen
    // changes. With this as context, the call is dropped if the presenter is destroyed first.
    QTimer::singleShot(0, this, [this] { leave(); });
  }
}

void SCR_HistoryDetailsPresenterBase_C::setTitleBar() {
  // Held in a variable so that the character pointer stays valid for both calls.
  const QByteArray icon = m_icon.toLatin1();
  setTitleIcons(icon.constData());
  setSharedTitleIcons(icon.constData());
}

void SCR_HistoryDetailsPresenterBase_C::setContentTitle() {
  set_ContentTitleType(QML_ContentTitleType_E_Normal);
  set_ContentTitleMainText(m_title);
  // The title is kept in two places, this presenter and the shared data handler. A change must go
  // to both, as updateScreen does after a step.
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  data->setContentTitleType(QML_ContentTitleType_E_Normal);
  data->setContentTitleMainText(m_title);
}

void SCR_HistoryDetailsPresenterBase_C::setActionBar() {
  // A single entry leaves nothing to step to, so the centre has no icons and the numbers below are
  // not set.
  const int center = m_count == 1 ? QML_ActionBarCenter_E_NoneIconCenter : QML_ActionBarCenter_E_ThreeIconCenter;
  set_ActionBarTopType(QML_ActionBarTop_E_BackButton);
  set_ActionBarCenterType(center);
  set_ActionBarBottomColor(QML_ActionBarBottomColor_E_GreenButton);
  set_ActionBarBottomType(QML_ActionBarBottom_E_GreenOk);
  set_SaveButtonActive(true);
  setSharedActionBar(QML_ActionBarTop_E_BackButton, center, QML_ActionBarBottomColor_E_GreenButton,
                     QML_ActionBarBottom_E_GreenOk, true);
  if (m_count != 1) {
    auto* data = SCR_RegularScreenDataHandler_C::Instance();
    // The index counts from 0, the display from 1: index 4 of 10 entries shows 5 and 10. The total
    // is set only here, since stepping does not change it.
    data->setActionBarCenterTopNumber(m_index + 1);
    data->setActionBarCenterTopTotalNum(m_count);
  }
}

void SCR_HistoryDetailsPresenterBase_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "container is null, function: %s",
                                 "createGenericContentItems");
    return;
  }
  // Kept for the steppers, which rebuild the rows later. The guarded pointer turns null if the
  // container is destroyed, and loadCurrent then does nothing.
  m_container = container;
  loadCurrent();
}

void SCR_HistoryDetailsPresenterBase_C::loadCurrent() {
  QObject* container = m_container;
  if (container == nullptr) return;
  // Old items go first, or a step would add the new rows below the old ones. As this precedes the
  // entry check, a missing entry leaves the page blank.
  removeAllItems(container);
  if (currentEntry() == nullptr) return;
  // Must precede entryRows: pages 402 and 400 build their rows from what readEntry stored and
  // would otherwise show the previous entry.
  readEntry();
  // Numbers only the rows that carry content; tops, bottoms, dividers, bars and plain texts take
  // no number. Top, Value, Divider, a List of three labels and Value give 0 for the first value, 1
  // to 3 for the list and 4 for the last value.
  int index = 0;
  for (const SCR_DetailRow_ST& row : entryRows()) {
    switch (row.kind) {
      case SCR_DetailRow_ST::Kind::Top:
        createPanelItemTop(container, State_AN);
        break;
      case SCR_DetailRow_ST::Kind::Bottom:
        createPanelItemBottom(container, State_AN);
        break;
      case SCR_DetailRow_ST::Kind::Divider:
        createPanelItemDividerTop(container, State_AN);
        createPanelItemDividerBottom(container, State_AN);
        break;
      case SCR_DetailRow_ST::Kind::DividerTop:
        createPanelItemDividerTop(container, State_AN);
        break;
      case SCR_DetailRow_ST::Kind::Value:
        createPanelItemCenterValueAutoWrapNarrow(container, index++, row.label, row.value, row.red, State_AN);
        break;
      case SCR_DetailRow_ST::Kind::Height2: {
        // The array must outlive the call that takes its character pointer.
        const QByteArray icon = row.icon.toLatin1();
        createPanelItemCenterHeight2(container, index++, row.label, icon.constData(), State_AN);
        break;
      }
      case SCR_DetailRow_ST::Kind::Value2:
        createPanelItemLabelValueCenterHeight2(container, index++, row.label, row.value, State_AN, row.red);
        break;
      case SCR_DetailRow_ST::Kind::Text: {
        // The item shows styled text, which drops line ends: the explanations' blank lines
        // become breaks.
        QString text = row.label;
        // The replacement works on a copy, as it changes the string in place and the row is const.
        // Only complete CR LF pairs turn into breaks.
        createPureTitleTextItem(container, text.replace(QStringLiteral("\r\n"), QStringLiteral("<br></br>")));
        break;
      }
      case SCR_DetailRow_ST::Kind::TitleLine:
        createContentTitleWithBottomLine(container, index++, row.label, State_AN);
        break;
      case SCR_DetailRow_ST::Kind::Section:
        createContentTitleSectionItem(container, index++, row.label, QString(), "", State_AN);
        break;
      case SCR_DetailRow_ST::Kind::TopBarGe:
        createPanelItemTopBarGe(container, State_AN);
        break;
      case SCR_DetailRow_ST::Kind::BottomBarGe:
        createPanelItemBottomBarGe(container, State_AN);
        break;
      case SCR_DetailRow_ST::Kind::List:
        createPanelItemCenterList(container, index, row.labels, row.values, false, State_AN);
        // A list takes one number per label, whatever the number of values, so the next row
        // continues after its last line.
        index += static_cast<int>(row.labels.size());
        break;
    }
  }
}

// Call it after loadCurrent, which sets the title and icon of the new entry. The bar types and the
// total stay as the setup left them.
void SCR_HistoryDetailsPresenterBase_C::updateScreen() {
  SCR_RegularScreenDataHandler_C::Instance()->setActionBarCenterTopNumber(m_index + 1);
  set_ContentTitleMainText(m_title);
  SCR_RegularScreenDataHandler_C::Instance()->setContentTitleMainText(m_title);
  const QByteArray icon = m_icon.toLatin1();
  set_TitleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(m_icon));
  SCR_RegularScreenDataHandler_C::Instance()->set_titleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(m_icon));
}

void SCR_HistoryDetailsPresenterBase_C::ForwardStepperClicked() {
  // Stepping stops at the last entry and does not wrap round; an empty list does not step at all.
  if (m_count == 0 || m_index + 1 >= m_count) return;
  ++m_index;
  loadCurrent();
  updateScreen();
}

void SCR_HistoryDetailsPresenterBase_C::BackwardStepperClicked() {
  // Index 0 is the first entry and also the value for an empty list, so the index never turns
  // negative.
  if (m_index == 0) return;
  --m_index;
  loadCurrent();
  updateScreen();
}

void SCR_HistoryDetailsPresenterBase_C::leave() {
  // Written before the screen changes, so that the list finds the index when it opens. After
  // stepping this is the entry last shown, not the one the page was opened with.
  History()->set_historyDetailedIndex(m_index);
  GUI_ScreenManager_C::Instance()->goToPreviousScreen();
}

void SCR_HistoryDetailsPresenterBase_C::BackButtonHandler() { leave(); }
// Confirming does the same as going back, since the page has nothing to save.
void SCR_HistoryDetailsPresenterBase_C::ConfirmButtonHandler() { leave(); }

// ---- page 402 ----

void SCR_ActivityLogDetailsPresenter_C::initializeData() {
  SCR_HistoryDetailsPresenterBase_C::initializeData();
  takeList(History()->activityLogIndex());
}

void SCR_ActivityLogDetailsPresenter_C::readEntry() {
  const auto* entry = currentEntry();
  if (entry == nullptr) return;
  // Copies as many bytes as the typed entry has, so the union must be at least that large.
  // entryRows decodes this copy, not the list.
  std::memcpy(m_entry.get(), entry->bytes, sizeof *m_entry);
  const auto title = SCR_ActivityLogDecoder_C::title(m_entry->type, m_entry->action);
  if (title.icon != nullptr) m_icon = QString::fromLatin1(title.icon);
  // The decoder's tr looks the text up under this presenter's class name, which its translation
  // macro declares. A null text or icon keeps the one of the entry shown before.
  if (title.text != nullptr) m_title = SCR_ActivityLogDecoder_C::tr(title.text);
}

SCR_DetailRows SCR_ActivityLogDetailsPresenter_C::entryRows() {
  return SCR_ActivityLogDecoder_C::rows(*m_entry, m_texts);
}

// ---- page 400 ----

void SCR_AdjustmentsHistoryDetailsPresenter_C::initializeData() {
  SCR_HistoryDetailsPresenterBase_C::initializeData();
  takeList(History()->adjustmentHistoryIndex());
}

void SCR_AdjustmentsHistoryDetailsPresenter_C::readEntry() {
  const auto* entry = currentEntry();
  if (entry == nullptr) return;
  // Needed only while load runs, so it lives on the stack; the stored weight is available afresh
  // for each entry read.
  SettingWeight weight(m_settingAccess);
  // For an unknown kind the decoder, title and icon all stay as they were, so entryRows gives the
  // rows of the entry loaded before.
  if (!m_decoder.load(entry->adjustment, m_texts, weight)) return;
  m_title = SCR_AdjustmentDetailDecoder_C::tr(m_decoder.kindText());
  m_icon = QString::fromLatin1(m_decoder.kindIcon());
}

SCR_DetailRows SCR_AdjustmentsHistoryDetailsPresenter_C::entryRows() { return m_decoder.rows(); }

// ---- page 401 ----

void SCR_TestsHistoryDetailsPresenter_C::initializeData() {
  SCR_HistoryDetailsPresenterBase_C::initializeData();
  takeList(History()->testHistoryIndex());
}

void SCR_TestsHistoryDetailsPresenter_C::readEntry() {
  const auto* entry = currentEntry();
  if (entry == nullptr) return;
  const auto title = SCR_TestDetailDecoder_C::title(entry->routineTest.testType);
  if (title.text == nullptr) return;  // another type keeps what was shown
  m_title = SCR_TestDetailDecoder_C::tr(title.text);
  m_icon = QString::fromLatin1(title.icon);
}

SCR_DetailRows SCR_TestsHistoryDetailsPresenter_C::entryRows() {
  const auto* entry = currentEntry();
  // Fetched again rather than kept from readEntry, and no rows are given if the list no longer
  // holds the entry.
  return entry != nullptr ? SCR_TestDetailDecoder_C::rows(entry->routineTest, m_texts) : SCR_DetailRows{};
}

// ---- page 405 ----

void SCR_ErrorLogsHistoryDetailsPresenter_C::initializeData() {
  SCR_HistoryDetailsPresenterBase_C::initializeData();
  takeList(History()->errorLogHistoryIndex());
}

void SCR_ErrorLogsHistoryDetailsPresenter_C::readEntry() {
  const auto* entry = currentEntry();
  if (entry == nullptr) return;
  m_icon = QStringLiteral("history_error_header_dark");
  // Unlike pages 401 and 402, nothing is kept from the entry before: a category outside 1 to 7
  // gives an empty title.
  m_title = SCR_ErrorLogDecoder_C::title(entry->error.category);
}

SCR_DetailRows SCR_ErrorLogsHistoryDetailsPresenter_C::entryRows() {
  const auto* entry = currentEntry();
  if (entry == nullptr) return {};
  // Logs the raw number of an unexpected failure. This runs whenever the rows are built, so also
  // on stepping back to the entry.
  if (entry->error.category == 4)
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Error type[%d]",
                                 static_cast<int>(entry->error.errorNumber));
  return SCR_ErrorLogDecoder_C::rows(entry->error, m_texts);
}

// ---- page 403 ----

void SCR_ServicesHistoryDetailsPresenter_C::initializeData() {
  SCR_HistoryDetailsPresenterBase_C::initializeData();
  // Icon and title are the same for all service entries, so they are set once here and readEntry
  // has nothing to do.
  m_icon = QStringLiteral("history_service_header_dark");
  m_title = SCR_ServiceDetailDecoder_C::title();
  takeList(History()->serviceHistoryIndex());
}

SCR_DetailRows SCR_ServicesHistoryDetailsPresenter_C::entryRows() {
  const auto* entry = currentEntry();
  return entry != nullptr ? SCR_ServiceDetailDecoder_C::rows(entry->service, m_texts) : SCR_DetailRows{};
}

// ---- page 404 ----

void SCR_SoftwareUpdateHistoryDetailsPresenter_C::initializeData() {
  SCR_HistoryDetailsPresenterBase_C::initializeData();
  m_icon = QStringLiteral("history_sw_update_header_dark");
  m_title = SCR_SoftwareUpdateDecoder_C::title();
  // A property of the balance and not of the entry, so one answer serves all entries while
  // stepping. It decides whether entryRows includes the cooling module's version.
  m_fiveDigits = BalanceInterface::IMP_MaintenanceUpdate_C::Instance()->IsDigits5bitBalance();
  takeList(History()->softwareUpdateHistoryIndex());
}

SCR_DetailRows SCR_SoftwareUpdateHistoryDetailsPresenter_C::entryRows() {
  const auto* entry = currentEntry();
  return entry != nullptr ? SCR_SoftwareUpdateDecoder_C::rows(entry->software, m_fiveDigits, m_texts)
                          : SCR_DetailRows{};
}

}  // namespace HMI
