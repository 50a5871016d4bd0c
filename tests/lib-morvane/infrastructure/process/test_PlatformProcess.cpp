// The platform layer brought up by the platform process against the weighing-module
// simulator: the start-up phases in order, the business layer's callbacks, the first
// weights, the waits when the module is silent and the ways back after a lost link.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DbusTestBus.h"
#include "RecordingSystemServices.h"
#include "SimHarness.h"
#include "TimeMocks.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "qz-rpc/srv/RPC_Setup.h"
#include "system/exception/SYS_Exception.h"
#include "utilities/PLX_Process_C.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_DataParameterMngr_C.h"
#include "weighing/WP_WeighingMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace {

using PlatformCore::PLX_Process_C;
using seriallink_test::SimProcess;
using namespace std::chrono_literals;

class RecordingBusiness final : public PlatformCore::PLX_BusinessLayerInit_I {
 public:
  void On_BusinessLayer_Init() override { Add("init"); }
  void On_BusinessLayer_Startup() override { Add("startup"); }
  void On_BusinessLayer_Uninit() override { Add("uninit"); }
  std::vector<std::string> Calls() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
  }
  bool WaitFor(const std::string& call, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cond.wait_for(lock, timeout, [&] {
      for (const auto& c : m_calls)
        if (c == call) return true;
      return false;
    });
  }

 private:
  void Add(const std::string& call) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back(call);
    m_cond.notify_all();
  }
  std::mutex m_mutex;
  std::condition_variable m_cond;
  std::vector<std::string> m_calls;
};

class WeightCounter final : public PlatformCore::WP_WeightObserver_I {
 public:
  void On_AnyWeightUpdate(Utilities::WP_WEIGHT_tWeight& weight) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_count;
    if (weight.status == kNoWeight) ++m_noWeights;
    m_last = weight;
    m_cond.notify_all();
  }
  uint64_t Count() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_count;
  }
  // Waits until more than `after` weights have come.
  bool WaitBeyond(uint64_t after, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cond.wait_for(lock, timeout, [&] { return m_count > after; });
  }
  Utilities::WP_WEIGHT_tWeight Last() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_last;
  }
  // Records of no weight: the link or the stream was taken for lost.
  uint64_t NoWeights() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_noWeights;
  }

 private:
  static constexpr int kNoWeight = 7;
  std::mutex m_mutex;
  std::condition_variable m_cond;
  uint64_t m_count{0};
  uint64_t m_noWeights{0};
  Utilities::WP_WEIGHT_tWeight m_last{};
};

class PlatformProcess : public testing::Test {
 protected:
  PlatformProcess() { PlatformCore::WP_WeightMngr_C::Instance()->Subscribe(&weights); }
  ~PlatformProcess() override {
    PlatformCore::WP_WeightMngr_C::Instance()->Unsubscribe(&weights);
    if (auto* process = PLX_Process_C::Instance()) {
      process->DisableQZRPC();
      process->Uninit();
    }
  }
  void Call(const std::string& cmd, const std::string& args = "") {
    const std::string reply = sim.Call(cmd, args);
    ASSERT_TRUE(SimProcess::Ok(reply)) << cmd << ": " << reply;
  }
  // Every exception posted so far, as "code/sub" texts (a marker ends the read).
  std::vector<std::string> PostedExceptions() {
    auto* queue = PlatformCore::SYS_Exception_C::Instance();
    (void)queue->PostException(999, 999);
    std::vector<std::string> posted;
    for (;;) {
      PlatformCore::OS_Message_ST message{};
      if (queue->GetException(&message) != 0) break;
      const std::string text = std::to_string(message.id) + "/" + std::to_string(message.parameter);
      if (text == "999/999") break;
      posted.push_back(text);
    }
    return posted;
  }

  TestSupport::DbusTestBus bus;
  TestSupport::RecordingVukoSystemService service{bus};
  SimProcess sim{std::getenv("BELSORA_ROOT")};
  RecordingBusiness business;
  WeightCounter weights;
};

