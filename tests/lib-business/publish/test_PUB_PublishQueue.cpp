// A channel's queue and worker under the publish manager: records whose producer
// dropped its list at once are formatted intact, the queue is bounded, and the
// connection manager's events reach the proxies.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <numeric>
#include <thread>
#include <vector>

#include "PublishFixture.h"
#include "balance/publish/PUB_PublishQueue.h"
#include "balance/system/device/SYS_ConnectionMngr.h"

using namespace BalanceBusiness;
using namespace PublishTest;
using namespace std::chrono_literals;

namespace {

constexpr auto kPrinter = PlatformCore::QZ_DEVICE_LOGICAL_PRINTER;

// A printer whose slow worker reads the series' samples through the record.
class SlowPrinter final : public FakeProxy {
 public:
  // The queue's callback uses the mutex and the sums, which are constructed after the queue. That
  // works because no entry is written before Start, which the tests call on the finished object.
  SlowPrinter()
      : FakeProxy(kPrinter),
        m_queue("pub-test", kPrinter, [this](const PUB_PublishQueue_C::Entry& entry) { Write(entry); }) {
    accepts = true;
  }
  ~SlowPrinter() override { m_queue.Stop(); }  // before the members the worker writes
  bool Start() { return m_queue.Start(); }
  // Replaces the scripted answer: the queue alone decides, and a full one refuses. The owner moves
  // into the entry, so the list stays alive until the worker has read it.
  bool PublishData(PUB_PublishType_E type, const PUB_FormatUnion& record, PUB_RecordOwner owner) override {
    ++offers;
    return m_queue.Push(type, record, std::move(owner));
  }
  void Release() override { m_queue.Stop(); }
  // The sums of the samples of every formatted record, in order.
  std::vector<double> WaitFormatted(size_t count) {
    // Waits at most 20 seconds and then returns what is there, so a stuck worker fails the
    // comparison and does not hang the test.
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait_for(lock, 20s, [&] { return m_sums.size() >= count; });
    return m_sums;
  }
  PUB_PublishQueue_C& Queue() { return m_queue; }

