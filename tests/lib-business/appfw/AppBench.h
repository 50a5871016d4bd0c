#pragma once
// The application test bench: the business weight manager and the procedures on the
// platform managers (weights fed by the test), the real user-data store on a sandbox,
// a recorder of the balance interface's notifications that notes the thread and keeps
// copies of the weighing-information records, a test application of any type the
// provider can be given, and the application manager put back to power-on after each
// test (destroying and re-creating is the power cycle).

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "WeightsFixture.h"
#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/applicationbase/APP_ApplicationProvider.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "device/communication/DEV_UARTDevice.h"

namespace AppTest {

// One notification as the user interface would have received it.
struct Notice {
  std::string call;
  std::thread::id thread;
  bool hasRecord{false};
  BalanceBusiness::APP_WeighingInfo_ST record{};
};

class NoticeLog : public BalanceBusiness::SYS_CallRecorder_I {
 public:
  void Record(const std::string& call) override { Add(Notice{call, std::this_thread::get_id()}); }
  void RecordData(const char* call, const void* data, size_t size) override;
  std::vector<Notice> Take();
  std::vector<std::string> Calls(const std::string& prefix);
  size_t Count(const std::string& call);
  // Waits (10 s at most) for a call noted after the last Take.
  bool WaitFor(const std::string& call);
  // The records handed to the weight notifier since the last Take.
  std::vector<BalanceBusiness::APP_WeighingInfo_ST> Records();
  void Clear() { (void)Take(); }

 private:
  void Add(Notice notice);
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<Notice> m_notices;
};

class PublishCapture;  // PublishCapture.h: the capturing printer channel

// A host on a serial connection of the device manager: the lines the business layer
// sends there with SendDataAndEOL, as the host reads them.
class HostCapture {
 public:
  // The connection id, -1 on failure. root: the sandbox folder for the device link.
  int Open(const std::string& root);
  void Close();
  // The next line, or "<none>" when none comes within the limit.
  std::string Next(std::chrono::milliseconds limit = std::chrono::milliseconds(3000));
  int connection() const { return m_connection; }

 private:
  PlatformCore::DEV_CommDeviceMngr_C* m_manager{nullptr};
  std::shared_ptr<PlatformCore::DEV_UARTDevice_C> m_serial;
  int m_master{-1};
  std::string m_link;
  int m_connection{-1};
  std::string m_pending;
};

// An application of a given type with the base's behaviour and a general setting.
class TestApplication : public BalanceBusiness::APP_UserApplBase_C {
 public:
  explicit TestApplication(BalanceBusiness::APP_ApplicationType_E type) : m_type(type) {}
  ~TestApplication() override { destroyed().fetch_add(1); }
  BalanceBusiness::APP_ApplicationType_E GetApplicationType() const override { return m_type; }
  void Init(BalanceBusiness::APP_StartMode_E mode) override {
    APP_UserApplBase_C::Init(mode);
    inits.fetch_add(1);
  }
  void AppContextualDataUpdated() override { UseGeneralSetting(true); }
  void On_BalanceProcedureByCommandFinish(Utilities::WP_STATE_tBalOperatingState type,
                                          BalanceBusiness::SYS_BalanceProcedureState_E status) override {
    Entry entry(*this);
    lastFinish.store(static_cast<int>(type) * 100 + static_cast<int>(status));
  }
  BalanceBusiness::APP_WeighingInfo_ST Info() {
    uint16_t multiplier = 0;
    return getWeighingInfo(multiplier);
  }
  void ShowSecondUnit() {
    Entry entry(*this);
    m_weighingInfo.secondUnitShown = 1;
  }
  static std::atomic<int>& destroyed() {
    static std::atomic<int> count{0};
    return count;
  }
  void PublishFinish() override {
    Entry entry(*this);
    publishFinished.fetch_add(1);
  }
  std::atomic<int> inits{0};
  std::atomic<int> lastFinish{0};
  std::atomic<int> publishFinished{0};

 private:
  const BalanceBusiness::APP_ApplicationType_E m_type;
};

// An application with the base's own contextual settings: those of its type,
// loaded on every resume, and its weighing profile applied.
class ContextualApplication : public BalanceBusiness::APP_UserApplBase_C {
 public:
  explicit ContextualApplication(BalanceBusiness::APP_ApplicationType_E type) : m_type(type) {}
  BalanceBusiness::APP_ApplicationType_E GetApplicationType() const override { return m_type; }
  void Init(BalanceBusiness::APP_StartMode_E mode) override { BalanceBusiness::APP_UserApplBase_C::Init(mode); }
  // Replaces the target and tolerances in the loaded settings and rebuilds the points.
  void SetTargetTolerance(const BalanceBusiness::APP_TargetTolerancesData_ST& tt) {
    Entry entry(*this);
    ASSERT_NE(m_targetToleranceSetting, nullptr);
    *m_targetToleranceSetting = tt;
    BuildTargetToleranceInfo(m_targetToleranceSetting);
    BuildTargetToleranceBasePoints();
  }
  BalanceBusiness::APP_WeighingInfo_ST Track(double net, uint32_t status = 5) {
    Entry entry(*this);
    const auto weight = WeightsTest::Weight(net, true, status);
    UpdateTargetToleranceTrack(weight);
    return m_weighingInfo;
  }
  // The capacity-indicator fill a weight gives, through the anchored value.
  double Indicator(const Utilities::WP_WEIGHT_tWeight& weight) {
    Entry entry(*this);
    Utilities::WP_WEIGHT_tWeight anchored{};
    GetWeightValueBasedOnAnchor(weight, anchored);
    UpdateWeighIndicatorTrack(anchored);
    return m_weighingInfo.indicatorFraction;
  }

 private:
  const BalanceBusiness::APP_ApplicationType_E m_type;
};

class AppBench : public WeightsTest::WeightsFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Every type the tests use gets the test class.
  static void InstallTestApplications();
  // A sealed weight through the platform weight manager, on the caller's thread.
  static void Feed(double net, bool stable = true, uint32_t status = 5, double tare = 0);
  // The same in the weighing range its value lies in (on a balance with more than one).
  static void FeedInRange(double net, bool stable = true);
  // Two ranges: 0.01 g within +/-50 g (range 1), 0.1 g beyond (range 0), up to 220 g.
  static void LoadTwoRangeBalance();
  // User data 60123: levelling restriction on, warn only.
  static void SetLevelingRestriction(bool on, bool warnOnly);
  static void SetUserByte(uint16_t id, uint8_t value);
  static BalanceBusiness::APP_ApplicationManager_C* manager() {
    return BalanceBusiness::APP_ApplicationManager_C::Instance();
  }
  // The publish manager with the capturing printer channel, communication on.
  void StartPublishing();
  std::shared_ptr<TestApplication> Running() {
    return std::dynamic_pointer_cast<TestApplication>(manager()->CurrentApplication());
  }

  NoticeLog m_notices;
  std::shared_ptr<PublishCapture> m_publish;
  HostCapture m_host;
};

}  // namespace AppTest