TEST_F(PlatformProcess, NormalStartRunsThePhasesInOrderAndTheWeightsFlow) {
  auto* process = PLX_Process_C::Instance();
  ASSERT_TRUE(process->Init(&business));
  // Init calls the business layer at once, its start-up only after the module wait.
  const auto early = business.Calls();
  ASSERT_FALSE(early.empty());
  EXPECT_EQ(early.front(), "init");

  ASSERT_TRUE(business.WaitFor("startup", 40s));
  ASSERT_TRUE(weights.WaitBeyond(0, 10s));
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(business.Calls(), (std::vector<std::string>{"init", "startup"}));

  // The simulator's view of the start-up, in the order it happened.
  const std::string phases = sim.Call("events", "\"kind\": \"phase\"");
  size_t at = 0;
  for (const char* phase : {"reg_req", "reg_rep_sent", "ts_request", "ts_sent", "auth_request", "auth_verdict_sent",
                            "params_request", "dump_start", "dump_end", "stream_start", "first_weight_sent"}) {
    const size_t found = phases.find(std::string("\"phase\": \"") + phase + "\"", at);
    ASSERT_NE(found, std::string::npos) << phase << " missing or out of order";
    at = found;
  }
  EXPECT_TRUE(process->IsParameterSynchronised());
  EXPECT_TRUE(process->IsAuthenticated());
  EXPECT_TRUE(process->GetBALWeighingStatus());
  EXPECT_EQ(PostedExceptions(), std::vector<std::string>{"121/0"});
  EXPECT_EQ(service.commands().size(), 1u);  // the one "date -s" line of the first time stamp
}

// A quit while the weights flow closes the link on purpose: nothing of it is a fault.
// The only warnings are the node's own stop lines; no hang-up, no lost link, no FAIL.
TEST_F(PlatformProcess, AnOrderlyQuitLogsNoFaultOfTheLink) {
  auto* process = PLX_Process_C::Instance();
  ASSERT_TRUE(process->Init(&business));
  ASSERT_TRUE(business.WaitFor("startup", 40s));
  const uint64_t seen = weights.Count();
  ASSERT_TRUE(weights.WaitBeyond(seen + 3, 10s));
  testing::internal::CaptureStdout();
  process->DisableQZRPC();
  process->Uninit();
  // The link thread's own view of the closed port comes after the close returns.
  std::this_thread::sleep_for(300ms);
  const std::string log = testing::internal::GetCapturedStdout();
  const char* stopLines[] = {"Stop QZ-RPC during balance is running", "Stop QZ-RPC repeatedly",
                             "RPC has stoped with weighing module, waiting for reconnection!"};
  size_t at = 0;
  while ((at = log.find(" WARN ", at)) != std::string::npos) {
    const std::string line = log.substr(at, log.find('\n', at) - at);
    at += 6;
    EXPECT_TRUE(std::any_of(std::begin(stopLines), std::end(stopLines), [&](const char* text) {
      return line.find(text) != std::string::npos;
    })) << line;
  }
  EXPECT_EQ(log.find(" FAIL "), std::string::npos) << log;
  EXPECT_EQ(log.find("hung up"), std::string::npos) << log;
  EXPECT_EQ(business.Calls(), (std::vector<std::string>{"init", "startup", "uninit"}));
}

