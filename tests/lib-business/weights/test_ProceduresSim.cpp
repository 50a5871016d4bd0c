// Zero, tare, waiting for stability and a module's own adjustment against the
// weighing-module simulator, with the host on a serial line registered as connection 3.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "BusinessFixture.h"
#include "DbusTestBus.h"
#include "RecordingSystemServices.h"
#include "SimHarness.h"
#include "StateFixture.h"
#include "WeightsFixture.h"
#include "balance/applications/ADP_StoredResults.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/publish/transfer/PUB_QZKVELProxy.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/command/SYS_KVELCommandMngr.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"
#include "balance/system/hardwaremanagement/SYS_KeyControlMngr.h"
#include "balance/system/statemachine/SYS_StateMachine.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "command/CMD_AccessRight.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "device/communication/DEV_UARTDevice.h"
#include "system/SYS_Path.h"
#include "utilities/PLX_Process_C.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_DataParameterMngr_C.h"
#include "weighing/WP_WeightMngr_C.h"

namespace WeightsTest {
namespace {
using namespace std::chrono_literals;
using BalanceBusiness::SYS_BalanceProcedureMngr_C;
using seriallink_test::SimProcess;

class Startup final : public PlatformCore::PLX_BusinessLayerInit_I {
 public:
  void On_BusinessLayer_Init() override { BalanceBusiness::SYS_KVELCommandMngr_C::Instance()->Init(); }
  void On_BusinessLayer_Startup() override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_started = true;
    m_cond.notify_all();
  }
  void On_BusinessLayer_Uninit() override { BalanceBusiness::SYS_KVELCommandMngr_C::Instance()->Release(); }
  bool WaitStarted() {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cond.wait_for(lock, 60s, [&] { return m_started; });
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_cond;
  bool m_started{false};
};

class ProceduresSim : public testing::Test {
 protected:
  void SetUp() override {
    auto* process = PlatformCore::PLX_Process_C::Instance();
    ASSERT_TRUE(process->Init(&startup));
    ASSERT_TRUE(startup.WaitStarted()) << "the business start-up never came";
    SecurityCore::CMD_EnableAccessRight(0xFFFF);
    BalanceBusiness::SYS_CallRecorder::Set(&log);
    BalanceBusiness::SYS_BusinessPorts::SetApplication(&application);
    BalanceBusiness::SYS_BalanceExecute_C::Instance()->Init();
    (void)BalanceBusiness::UTL_DataOwner_C::Instance()->Init();
    BalanceBusiness::SYS_WeightMngr_C::Instance()->Init();
    procedures()->Init();
    OpenHostLine();
  }
  void TearDown() override {
    procedures()->Release();
    BalanceBusiness::SYS_WeightMngr_C::Instance()->Release();
    BalanceBusiness::SYS_KeyControlMngr_C::GetInstance()->SetConnection(-1);
    BalanceBusiness::SYS_KeyControlMngr_C::GetInstance()->ResetMode();
    // The write-behind ends before the platform closes the storage under it.
    (void)BalanceBusiness::SYS_BalanceExecute_C::Instance()->Flush();
    BalanceBusiness::SYS_BalanceExecute_C::Instance()->Uninit();
    auto* process = PlatformCore::PLX_Process_C::Instance();
    process->DisableQZRPC();
    process->Uninit();
    BalanceBusiness::SYS_BusinessPorts::SetApplication(nullptr);
    BalanceBusiness::SYS_CallRecorder::Set(nullptr);
    SecurityCore::CMD_Reset_AccessRight();
    // The link goes first: a closed pty's number is handed to the next pty opened anywhere.
    std::error_code ignored;
    if (m_master >= 0) std::filesystem::remove(Utilities::root_path("/dev/ttyHost"), ignored);
    if (m_master >= 0) ::close(m_master);
  }
  static SYS_BalanceProcedureMngr_C* procedures() { return SYS_BalanceProcedureMngr_C::Instance(); }