 private:
  void Write(const PUB_PublishQueue_C::Entry& entry) {
    std::this_thread::sleep_for(50ms);  // a slow printer
    // The record holds an untyped pointer, so this cast must match the vector type the test
    // stored. A record without a list gives -1, which cannot be confused with the sum 0 of an
    // empty one.
    const auto* samples = static_cast<const std::vector<double>*>(entry.item.record.applicationResult.samples);
    const double sum =
        samples == nullptr ? -1.0 : std::accumulate(samples->begin(), samples->end(), 0.0);  // ASan sees a stale list
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sums.push_back(sum);
    m_changed.notify_all();
  }
  PUB_PublishQueue_C m_queue;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<double> m_sums;
};

class PublishQueues : public PublishFixture {
 protected:
  // Calls the base fixture directly and skips PublishFixture::SetUp, because the factory must hand
  // out the slow printer before Init runs. The other fakes are not entered in proxies, so Proxy()
  // cannot be used in these tests. The inherited TearDown clears the same hooks.
  void SetUp() override {
    BusinessFixture::SetUp();
    SetByte(60027, 12, 1);
    SYS_CallRecorder::Set(&sequence);
    PUB_PublishManage_C::SetSinks(&sequence);
    PUB_PublishManage_C::SetProxyFactory([this](QZ_DEVICE_LogicalType_E type) -> PUB_PublishManage_C::ProxyPtr {
      if (type == kPrinter) return printer;
      return std::make_shared<FakeProxy>(type);
    });
    Manager()->Init();
  }
  // Polls the recorded sequence until it holds the line; tests only.
  bool WaitFor(const std::string& line) {
    // 2000 rounds of 10 ms give about 20 seconds. Take empties the sequence, so lines behind the
    // match in the same batch are lost to later calls; wait for the last line of a cycle, such as
    // "report 1".
    for (int i = 0; i < 2000; ++i) {
      for (const auto& seen : sequence.Take()) {
        m_seen.push_back(seen);
        if (seen == line) return true;
      }
      std::this_thread::sleep_for(10ms);
    }
    return false;
  }
  std::shared_ptr<SlowPrinter> printer = std::make_shared<SlowPrinter>();
  Lines m_seen;
};

TEST_F(PublishQueues, AResultOutlivesItsProducersList) {
  ASSERT_TRUE(printer->Start());
  // Watches the list without keeping it alive, which shows when the last owner lets go.
  std::weak_ptr<const void> watch;
  {
    auto samples = std::make_shared<const std::vector<double>>(std::vector<double>{1.5, 2.5, 3.0});
    PUB_FormatUnion record;
    record.applicationResult.resultNumber = 1;
    record.applicationResult.samples = samples.get();
    record.applicationResult.sampleCount = 3;
    watch = samples;
    // Hands over a shared owner beside the raw pointer in the record. The local one ends with this
    // block, long before the worker's 50 ms pause is over.
    Manager()->PublishFormatResultData(PUB_TYPE_BASIC_RESULT, record, samples);
  }  // the producer starts a new series at once
  ASSERT_TRUE(WaitFor("report 1"));
  // 1.5 + 2.5 + 3.0 = 7.0, so the worker read the list intact after its producer had dropped it.
  EXPECT_EQ(printer->WaitFormatted(1), std::vector<double>{7.0});
  EXPECT_FALSE(watch.expired());  // the retry copy keeps it

  // Prints the kept copy again; the second 7.0 below proves that the list was still there for it.
  EXPECT_TRUE(Manager()->RetryTriggerPublishProblemEvent(kPrinter));
  ASSERT_TRUE(WaitFor("report 1"));
  EXPECT_EQ(printer->WaitFormatted(2), (std::vector<double>{7.0, 7.0}));

  // A new request without a list takes the place of the retry copy and so releases the last owner
  // of the old samples.
  Manager()->PublishFormatResultData(PUB_TYPE_BASIC_SAMPLE, PUB_FormatUnion{});
  ASSERT_TRUE(WaitFor("report 1"));
  EXPECT_TRUE(watch.expired());  // the last format is done and nothing keeps it
}

TEST_F(PublishQueues, AFullQueueRefusesTheNewest) {
  // Not started: nothing is worked off.
  PUB_FormatUnion record;
  // Pushes straight into the queue, past the manager, until it holds exactly kCapacity entries.
  for (size_t i = 0; i < PUB_PublishQueue_C::kCapacity; ++i)
    EXPECT_TRUE(printer->Queue().Push(PUB_TYPE_BASIC_SAMPLE, record, {})) << i;
  // One more is refused and counted, and the size stays at kCapacity: older entries are not pushed
  // out to make room.
  EXPECT_FALSE(printer->Queue().Push(PUB_TYPE_BASIC_SAMPLE, record, {}));
  EXPECT_EQ(printer->Queue().Refused(), 1u);
  EXPECT_EQ(printer->Queue().Size(), PUB_PublishQueue_C::kCapacity);
  // Returns how many entries it threw away.
  EXPECT_EQ(printer->Queue().Clear(), PUB_PublishQueue_C::kCapacity);
  EXPECT_EQ(printer->Queue().Size(), 0u);
}

TEST_F(PublishQueues, EntriesWaitWhileTheChannelCannotWrite) {
  // Declared before the queue, whose callbacks refer to these counters, so they are destroyed
  // after it.
  std::atomic<bool> connected{false};
  std::atomic<int> written{0};
  std::atomic<int> done{0};
  // The second callback tells the worker whether it may write, and the third is called when the
  // queue has run empty.
  PUB_PublishQueue_C queue(
      "pub-wait", kPrinter, [&](const PUB_PublishQueue_C::Entry&) { ++written; }, [&] { return connected.load(); },
      [&](QZ_DEVICE_LogicalType_E) { ++done; });
  ASSERT_TRUE(queue.Start());
  ASSERT_TRUE(queue.Push(PUB_TYPE_BASIC_SAMPLE, PUB_FormatUnion{}, {}));
  ASSERT_TRUE(queue.Push(PUB_TYPE_BASIC_SAMPLE, PUB_FormatUnion{}, {}));
  // Gives the worker time to write wrongly; both entries must still be queued afterwards.
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(written.load(), 0);
  EXPECT_EQ(queue.Size(), 2u);
  connected = true;
  // Changing the flag alone does not notify the worker, so it is woken to ask again.
  queue.Wake();
  // Waits up to 10 seconds for the done, which comes after the writes, so both entries are counted
  // by then.
  for (int i = 0; i < 1000 && done.load() == 0; ++i) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(written.load(), 2);
  EXPECT_EQ(done.load(), 1);  // once, when the queue ran empty
  queue.Stop();
}

// A platform whose devices are always there.
class Platform final : public SYS_ConnectionPlatform_I {
 public:
  // Hands out 11, 12 and so on, so the ids are above 0 and cannot be taken for the -1 of an
  // unconnected proxy. The device pointer is ignored, which lets the tests pass null.
  int AddDevice(PlatformCore::QZ_DEVICE_Type_E, const std::string&,
                const std::shared_ptr<PlatformCore::DEV_DeviceBase_C>&) override {
    return ++m_last;
  }
  bool openDevice(int, PlatformCore::QZ_DEVICE_EOL_E, SecurityCore::CMD_CommandSet_E) override { return true; }
  bool closeDevice(int) override { return true; }

