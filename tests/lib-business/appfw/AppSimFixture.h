#pragma once
// An application against the weighing-module simulator: the platform process started
// on the simulator (on a private system bus with a recording system service), the
// business layer's store, weights and procedures, the application manager with the
// built-in applications, and the capturing printer channel on the real publish manager.
// A test activates its application by business message 3 and sets the load.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "AppBench.h"
#include "DbusTestBus.h"
#include "PublishCapture.h"
#include "RecordingSystemServices.h"
#include "SimHarness.h"
#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "utilities/PLX_Process_C.h"

namespace AppTest {

// Calls back once the business layer has started on the platform process.
class SimStartup final : public PlatformCore::PLX_BusinessLayerInit_I {
 public:
  void On_BusinessLayer_Init() override;
  void On_BusinessLayer_Startup() override;
  void On_BusinessLayer_Uninit() override;
  bool WaitStarted();

 private:
  std::mutex m_mutex;
  std::condition_variable m_cond;
  bool m_started{false};
};

class AppSimFixture : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Runs before the platform process starts: the simulator's parameters are read then.
  virtual void BeforeStart() {}

  void SimCall(const std::string& cmd, const std::string& args = "");
  // Business message 3 switches to the application; false when it never came.
  bool Activate(BalanceBusiness::APP_ApplicationType_E type);
  std::shared_ptr<BalanceBusiness::APP_UserApplBase_C> Current();
  // The load (gross, grams), and the last stable weight following it within tolerance.
  void Load(double grams, double tolerance = 0.02);
  // The publications so far (the printer channel's), and those of one type.
  std::vector<PublishRequest> Of(BalanceBusiness::PUB_PublishType_E type);
  // Waits until count publications of the type came.
  bool WaitPublished(BalanceBusiness::PUB_PublishType_E type, size_t count);

  TestSupport::DbusTestBus bus;
  TestSupport::RecordingVukoSystemService service{bus};
  seriallink_test::SimProcess sim{std::getenv("BELSORA_ROOT")};
  SimStartup startup;
  NoticeLog notices;
  std::shared_ptr<PublishCapture> capture;
  std::vector<PublishRequest> taken;
};

}  // namespace AppTest
