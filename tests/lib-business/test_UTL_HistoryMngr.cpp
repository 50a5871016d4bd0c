/*
 * Checks the histories, which keep records of several kinds, numbered from 0, in rings of fixed
 * size. A store writes the record at the next position and then the pair of count and next
 * position, and reads walk back from there, so lists come out newest first. The tests look at the
 * pair through Info and replace the record writer to make a write fail or to stop a thread at a
 * known point. Some run two writers at once or store from inside an observer, since stores may
 * overlap and nest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "HistoryFixture.h"
#include "RecordingObserver.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "device/storage/DEV_NVMemoryStorage.h"

using namespace BalanceBusiness;
using namespace BusinessTest;
using Records = std::vector<CFG_HistoryUnions_U>;

namespace {

class Histories : public HistoryFixture {};

CFG_ServiceHistory_ST Service(int n) {
  CFG_ServiceHistory_ST r{};
  std::snprintf(r.text, sizeof r.text, "r%d", n);
  return r;
}

std::string ServiceText(const CFG_HistoryUnions_U& r) { return r.service.text; }

// The marker goes into value1, which the tests read back to see which records were kept and in
// what order.
std::unique_ptr<CFG_AdjustmentHistory_ST> Adjustment(uint32_t category, uint32_t marker) {
  auto r = std::make_unique<CFG_AdjustmentHistory_ST>();
  r->category = category;
  r->value1 = marker;
  return r;
}

CFG_ErrorLog_ST Error(uint32_t category, uint32_t number, const char* user = "") {
  CFG_ErrorLog_ST r{};
  r.category = category;
  r.errorNumber = number;
  std::strncpy(r.userName, user, 88);
  return r;
}

TEST_F(Histories, ServiceRingKeepsTheNewestHundredNewestFirst) {
  for (int n = 0; n < 100; ++n) {
    auto r = Service(n);
    ASSERT_EQ(History()->StoreServiceHistory(r), 1);
  }
  EXPECT_EQ(Info(2).count, 100);
  // The hundredth record went to position 99, so the next position has wrapped to 0 while the
  // count has reached its ceiling.
  EXPECT_EQ(Info(2).next, 0);
  Records latest;
  ASSERT_EQ(History()->GetLatestHistory(latest, 2), 1);
  ASSERT_EQ(latest.size(), 1u);
  EXPECT_EQ(ServiceText(latest[0]), "r99");  // entry 99, right after the wrap

  auto r = Service(100);
  ASSERT_EQ(History()->StoreServiceHistory(r), 1);
  Records all;
  ASSERT_EQ(History()->LoadAllHistoryList(all, 2), 1);
  ASSERT_EQ(all.size(), 100u);
  EXPECT_EQ(Info(2).count, 100);
  // r100 went to position 0 and replaced r0, so the list runs from r100 down to r1 and still has a
  // hundred records.
  EXPECT_EQ(ServiceText(all.front()), "r100");
  EXPECT_EQ(ServiceText(all[1]), "r99");
  EXPECT_EQ(ServiceText(all.back()), "r1");

  CFG_HistoryUnions_U third;
  // This call counts from 1: 3 is the third newest, r98, and 101 is one past the hundred stored.
  ASSERT_EQ(History()->GetOneHistoryForSampleResult(third, 2, 3), 1);
  EXPECT_EQ(ServiceText(third), "r98");
  EXPECT_EQ(History()->GetOneHistoryForSampleResult(third, 2, 101), 0);

  Records page;
  // Here the start counts from 0, so 1 skips r100 and the page begins with r99.
  ASSERT_EQ(History()->GetHistoryList(page, 2, 1, 2), 1);
  ASSERT_EQ(page.size(), 2u);
  EXPECT_EQ(ServiceText(page[0]), "r99");
  // The count is both request and result. From start 95 only r5 to r1 are left, so 10 comes back
  // as 5. A start of 100 has nothing left and fails.
  uint16_t count = 10;
  ASSERT_EQ(History()->GetHistoryListWithCount(page, 2, 95, count), 1);
  EXPECT_EQ(count, 5);
  ASSERT_EQ(page.size(), 5u);
  EXPECT_EQ(ServiceText(page.back()), "r1");
  count = 1;
  EXPECT_EQ(History()->GetHistoryListWithCount(page, 2, 100, count), 0);
}

TEST_F(Histories, TheFiveHundredFirstRoutineTestOverwritesTheOldest) {
  auto r = std::make_unique<CFG_RoutineTestHistory_ST>();
  for (uint32_t n = 0; n < 501; ++n) {
    r->value1 = n;
    ASSERT_EQ(History()->StoreRoutineTestHistory(*r), 1) << n;
  }
  // 501 stores into 500 positions: number 500 replaced number 0, and the next position is 1. What
  // remains is 1 to 500.
  EXPECT_EQ(Info(0).count, 500);
  EXPECT_EQ(Info(0).next, 1);
  Records all;
  ASSERT_EQ(History()->LoadAllHistoryList(all, 0), 1);
  ASSERT_EQ(all.size(), 500u);
  // The unary plus hands EXPECT_EQ a temporary value and not a reference to the field itself.
  EXPECT_EQ(+all.front().routineTest.value1, 500u);
  EXPECT_EQ(+all.back().routineTest.value1, 1u);
}

TEST_F(Histories, AnEmptyHistoryReadsEmpty) {
  Records list;
  EXPECT_EQ(History()->LoadAllHistoryList(list, 3), 1);
  EXPECT_TRUE(list.empty());
  // Lists of an empty history succeed with no entries, but a request for the latest record fails
  // because there is none to give.
  EXPECT_EQ(History()->GetLatestHistory(list, 3), 0);
  // Set to 7 beforehand, so the 0 expected below has to come from the call.
  uint32_t count = 7;
  EXPECT_EQ(History()->GetHistoryList(list, 3, count, {}, {}, {}, CFG_HistoryFilter_ST{}), 1);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(History()->LoadAllHistoryList(list, 6), 0);
}

TEST_F(Histories, TimeFilterIncludesBothEnds) {
  for (uint8_t day = 1; day <= 5; ++day) {
    // The day doubles as the error number, so the range from day 2 to day 4 must give the numbers
    // 4, 3 and 2.
    auto r = Error(4, day);
    r.clock = ClockOf(2026, 3, day, 8, 30);
    ASSERT_EQ(History()->StoreErrorLog(r), 1);
  }
  CFG_HistoryFilter_ST filter{};
  filter.kind = 1;
  filter.first = ClockOf(2026, 3, 2, 8, 30);
  filter.last = ClockOf(2026, 3, 4, 8, 30);
  Records list;
  uint32_t count = 0;
  ASSERT_EQ(History()->GetHistoryList(list, 5, count, {}, {}, {}, filter), 1);
  ASSERT_EQ(count, 3u);
  EXPECT_EQ(list[0].error.errorNumber, 4u);
  EXPECT_EQ(list[2].error.errorNumber, 2u);

  filter.last = ClockOf(2026, 3, 4, 8, 29);  // one minute short of the record
  ASSERT_EQ(History()->GetHistoryList(list, 5, count, {}, {}, {}, filter), 1);
  EXPECT_EQ(count, 2u);
}

TEST_F(Histories, UserFilterMatchesAnEmptyNameAsDashes) {
  ASSERT_EQ(History()->StoreErrorLog(Error(1, 1, "Anna")), 1);
  ASSERT_EQ(History()->StoreErrorLog(Error(2, 2, "")), 1);
  ASSERT_EQ(History()->StoreErrorLog(Error(4, 3, "ignored")), 1);  // category 4 carries no user
  ASSERT_EQ(History()->StoreErrorLog(Error(3, 4, "Anna")), 1);
  CFG_HistoryFilter_ST filter{};
  filter.kind = 2;
  Records list;
  uint32_t count = 0;
  // The dashes match two records: number 2 was stored without a name, and number 3 has category 4,
  // whose name is not looked at.
  ASSERT_EQ(History()->GetHistoryList(list, 5, count, {}, {}, {"---"}, filter), 1);
  ASSERT_EQ(count, 2u);
  EXPECT_EQ(list[0].error.errorNumber, 3u);
  EXPECT_EQ(list[1].error.errorNumber, 2u);
  ASSERT_EQ(History()->GetHistoryList(list, 5, count, {}, {}, {"Anna"}, filter), 1);
  EXPECT_EQ(count, 2u);

  std::vector<std::string> names;
  ASSERT_EQ(History()->GetHistoryUserNameList(names, 5), 1);
  // Each name is listed once, in the order met from the newest record back: number 4 gives Anna
  // and number 3 the dashes.
  EXPECT_EQ(names, (std::vector<std::string>{"Anna", "---"}));
}

TEST_F(Histories, BlockInfoGivesOneOrTwoSegments) {
  // A block is the run of records that starts the given number of steps back from the newest,
  // expressed as ring positions in rising order. With 100 stored and next at 2, the newest five
  // lie at 1, 0, 99, 98 and 97, which gives 97 to 99 as the first segment and 0 to 1 as the
  // second.
  struct Case {
    CFG_HistoryNumberData_ST stored;
    uint16_t start, count;
    int result;
    UTL_HistoryBlockInfo_ST info;
  } cases[] = {
      {{10, 10}, 0, 3, 1, {1, {7, 0}, {3, 0}}},      // newest three of ten
      {{10, 10}, 8, 5, 1, {1, {0, 0}, {2, 0}}},      // cut to what is stored
      {{100, 2}, 0, 5, 1, {2, {97, 0}, {3, 2}}},     // wrapped: top of the ring, then 0..1
      {{100, 0}, 0, 100, 1, {1, {50, 0}, {50, 0}}},  // at most 50
      {{10, 10}, 0, 0, 0, {}},                       // nothing asked
      {{10, 10}, 10, 1, 0, {}},                      // beyond the stored count
      {{101, 0}, 0, 1, 0, {}},                       // damaged pair
  };
  for (const Case& c : cases) {
    UTL_HistoryBlockInfo_ST info{};
    EXPECT_EQ(UTL_HistoryMngr_C::BuildHistoryBlockInfo(info, 2, c.stored, c.start, c.count), c.result)
        << c.stored.count << "/" << c.stored.next << " " << c.start << "+" << c.count;
    EXPECT_EQ(info.segments, c.info.segments);
    // Both segments are compared even when one is in use, so the spare one has to stay zero.
    for (int s = 0; s < 2; ++s) {
      EXPECT_EQ(info.first[s], c.info.first[s]);
      EXPECT_EQ(info.length[s], c.info.length[s]);
    }
  }
}

TEST_F(Histories, TwoWritersOfOneKindLoseNoRecord) {
  auto writer = [](uint32_t thread) {
    for (uint32_t n = 0; n < 500; ++n) {
      // Thread 1 uses 1000 to 1499 and thread 2 uses 2000 to 2499, so no two stores share a
      // number, and the set below would shrink if a record were kept twice.
      auto r = Error(4, thread * 1000 + n);
      EXPECT_EQ(History()->StoreErrorLog(r), 1);
    }
  };
  std::thread a(writer, 1), b(writer, 2);
  a.join();
  b.join();
  EXPECT_EQ(Info(5).count, 500);
  EXPECT_EQ(Info(5).next, 0);  // 1000 stores went round the ring exactly twice
  Records all;
  ASSERT_EQ(History()->LoadAllHistoryList(all, 5), 1);
  std::set<uint32_t> numbers;
  for (const auto& r : all) numbers.insert(r.error.errorNumber);
  EXPECT_EQ(numbers.size(), 500u);
}

// An observer of the adjustment counters stores an error while a second thread is in
// the middle of storing one. The scenario runs on a thread of its own: a deadlock ends
// the program with a failure after a generous time-out instead of hanging it.
TEST_F(Histories, AnObserverThatStoresAHistoryMeetsASecondWriterWithoutDeadlock) {
  std::mutex m;
  std::condition_variable cv;
  bool observerReady = false, secondInRing = false, observerStoring = false;
  std::atomic<bool> firstError{false};
  const auto waitFor = [&](bool& flag) {
    // The flag is tested under the same mutex that raise takes, so a signal given before the wait
    // begins isn't lost. The time limit turns a missing signal into a failed expectation.
    std::unique_lock<std::mutex> l(m);
    return cv.wait_for(l, std::chrono::seconds(30), [&] { return flag; });
  };
  const auto raise = [&](bool& flag) {
    std::lock_guard<std::mutex> l(m);
    flag = true;
    cv.notify_all();
  };
  History()->SetRecordWriter([&](uint16_t id, const uint8_t* record, uint16_t position) {
    // The first error record written is the second thread's: the observer stores later.
    if (id == 60356 && !firstError.exchange(true)) {
      // The second thread stops here in the middle of its store until the observer is about to
      // store too, which produces the overlap the test needs.
      raise(secondInRing);
      EXPECT_TRUE(waitFor(observerStoring));
    }
    return SYS_MemStorageMngr_C::Instance()->WriteEntries(id, record, position, 1, true) ==
           SYS_MemStorageMngr_C::Result::kDone;
  });
  std::atomic<bool> first{true};
  RecordingObserver observer;
  observer.then = [&](const std::string& change) {
    // The exchange lets this step happen once; other changes, and later ones of the same item,
    // pass straight through.
    if (change != "item 60362" || !first.exchange(false)) return;
    raise(observerReady);
    EXPECT_TRUE(waitFor(secondInRing));
    raise(observerStoring);
    // Thread 1 is still inside the notification of its own store here. If it held a lock that the
    // second thread needs to finish, each would now wait for the other.
    EXPECT_EQ(History()->StoreErrorLog(Error(4, 1)), 1);
  };
  SYS_MemStorageMngr_C::Instance()->Subscribe(&observer);
  std::promise<void> done;
  std::thread scenario([&] {
    std::thread second([&] {
      // Starts once thread 1 is in the observer: the record writer is shared by all kinds.
      EXPECT_TRUE(waitFor(observerReady));
      EXPECT_EQ(History()->StoreErrorLog(Error(4, 2)), 1);
    });
    EXPECT_EQ(History()->StoreAdjustmentHistory(*Adjustment(1, 1)), 1);
    second.join();
    done.set_value();
  });
  if (done.get_future().wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
    std::fprintf(stderr, "deadlock: a history observer and a second writer wait for each other\n");
    // Stuck threads can't be joined, and destroying a joinable std::thread would call
    // std::terminate. _Exit leaves without running destructors.
    std::_Exit(1);
  }
  // The threads use locals of this function, so they have to be finished before the observer is
  // removed and those locals go away.
  scenario.join();
  SYS_MemStorageMngr_C::Instance()->Unsubscribe(&observer);
  // Nothing lost: both errors and the adjustment are kept.
  EXPECT_EQ(Info(CFG_HISTORY_ERROR).count, 2);
  EXPECT_EQ(Info(CFG_HISTORY_ADJUSTMENT).count, 1);
}

// A change written by an observer of a store follows that store's own changes, as
// before: the record, then its counters, then what the observer wrote.
TEST_F(Histories, ChangesOfAStoreReachTheObserversInTheOrderWritten) {
  RecordingObserver observer;
  observer.then = [&](const std::string& change) {
    // 60364 is the last change of the service store. The nested error store changes other items,
    // so it doesn't trigger itself again.
    if (change == "item 60364") {
      EXPECT_EQ(History()->StoreErrorLog(Error(4, 7)), 1);
    }
  };
  SYS_MemStorageMngr_C::Instance()->Subscribe(&observer);
  EXPECT_EQ(History()->StoreServiceHistory(Service(1)), 1);
  SYS_MemStorageMngr_C::Instance()->Unsubscribe(&observer);
  EXPECT_EQ(observer.Changes(),
            (std::vector<std::string>{"entry 60354/0", "item 60364", "entry 60356/0", "item 60366"}));
  EXPECT_EQ(Info(CFG_HISTORY_ERROR).count, 1);
}

TEST_F(Histories, ServiceToolModeDropsActivityAndErrorRecords) {
  m_standIns.runningType.store(53);
  CFG_Activitylog_ST activity{};
  // A dropped record still gives the result 1, so the caller can't tell; only the counts below
  // show that nothing was kept. Routine tests are stored as usual.
  EXPECT_EQ(History()->StoreActivityLog(activity), 1);
  EXPECT_EQ(History()->StoreErrorLog(Error(4, 1)), 1);
  auto routine = std::make_unique<CFG_RoutineTestHistory_ST>();
  EXPECT_EQ(History()->StoreRoutineTestHistory(*routine), 1);
  EXPECT_EQ(Info(4).count, 0);
  EXPECT_EQ(Info(5).count, 0);
  EXPECT_EQ(Info(0).count, 1);
  m_standIns.runningType.store(-1);
}

TEST_F(Histories, DamagedInfoItemCountsAsEmpty) {
  // The pair stands for a count of 600 with next at 3, and the error ring holds 500, so the count
  // can't be right.
  const uint16_t damaged[2] = {600, 3};
  auto block = std::make_unique<BALTypes>();
  std::memset(block->bytes, 0, sizeof block->bytes);
  std::memcpy(block->bytes, damaged, sizeof damaged);
  ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(60366, block.get(), true), 1);
  const std::string out = Captured([] { History()->Init(); });
  EXPECT_NE(out.find("History info of type 5 is invalid"), std::string::npos);
  EXPECT_EQ(Info(5).count, 0);
  Records list;
  EXPECT_EQ(History()->LoadAllHistoryList(list, 5), 1);
  EXPECT_TRUE(list.empty());
  // The history is usable again right away: the next store counts from an empty ring.
  ASSERT_EQ(History()->StoreErrorLog(Error(4, 1)), 1);
  EXPECT_EQ(Info(5).count, 1);
}

TEST_F(Histories, StoreFailureLeavesTheCountersAsTheyWere) {
  History()->SetRecordWriter([](uint16_t, const uint8_t*, uint16_t) { return false; });
  const std::string out = Captured([] { EXPECT_EQ(History()->StoreErrorLog(Error(4, 1)), 0); });
  EXPECT_NE(out.find("Failed to store balance history, type is 5!"), std::string::npos);
  // The pair may only move after the record is written; otherwise readers would be led to a
  // position that holds no such record.
  EXPECT_EQ(Info(5).count, 0);
  EXPECT_EQ(Info(5).next, 0);
}

TEST_F(Histories, ClearingServiceAdjustmentsOfOnlyServiceRecordsLeavesItEmpty) {
  // Category 3 is the one being cleared, so nothing is left to write back and the count itself has
  // to drop to 0.
  for (uint32_t n = 0; n < 3; ++n) ASSERT_EQ(History()->StoreAdjustmentHistory(*Adjustment(3, n)), 1);
  ASSERT_EQ(History()->ClearServiceAdjustmentHistory(), 1);
  EXPECT_EQ(Info(1).count, 0);
  Records all;
  ASSERT_EQ(History()->LoadAllHistoryList(all, 1), 1);
  EXPECT_TRUE(all.empty());
}

TEST_F(Histories, ClearingByCategoryKeepsTheOthersNewestFirst) {
  // Records 1 and 3 have category 3 and go, which leaves 0, 2 and 4 in their old order.
  const uint32_t categories[] = {1, 3, 2, 3, 1};
  for (uint32_t n = 0; n < 5; ++n) ASSERT_EQ(History()->StoreAdjustmentHistory(*Adjustment(categories[n], n)), 1);
  ASSERT_EQ(History()->ClearServiceAdjustmentHistory(), 1);
  Records all;
  ASSERT_EQ(History()->LoadAllHistoryList(all, 1), 1);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(+all[0].adjustment.value1, 4u);
  EXPECT_EQ(+all[1].adjustment.value1, 2u);
  EXPECT_EQ(+all[2].adjustment.value1, 0u);
}

TEST_F(Histories, AFailedRewriteStillWritesTheRestAndReportsFailure) {
  // Only record 2 gets category 4, the one that is cleared, so four records have to be written
  // back.
  for (uint32_t n = 0; n < 5; ++n) ASSERT_EQ(History()->StoreErrorLog(Error(n == 2 ? 4 : 1, n, "u")), 1);
  std::atomic<int> writes{0};
  History()->SetRecordWriter([&](uint16_t id, const uint8_t* record, uint16_t position) {
    if (++writes == 2) return false;  // the second kept record
    return SYS_MemStorageMngr_C::Instance()->WriteEntries(id, record, position, 1, true) ==
           SYS_MemStorageMngr_C::Result::kDone;
  });
  // Records go back oldest first as 0, 1, 3, 4. The failed second write loses number 1, the two
  // after it are still written, and the result reports the failure.
  EXPECT_EQ(History()->ClearUnexpectedErrorLog(), 0);
  EXPECT_EQ(writes.load(), 4);
  Records all;
  ASSERT_EQ(History()->LoadAllHistoryList(all, 5), 1);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].error.errorNumber, 4u);
  EXPECT_EQ(all[1].error.errorNumber, 3u);
  EXPECT_EQ(all[2].error.errorNumber, 0u);
}

TEST_F(Histories, ActivityRecordsCarryTimeAndUser) {
  SYS_CurrentUser_C::SetCurrentUserName("Anna");
  ASSERT_EQ(History()->StoreResetBalanceLog(), 1);
  // In service mode the record carries the name Service, although Anna is still set as the current
  // user.
  SYS_CurrentUser_C::SetOperatingMode(SYS_CurrentUser_C::kServiceMode);
  ASSERT_EQ(History()->StoreBalanceBlockedHistory(3), 1);
  // The value 9 is refused and leaves no record, so the list below has three entries and not four.
  EXPECT_EQ(History()->StoreBalanceBlockedHistory(9), 0);
  SYS_CurrentUser_C::SetOperatingMode(0);
  SYS_CurrentUser_C::SetCurrentUserName("");
  ASSERT_EQ(History()->StoreBalanceBlockedHistory(0), 1);
  Records all;
  ASSERT_EQ(History()->LoadAllHistoryList(all, 4), 1);
  ASSERT_EQ(all.size(), 3u);
  // The reset was stored first, so in a list that runs newest first it is the last entry.
  EXPECT_EQ(+all[2].activity.type, 6u);
  EXPECT_EQ(+all[2].activity.action, 9u);
  EXPECT_STREQ(all[2].activity.userName, "Anna");
  EXPECT_EQ(all[2].activity.clock.date.year, 2026);
  EXPECT_EQ(+all[1].activity.action, 6u);
  EXPECT_STREQ(all[1].activity.userName, "Service");
  EXPECT_EQ(+all[0].activity.action, 10u);
  EXPECT_STREQ(all[0].activity.userName, "---");
}

}  // namespace
