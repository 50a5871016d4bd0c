/*
 * Shows the records of one kind of history as a paged list, with the differences between the kinds
 * kept in a table entry per list. initializeData() fetches or reuses the records in the shared
 * data handler and works out the page to show; the title, action bar and rows are then built from
 * that state. A tap turns the page or opens a record's details, and the action bar keys lead to
 * the filter or publishing pages. Row numbers include the paging rows, so building the rows and
 * reading a tap must count them alike.
 */
#include "screens/settingscreens/historyscreens/SCR_HistoryListPresenter.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/historyscreens/SCR_HistoryRows.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/historyscreens/SCR_HistoryListPresenter.cpp";
// Must equal the context string in the QT_TRANSLATE_NOOP marks of this file. With another context
// the lookup finds no translation and Qt returns the source text.
constexpr const char* kContext = "HMI::SCR_HistoryListPresenter_C";
constexpr int kOutputsChanged = 69;  // printers or storages came or went
using Filter = SCR_HistoryListMember_ST::FilterPage;

QString Tr(const char* text) { return QCoreApplication::translate(kContext, text); }

SCR_HistoryDataHandler_C* History() { return SCR_HistoryDataHandler_C::Instance(); }
SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

// Only the Text kind is translated; a literal is shown as stored. A keyed text gets its literal in
// brackets, so text "Test" with literal "A1" reads "Test (A1)". Kind None gives an empty string.
QString FieldText(const SCR_HistoryField_ST& field) {
  switch (field.kind) {
    case SCR_HistoryField_ST::Kind::Text: {
      QString text = Tr(field.text);
      if (field.keyed) text += QStringLiteral(" (") + QString::fromUtf8(field.literal) + QLatin1Char(')');
      return text;
    }
    case SCR_HistoryField_ST::Kind::Clock:
      return GUI_ScreenUtility_C::formatDateTimeString(field.clock, false);
    case SCR_HistoryField_ST::Kind::Date:
      return GUI_ScreenUtility_C::formatDateString(field.clock.date);
    case SCR_HistoryField_ST::Kind::Literal:
      return QString::fromUtf8(field.literal);
    case SCR_HistoryField_ST::Kind::None:
      break;
  }
  return {};
}

}  // namespace

using BalanceBusiness::CFG_HISTORY_ACTIVITY;
using BalanceBusiness::CFG_HISTORY_ADJUSTMENT;
using BalanceBusiness::CFG_HISTORY_ERROR;
using BalanceBusiness::CFG_HISTORY_ROUTINE_TEST;
using BalanceBusiness::CFG_HISTORY_SERVICE;
using BalanceBusiness::CFG_HISTORY_SOFTWARE;

// The member table.
const SCR_HistoryListMember_ST SCR_AdjustmentsHistoryListPresenter_C::kMember{
    CFG_HISTORY_ADJUSTMENT,
    400,
    "history_adjustment_header_dark",
    QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Adjustments history"),
    QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", " User: "),
    Filter::ChoiceWithUsers,
    true,
    false,
    "Try to access invalid adjustments history item!",
    &SCR_HistoryDataHandler_C::set_adjustmentHistoryIndex};
// ChoiceWithUsers means that the filter key opens the choice page 390 only while user management
// is active, and the date range 391 otherwise.
const SCR_HistoryListMember_ST SCR_TestsHistoryListPresenter_C::kMember{
    CFG_HISTORY_ROUTINE_TEST,
    401,
    "history_test_header_dark",
    QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Tests history"),
    QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", " User: "),
    Filter::ChoiceWithUsers,
    true,
    false,
    "Try to access invalid tests history item!",
    &SCR_HistoryDataHandler_C::set_testHistoryIndex};
// Filter::Choice opens the choice page whether or not user management is active, unlike the lists
// marked ChoiceWithUsers.
const SCR_HistoryListMember_ST SCR_ServicesHistoryListPresenter_C::kMember{
    CFG_HISTORY_SERVICE,
    403,
    "history_service_header_dark",
    QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Service history"),
    QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", " Service technician: "),
    Filter::Choice,
    true,
    false,
    "Try to access invalid services history item!",
    &SCR_HistoryDataHandler_C::set_serviceHistoryIndex};
