#pragma once
// The application bench for dynamic weighing: the built-in class of type 4 on a
// 0.0001 g x 220 g balance, the capturing printer channel, a host on a serial
// connection for the SM replies, a module that takes every tare and zero request (the
// test plays its state words), and the timer scheduler without its thread: the test
// hands out the measuring seconds itself.

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "AppBench.h"
#include "BasicWeighBench.h"
#include "BindingsSupport.h"
#include "PublishCapture.h"
#include "WeighingFixture.h"
#include "WeightsFixture.h"
#include "balance/applications/dynamic/APP_DynamicWeighingAppl.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "qz-rpc/srv/RPC_Setup.h"
#include "system/timer/SYS_TimerScheduler.h"
#include "weighing/WP_WeightMngr_C.h"

namespace DynamicTest {

using namespace BalanceBusiness;
using BasicWeighTest::EditItem;
using BasicWeighTest::PutAt;

struct Settings {
  uint16_t duration{3};   // seconds
  uint32_t startMode{2};  // 1 automatic
  bool series{false};
  bool statistics{false};
  uint16_t range{0};  // acceptance range in percent, 0: off
  bool sampleTare{false};
  bool autoTare{false};
};

class DynamicBench : public AppTest::AppBench {
 protected:
  void SetUp() override {
    AppBench::SetUp();
    if (HasFatalFailure()) return;
    APP_ApplicationProvider_C::ResetFactories();  // the built-in class of type 4
    TestSupport::Balance balance;
    balance.definitionDP = 4;
    TestSupport::LoadBalance(balance);
    // The ticks come from the test.
    PlatformCore::SYS_TimerScheduler_C::Release();
    (void)PlatformCore::SYS_TimerScheduler_C::Instance();
    ASSERT_TRUE(PlatformCore::RPCSetup::Instance()->Init(module.TakeTerminalPort()));
    for (unsigned char proc : {kStartTare, kStartZero}) {
      module.SetHandler(proc, [this, proc](const bindings_test::data::DataI& request) {
        (proc == kStartTare ? tares : zeros).fetch_add(1);
        return bindings_test::Reply(request, bindings_test::Args(static_cast<PlatformCore::OperateResult>(0)));
      });
    }
    StartPublishing();
  }
  void TearDown() override {
    app.reset();
    AppBench::TearDown();
    PlatformCore::RPCSetup::Instance()->Uninit();
  }
  static void Configure(const Settings& s) {
    EditItem(61107, [&](uint8_t* b) {
      PutAt(b, 96, uint32_t{0});  // grams
      b[140] = s.autoTare ? 1 : 0;
      b[143] = s.series ? 1 : 0;
      b[144] = s.statistics ? 1 : 0;
      PutAt(b, 146, s.range);
      b[148] = s.range != 0 ? 1 : 0;
      PutAt(b, 152, s.duration);
      PutAt(b, 156, s.startMode);
      b[160] = s.sampleTare ? 1 : 0;
    });
  }
  // Byte 2 of the publishing settings: publish a single result without the operator.
  static void AutomaticPublication(bool on) {
    EditItem(60240, [&](uint8_t* b) { b[2] = on ? 1 : 0; });
  }
  void Start() {
    manager()->ActivateApplication(APP_TYPE_DYNAMIC_WEIGHING, APP_START_NORMAL);
    app = std::dynamic_pointer_cast<APP_DynamicWeighingAppl_C>(manager()->CurrentApplication());
    ASSERT_NE(app, nullptr) << "type 4 is not dynamic weighing";
  }
  void Restart() {
    manager()->Reset();  // the power cut
    app.reset();
    Start();
  }
  void Event(uint32_t event) { app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(event)); }
  APP_DynamicWeighingState_E Now() { return app->GetState(); }
  bool Raised(uint32_t event) { return m_notices.Count("OnBalanceEvent " + std::to_string(event)) > 0; }
  static void Tick(unsigned ms = 1000) { PlatformCore::SYS_TimerScheduler_C::Instance()->TimerHandler(ms); }
  // Unstable weights of these nets, one update each.
  static void Weights(std::initializer_list<double> nets, uint32_t status = 5, double tare = 0) {
    for (double net : nets) Feed(net, false, status, tare);
  }
  // The updates a waiting state needs before it looks at the load.
  static void Settle(double net, int updates = 6) {
    for (int i = 0; i < updates; ++i) Feed(net, true);
  }
  // The operator starts; the second update begins the measurement.
  void StartByOperator(double net) {
    Event(13);
    ASSERT_EQ(Now(), APP_DynamicWeighingState_E_StartRequested);
    Weights({net, net});
    ASSERT_EQ(Now(), APP_DynamicWeighingState_E_Measuring);
  }
  // The measuring seconds of a duration of 3.
  static void MeasuringTime(int seconds = 3) {
    for (int i = 0; i < seconds; ++i) Tick();
  }
  // One measurement of these nets by the operator, to its result and past the waiting moment.
  void Measure(std::initializer_list<double> nets) {
    StartByOperator(*nets.begin());
    Weights(nets);
    MeasuringTime();
    ASSERT_EQ(Now(), APP_DynamicWeighingState_E_Result);
    Event(42);
  }
  std::vector<AppTest::PublishRequest> Published(PUB_PublishType_E type) {
    std::vector<AppTest::PublishRequest> found;
    for (auto& r : m_publish->Take())
      if (r.type == type) found.push_back(r);
    return found;
  }
  // The levelling sensor reads level or not, and the levelling manager has taken it.
  static void Level(bool level) {
    UTL_DataOwner_C::Instance()->SetLastLevelingErrorStatus(SYS_LEVELING_ERROR_NONE);
    const uint8_t data[7] = {static_cast<uint8_t>(level ? 0x03 : 0x01), 0, 0, 0, 0, 0, 0};
    PlatformCore::WP_WeightMngr_C::Instance()->SetLevelingData(data);
    SYS_ELevelingMngr_C::Instance()->UpdateNotificationStatus(true);
    ASSERT_EQ(SYS_ELevelingMngr_C::Instance()->GetLevelingStatus(), level ? 1U : 0U);
  }

  static constexpr unsigned char kStartTare = 2;
  static constexpr unsigned char kStartZero = 4;
  bindings_test::FakeModule module;
  std::atomic<int> tares{0};
  std::atomic<int> zeros{0};
  std::shared_ptr<APP_DynamicWeighingAppl_C> app;
};

}  // namespace DynamicTest