// The alternative-value unit mask comes with the module's dump; a unit whose bit is set
// takes the record's alternative ranges and status, the others the main ones.
TEST_F(PlatformProcess, TheAlternativeValueUnitMaskPicksTheRecordsAlternativeRangesAndStatus) {
  constexpr Utilities::WP_UNIT_tUnit kGram = 0, kKilogram = 1;
  Call("set_params", "\"values\": [{\"ident\": 920, \"hex\": \"01000000\"}]");  // bit 0: grams
  Call("set_ranges", "\"gross\": 0, \"net\": 0, \"tare\": 0, \"gross_alt\": 1, \"net_alt\": 2, \"tare_alt\": 3");
  Call("set_status_alt", "\"status\": 6");
  auto* process = PLX_Process_C::Instance();
  ASSERT_TRUE(process->Init(&business));
  ASSERT_TRUE(business.WaitFor("startup", 40s));
  ASSERT_TRUE(process->IsParameterSynchronised());
  EXPECT_EQ(PlatformCore::WP_DataParameterMngr_C::Read<uint32_t>(920), 1u);
  const uint64_t seen = weights.Count();
  ASSERT_TRUE(weights.WaitBeyond(seen + 1, 10s));
  const Utilities::WP_WEIGHT_tWeight record = weights.Last();
  ASSERT_EQ(record.status, 5u);
  ASSERT_EQ(record.statusAlt, 6u);
  ASSERT_EQ(record.netRangeAlt, 2u);

  struct Case {
    Utilities::WP_UNIT_tUnit unit;
    Utilities::WP_WEIGHT_tValSelection selection;
    uint16_t range;
    uint32_t status;
  } cases[] = {
      {kGram, 1, 2, 6},     {kGram, 2, 1, 6},     {kGram, 0, 3, 5},  // a tare is always status 5
      {kKilogram, 1, 0, 5}, {kKilogram, 2, 0, 5},
  };
  auto* manager = PlatformCore::WP_WeightMngr_C::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE("unit " + std::to_string(c.unit) + ", selection " + std::to_string(c.selection));
    Utilities::WP_WEIGHT_tRoundedWeight out{};
    manager->ConvertToUnit(&record, &out, c.unit, c.selection);
    EXPECT_EQ(out.range, c.range);
    EXPECT_EQ(static_cast<uint32_t>(out.status), c.status);
  }
}

TEST_F(PlatformProcess, TheGadgetIsBuiltAtStartUpWhenTheServiceRuns) {
  auto& gadget = bus.startService(ZENT_USB_GADGET_MODEL_SERVICE, "com.qz.zent.usb_gadget");
  auto* process = PLX_Process_C::Instance();
  ASSERT_TRUE(process->Init(&business));
  ASSERT_TRUE(business.WaitFor("startup", 40s));
  // The model service makes the nodes the kernel would once the gadget is bound.
  const std::string root = std::getenv("BELSORA_ROOT");
  EXPECT_TRUE(std::filesystem::is_symlink(root + "/dev/ttyGS0"));
  EXPECT_TRUE(std::filesystem::is_fifo(root + "/dev/hidg0"));
  EXPECT_NE(gadget.outputText().find("CreateGadget\nname: ci_hdrc.0\n"), std::string::npos) << gadget.outputText();
}

TEST_F(PlatformProcess, WithoutTheGadgetServiceStartUpGoesOn) {
  testing::internal::CaptureStdout();
  auto* process = PLX_Process_C::Instance();
  const bool started = process->Init(&business);
  const bool business_started = business.WaitFor("startup", 40s);
  const std::string log = testing::internal::GetCapturedStdout();
  ASSERT_TRUE(started);
  EXPECT_TRUE(business_started);
  EXPECT_NE(log.find("---exception=[qz.zent.usb-gadget.OperationFailedException]"), std::string::npos);
}

// The start-up goes on to the parameter phase when the time stamp is done, not when the
// wait for it runs out: with a wait far longer than the test, only the event can end it.
TEST_F(PlatformProcess, TheParameterPhaseStartsOnTheTimeStampEventNotOnItsTimeOut) {
  auto* process = PLX_Process_C::Instance();
  process->SetWaitTimes(600000, 20000);
  ASSERT_TRUE(process->Init(&business));
  ASSERT_TRUE(business.WaitFor("startup", 40s));
  EXPECT_TRUE(process->IsParameterSynchronised());
  EXPECT_EQ(process->GetAttemptCounter(), 0);
}