// Both switches are on here, so publishing can be offered and printerEnabled() asks for the test
// and adjustment result setting instead of the general one.
const SCR_HistoryListMember_ST SCR_ActivityLogListPresenter_C::kMember{
    CFG_HISTORY_ACTIVITY,
    402,
    "history_activity_header_dark",
    QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Activity log"),
    QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", " User: "),
    Filter::ChoiceWithUsers,
    true,
    true,
    "Try to access invalid activity log item!",
    &SCR_HistoryDataHandler_C::set_activityLogIndex};
// Filter::Date skips the choice page, so the filter key leads straight to the date range.
const SCR_HistoryListMember_ST SCR_SoftwareUpdateHistoryListPresenter_C::kMember{
    CFG_HISTORY_SOFTWARE,
    404,
    "history_sw_update_header_dark",
    QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Software update history"),
    QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", " User: "),
    Filter::Date,
    true,
    false,
    "Try to access invalid software update history item!",
    &SCR_HistoryDataHandler_C::set_softwareUpdateHistoryIndex};
// Both switches are off, so publishOffered() is false whatever the settings say and the action bar
// shows the filter icon alone.
const SCR_HistoryListMember_ST SCR_ErrorLogsHistoryListPresenter_C::kMember{
    CFG_HISTORY_ERROR,
    405,
    "history_error_header_dark",
    QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Error log"),
    QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", " User: "),
    Filter::ChoiceWithUsers,
    false,
    false,
    "Try to access invalid error log item!",
    &SCR_HistoryDataHandler_C::set_errorLogHistoryIndex};

SCR_HistoryListPresenter_C::SCR_HistoryListPresenter_C(int page, const SCR_HistoryListMember_ST& member)
    : SCR_HistoryPresenterBase_C(page), m_member(member) {
  // A list made anew starts unfiltered.
  History()->setHistoryFilterDefault();
  // Set after the reset, so that the shared filter ends up with this list's kind. The query and
  // the filter pages read the kind from there.
  History()->setFilterHistoryType(member.kind);
}

void SCR_HistoryListPresenter_C::initializeData() {
  SCR_HistoryPresenterBase_C::initializeData();
  auto* history = History();
  // The query runs on first entry only. On later entries the records in the handler are used as
  // they are, including those a filter page has just queried again.
  if (history->isFirstTimeEnterListScreen()) {
    if (settingAccessReady("initializeData")) {
      (void)SCR_QueryHistory(*m_settingAccess);
    } else {
      // Without a setting access the shared list is emptied, so that records left from an earlier
      // list do not appear under this title.
      history->getHistoryDataList()->clear();
      history->setHistoryDataInfo(0, {}, {}, {});
    }
    history->set_isFirstTimeEnterListScreen(false);
  }
  // The count is taken once here, and the paging, icons and range checks below work from it.
  m_count = history->getHistoryDataNumber();
  // Rounds up, so a started page counts as a page. If kRowsPerPage were 10, 23 records would give
  // 2 + 1 = 3 pages, 20 would give 2, and an empty list gives 0.
  m_pageCount = static_cast<uint16_t>(m_count / kRowsPerPage + (m_count % kRowsPerPage != 0 ? 1 : 0));
  // Limits the index to 0 to 0xFFFF before it is narrowed to 16 bits; a negative index would
  // otherwise wrap to a large record number.
  const int detailed = std::max(history->historyDetailedIndex(), 0);
  m_returnRecord = static_cast<uint16_t>(std::min(detailed, 0xFFFF));
  // A record index past the list (a detail screen of another list) shows the last page.
  m_currentPage =
      static_cast<uint16_t>(std::min<int>(m_returnRecord / kRowsPerPage, m_pageCount > 0 ? m_pageCount - 1 : 0));
  // The index is used up by this entry. Left in place, it would send the next entry to the same
  // page again.
  history->set_historyDetailedIndex(0);
}

void SCR_HistoryListPresenter_C::setTitleBar() { setTitleIcons(m_member.titleIcon); }