  // Placeholder channels first, so that the host line gets connection 3.
  void OpenHostLine() {
    const std::string root = std::getenv("BELSORA_ROOT");
    auto* devices = PlatformCore::DEV_CommDeviceMngr_C::Instance();
    // The platform may hold channels of its own already: placeholders up to id 2.
    for (int n = 0, id = 0; n < 3 && id < 2; ++n) {
      auto spare = std::make_shared<PlatformCore::DEV_UARTDevice_C>("/dev/ttySpare" + std::to_string(n));
      (void)spare->Init();  // never opened: only its connection id counts
      spares.push_back(spare);
      id = devices->AddDevice(PlatformCore::QZ_DEVICE_TYPE_SERIAL, "/dev/ttySpare" + std::to_string(n), spare);
      ASSERT_GT(id, 0);
    }
    int slave = -1;
    char name[128] = {};
    ASSERT_EQ(::openpty(&m_master, &slave, name, nullptr, nullptr), 0);
    ::close(slave);
    std::filesystem::create_directories(root + "/dev");
    std::filesystem::create_symlink(name, root + "/dev/ttyHost");
    serial = std::make_shared<PlatformCore::DEV_UARTDevice_C>("/dev/ttyHost");
    ASSERT_TRUE(serial->Init());
    connection = devices->AddDevice(PlatformCore::QZ_DEVICE_TYPE_SERIAL, "/dev/ttyHost", serial);
    ASSERT_EQ(connection, 3);
    ASSERT_TRUE(devices->openDevice(connection, PlatformCore::QZ_DEVICE_EOL_CRLF, SecurityCore::CMD_COMMANDSET_KVEL));
    PlatformCore::DEV_UART_tTransmissionParam parameters;
    parameters.baudRate = PlatformCore::DEV_UART_BAUD_115200;
    ASSERT_TRUE(devices->SetDeviceParam(connection, &parameters));
  }
  void Send(const std::string& line) {
    const std::string text = line + "\r\n";
    ASSERT_EQ(::write(m_master, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  // The next line the host receives, or "<none>".
  std::string Next(std::chrono::milliseconds limit = 20s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
      const size_t eol = m_pending.find("\r\n");
      if (eol != std::string::npos) {
        std::string line = m_pending.substr(0, eol);
        m_pending.erase(0, eol + 2);
        return line;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0) return "<none>";
      pollfd p{m_master, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
      char buffer[256];
      const ssize_t n = ::read(m_master, buffer, sizeof buffer);
      if (n <= 0) return "<none>";
      m_pending.append(buffer, static_cast<size_t>(n));
    }
  }
  void SimCall(const std::string& cmd, const std::string& args = "") {
    const std::string reply = sim.Call(cmd, args);
    ASSERT_TRUE(SimProcess::Ok(reply)) << cmd << ": " << reply;
  }
  // The load settled and a stable weight of it with the business layer.
  // Below the weighing range no weight counts as stable: then the last weight is waited for.
  void Load(double grams) {
    SimCall("set_load", "\"grams\": " + std::to_string(grams) + ", \"settle_ms\": 0");
    ASSERT_TRUE(BusinessTest::Eventually([&] {
      auto* manager = BalanceBusiness::SYS_WeightMngr_C::Instance();
      const auto w = grams < -4 ? manager->GetLastWeight() : manager->GetLastStableWeight();
      return (grams < -4 || w.stable != 0) && std::abs(w.grossWeight - grams) < 0.015;
    })) << "no stable "
        << grams << " g";
  }
  long Mark() {
    const std::string reply = sim.Call("mark");
    const size_t at = reply.find("\"result\": ");
    return at == std::string::npos ? 0 : std::stol(reply.substr(at + 10));
  }
  bool NothingSince(long mark, const std::string& pattern) {
    return sim.Call("events", "\"since\": " + std::to_string(mark) + ", " + pattern).find("\"events\": []") !=
           std::string::npos;
  }
  // Events of the simulator after a mark that match the pattern, waited for.
  bool WaitSince(long mark, const std::string& pattern, double seconds = 10) {
    return SimProcess::Ok(sim.Call("wait_for",
                                   "\"pattern\": {" + pattern + "}, \"since\": " + std::to_string(mark) +
                                       ", \"timeout\": " + std::to_string(seconds),
                                   static_cast<int>(seconds * 1000) + 5000));
  }
  // The weight-request time-out of the parameters the module synchronised, in seconds.
  static void SetRequestTimeout(uint16_t seconds) {
    using Parameters = PlatformCore::WP_DataParameterMngr_C;
    void* place = nullptr;
    uint32_t width = 0;
    const bool simple = Parameters::IsParameterValid(41067);
    ASSERT_TRUE(simple ? Parameters::GetSimpleParamInfo(41067, &place, width)
                       : Parameters::Get1DArrayParamInfo(340, 0, &place, width));
    ASSERT_GE(width, sizeof seconds);
    std::memcpy(place, &seconds, sizeof seconds);
    PlatformCore::WP_BalanceMngr_C::Instance()->InitializeTypeDefinitions();
    ASSERT_EQ(PlatformCore::WP_BalanceMngr_C::Instance()->GetWeigtRequestTimeout(), seconds);
  }
  bool BackToWeighing() {
    return BusinessTest::Eventually(
        [] { return !procedures()->IsProcedureInProgress() && procedures()->GetCurrentProcedure() == nullptr; });
  }
  // One value into a user-data item, written through to the storage.
  template <typename T>
  static void Put(uint16_t item, size_t offset, T value) {
    auto record = std::make_unique<BalanceBusiness::BALTypes>();
    uint32_t length = 0;
    (void)BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserData(item, *record, length);
    std::memcpy(record->bytes + offset, &value, sizeof value);
    ASSERT_EQ(BalanceBusiness::UTL_DataOwner_C::Instance()->SetUserData(item, record.get()), 1);
    ASSERT_TRUE(BalanceBusiness::SYS_BalanceExecute_C::Instance()->Flush());
  }
  static bool ChangeState(BalanceBusiness::SYS_SystemState_E state) {
    return BalanceBusiness::SYS_StateMachine_C::Instance()->ChangeSystemState(state);
  }
  // The value of the next continuous weight line the host receives ("S S" or "S D", ten
  // columns and the unit); NaN when none comes.
  double NextWeightLine() {
    for (;;) {
      const std::string line = Next(5s);
      if (line == "<none>") return std::nan("");
      if (line.rfind("S S ", 0) == 0 || line.rfind("S D ", 0) == 0) return std::strtod(line.c_str() + 4, nullptr);
    }
  }

  TestSupport::DbusTestBus bus;
  TestSupport::RecordingVukoSystemService service{bus};
  SimProcess sim{std::getenv("BELSORA_ROOT")};
  Startup startup;
  BusinessTest::CallLog log;
  BusinessTest::StandIns application;
  std::vector<std::shared_ptr<PlatformCore::DEV_UARTDevice_C>> spares;
  std::shared_ptr<PlatformCore::DEV_UARTDevice_C> serial;
  int connection{-1};
  int m_master{-1};
  std::string m_pending;
};

TEST_F(ProceduresSim, ZeroRepliesOnTheHostConnectionByItsOutcome) {
  application.runningType.store(0);
  procedures()->setConnectionId(3);
  SimCall("set_timing", "\"proc_timeout_s\": 2");
  struct Row {
    double grams;
    bool unstable;
    const char* reply;
  } rows[] = {{0, false, "Z A"}, {10, false, "Z +"}, {-10, false, "Z -"}, {0, true, "Z I"}};
  for (const auto& row : rows) {
    Load(row.grams);
    if (row.unstable) SimCall("set_unstable", "\"on\": true");
    log.Clear();
    ASSERT_TRUE(procedures()->DoZero()) << row.reply;
    EXPECT_EQ(Next(), row.reply);
    ASSERT_TRUE(BackToWeighing()) << row.reply;
    EXPECT_EQ(log.Calls("On_BalanceProcedureByCommandStart"),
              std::vector<std::string>{"On_BalanceProcedureByCommandStart 3"});
    EXPECT_EQ(log.Calls("On_BalanceProcedureByCommandFinish").size(), 1u) << row.reply;
    if (row.unstable) SimCall("set_unstable", "\"on\": false");
  }
  // The connection is kept: a zero the module starts itself also answers on it.
  Load(0);
  SimCall("send_state", "\"word\": 515");   // 0x0203
  SimCall("send_state", "\"word\": 1025");  // 0x0401
  SimCall("send_state", "\"word\": 513");   // 0x0201
  EXPECT_EQ(Next(), "Z A");
}

TEST_F(ProceduresSim, ATareOf100GramsIsAnsweredWithItsValue) {
  application.runningType.store(0);
  procedures()->setConnectionId(3);
  Load(100);
  ASSERT_TRUE(procedures()->DoTare());
  EXPECT_EQ(Next(), "T S     100.00 g");
  EXPECT_TRUE(log.WaitFor("On_BalanceProcedureByCommandFinish 2 1"));
}

TEST_F(ProceduresSim, TheStateWordBeforeTheReplyFindsTheObserverRegistered) {
  SimCall("set_state_order", "\"order\": \"state_first\"");
  Load(0);
  ProcedureObserver observer;
  ASSERT_TRUE(procedures()->ExecuteZeroProcess(&observer, false));
  EXPECT_TRUE(observer.WaitFor("finish 3 1"));
  EXPECT_EQ(observer.Calls().front(), "start 3");
  EXPECT_TRUE(log.Calls("On_BalanceProcedureByCommand").empty()) << "the observer was asked, not the application";
  EXPECT_EQ(Next(2s), "<none>") << "no host reply for an observer's zero";
}

TEST_F(ProceduresSim, TheInitialZeroEndsDoneWithoutReplyOrApplication) {
  application.runningType.store(-1);
  procedures()->setConnectionId(3);
  Load(0);
  ASSERT_TRUE(procedures()->ExecuteInitialZero(nullptr));
  EXPECT_TRUE(log.WaitFor("On_BalanceProcedureStateChanged 5 1"));
  ASSERT_TRUE(BackToWeighing());
  EXPECT_TRUE(log.Calls("On_BalanceProcedureByCommand").empty());
  EXPECT_EQ(Next(2s), "<none>");
}

TEST_F(ProceduresSim, WaitingForStabilityRefusalsSendTheModuleNothing) {
  Load(0);
  SimCall("set_unstable", "\"on\": true");
  ProcedureObserver observer, other;
  ASSERT_TRUE(procedures()->ExecuteWaitingForStability(&observer));
  ASSERT_TRUE(observer.WaitFor("start 6"));
  const long mark = Mark();
  EXPECT_FALSE(procedures()->ExecuteWaitingForStability(&other));
  EXPECT_FALSE(procedures()->ExecuteZeroProcess(&other, false));
  EXPECT_FALSE(procedures()->ExecuteTareProcess(nullptr, false));
  EXPECT_TRUE(NothingSince(mark, "\"dir\": \"in\", \"intf\": 272")) << "a refused request reached the module";
  SimCall("set_unstable", "\"on\": false");
  EXPECT_TRUE(observer.WaitFor("finish 6 1"));
  // The end of the wait is told to the module, which goes back to weighing.
  EXPECT_TRUE(sim.WaitFor("\"dir\": \"in\", \"intf\": 272, \"proc\": 13", 10));
  EXPECT_TRUE(BackToWeighing());
}

// The three ends of waiting for stability on the module's own weights: a settled load,
// a load the module keeps moving until the request time-out, and a cancel. Each tells
// the module to stop waiting and sends its event to the user interface.
TEST_F(ProceduresSim, WaitingForStabilityOnTheModulesWeightsEndsStableTimedOutOrCancelled) {
  SetRequestTimeout(2);
  struct Row {
    const char* what;
    bool unstable;
    bool cancel;
    const char* finish;
    const char* event;
  } rows[] = {
      {"stable", false, false, "finish 6 1", "OnBalanceEvent 23"},
      {"time-out", true, false, "finish 6 5", "OnBalanceEvent 22"},
      {"cancel", true, true, "finish 6 3", "OnBalanceEvent 0"},
  };
  Load(50);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    SimCall("set_unstable", std::string("\"on\": ") + (row.unstable ? "true" : "false"));
    log.Clear();
    ProcedureObserver observer;
    const long mark = Mark();
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(procedures()->ExecuteWaitingForStability(&observer));
    ASSERT_TRUE(observer.WaitFor("start 6"));
    if (row.cancel) procedures()->DoCancel();
    EXPECT_TRUE(observer.WaitFor(row.finish));
    EXPECT_EQ(observer.Calls(), (std::vector<std::string>{"start 6", row.finish}));
    EXPECT_TRUE(log.WaitFor(row.event));
    if (!row.cancel && row.unstable) {
      EXPECT_GE(std::chrono::steady_clock::now() - started, 1900ms) << "ended before the time-out";
    }
    EXPECT_TRUE(WaitSince(mark, "\"dir\": \"in\", \"intf\": 272, \"proc\": 13"))
        << "the module was not told to stop waiting";
    SimCall("set_unstable", "\"on\": false");
    EXPECT_TRUE(BackToWeighing());
  }
}

TEST_F(ProceduresSim, AZeroByKeyInKeyMode4ReportsItsBeginAndEnd) {
  auto* keys = BalanceBusiness::SYS_KeyControlMngr_C::GetInstance();
  keys->ResetMode();
  keys->ResetActivatedKmode4FunctionType();
  keys->SetConnection(connection);
  ASSERT_TRUE(keys->SetMode(4));
  keys->ActivateKmode4ProcessEvent(28);
  keys->On_FunctionProcess(BalanceBusiness::K_PROCESS_DONE, BalanceBusiness::K_FUNCTION_STANDBY, 0);
  procedures()->setConnectionId(3);
  Load(0);
  ASSERT_TRUE(keys->IsProcessExecutable(24));
  ASSERT_TRUE(procedures()->ExecuteZeroProcess(nullptr, true));
  EXPECT_EQ(Next(), "K B 3");
  EXPECT_EQ(Next(), "K A 3");
  EXPECT_EQ(Next(2s), "<none>") << "a key's zero has no host reply";
}

TEST_F(ProceduresSim, TheHostHookDuringAZero) {
  application.runningType.store(0);
  procedures()->setConnectionId(3);
  Load(0);
  SimCall("set_outcome", "\"proc\": 4, \"mode\": \"never\"");
  ASSERT_TRUE(procedures()->DoZero());
  ASSERT_TRUE(BusinessTest::Eventually([] { return procedures()->IsProcedureInProgress(); }));
  Send("TST2");
  EXPECT_EQ(Next(), "TST2 I");
  const long mark = Mark();
  Send("@");
  EXPECT_TRUE(sim.WaitFor("\"dir\": \"in\", \"intf\": 272, \"proc\": 9", 10)) << "the module was not told to clear";
  (void)mark;
  // The cancelled zero answers on the host connection.
  bool cancelled = false;
  for (int i = 0; i < 4 && !cancelled; ++i) cancelled = Next(10s) == "Z I";
  EXPECT_TRUE(cancelled);
  EXPECT_TRUE(BackToWeighing());
}

TEST_F(ProceduresSim, AnAdjustmentTheModuleStartsItselfIsStoredAsAServiceAdjustment) {
  BalanceBusiness::UTL_HistoryMngr_C::Instance()->Init();
  SimCall("send_state", "\"word\": 770");  // 0x0302: method 2
  SimCall("send_state", "\"word\": 516");  // 0x0204: adjustment
  SimCall("send_state", "\"word\": 1025, \"verification_factor\": 0.9995, \"internal_weight\": 200.0");  // 0x0401
  // The next word, without the data, follows at once: the entry keeps the done word's.
  SimCall("send_state", "\"word\": 513");
  ASSERT_TRUE(log.WaitFor("autoTriggerDone 0"));
  std::vector<BalanceBusiness::CFG_HistoryUnions_U> list;
  // The history writes on its own thread.
  ASSERT_TRUE(BusinessTest::Eventually([&list] {
    list.clear();
    return BalanceBusiness::UTL_HistoryMngr_C::Instance()->GetLatestHistory(list, 1) == 1 && !list.empty();
  }));
  EXPECT_EQ(list.front().adjustment.category, 3u);
  EXPECT_STREQ(list.front().adjustment.userName, "Service");
  EXPECT_EQ(list.front().adjustment.kind, 2u) << "the method";
  auto values = std::make_unique<BalanceBusiness::ADP_InternalAdjustmentResult_ST>();
  std::memcpy(values.get(), list.front().adjustment.result, sizeof *values);
  EXPECT_EQ(values->result, 0);
  EXPECT_EQ(values->balanceAdjusted, 1);
  EXPECT_STREQ(values->correction, "-0.050 %");
  EXPECT_EQ(values->referenceWeight, 200.0);
  BalanceBusiness::UTL_HistoryMngr_C::Instance()->Release();
}

// Block ends a tare the module is running: the module is told to stop, and the
// requester hears of the end once (cancelled by the module's answer or, when Block's
// own finish comes first, failed).
TEST_F(ProceduresSim, EnteringBlockDuringATareCancelsItAtTheModuleAndEndsIt) {
  Load(100);
  SimCall("set_outcome", "\"proc\": 2, \"mode\": \"never\"");
  ASSERT_TRUE(ChangeState(BalanceBusiness::SYS_STATE_WORKING));
  ProcedureObserver tare;
  ASSERT_TRUE(procedures()->ExecuteTareProcess(&tare, false));
  ASSERT_TRUE(tare.WaitFor("start 2"));
  ASSERT_TRUE(BusinessTest::Eventually([] { return procedures()->IsProcedureInProgress(); }));
  const long mark = Mark();
  ASSERT_TRUE(ChangeState(BalanceBusiness::SYS_STATE_BLOCK));
  EXPECT_FALSE(procedures()->IsProcedureInProgress()) << "Block left the tare running";
  EXPECT_TRUE(WaitSince(mark, "\"dir\": \"in\", \"intf\": 272, \"proc\": 9"))
      << "the tare was not cancelled at the module";
  // Back to weighing: the module's answers to the cancel have been taken, and found the
  // tare ended.
  EXPECT_TRUE(BackToWeighing());
  const auto calls = tare.Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_TRUE(calls[1] == "finish 2 2" || calls[1] == "finish 2 3") << calls[1];
}

// The host channel's continuous output runs on a publishing timer: power saving pauses
// it and Working resumes it, with the lines made from the module's weights. Power
// saving refuses every store access, so only Working's own switch reads the settings
// back; the module's node is left alone.
TEST_F(ProceduresSim, PowerSavePausesThePublishingTimersAndWorkingResumesThem) {
  BusinessTest::FakeNode node;
  auto* states = BalanceBusiness::SYS_StateMachine_C::Instance();
  states->SetModuleNodeControl(&node);
  Put<uint8_t>(60241, 0, 1);   // transfer on
  Put<int32_t>(60241, 8, 1);   // to the host command service
  Put<uint8_t>(60241, 1, 1);   // continuous output started
  Put<uint8_t>(60241, 2, 5);   // five lines a second
  Put<int32_t>(60241, 36, 1);  // continuous mode
  Put<int32_t>(50110, 8, 0);   // the balance's own command set
  using BalanceBusiness::PUB_PublishManage_C;
  std::shared_ptr<BalanceBusiness::PUB_QZKVELProxy_C> host;
  PUB_PublishManage_C::SetProxyFactory([&host](PlatformCore::QZ_DEVICE_LogicalType_E type) {
    if (type != PlatformCore::QZ_DEVICE_LOGICAL_HOST_COMMAND) return PUB_PublishManage_C::ProxyPtr{};
    host = std::make_shared<BalanceBusiness::PUB_QZKVELProxy_C>();
    return PUB_PublishManage_C::ProxyPtr(host);
  });
  // The host command service is set up on the channel.
  BalanceBusiness::SYS_BusinessPorts::SetDevice(&application);
  auto* publishing = PUB_PublishManage_C::Instance();
  publishing->Init();
  ASSERT_NE(host, nullptr);
  publishing->On_ConnectionCreated(connection, PlatformCore::QZ_DEVICE_LOGICAL_HOST_COMMAND,
                                   PlatformCore::QZ_DEVICE_TYPE_SERIAL);
  publishing->On_ConnectionConnected(connection, PlatformCore::QZ_DEVICE_TYPE_SERIAL);
  Load(12.3);

  ASSERT_TRUE(ChangeState(BalanceBusiness::SYS_STATE_WORKING));
  EXPECT_TRUE(host->IsContinuousRunning());
  EXPECT_NEAR(NextWeightLine(), 12.3, 0.05);
  ASSERT_TRUE(ChangeState(BalanceBusiness::SYS_STATE_POWERSAVE));
  EXPECT_FALSE(host->IsContinuousRunning()) << "power saving left the publishing timer running";
  ASSERT_TRUE(ChangeState(BalanceBusiness::SYS_STATE_WORKING));
  EXPECT_TRUE(host->IsContinuousRunning()) << "Working did not resume the publishing timer";
  // Lines come again; the first may have been on its way before the pause.
  Load(45.6);
  bool resumed = false;
  for (int n = 0; n < 20 && !resumed; ++n) resumed = std::abs(NextWeightLine() - 45.6) < 0.05;
  EXPECT_TRUE(resumed) << "no continuous line after Working";

  publishing->Release();
  PUB_PublishManage_C::SetProxyFactory({});
  BalanceBusiness::SYS_BusinessPorts::SetDevice(nullptr);
  states->WaitModuleNodeIdle();
  states->Release();
  states->SetModuleNodeControl(nullptr);
}

// The levelling manager on the bytes the simulator sends with its weights; its commands
// and the automatic-tare switch reach the simulator.
TEST_F(ProceduresSim, LevelingFollowsTheModulesBytesAndCommandsReachIt) {
  using BalanceBusiness::SYS_ELevelingMngr_C;
  auto* leveling = SYS_ELevelingMngr_C::Instance();
  auto restriction = std::make_unique<BalanceBusiness::BALTypes>();
  std::memset(restriction->bytes, 0, sizeof restriction->bytes);
  restriction->bytes[0] = 1;  // blocking: restriction 2
  ASSERT_EQ(
      BalanceBusiness::UTL_DataOwner_C::Instance()->SetUserData(SYS_ELevelingMngr_C::kRestriction, restriction.get()),
      1);
  ASSERT_TRUE(BalanceBusiness::SYS_StateMachine_C::Instance()->ChangeSystemState(BalanceBusiness::SYS_STATE_WORKING));
  auto reaches = [](uint8_t first) {
    return BusinessTest::Eventually([first] {
      uint8_t data[SYS_ELevelingMngr_C::kDataSize] = {};
      PlatformCore::WP_WeightMngr_C::Instance()->GetLevelingData(data);
      return data[0] == first && data[1] == 9;
    });
  };
  auto ticks = [&](int count) {
    for (int n = 0; n < count; ++n) leveling->UpdateNotificationStatus(false);
  };
  SimCall("set_leveling", "\"data\": \"03090807060504\"");
  ASSERT_TRUE(reaches(0x03)) << "the level bytes never came with a weight";
  leveling->Init();
  ticks(4);
  EXPECT_EQ(log.Calls("OnBalanceEvent 3"), std::vector<std::string>{"OnBalanceEvent 30"});
  leveling->UpdateAutomaticTare(true);
  // A zero the module keeps running until it is told to stop.
  SimCall("set_outcome", "\"proc\": 4, \"mode\": \"never\"");
  ProcedureObserver zero;
  ASSERT_TRUE(procedures()->ExecuteZeroProcess(&zero, false));
  ASSERT_TRUE(zero.WaitFor("start 3"));
  const long mark = Mark();
  log.Clear();
  SimCall("set_leveling", "\"data\": \"01090807060504\"");
  ASSERT_TRUE(reaches(0x01));
  // Five readings decide (the manager's own poll may add some; the rule itself is tested
  // on its own): the change is reported once.
  ticks(5);
  EXPECT_EQ(log.Calls("OnBalanceEvent 3"), std::vector<std::string>{"OnBalanceEvent 31"});
  EXPECT_TRUE(WaitSince(mark, "\"dir\": \"in\", \"intf\": 272, \"proc\": 9"))
      << "the zero was not cancelled at the module";
  EXPECT_TRUE(zero.WaitFor("finish 3 3")) << "the module's cancel did not end the zero";
  EXPECT_TRUE(BackToWeighing());
  EXPECT_TRUE(sim.WaitFor("\"dir\": \"in\", \"intf\": 272, \"proc\": 26, \"args\": \"0700\"", 10))
      << "automatic tare was not switched off at the module";
  SimCall("set_leveling", "\"data\": \"03090807060504\"");
  ASSERT_TRUE(reaches(0x03));
  ticks(5);
  EXPECT_TRUE(sim.WaitFor("\"dir\": \"in\", \"intf\": 272, \"proc\": 26, \"args\": \"0701\"", 10))
      << "automatic tare was not switched on again";
  for (uint16_t command : {71, 76}) {
    leveling->SetLevelAdjustCommand(command);
    char args[16];
    std::snprintf(args, sizeof args, "0b%02x00", command);
    EXPECT_TRUE(
        sim.WaitFor("\"dir\": \"in\", \"intf\": 272, \"proc\": 19, \"args\": \"" + std::string(args) + "\"", 10))
        << command;
  }
  SYS_ELevelingMngr_C::Uninit();
}

}  // namespace
}  // namespace WeightsTest