TEST_F(PlatformProcess, TheParameterDumpIsStoredInTheBlockAndInTheSystemData) {
  Call("set_opmode", "\"m\": 2");
  auto* process = PLX_Process_C::Instance();
  ASSERT_TRUE(process->Init(&business));
  ASSERT_TRUE(business.WaitFor("startup", 40s));
  ASSERT_TRUE(process->IsParameterSynchronised());
  EXPECT_EQ(PlatformCore::WP_DataParameterMngr_C::Read<uint16_t>(11008), 2);
  EXPECT_TRUE(PlatformCore::WP_DataParameterMngr_C::IsParameterValid(11008));
  uint16_t stored = 0;
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::ReadNVSystemData(11008, &stored, 0, "n3"), 0);
  EXPECT_EQ(stored, 2);
}

TEST_F(PlatformProcess, ASilentModuleGetsThreeWaitsThenTheBusinessStartsAndALateModuleIsTakenUp) {
  Call("go_silent", "\"on\": true");
  auto* process = PLX_Process_C::Instance();
  process->SetWaitTimes(300, 600);
  ASSERT_TRUE(process->Init(&business));
  ASSERT_TRUE(business.WaitFor("startup", 30s));
  EXPECT_EQ(process->GetAttemptCounter(), 3);
  EXPECT_EQ(weights.Count(), 0u);
  const auto posted = PostedExceptions();
  EXPECT_EQ(std::count(posted.begin(), posted.end(), "121/1"), 1);
  EXPECT_EQ(std::count(posted.begin(), posted.end(), "121/0"), 0);

  // The module comes to life and announces itself with its restart line.
  Call("go_silent", "\"on\": false");
  Call("send_restart_line");
  ASSERT_TRUE(weights.WaitBeyond(0, 40s));
  EXPECT_TRUE(process->GetBALWeighingStatus());
  EXPECT_EQ(business.Calls(), (std::vector<std::string>{"init", "startup"}));
}

TEST_F(PlatformProcess, AModuleTimeStampWithNetworkTimeOffSetsTheClockThroughTheTimeService) {
  auto timedated = TimeTest::startTimedated(bus);
  bus.startService(ZENT_NETWORK_TIME_SERVICE, "com.qz.zent.network_time");
  auto* process = PLX_Process_C::Instance();
  ASSERT_TRUE(process->Init(&business));
  ASSERT_TRUE(business.WaitFor("startup", 40s));
  // The first time stamp took the "date -s" way; the next one goes to the clock.
  EXPECT_THAT(timedated->calls("SetTime"), testing::IsEmpty());
  Call("set_timestamp", "\"mode\": \"fixed\", \"fixed\": \"2024-06-01T10:00:00\"");
  Call("send_timestamp");
  ASSERT_TRUE(timedated->waitForCalls("SetTime", 1, 20s));
  EXPECT_EQ(timedated->calls("SetTime"), std::vector<std::string>{"SetTime 1717236000000000 False False"});
  EXPECT_EQ(service.commands().size(), 1u);
}

// Registration reports as the node observer gives them, without a module.
TEST(PlatformRegistration, ReportsSetTheFlagAndPostTheLinkExceptions) {
  auto* queue = PlatformCore::SYS_Exception_C::Instance();
  ASSERT_TRUE(queue->Init());
  auto* process = PLX_Process_C::Instance();
  struct Row {
    int state, type;
    bool registered;
    const char* posted;  // "" for none
  } rows[] = {
      {1, 0, true, "121/0"},  {0, 2, false, ""}, {0, 2, false, "121/3"},  // lost while not registered
      {1, 0, true, "121/0"},  {0, 3, false, ""}, {1, 0, true, "121/0"},
      {0, 1, false, "121/3"},  // retries exhausted, even while registered
  };
  for (const auto& row : rows) {
    process->HandleRPCRegister(static_cast<PlatformCore::tState>(row.state),
                               static_cast<PlatformCore::tStateType>(row.type));
    EXPECT_EQ(process->GetBALWeighingStatus(), row.registered) << row.state << "/" << row.type;
    EXPECT_FALSE(process->IsAuthenticated());
    (void)queue->PostException(999, 999);
    PlatformCore::OS_Message_ST message{};
    ASSERT_EQ(queue->GetException(&message), 0u);
    const std::string first = std::to_string(message.id) + "/" + std::to_string(message.parameter);
    if (*row.posted == '\0') {
      EXPECT_EQ(first, "999/999") << row.state << "/" << row.type;
    } else {
      EXPECT_EQ(first, row.posted) << row.state << "/" << row.type;
      ASSERT_EQ(queue->GetException(&message), 0u);
      EXPECT_EQ(message.id, 999u);
    }
  }
  PLX_Process_C::Release();
  PlatformCore::SYS_Exception_C::Uninit();
}