 private:
  int m_last{10};
};

class PublishConnections : public PublishFixture {
 protected:
  void SetUp() override {
    PublishFixture::SetUp();
    SYS_ConnectionMngr_C::Instance()->SetPlatform(&m_platform);
  }
  void TearDown() override {
    // The connection manager is a singleton that outlives the fixture, so it must let go of the
    // platform member before that is destroyed.
    SYS_ConnectionMngr_C::Instance()->SetPlatform(nullptr);
    PublishFixture::TearDown();
  }
  Platform m_platform;
};

TEST_F(PublishConnections, TheConnectionManagersEventsReachTheProxies) {
  auto* connections = SYS_ConnectionMngr_C::Instance();
  // Indexed by logical type minus 1. Types 5 and 6 are both network devices, so only the logical
  // type can lead their events to the right proxy.
  const PlatformCore::QZ_DEVICE_Type_E kinds[] = {
      PlatformCore::QZ_DEVICE_TYPE_SERIAL_PRINTER, PlatformCore::QZ_DEVICE_TYPE_USB_STORAGE,
      PlatformCore::QZ_DEVICE_TYPE_USB_KEYBOARD,   PlatformCore::QZ_DEVICE_TYPE_SERIAL,
      PlatformCore::QZ_DEVICE_TYPE_NETWORK,        PlatformCore::QZ_DEVICE_TYPE_NETWORK};
  std::map<int, int> ids;
  // Follows each proxy through its states: Initialised with id -1, Created with the new id and
  // device type, then Connected.
  for (int type = 1; type <= 6; ++type) {
    EXPECT_EQ(Proxy(type).GetState(), PUB_ProxyState_E_Initialised) << type;
    EXPECT_EQ(Proxy(type).GetConnectionId(), -1) << type;
    ids[type] = connections->createConnection(kinds[type - 1], "node" + std::to_string(type),
                                              static_cast<QZ_DEVICE_LogicalType_E>(type), nullptr);
    ASSERT_GT(ids[type], 0);
    EXPECT_EQ(Proxy(type).GetState(), PUB_ProxyState_E_Created) << type;
    EXPECT_EQ(Proxy(type).GetConnectionId(), ids[type]);
    EXPECT_EQ(Proxy(type).GetConnectionType(), kinds[type - 1]);
    ASSERT_TRUE(
        connections->connectConnection(ids[type], PlatformCore::QZ_DEVICE_EOL_E{}, SecurityCore::CMD_CommandSet_E{}));
    EXPECT_EQ(Proxy(type).GetState(), PUB_ProxyState_E_Connected) << type;
  }
  // The debug type and the out of range value 10 have no proxy; creating them must only log a
  // line.
  const std::string skipped = BusinessTest::Captured([&] {
    (void)connections->createConnection(PlatformCore::QZ_DEVICE_TYPE_SERIAL, "debug",
                                        PlatformCore::QZ_DEVICE_LOGICAL_DEBUG, nullptr);
    (void)connections->createConnection(PlatformCore::QZ_DEVICE_TYPE_SERIAL, "bad",
                                        static_cast<QZ_DEVICE_LogicalType_E>(10), nullptr);
  });
  EXPECT_NE(skipped.find("Connecttion Create: debug channel, skip"), std::string::npos) << skipped;
  EXPECT_NE(skipped.find("Connecttion Create: error channel, skip"), std::string::npos) << skipped;
  (void)sequence.Take();

  // A file share that holds an error raises nothing when it goes; a printer does.
  Proxy(5).error = PlatformCore::QZ_PUBLISH_ERROR_FILE_SHARE;
  connections->destroyConnection(ids[5]);
  EXPECT_EQ(Proxy(5).GetState(), PUB_ProxyState_E_Initialised);
  EXPECT_EQ(Proxy(5).GetConnectionId(), -1);
  // The proxy was reset by the destroy, but its held error raised no event.
  EXPECT_EQ(sequence.Take(), Lines{});
  Proxy(1).error = PlatformCore::QZ_PUBLISH_ERROR_PRINTER;
  // Same steps as for the file share, but here the held error is announced with "event 134" when
  // the connection goes.
  connections->destroyConnection(ids[1]);
  EXPECT_EQ(Proxy(1).GetState(), PUB_ProxyState_E_Initialised);
  EXPECT_EQ(sequence.Take(), Lines{"event 134"});
}

// The service tool's channels share the host command type; the host channel stays on
// the KVEL service's connection, and the service tool's coming and going leave it alone.
TEST_F(PublishConnections, TheServiceToolsChannelIsNoPublishingChannel) {
  auto* connections = SYS_ConnectionMngr_C::Instance();
  const auto kHost = PlatformCore::QZ_DEVICE_LOGICAL_HOST_COMMAND;
  // Created but never connected, which is why the state checked further down is Created.
  const int kvel =
      connections->createConnection(PlatformCore::QZ_DEVICE_TYPE_NETWORK, "kvel", kHost, nullptr, CFG_SERVICE_KVEL);
  ASSERT_GT(kvel, 0);
  ASSERT_EQ(Proxy(kHost).GetConnectionId(), kvel);
  int tool = -1;
  const std::string log = BusinessTest::Captured([&] {
    // Same logical type and device type as the connection above; only the service argument
    // differs, and it must be enough to keep the tool away from the host proxy.
    tool =
        connections->createConnection(PlatformCore::QZ_DEVICE_TYPE_NETWORK, "tool", kHost, nullptr, CFG_SERVICE_PIVE);
  });
  ASSERT_GT(tool, 0);
  EXPECT_NE(log.find("Connecttion Create: service tool channel, skip"), std::string::npos) << log;
  EXPECT_EQ(Proxy(kHost).GetConnectionId(), kvel);
  // Removing the tool must not reset the host proxy either, although both connections share its
  // logical type.
  connections->destroyConnection(tool);
  EXPECT_EQ(Proxy(kHost).GetConnectionId(), kvel);
  EXPECT_EQ(Proxy(kHost).GetState(), PUB_ProxyState_E_Created);
  // Only the end of the connection the proxy really holds brings its id back to -1.
  connections->destroyConnection(kvel);
  EXPECT_EQ(Proxy(kHost).GetConnectionId(), -1);
}

}  // namespace
