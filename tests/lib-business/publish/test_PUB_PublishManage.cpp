// The publish manager over scripted proxies: one table of requests with the events,
// key reports, beeps, PublishFinish calls and publish info they give.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "PublishFixture.h"

using namespace BalanceBusiness;
using namespace PublishTest;
using PlatformCore::QZ_DEVICE_LogicalType_E;

namespace {

constexpr auto kPrinter = PlatformCore::QZ_DEVICE_LOGICAL_PRINTER;
constexpr auto kUsb = PlatformCore::QZ_DEVICE_LOGICAL_USB_STORAGE;
constexpr auto kDrop = PlatformCore::QZ_DEVICE_LOGICAL_DROP_TO_CURSOR;
constexpr auto kHost = PlatformCore::QZ_DEVICE_LOGICAL_HOST_COMMAND;

// The number comes back in the publish info: Result(4) gives info.number 4.
PUB_FormatUnion Result(uint16_t number) {
  PUB_FormatUnion record;
  record.applicationResult.resultNumber = number;
  return record;
}

// One case of the table: arrange scripts the fakes, act drives the manager, and the rest is
// compared afterwards. The offers are summed over all fakes, and info is written in the order
// number, publish type, application type, so {4, 36, 0} means number 4 of type 36.
struct Row {
  const char* name;
  std::function<void()> arrange;
  std::function<void()> act;
  Lines sequence;
  int offers;
  BalanceInterface::PublishInfo_ST info;
};

class PublishCycles : public PublishFixture {};

PUB_PublishManage_C* M() { return PUB_PublishManage_C::Instance(); }

// In the expected lines "report 0" opens a cycle and "event 132" follows once a channel has taken
// the request. "event 133" closes it, with "report 1" at the end after a normal done and "report
// 2" if no channel took it. "event 134" appears where a channel holds an error. Six offers mean
// that each of the six channels was asked once, whether it accepted or not.
TEST_F(PublishCycles, Table) {
  const Row rows[] = {
      {"communication off: only PublishFinish",
       [this] {
         // Overrides the 1 stored by SetUp. The result is turned away before any channel is asked,
         // hence no offers and no report, although the printer would accept.
         SetByte(60027, 12, 0);
         Proxy(kPrinter).accepts = true;
       },
       [] { M()->PublishFormatResultData(PUB_TYPE_BASIC_RESULT, Result(4)); },
       {"finish"},
       0,
       {}},
      {"communication off: settings are still printed",
       [this] {
         SetByte(60027, 12, 0);
         Proxy(kPrinter).accepts = true;
       },
       [] {
         // Takes another path than a result: with the same setting off, all six channels are
         // offered the request and a full cycle runs.
         M()->PublishSettingData(PUB_TYPE_SYSTEM_SETTINGS);
         M()->pulishIsDone(kPrinter);
       },
       {"report 0", "event 132", "event 133", "beep", "finish", "report 1"},
       6,
       {0, 1, 0}},
      {"printer only, basic weighing result",
       [this] { Proxy(kPrinter).accepts = true; },
       [] {
         M()->PublishFormatResultData(PUB_TYPE_BASIC_RESULT, Result(4));
         // The fake never reports a done by itself, so the test plays the worker. Without this
         // call the cycle would stay open after "event 132".
         M()->pulishIsDone(kPrinter);
       },
       {"report 0", "event 132", "event 133", "beep", "finish", "report 1"},
       6,
       {4, 36, 0}},
      {"nobody accepts",
       [] {},
       [] { M()->PublishFormatResultData(PUB_TYPE_BASIC_SAMPLE, PUB_FormatUnion{}); },
       {"report 0", "event 133", "finish", "report 2"},
       6,
       {}},
      {"two accept, the first holds an error at its done: 133 after the second, then 134",
       [this] {
         Proxy(kPrinter).accepts = true;
         Proxy(kUsb).accepts = true;
       },
       [this] {
         M()->PublishFormatResultData(PUB_TYPE_CHECK_SAMPLE, PUB_FormatUnion{});
         // The error exists only during the printer's done and is cleared before the USB channel
         // finishes. That "event 134" still comes at the end shows that the manager notes the
         // error when the done arrives and does not look again at the close.
         Proxy(kPrinter).error = PlatformCore::QZ_PUBLISH_ERROR_PRINTER;
         M()->pulishIsDone(kPrinter);
         Proxy(kPrinter).error = PlatformCore::QZ_PUBLISH_ERROR_NONE;
         M()->pulishIsDone(kUsb);
       },
       {"report 0", "event 132", "event 133", "beep", "event 134", "finish", "report 1"},
       6,
       {0, 24, 0}},
      {"a done of a channel that is not publishing changes nothing",
       [this] { Proxy(kPrinter).accepts = true; },
       [] {
         M()->PublishFormatResultData(PUB_TYPE_BASIC_SAMPLE, PUB_FormatUnion{});
         // The drop channel was offered the sample but refused it, so its done must not count for
         // the printer, which is still busy.
         M()->pulishIsDone(kDrop);
         EXPECT_TRUE(M()->IsInPublishing());
       },
       {"report 0", "event 132"},
       6,
       {0, 22, 0}},
      {"settings type 0: the failure line only",
       [this] { Proxy(kPrinter).accepts = true; },
       [] {
         // The type is checked before a cycle starts, so not even "finish" is recorded, unlike a
         // result with communication off.
         const std::string log =
             BusinessTest::Captured([] { M()->PublishSettingData(static_cast<PUB_PublishType_E>(0)); });
         EXPECT_NE(log.find("type is invalid, type: 0"), std::string::npos) << log;
       },
       {},
       0,
       {}},
      {"settings type 55: the failure line only",
       [this] { Proxy(kPrinter).accepts = true; },
       [] {
         const std::string log =
             BusinessTest::Captured([] { M()->PublishSettingData(static_cast<PUB_PublishType_E>(55)); });
         EXPECT_NE(log.find("type is invalid, type: 55"), std::string::npos) << log;
       },
       {},
       0,
       {}},
      {"settings: only the printer is waited for",
       [this] {
         Proxy(kPrinter).accepts = true;
         // The host takes the settings too but never reports a done here; the printer's done alone
         // closes the cycle.
         Proxy(kHost).accepts = true;
       },
       [] {
         M()->PublishSettingData(static_cast<PUB_PublishType_E>(3));
         M()->pulishIsDone(kPrinter);
       },
       {"report 0", "event 132", "event 133", "beep", "finish", "report 1"},
       6,
       {0, 3, 0}},
      {"formulation result with seven components",
       [this] { Proxy(kUsb).accepts = true; },
       [] {
         PUB_FormatUnion record;
         record.formulationResult.resultCount = 2;
         // For a formulation the published number is the component count: the info shows 7 and not
         // the result count 2.
         record.formulationResult.componentCount = 7;
         M()->PublishFormatResultData(PUB_TYPE_FORMULATION_RESULT, record);
       },
       {"report 0", "event 132"},
       6,
       {7, 42, 0}},
      {"routine test of kind 1",
       [this] { Proxy(kPrinter).accepts = true; },
       [] {
         PUB_FormatUnion record;
         // The kind selects the application type in the info: kind 1 of a routine test gives 31,
         // and the number stays 0.
         record.routineTestResult.kind = 1;
         record.bytes[0] = 1;
         M()->PublishFormatResultData(PUB_TYPE_ROUTINE_TEST_RESULT, record);
       },
       {"report 0", "event 132"},
       6,
       {0, 33, 31}},
      {"external adjustment",
       [this] { Proxy(kPrinter).accepts = true; },
       [] {
         PUB_FormatUnion record;
         // Kind 2 of an adjustment result is reported as application type 40.
         record.adjustmentResult.kind = 2;
         M()->PublishFormatResultData(PUB_TYPE_ADJUSTMENT_RESULT, record);
       },
       {"report 0", "event 132"},
       6,
       {0, 34, 40}},
      {"cancel empties the publishing proxies and ends without a report",
       [this] {
         Proxy(kPrinter).accepts = true;
         Proxy(kDrop).accepts = true;
       },
       [this] {
         M()->PublishFormatResultData(PUB_TYPE_BASIC_SAMPLE, PUB_FormatUnion{});
         // A cancel ends the cycle at once, without waiting for a done from either channel. Its
         // tail differs from a normal end: the beep comes after "finish" and no closing report
         // follows.
         M()->CancelPublish();
         EXPECT_EQ(Proxy(kPrinter).emptied.load(), 1);
         EXPECT_EQ(Proxy(kDrop).emptied.load(), 1);
         // The USB channel refused the sample, so its queue is not this cycle's to empty.
         EXPECT_EQ(Proxy(kUsb).emptied.load(), 0);
         EXPECT_FALSE(M()->IsInPublishing());
         M()->pulishIsDone(kPrinter);  // too late: nothing more
       },
       {"report 0", "event 132", "event 133", "finish", "beep"},
       6,
       {0, 22, 0}},
      {"cancel of the host channel with continuous output on, whatever its error",
       [this] {
         // Written after Init, so the manager has to pick the setting up from the stored data
         // while it is running.
         SetByte(60241, 1, 1);
         Proxy(kHost).accepts = true;
       },
       [this] {
         M()->PublishFormatResultData(PUB_TYPE_CONTINUOUS_WEIGHT, PUB_FormatUnion{});
         // The error is already held when the cancel comes; with continuous output on it leads to
         // no "event 134".
         Proxy(kHost).error = PlatformCore::QZ_PUBLISH_ERROR_HOST_CHANNEL;
         M()->CancelPublishByLogicalType(kHost);
         Proxy(kHost).error = PlatformCore::QZ_PUBLISH_ERROR_NONE;
       },
       {"report 0", "event 132", "event 133", "beep", "finish", "report 1"},
       6,
       {0, 21, 0}},
      {"cancel of the host channel without continuous output is its done",
       [this] { Proxy(kHost).accepts = true; },
       [this] {
         M()->PublishFormatResultData(PUB_TYPE_CONTINUOUS_WEIGHT, PUB_FormatUnion{});
         // Same error and same call as in the row before, but with continuous output off the
         // cancel counts as a done, so the held error is noted and "event 134" is raised.
         Proxy(kHost).error = PlatformCore::QZ_PUBLISH_ERROR_HOST_CHANNEL;
         M()->CancelPublishByLogicalType(kHost);
         Proxy(kHost).error = PlatformCore::QZ_PUBLISH_ERROR_NONE;
       },
       {"report 0", "event 132", "event 133", "beep", "event 134", "finish", "report 1"},
       6,
       {0, 21, 0}},
      {"retry after a printer error: cleaned, offered again, 132 and 134",
       [this] {
         // Gives the printer channel a connection id, which the retry below uses.
         M()->On_ConnectionCreated(5, kPrinter, PlatformCore::QZ_DEVICE_TYPE_SERIAL_PRINTER);
         Proxy(kPrinter).accepts = true;
         // The error is there before the request. The printer still accepts, but the manager
         // raises "event 134" right after the start, without a done, and the cycle stays open for
         // a retry.
         Proxy(kPrinter).error = PlatformCore::QZ_PUBLISH_ERROR_PRINTER;
       },
       [this] {
         M()->PublishFormatResultData(PUB_TYPE_BASIC_RESULT, Result(9));
         // Taking the lines here leaves only those of the retry for the comparison at the end of
         // the row.
         EXPECT_EQ(sequence.Take(), (Lines{"report 0", "event 132", "event 134"}));
         // The retry cleans the error before it offers again, so it has to be set anew during the
         // accept for the second "event 134" to come.
         Proxy(kPrinter).onAccept = [this](PUB_PublishType_E, const PUB_FormatUnion&, PUB_RecordOwner) {
           Proxy(kPrinter).error = PlatformCore::QZ_PUBLISH_ERROR_PRINTER;  // still not reachable
         };
         // The write buffer of connection 5 is flushed first; no such device here.
         EXPECT_TRUE(M()->RetryTriggerPublishProblemEvent(kPrinter));
         EXPECT_EQ(Proxy(kPrinter).cleaned.load(), 1);
         // The retry sends the kept request again: type 36 with number 9. It goes to the printer
         // alone, which makes 7 offers in the row, six from the first round and one more.
         EXPECT_EQ(Proxy(kPrinter).lastType.load(), 36u);
         EXPECT_EQ(Proxy(kPrinter).lastNumber.load(), 9);
         Proxy(kPrinter).onAccept = nullptr;
       },
       {"event 132", "event 134"},
       7,
       {9, 36, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The framework has already run SetUp for this test, so each row tears down first and then
    // starts with fresh fakes, zero counters and default settings. The SetUp of the last row is
    // undone by the framework's own TearDown.
    TearDown();
    SetUp();
    row.arrange();
    row.act();
    EXPECT_EQ(sequence.Take(), row.sequence);
    EXPECT_EQ(TotalOffers(), row.offers);
    BalanceInterface::PublishInfo_ST info;
    Manager()->GetPublishInfo(info);
    EXPECT_EQ(info.number, row.info.number);
    EXPECT_EQ(info.publishType, row.info.publishType);
    EXPECT_EQ(info.applicationType, row.info.applicationType);
  }
}

// The worker of a channel may report done before its PublishData has returned.
TEST_F(PublishCycles, ADoneBeforeTheAcceptStillEndsTheCycle) {
  // The done arrives while the manager is still inside the printer's PublishData, so it has to be
  // remembered until the accept is known. The join also means that the manager must not hold a
  // lock during the offer that pulishIsDone needs, or the test would hang.
  Proxy(kPrinter).onAccept = [](PUB_PublishType_E, const PUB_FormatUnion&, PUB_RecordOwner) {
    std::thread worker([] { M()->pulishIsDone(kPrinter); });
    worker.join();  // latched: the done has run before the accept returns
  };
  Proxy(kPrinter).accepts = true;
  M()->PublishFormatResultData(PUB_TYPE_BASIC_SAMPLE, PUB_FormatUnion{});
  EXPECT_EQ(sequence.Take(), (Lines{"report 0", "event 132", "event 133", "beep", "finish", "report 1"}));
  EXPECT_FALSE(M()->IsInPublishing());
}

// A channel done while a later one is still being offered (and then refuses) ends the
// cycle when the offers are over.
TEST_F(PublishCycles, ADoneWhileALaterChannelIsOfferedStillEndsTheCycle) {
  Proxy(kPrinter).accepts = true;
  // The printer has accepted by now and the USB channel is just being asked. Ending the cycle at
  // this moment would put "event 133" before "event 132", so the manager must wait until the
  // offers are over.
  Proxy(kUsb).onOffer = [] {
    std::thread worker([] { M()->pulishIsDone(kPrinter); });
    worker.join();
  };
  M()->PublishFormatResultData(PUB_TYPE_BASIC_SAMPLE, PUB_FormatUnion{});
  EXPECT_EQ(sequence.Take(), (Lines{"report 0", "event 132", "event 133", "beep", "finish", "report 1"}));
  EXPECT_FALSE(M()->IsInPublishing());
}

// A channel done right after the offers, as the start is raised: the end of the cycle
// still comes after its start (the start came last, and a busy page never closed).
TEST_F(PublishCycles, ADoneAsTheStartIsRaisedEndsTheCycleAfterTheStart) {
  Proxy(kPrinter).accepts = true;
  bool done = false;
  // Runs before "event 132" is stored. If the done closed the cycle from the worker at once,
  // "event 133" would be recorded first; the expected order shows that the close is held back
  // until the start has been raised.
  sequence.beforeLine = [&](const std::string& line) {
    if (line != "event 132" || done) return;
    // Set before the worker starts, so the done is sent only once.
    done = true;
    std::thread worker([] { M()->pulishIsDone(kPrinter); });
    worker.join();
  };
  M()->PublishFormatResultData(PUB_TYPE_BASIC_SAMPLE, PUB_FormatUnion{});
  // The hook refers to a local variable, while the sequence lives on into TearDown.
  sequence.beforeLine = nullptr;
  EXPECT_EQ(sequence.Take(), (Lines{"report 0", "event 132", "event 133", "beep", "finish", "report 1"}));
  EXPECT_FALSE(M()->IsInPublishing());
}

TEST_F(PublishCycles, HistoryPrintoutsGoToThePrinterOnly) {
  // The printer refuses and the USB channel would accept, yet only one offer is counted: the
  // history is not passed on to another channel, and the cycle ends with "report 2" as if nobody
  // took it.
  Proxy(kPrinter).accepts = false;
  Proxy(kUsb).accepts = true;
  CFG_HistoryFilter_ST filter;
  M()->PublishHistoryData(PUB_TYPE_ADJUSTMENT_HISTORY, &filter);
  EXPECT_EQ(sequence.Take(), (Lines{"report 0", "event 133", "finish", "report 2"}));
  EXPECT_EQ(TotalOffers(), 1);
}

TEST_F(PublishCycles, AListWithoutItsOwnerIsRefused) {
  Proxy(kPrinter).accepts = true;
  const int list = 0;
  PUB_FormatUnion record = Result(1);
  // A list pointer without the owner argument could outlive its list in a queue. The request is
  // therefore refused before any offer, and the application still gets its "finish".
  record.applicationResult.samples = &list;
  const std::string log = BusinessTest::Captured([&] { M()->PublishFormatResultData(PUB_TYPE_BASIC_RESULT, record); });
  EXPECT_NE(log.find("without its owner"), std::string::npos) << log;
  EXPECT_EQ(sequence.Take(), Lines{"finish"});
  EXPECT_EQ(TotalOffers(), 0);
}

TEST_F(PublishCycles, QueriesOfChannelsAndNames) {
  EXPECT_TRUE(M()->IsCommunicationValid());
  EXPECT_FALSE(M()->HasValidPrintChannel());
  M()->On_ConnectionCreated(3, kPrinter, PlatformCore::QZ_DEVICE_TYPE_SERIAL_PRINTER);
  // The print channel counts as valid once its connection has been created and connected; before
  // that the query gives false.
  M()->On_ConnectionConnected(3, PlatformCore::QZ_DEVICE_TYPE_SERIAL_PRINTER);
  EXPECT_TRUE(M()->isPrinterAvailable());
  EXPECT_TRUE(M()->HasValidPrintChannel());
  EXPECT_FALSE(M()->isStorageAvailable(BAL_EXPORT_STORAGE_USB));
  PlatformCore::QZ_DEVICE_LogicalType_E type{};
  PlatformCore::QZ_Publish_ErrorCode_E code{};
  EXPECT_FALSE(M()->CheckErrorCode(type, code));
  // Two channels hold errors at once, so that the order of the search can be seen.
  Proxy(kUsb).error = PlatformCore::QZ_PUBLISH_ERROR_USB_FULL;
  Proxy(kHost).error = PlatformCore::QZ_PUBLISH_ERROR_HOST_CHANNEL;
  EXPECT_TRUE(M()->CheckErrorCode(type, code));
  EXPECT_EQ(type, kUsb);  // the first in the order of the proxies
  EXPECT_EQ(code, PlatformCore::QZ_PUBLISH_ERROR_USB_FULL);
  // The errors of the USB and host channels do not count as a print error.
  EXPECT_FALSE(M()->CheckPrintError());
  QZ_DEVICE_LogicalType_E clean = kUsb;
  EXPECT_TRUE(M()->CleanError(clean));
  EXPECT_EQ(Proxy(kUsb).cleaned.load(), 1);
  // This type has no error to clean, so the call reports false.
  QZ_DEVICE_LogicalType_E none = PlatformCore::QZ_DEVICE_LOGICAL_SECOND_DISPLAY;
  EXPECT_FALSE(M()->CleanError(none));
  // The USB error is gone, but the host channel still holds its own, which is enough to raise
  // "event 134".
  EXPECT_TRUE(M()->TriggerPublishProblemEvent());
  EXPECT_EQ(sequence.Take(), Lines{"event 134"});
  // The index is the numeric logical type. 0 and 9 lie outside the named range 1 to 8 and both
  // give "Unknown".
  const char* names[] = {"Unknown",     "Printer",    "USB Storage",    "Drop to cursor", "QZ KVEL",
                         "File server", "Trovanelle", "Second display", "Debug",          "Unknown"};
  for (int t = 0; t < 10; ++t)
    EXPECT_EQ(PUB_PublishManage_C::getDeviceTypeName(static_cast<QZ_DEVICE_LogicalType_E>(t)), names[t]) << t;
}

}  // namespace