class PlatformReconnect : public PlatformProcess {
 protected:
  void SetUp() override {
    // A short heartbeat, so that a lost one is noticed within seconds.
    PlatformCore::RPCSetup::Instance()->SetHeartbeat(300, 2);
    ASSERT_TRUE(PLX_Process_C::Instance()->Init(&business));
    ASSERT_TRUE(business.WaitFor("startup", 40s));
    ASSERT_TRUE(weights.WaitBeyond(0, 10s));
  }
  // The number of the simulator's last event, so that later waits see only what follows.
  long Mark() {
    const std::string reply = sim.Call("mark");
    const size_t at = reply.find("\"result\": ");
    return at == std::string::npos ? 0 : std::stol(reply.substr(at + 10));
  }
  bool WaitSince(long mark, const std::string& pattern, int timeoutS) {
    return SimProcess::Ok(sim.Call("wait_for",
                                   "\"pattern\": {" + pattern + "}, \"since\": " + std::to_string(mark) +
                                       ", \"timeout\": " + std::to_string(timeoutS),
                                   (timeoutS + 10) * 1000));
  }
  // Live weights again after the module came back: registered anew, the stream
  // restarted with a recovery, and no second parameter dump.
  void ExpectWeightsAgain(long mark, const std::string& what) {
    EXPECT_TRUE(WaitSince(mark, "\"dir\": \"in\", \"ptype\": \"reg_req\"", 30)) << "no registration after " << what;
    EXPECT_TRUE(WaitSince(mark, "\"dir\": \"in\", \"intf\": 272, \"proc\": 31", 30)) << "no recovery after " << what;
    const uint64_t before = weights.Count();
    EXPECT_TRUE(weights.WaitBeyond(before + 2, 20s)) << "no weights after " << what;
    EXPECT_TRUE(PLX_Process_C::Instance()->GetBALWeighingStatus());
    const std::string dumps = sim.Call("events", "\"kind\": \"phase\", \"phase\": \"dump_start\"");
    EXPECT_EQ(dumps.find("dump_start"), dumps.rfind("dump_start")) << "a second parameter dump";
  }
};

TEST_F(PlatformReconnect, AfterAHeartbeatLoss) {
  const long mark = Mark();
  Call("drop_heartbeat", "\"on\": true");
  // The terminal notices and registers again.
  ASSERT_TRUE(WaitSince(mark, "\"dir\": \"in\", \"ptype\": \"reg_req\"", 30)) << "the lost heartbeat was not noticed";
  Call("drop_heartbeat", "\"on\": false");
  ExpectWeightsAgain(mark, "heartbeat loss");
}

TEST_F(PlatformReconnect, AfterTheModulesRestartLine) {
  const long mark = Mark();
  Call("send_restart_line");
  ExpectWeightsAgain(mark, "restart line");
}

TEST_F(PlatformReconnect, AfterAHangUpAndANewPort) {
  const long mark = Mark();
  Call("hang_up");
  std::this_thread::sleep_for(1s);
  Call("reconnect");
  ExpectWeightsAgain(mark, "hang-up");
}

TEST_F(PlatformProcess, UninitDuringTheWaitEndsItWithoutStartingTheBusinessLayer) {
  Call("go_silent", "\"on\": true");
  auto* process = PLX_Process_C::Instance();
  process->SetWaitTimes(20000, 20000);
  ASSERT_TRUE(process->Init(&business));
  const auto started = std::chrono::steady_clock::now();
  process->DisableQZRPC();
  process->Uninit();
  EXPECT_LT(std::chrono::steady_clock::now() - started, 15s);
  EXPECT_EQ(business.Calls(), (std::vector<std::string>{"init", "uninit"}));
}

