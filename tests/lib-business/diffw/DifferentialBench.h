#pragma once
// Differential weighing on the application bench: its settings written as the settings
// screen would, the application activated and re-created (the power cycle), the module's
// stability waits played, and readings of the application's state, samples and
// publications.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AppBench.h"
#include "BasicWeighBench.h"
#include "PublishCapture.h"
#include "WeighingFixture.h"
#include "WeightsFixture.h"
#include "balance/applications/differentialweighing/APP_DifferentialWeighingAppl.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

namespace DifferentialTest {

struct Settings {
  uint32_t mode{0};  // capture mode
  uint8_t samples{3};
  uint8_t backWeighings{1};
  uint32_t sequence{1};  // 1 sample by sample, 0 initial weights first
  bool container{false};
  bool spill{false};
  uint8_t units{0x1f};
  uint32_t decimals{2};
  uint8_t differenceValue{1};  // signed
  bool statistics{false};
  uint16_t range{0};  // acceptance range in percent, 0: off
};

// The settings (user data 61112), written as the settings screen would.
inline void ConfigureDifferential(const Settings& s) {
  using BasicWeighTest::PutAt;
  BasicWeighTest::EditItem(61112, [&](uint8_t* b) {
    PutAt(b, 112, s.mode);
    b[144] = s.statistics ? 1 : 0;
    PutAt(b, 146, s.range);
    b[148] = s.range != 0 ? 1 : 0;
    b[152] = s.samples;
    b[153] = s.backWeighings;
    PutAt(b, 156, s.sequence);
    b[160] = s.container ? 1 : 0;
    b[161] = s.spill ? 1 : 0;
    b[162] = s.units;
    PutAt(b, 164, s.decimals);
    b[168] = s.differenceValue;
  });
}

class DifferentialBench : public AppTest::AppBench {
 protected:
  using State = BalanceBusiness::APP_DifferentialWeighingState_E;

  void SetUp() override {
    AppBench::SetUp();
    if (HasFatalFailure()) return;
    BalanceBusiness::APP_ApplicationProvider_C::ResetFactories();  // the built-in class of type 9
    StartPublishing();
  }
  void TearDown() override {
    app.reset();
    BalanceBusiness::SYS_BusinessPorts::SetDevice(nullptr);
    AppBench::TearDown();
  }

  static void Configure(const Settings& s) { ConfigureDifferential(s); }
  // An approved balance: its legal-for-trade selection and derived verification.
  static void Approved(bool on) {
    const uint16_t selection = on ? 3 : 0;
    const uint8_t derived = 1;
    TestSupport::PutSimple(335, 0, &selection, 2);
    TestSupport::PutSimple(610, 0, &derived, 1);
    PlatformCore::WP_BalanceMngr_C::Instance()->Init();
  }
  void Start() {
    manager()->ActivateApplication(BalanceBusiness::APP_TYPE_DIFFERENTIAL_WEIGHING, BalanceBusiness::APP_START_NORMAL);
    app = std::dynamic_pointer_cast<BalanceBusiness::APP_DifferentialWeighingAppl_C>(manager()->CurrentApplication());
    ASSERT_NE(app, nullptr) << "type 9 is not differential weighing";
  }
  // The power cut: the application goes with the manager and comes back.
  void Restart() {
    manager()->Reset();
    app.reset();
    Start();
  }
  void Event(uint32_t event) { app->ExecuteProcessingEvent(static_cast<BalanceBusiness::APP_OperationEvent_E>(event)); }
  bool Raised(uint32_t event) { return m_notices.Count("OnBalanceEvent " + std::to_string(event)) > 0; }
  State Now() { return app->GetState(); }
  int32_t SampleState() { return app->GetCurrentSample().state; }
  uint16_t CurrentNumber() { return app->GetStateData().sampleNumber; }
  BalanceBusiness::ADP_DifferentialWeighingSample_ST Sample(uint16_t number) {
    const auto samples = app->GetSamples();
    return number >= 1 && number <= samples.size() ? samples[number - 1]
                                                   : BalanceBusiness::ADP_DifferentialWeighingSample_ST{};
  }
  // The module waits for stability and a stable weight ends it.
  void StableSample(double net, double tare = 0) {
    Word(2, 6);
    Feed(net, true, 5, tare);
    Word(2, 1);
  }
  // A weight carrying a preset tare.
  void FeedPreset(double net, double tare) {
    auto weight = WeightsTest::Weight(net, true, 5, tare);
    weight.tareMode = 2;
    Utilities::WP_WEIGHT_Seal(weight);
    Deliver(weight);
  }
  // Immediate capture (mode 1): the sample placed and accepted, its weight tested.
  void InitialImmediate(double grams) {
    Feed(grams);
    Event(27);
    Feed(grams);
  }
  // Mode 1: the sample taken off, the treated sample placed and accepted, tested.
  void FinalImmediate(double grams) {
    Feed(0);
    Feed(grams);
    Event(27);
    Feed(grams);
  }
  // Mode 1, one back-weighing: a sample from an empty pan to its result (29).
  void WeighImmediate(double initial, double final) {
    Feed(0);
    InitialImmediate(initial);
    FinalImmediate(final);
  }
  // Manual stable capture (mode 0): the sample placed, accepted and captured stable.
  void CaptureManual(double net) {
    Feed(net);
    Event(27);
    StableSample(net);
    Feed(net);  // the captured weight is tested on the next one
  }
  std::vector<AppTest::PublishRequest> Published(BalanceBusiness::PUB_PublishType_E type) {
    std::vector<AppTest::PublishRequest> found;
    for (auto& r : m_publish->Take())
      if (r.type == type) found.push_back(r);
    return found;
  }

  std::shared_ptr<BalanceBusiness::APP_DifferentialWeighingAppl_C> app;
};

// A printer to publish to, as the device manager reports it.
struct Printer : BalanceBusiness::SYS_DevicePort_I {
  bool HasDeviceOfKind(uint32_t kind) override { return kind == 1; }
  bool findServiceSetting(uint32_t) override { return false; }
};

}  // namespace DifferentialTest