// The subline tells which filter is in force: none for kind 0, the dates for kind 1, the names for
// kind 2. The main title is set in every case.
void SCR_HistoryListPresenter_C::setContentTitle() {
  const BalanceBusiness::CFG_HistoryFilter_ST filter = History()->getHistoryFilter();
  switch (filter.kind) {
    case 0:
      set_ContentTitleType(QML_ContentTitleType_E_Normal);
      break;
    case 1:
      set_ContentTitleType(QML_ContentTitleType_E_WithSublineLeft);
      Data()->setContentTitleSubText(Tr(QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Date range")) +
                                     QStringLiteral(": ") + GUI_ScreenUtility_C::formatDateString(filter.first.date) +
                                     QStringLiteral(" - ") + GUI_ScreenUtility_C::formatDateString(filter.last.date));
      break;
    case 2: {
      set_ContentTitleType(QML_ContentTitleType_E_WithSublineLeft);
      QStringList names;
      names.reserve(static_cast<qsizetype>(filter.users.size()));
      for (const std::string& name : filter.users) names.append(QString::fromStdString(name));
      // The count stands directly before the label, whose leading space separates the two. With
      // Ann and Bob selected the English text is "2 User: Ann, Bob".
      Data()->setContentTitleSubText(QString::number(filter.users.size()) + Tr(m_member.nameLabel) +
                                     names.join(QStringLiteral(", ")));
      break;
    }
    default:
      break;
  }
  set_ContentTitleMainText(Tr(m_member.title));
}

// The null check has to stand before the call, as the conditions are evaluated from left to right.
// This decides whether the printer icon exists at all; printerEnabled() decides whether it is
// active.
bool SCR_HistoryListPresenter_C::publishOffered() const {
  return m_member.publish && m_settingAccess != nullptr && m_settingAccess->IsPublishIconShowInScreen();
}

bool SCR_HistoryListPresenter_C::printerEnabled() const {
  if (m_settingAccess == nullptr) return false;
  return m_member.publishByResultSwitch ? m_settingAccess->isTestAdjustmentResultPublishEnable()
                                        : m_settingAccess->isSettingPublishEnable();
}

// The filter icon moves with the layout: it takes slot 22 beside the printer in slot 21, or the
// single centre slot when publishing is not offered. handleKeyEvent() maps the keys the same way.
void SCR_HistoryListPresenter_C::setActionBar() {
  if (!settingAccessReady("setActionBar")) return;
  const uint32_t filterType = History()->getHistoryFilterType();
  const QString filterIcon = GUI_ScreenManager_C::getIconImagePath(
      filterType == 0 ? QStringLiteral("filter_OFF_action_center_21") : QStringLiteral("filter_action_center_21"));
  // The filter is inactive only when the list is empty and unfiltered. An empty list with a filter
  // keeps it active, or the user could not get back to the page that removes the filter.
  const int filterState = m_count == 0 && filterType == 0 ? State_IN : State_AE;
  auto* data = Data();
  if (publishOffered()) {
    set_ActionBarCenterType(QML_ActionBarCenter_E_PureTwoIconCenter);
    data->set_ActionBarTwoCenter22IconSource(filterIcon);
    data->set_ActionBarTwoCenter21IconSource(
        GUI_ScreenManager_C::getIconImagePath(QStringLiteral("printer_action_center_21")));
    data->set_ActionBarTwoCenter22IconState(filterState);
    data->set_ActionBarTwoCenter21IconState(m_count != 0 && printerEnabled() ? State_AE : State_IN);
  } else {
    set_ActionBarCenterType(QML_ActionBarCenter_E_PureOneIconCenter);
    data->set_ActionBarOneCenterIconSource(filterIcon);
    data->set_ActionBarOneCenterIconState(filterState);
  }
  set_ActionBarTopType(QML_ActionBarTop_E_BackButton);
  set_ActionBarBottomColor(QML_ActionBarBottomColor_E_GreenButton);
  set_ActionBarBottomType(QML_ActionBarBottom_E_GreenOk);
  set_SaveButtonActive(true);
}

void SCR_HistoryListPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "container is null, function: %s",
                                 "createGenericContentItems");
    return;
  }
  // Kept for later taps and scrolling, which rebuild or move the rows without being given the
  // container.
  m_container = container;
  if (m_count == 0) {
    createPureTitleTextItem(container, Tr(QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "No entries.")));
    return;
  }
  updateCurrentPageContent(container, Page_Action_None);
}