// The platform up and weighing: what a person at the balance does first.
class BalanceStateRecorder final : public PlatformCore::WP_BalanceStateObserver_I {
 public:
  void On_BalanceOperatingStateChanged(int32_t state) override { Add("operating " + std::to_string(state)); }
  void On_BalanceAdjustmentProcessingStateChanged(int32_t state) override { Add("procedure " + std::to_string(state)); }
  bool WaitFor(const std::string& word, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cond.wait_for(lock, timeout,
                           [&] { return std::find(m_words.begin(), m_words.end(), word) != m_words.end(); });
  }
  void Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_words.clear();
  }

 private:
  void Add(const std::string& word) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_words.push_back(word);
    m_cond.notify_all();
  }
  std::mutex m_mutex;
  std::condition_variable m_cond;
  std::vector<std::string> m_words;
};

class PlatformWeighing : public PlatformProcess {
 protected:
  void SetUp() override {
    PlatformCore::WP_BalanceMngr_C::Instance()->Subscribe(&states);
    ASSERT_TRUE(PLX_Process_C::Instance()->Init(&business));
    ASSERT_TRUE(business.WaitFor("startup", 40s));
    ASSERT_TRUE(weights.WaitBeyond(0, 10s));
  }
  void TearDown() override { PlatformCore::WP_BalanceMngr_C::Instance()->Unsubscribe(&states); }
  // The next stable record whose gross lies within tolerance of grams.
  bool WaitForStableGross(double grams, Utilities::WP_WEIGHT_tWeight& out, std::chrono::seconds timeout = 20s) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
      const uint64_t seen = weights.Count();
      if (!weights.WaitBeyond(seen, 2s)) continue;
      out = weights.Last();
      if (out.stable != 0 && std::abs(out.grossWeight - grams) < 0.01) return true;
    }
    return false;
  }
  BalanceStateRecorder states;
};

// The module as the simulator plays it, slower than asked and paused in standby: a
// stream of a record a second with one held up three seconds on its line, and the
// stream asked for paused for three seconds while the balance is in standby, are both
// a module that lives; neither is taken for one that stopped.
TEST_F(PlatformWeighing, AModuleSlowerThanAskedOrPausedInStandbyKeepsItsWeight) {
  auto* watch = PlatformCore::WP_WeighingMngr_C::Instance();
  Call("set_stream", "\"period_ms\": 1000");
  ASSERT_TRUE(weights.WaitBeyond(weights.Count() + 5, 15s));
  EXPECT_GE(watch->GetStreamLostMs(), 9000u) << "the bound did not follow the module's period";
  Call("hold_weights", "\"on\": true");
  std::this_thread::sleep_for(3s);
  Call("hold_weights", "\"on\": false");
  ASSERT_TRUE(weights.WaitBeyond(weights.Count(), 5s));
  EXPECT_EQ(weights.NoWeights(), 0u) << "a record a second, one of them late, was taken for a stopped stream";

  Call("set_stream", "\"period_ms\": 200");
  Call("configure", "\"standby_pauses_stream\": true");
  ASSERT_TRUE(weights.WaitBeyond(weights.Count() + 10, 10s));
  EXPECT_LT(watch->GetStreamLostMs(), 2500u) << "the bound did not come back with the stream asked for";
  auto* balance = PlatformCore::WP_BalanceMngr_C::Instance();
  const auto standby = static_cast<PlatformCore::ChangeStateType>(1);
  (void)balance->ChangeStateInfo(standby, 1);
  ASSERT_TRUE(sim.WaitFor("\"dir\": \"in\", \"intf\": 272, \"proc\": 25, \"value\": 1"));
  std::this_thread::sleep_for(3s);
  (void)balance->ChangeStateInfo(standby, 2);
  ASSERT_TRUE(weights.WaitBeyond(weights.Count(), 5s)) << "the stream did not come back after standby";
  EXPECT_EQ(weights.NoWeights(), 0u) << "a module paused in standby was taken for a stopped one";
}

