#pragma once
// The weight road against the weighing-module simulator: the platform and the business
// layer's weight path started on the test bus, an application of the test bench
// activated by business message 3, and the models delivering to the GUI manager. The
// GUI thread's event loop is run by the tests (WaitForCode).

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "AppBench.h"
#include "DbusTestBus.h"
#include "GuiTestSupport.h"
#include "RecordingSystemServices.h"
#include "SimHarness.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/command/SYS_KVELCommandMngr.h"
#include "balance/system/core/APP_WeighingInfo.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "command/CMD_AccessRight.h"
#include "managers/GUI_GuiManager.h"
#include "models/GUI_ModelManager.h"
#include "utilities/PLX_Process_C.h"

namespace GuiTest {

using namespace std::chrono_literals;

// The business layer's start-up, as the platform reports it.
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

// On the GUI thread: the record the weighing model holds when each 1101 is handled.
class WeightCodes : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != static_cast<QEvent::Type>(1101)) return false;
    EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
    records.push_back(HMI::GUI_ModelManager_C::Instance()->GetWeighingModle()->GetCurrentWeight());
    return false;
  }
  std::vector<BalanceBusiness::APP_WeighingInfo_ST> records;
};

class WeightSim : public testing::Test {
 protected:
  void SetUp() override {
    using namespace BalanceBusiness;
    auto* process = PlatformCore::PLX_Process_C::Instance();
    ASSERT_TRUE(process->Init(&startup));
    ASSERT_TRUE(startup.WaitStarted()) << "the business start-up never came";
    SecurityCore::CMD_EnableAccessRight(0xFFFF);
    SYS_BusinessPorts::SetApplication(&APP_ApplicationManager_C::Port());
    SYS_BalanceExecute_C::Instance()->Init();
    (void)UTL_DataOwner_C::Instance()->Init();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(true);
    SYS_WeightMngr_C::Instance()->Init();
    SYS_BalanceProcedureMngr_C::Instance()->Init();
    APP_ApplicationManager_C::Instance()->Reset();
    ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(
        APP_TYPE_WEIGHING, [] { return std::make_shared<AppTest::TestApplication>(APP_TYPE_WEIGHING); }));
    HMI::GUI_ModelManager_C::Instance()->Initialize();
    HMI::GUI_GuiManager_C::Instance()->installEventFilter(&codes);
  }
  void TearDown() override {
    using namespace BalanceBusiness;
    HMI::GUI_GuiManager_C::Instance()->removeEventFilter(&codes);
    APP_ApplicationManager_C::Instance()->Reset();
    APP_ApplicationProvider_C::ResetFactories();
    SYS_BalanceProcedureMngr_C::Instance()->Release();
    SYS_WeightMngr_C::Instance()->Release();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);
    auto* process = PlatformCore::PLX_Process_C::Instance();
    process->DisableQZRPC();
    process->Uninit();
    SYS_BalanceExecute_C::Instance()->Uninit();
    SYS_BusinessPorts::SetApplication(nullptr);
    SecurityCore::CMD_Reset_AccessRight();
  }
  // Starts basic weighing, whose weights then reach the weight notifier.
  static bool ActivateWeighing() {
    return BalanceBusiness::SYS_BalanceExecute_C::Instance()->PushMessgeQueue(
        3, (BalanceBusiness::APP_TYPE_WEIGHING << 16) | BalanceBusiness::APP_START_NORMAL);
  }
  // Runs the GUI thread's event loop until a handled 1101 carries a record that passes.
  bool WaitForCode(const std::function<bool(const BalanceBusiness::APP_WeighingInfo_ST&)>& check,
                   std::chrono::seconds limit = 20s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    size_t from = 0;
    while (std::chrono::steady_clock::now() < end) {
      GuiTest::AwaitEvents(50);
      for (; from < codes.records.size(); ++from)
        if (check(codes.records[from])) return true;
      std::this_thread::sleep_for(10ms);
    }
    return false;
  }
  // Runs the GUI thread's event loop until the condition holds.
  static bool WaitUntil(const std::function<bool()>& condition, std::chrono::seconds limit = 20s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      GuiTest::AwaitEvents(50);
      if (condition()) return true;
      std::this_thread::sleep_for(10ms);
    }
    return condition();
  }

  TestSupport::DbusTestBus bus;
  TestSupport::RecordingVukoSystemService service{bus};
  seriallink_test::SimProcess sim{std::getenv("BELSORA_ROOT")};
  Startup startup;
  WeightCodes codes;
};

}  // namespace GuiTest