// Here n is the row's place in the container, counting a leading paging row, and not the record's
// index. The record kind decides which texts and icons the row carries, and the row's builder
// which layout they need.
void SCR_HistoryListPresenter_C::addRow(QObject* container, int n, const BalanceBusiness::CFG_HistoryUnions_U& record) {
  const SCR_HistoryRow_ST row = SCR_HistoryRowOf(record, m_member.kind);
  const QString label = FieldText(row.label);
  const QString value = FieldText(row.value);
  switch (row.builder) {
    case SCR_HistoryRow_ST::Builder::LeftIconLabelValueTwoIcons:
      createLeftIconLabelValueRightTwoIconsNewItem(container, n, row.leftIcon, label, value, row.resultIcon,
                                                   "drill_down_header", State_AE);
      break;
    case SCR_HistoryRow_ST::Builder::LabelValueIcon:
      createLabelValueRightIconNewItem(container, n, label, value, "drill_down_header", State_AE);
      break;
    case SCR_HistoryRow_ST::Builder::LeftIconLabelValueIcon:
      createLeftIconLabelValueRightIconNewItem(container, n, row.leftIcon, label, value, "drill_down_header", State_AE);
      break;
  }
}

void SCR_HistoryListPresenter_C::updateCurrentPageContent(QObject* container, Page_Action_E action) {
  if (container == nullptr) return;
  const auto* records = History()->getHistoryDataList();
  removeAllItems(container);
  // The addition comes before the comparison, so a page count of 0 also counts as the last page
  // and no paging row is offered.
  const bool lastPage = m_currentPage + 1 >= m_pageCount;
  // A last page holds the remainder, or a full page if the count divides evenly. If kRowsPerPage
  // were 10, 23 records would put 3 rows on the third page, and 20 records 10 rows on the second.
  const int rows = lastPage && m_count % kRowsPerPage != 0 ? m_count % kRowsPerPage : kRowsPerPage;
  const size_t first = static_cast<size_t>(m_currentPage) * kRowsPerPage;
  int n = 0;
  // From the second page on, row 0 leads back to the page before and shifts the records down by
  // one. Despite its label "Show next items" it lowers the page number; the row at the bottom
  // raises it.
  if (m_currentPage != 0) {
    createLeftIconLabelNewItem(container, n++, "up_header",
                               Tr(QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Show next items")), State_AE);
  }
  for (int i = 0; i < rows; ++i) {
    const size_t index = first + static_cast<size_t>(i);
    // Checked against both sizes, because m_count was taken on entry while the list belongs to the
    // shared handler and may hold fewer records.
    if (index >= records->size() || index >= m_count) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s", m_member.invalidText);
      return;
    }
    addRow(container, n++, (*records)[index]);
  }
  if (!lastPage) {
    createLeftIconLabelNewItem(container, n, "down_header",
                               Tr(QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Show previous items")),
                               State_AE);
  }
  switch (action) {
    case Page_Action_Next:
      setScrollbarItemPosition(container, 0.0);
      break;
    case Page_Action_Previous: {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                                   "Page_Action_Previous, scrollbar position: %f", m_savedScrollSize);
      // Going back should land at the bottom of the page, next to the row that was tapped to leave
      // it. The bottom lies at 1 minus the bar's size: a size of 0.25 gives 0.75. A saved size
      // outside 0 to 1 is not usable, so a fixed position is taken.
      const bool known = m_savedScrollSize >= 0.0 && m_savedScrollSize <= 1.0;
      setScrollbarItemPosition(container, known ? 1.0 - m_savedScrollSize : 0.891);
      break;
    }
    case Page_Action_None:
      m_builtPosition.reset();
      // On a plain entry both numbers are 0 and the view is not moved. They differ when the user
      // comes back from another record than the one opened here.
      if (m_returnRecord != m_lastOpenedRecord) {
        // Scrolls to a little above the record so that it is in view. The 2 allows for the paging
        // rows: if kRowsPerPage were 10, record 23 on a full page would give 22 % 10 = 2 and 2 /
        // 12, about 0.17. The first record of a page gives 0.
        m_builtPosition = m_returnRecord % kRowsPerPage != 0
                              ? static_cast<double>((m_returnRecord - 1) % kRowsPerPage) / static_cast<double>(rows + 2)
                              : 0.0;
        setScrollbarItemPosition(container, *m_builtPosition);
      }
      break;
  }
  // Both are cleared after a build, so turning pages later does not scroll to a record visited
  // earlier.
  m_returnRecord = 0;
  m_lastOpenedRecord = 0;
}

// Applies the position found while building the rows once more in place of the base class's own
// handling, then forgets it, so later calls go to the base class again.
void SCR_HistoryListPresenter_C::setScrollBar() {
  if (!m_builtPosition) {
    SCR_HistoryPresenterBase_C::setScrollBar();
    return;
  }
  setScrollbarItemPosition(m_container, *m_builtPosition);
  m_builtPosition.reset();
}

void SCR_HistoryListPresenter_C::openRecord(int record) {
  // Also catches taps on rows that are not records: in an empty list the "No entries." row arrives
  // as record 0, and 0 >= 0 rejects it.
  if (record < 0 || record >= m_count) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s", m_member.invalidText);
    return;
  }
  // Remembered so that the next build can tell a return from this record from a return from a
  // different one. The index must be stored before the details page is shown.
  m_lastOpenedRecord = static_cast<uint16_t>(record);
  (History()->*m_member.setIndex)(record);
  GUI_ScreenManager_C::Instance()->showScreen(m_member.detailsPage, false);
}