TEST_F(PlatformWeighing, AUnitChangeConvertsTheWeightWithTheUnitsStep) {
  Call("set_load", "\"grams\": 123.456, \"settle_ms\": 0");
  Utilities::WP_WEIGHT_tWeight record{};
  ASSERT_TRUE(WaitForStableGross(123.456, record));
  ASSERT_TRUE(PlatformCore::WP_WeightMngr_C::IsAvailable(record.status)) << record.status;
  using Units = PlatformCore::WP_WeighingUnit_I;
  constexpr Utilities::WP_UNIT_tUnit kKilogram = 1;
  ASSERT_EQ(Units::SetActivateUnit(1, kKilogram), 0);
  EXPECT_EQ(Units::GetActiveUnit(1), kKilogram);
  // The module is told of the new unit of selection 1.
  EXPECT_TRUE(sim.WaitFor("\"dir\": \"in\", \"intf\": 272, \"proc\": 33, \"ident\": 41021", 10));

  Utilities::WP_WEIGHT_tRoundedWeight kg{};
  PlatformCore::WP_WeightMngr_C::Instance()->ConvertToActualUnit(&record, &kg, 1, 1);
  const double step = Units::GetUnitRangeResolution(kKilogram, record.netRange);
  ASSERT_GT(step, 0);
  EXPECT_EQ(kg.unit, kKilogram);
  EXPECT_DOUBLE_EQ(kg.resolution, step);
  EXPECT_NEAR(kg.value, std::round(record.netWeight * 0.001 / step) * step, step / 100);
  EXPECT_NEAR(kg.value, 0.123456, step);
  char text[32];
  const unsigned length = PlatformCore::WP_WeightMngr_C::WeightToString(&kg, text, sizeof text, false, false);
  const std::string shown(text, length);
  const int decimals = Units::GetUnitDP(kKilogram);
  ASSERT_GT(decimals, 0);
  EXPECT_EQ(shown.size() - shown.find('.') - 1, static_cast<size_t>(decimals)) << shown;
  EXPECT_EQ(shown.substr(0, 4), "0.12") << shown;
}

TEST_F(PlatformWeighing, TareAndZeroStartOnTheModuleAndTheWeightsCarryTheTare) {
  Call("set_load", "\"grams\": 250, \"settle_ms\": 0");
  Utilities::WP_WEIGHT_tWeight record{};
  ASSERT_TRUE(WaitForStableGross(250, record));
  states.Clear();
  auto* balance = PlatformCore::WP_BalanceMngr_C::Instance();
  EXPECT_EQ(balance->DoTare(), 0);  // started
  EXPECT_TRUE(states.WaitFor("operating 2", 10s));
  EXPECT_TRUE(states.WaitFor("procedure 1", 15s));
  EXPECT_TRUE(states.WaitFor("operating 1", 10s));
  const uint64_t after = weights.Count();
  ASSERT_TRUE(weights.WaitBeyond(after + 1, 10s));
  record = weights.Last();
  EXPECT_NEAR(record.tareWeight, 250, 0.01);
  EXPECT_EQ(record.tareMode, 1u);
  EXPECT_NEAR(record.netWeight, 0, 0.01);

  // A zero far outside the zero range is aborted by the module.
  states.Clear();
  EXPECT_EQ(balance->DoZero(), 0);
  EXPECT_TRUE(states.WaitFor("procedure 2", 15s));
  EXPECT_NE(balance->GetBalanceAbortCode(), 0u);

  // Unloaded, the zero is done.
  Call("set_load", "\"grams\": 0, \"settle_ms\": 0");
  ASSERT_TRUE(WaitForStableGross(0, record));
  states.Clear();
  EXPECT_EQ(balance->DoZero(), 0);
  EXPECT_TRUE(states.WaitFor("procedure 1", 15s));
}

}  // namespace
