// The history lists' query and first page: 500 routine-test and 500 activity records
// stored in a temporary sandbox root, then the query of each history into the history
// data handler as a list screen runs it (the whole history through the setting access,
// on the GUI thread) and the rows of its first page built by the list presenter into a
// container that only counts them (the rows' QML is bench-list_build's). Median of seven
// runs in milliseconds.

#include <QGuiApplication>
#include <QObject>
#include <QVariant>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BenchSandbox.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "screens/settingscreens/historyscreens/SCR_HistoryDataHandler.h"
#include "screens/settingscreens/historyscreens/SCR_HistoryListPresenter.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Locale.h"
#include "system/exception/SYS_Exception.h"

using namespace BalanceBusiness;

namespace {

using Clock = std::chrono::steady_clock;

// Times a query and the building of a page separately, seven times for each kind of history. The
// data handler is a singleton that keeps its filter between runs, so the filter is set again
// before each query. The presenter then fills a container that stands in for the screen's item and
// counts the rows it is asked to create. The storage, the data owner and the history store are
// started in that order, and both histories are filled before the first measurement.
double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  // Needs at least one value. For seven runs it takes element 3 of the sorted copy; an even count
  // would give the upper of the two middle values.
  return values[values.size() / 2];
}

// Takes the rows of a page and counts them.
class CountingContainer : public QObject {
  Q_OBJECT

 public:
  // Q_INVOKABLE enters these methods in the meta-object, so code that holds only a QObject can
  // call them by name. Name and argument count must match the call, or Qt finds no method.
  // Clearing the count here makes rows cover only what was created since the last clearing.
  Q_INVOKABLE void destroyItems() { rows = 0; }
  Q_INVOKABLE void createLeftIconLabelValueRightTwoIconsNewItem(const QVariant&, const QVariant&, const QVariant&,
                                                                const QVariant&, const QVariant&, const QVariant&,
                                                                const QVariant&) {
    ++rows;
  }
  Q_INVOKABLE void createLeftIconLabelValueRightIconNewItem(const QVariant&, const QVariant&, const QVariant&,
                                                            const QVariant&, const QVariant&, const QVariant&) {
    ++rows;
  }
  // Accepted but left out of the count, so rows reflects only the two kinds of item above.
  Q_INVOKABLE void createLeftIconLabelNewItem(const QVariant&, const QVariant&, const QVariant&, const QVariant&) {}
  Q_INVOKABLE void setScrollbarItemPosition(const QVariant&) {}
  int rows{0};
};

// Presenter has to be the one that shows the history named by kind; nothing here checks that the
// two belong together.
template <class Presenter>
void Measure(const char* what, CFG_HistoryAndLogType_E kind) {
  auto* settings = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
  auto* history = HMI::SCR_HistoryDataHandler_C::Instance();
  std::vector<double> queries;
  std::vector<double> pages;
  int rows = 0;
  for (int run = 0; run < 7; ++run) {
    // The filter is set outside the timed part, so each run queries with the same settings and
    // only the query is measured.
    history->setFilterHistoryType(kind);
    history->setHistoryFilterDefault();
    history->setFilterType(0);
    const auto start = Clock::now();
    (void)HMI::SCR_QueryHistory(*settings);
    queries.push_back(Millis(Clock::now() - start));
    // Both objects are new in each run and built before the clock starts: rows begins at zero, and
    // construction is not part of the page time.
    Presenter presenter;
    CountingContainer container;
    const auto page = Clock::now();
    presenter.initializeData();
    presenter.createGenericContentItems(&container);
    pages.push_back(Millis(Clock::now() - page));
    // Overwritten by each run, so the printed number is that of the last page and not a sum.
    rows = container.rows;
  }
  std::printf("%-36s %4u records  query %7.1f ms  first page (%d rows) %6.1f ms\n", what,
              history->getHistoryDataNumber(), Median(queries), rows, Median(pages));
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::string root = bench::MakeSandbox("belsora-bench-history-list");
  if (root.empty()) return 1;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  Utilities::SYS_FixNumericLocale();
  Utilities::SYS_DEBUG_SetSilent(true);
  (void)PlatformCore::SYS_Exception_C::Instance()->Init();
  if (!PlatformCore::DEV_NVMemoryStorage_I::Init()) {
    std::printf("storage did not start\n");
    return 1;
  }
  SYS_MemStorageMngr_C::Instance()->isImportStart(false);
  (void)UTL_DataOwner_C::Instance()->Init();
  auto* store = UTL_HistoryMngr_C::Instance();
  store->Init();
  // One record of each type is reused for all 500 entries. The loop rewrites only the type, the
  // clock and, for tests, the user name.
  auto test = std::make_unique<CFG_RoutineTestHistory_ST>();
  auto activity = std::make_unique<CFG_Activitylog_ST>();
  for (int i = 0; i < 500; ++i) {
    test->testType = static_cast<uint32_t>(i % 3);
    // The day runs from 1 to 28 and starts again (i = 27 gives 28, i = 28 gives 1), so it is valid
    // in any month.
    test->clock = {{static_cast<uint8_t>(1 + i % 28), 3, 2025}, {12, 0, 0, 0}};
    std::snprintf(test->userName, sizeof test->userName, "user%d", i % 20);
    (void)store->StoreRoutineTestHistory(*test);
    // Types cycle through 0 to 24, so 500 entries hold 20 of each.
    activity->type = static_cast<uint32_t>(i % 25);
    activity->clock = test->clock;
    (void)store->StoryOneHistory(CFG_HISTORY_ACTIVITY, activity.get());
  }
  Measure<HMI::SCR_TestsHistoryListPresenter_C>("routine tests (18752 bytes a record)", CFG_HISTORY_ROUTINE_TEST);
  Measure<HMI::SCR_ActivityLogListPresenter_C>("activity log", CFG_HISTORY_ACTIVITY);
  // The handler outlives main's locals, so its query results are released explicitly before the
  // sandbox is deleted.
  HMI::SCR_HistoryDataHandler_C::Instance()->releaseHistoryData();
  // With an error_code remove_all reports a failure instead of throwing, so a leftover directory
  // does not change the exit status.
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
  return 0;
}

#include "history_list.moc"