void SCR_HistoryListPresenter_C::contentItemClicked(int tab, int item) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d",
                               "contentItemClicked", tab, item);
  const bool lastPage = m_currentPage + 1 >= m_pageCount;
  if (m_currentPage != 0 && item == 0) {
    --m_currentPage;
    updateCurrentPageContent(m_container, Page_Action_Previous);
  } else if (!lastPage && item == (m_currentPage == 0 ? kRowsPerPage : kRowsPerPage + 1)) {
    // Measured before the page changes, because the rebuild replaces the rows the size depends on.
    // Going back uses it to find the bottom of the page.
    m_savedScrollSize = getScrollbarItemSize(m_container);
    ++m_currentPage;
    updateCurrentPageContent(m_container, Page_Action_Next);
  } else {
    // Turns the row into a record index, with the minus 1 for the paging row on top. If
    // kRowsPerPage were 10, item 4 on the page with m_currentPage 2 would be 4 + 20 - 1 = 23,
    // while on the first page item and record are equal.
    openRecord(m_currentPage == 0 ? item : item + m_currentPage * kRowsPerPage - 1);
  }
}

void SCR_HistoryListPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent",
                               static_cast<int>(key));
  switch (key) {
    case QML_KeyEvent_E_ActionBarCenter21:
      // The icon is inactive without records or printer; the key is checked again.
      if (!publishOffered() || m_count == 0 || !printerEnabled()) {
        Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "publishing is not offered here");
        return;
      }
      // Tells the publishing page which history it is for, so it is set before that page is shown.
      History()->set_categoryIndex(m_member.kind);
      GUI_ScreenManager_C::Instance()->showScreen(406, false);
      return;
    case QML_KeyEvent_E_ActionBarCenter1:
    // Two keys share this branch because the filter icon sits in the single slot or in slot 22,
    // depending on the layout.
    case QML_KeyEvent_E_ActionBarCenter22: {
      // Same condition as the inactive icon in setActionBar(); the two have to be kept alike.
      if (m_count == 0 && History()->getHistoryFilterType() == 0) {
        Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "nothing to filter here");
        return;
      }
      // The date range is the fallback, used for date-only lists and for lists whose choice page
      // needs user management while that is off.
      int page = 391;
      if (m_member.filter == Filter::Choice) page = 390;
      if (m_member.filter == Filter::ChoiceWithUsers && GUI_UserManagement_C::Instance()->isActived()) page = 390;
      GUI_ScreenManager_C::Instance()->showScreen(page, false);
      return;
    }
    default:
      SCR_HistoryPresenterBase_C::handleKeyEvent(key);
      return;
  }
}

void SCR_HistoryListPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  // Only the printer icon depends on the outputs, so the action bar is rebuilt while the records,
  // the page and the scroll position stay as they are.
  if (event == kOutputsChanged) {
    setActionBar();
    return;
  }
  SCR_HistoryPresenterBase_C::handleBalanceEvent(event);
}

void SCR_HistoryListPresenter_C::ConfirmButtonHandler() { GUI_ScreenManager_C::Instance()->goToPreviousScreen(); }

}  // namespace HMI
