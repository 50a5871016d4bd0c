/*
 * Runs one application against the weighing-module simulator with the real business layer between
 * them. SetUp starts the platform process, waits for the start-up callback and only then
 * initialises the business singletons, because they work on the running process. A test then
 * switches applications through the message queue, sets loads through the simulator and reads what
 * the printer channel captured. The waits follow a notice, a weight or a publication count instead
 * of fixed sleeps.
 */
#include "AppSimFixture.h"

#include <cmath>

#include "BasicWeighBench.h"
#include "StateFixture.h"
#include "balance/applications/applicationbase/APP_ApplicationProvider.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/command/SYS_KVELCommandMngr.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "command/CMD_AccessRight.h"

namespace AppTest {
using namespace BalanceBusiness;
using namespace std::chrono_literals;

void SimStartup::On_BusinessLayer_Init() { SYS_KVELCommandMngr_C::Instance()->Init(); }

void SimStartup::On_BusinessLayer_Startup() {
  std::lock_guard<std::mutex> lock(m_mutex);
  // The flag stays set, so a start-up that comes before WaitStarted is called is not lost.
  m_started = true;
  m_cond.notify_all();
}

void SimStartup::On_BusinessLayer_Uninit() { SYS_KVELCommandMngr_C::Instance()->Release(); }

bool SimStartup::WaitStarted() {
  std::unique_lock<std::mutex> lock(m_mutex);
  return m_cond.wait_for(lock, 60s, [&] { return m_started; });
}

void AppSimFixture::SetUp() {
  BeforeStart();
  // A failed ASSERT in BeforeStart returns only from BeforeStart, so it has to be checked here
  // before the process starts.
  if (HasFatalFailure()) return;
  auto* process = PlatformCore::PLX_Process_C::Instance();
  ASSERT_TRUE(process->Init(&startup));
  ASSERT_TRUE(startup.WaitStarted()) << "the business start-up never came";
  SecurityCore::CMD_EnableAccessRight(0xFFFF);
  SYS_CallRecorder::Set(&notices);
  SYS_BusinessPorts::SetApplication(&APP_ApplicationManager_C::Port());
  SYS_BalanceExecute_C::Instance()->Init();
  (void)UTL_DataOwner_C::Instance()->Init();
  UTL_DataOwner_C::Instance()->SetWorkScreenFlag(true);
  SYS_WeightMngr_C::Instance()->Init();
  SYS_BalanceProcedureMngr_C::Instance()->Init();
  APP_ApplicationManager_C::Instance()->Reset();
  APP_ApplicationProvider_C::ResetFactories();
  BasicWeighTest::EditItem(60027, [](uint8_t* b) { b[12] = 1; });  // communication on
  capture = std::make_shared<PublishCapture>();
  // The factory captures the fixture, so TearDown has to replace it before the fixture is
  // destroyed.
  PUB_PublishManage_C::SetProxyFactory(
      [this](PlatformCore::QZ_DEVICE_LogicalType_E type) -> PUB_PublishManage_C::ProxyPtr {
        if (type == PlatformCore::QZ_DEVICE_LOGICAL_PRINTER) return capture;
        return nullptr;
      });
  PUB_PublishManage_C::Instance()->Init();
}

void AppSimFixture::TearDown() {
  APP_ApplicationManager_C::Instance()->Reset();
  APP_ApplicationProvider_C::ResetFactories();
  PUB_PublishManage_C::Instance()->Release();
  PUB_PublishManage_C::SetProxyFactory({});
  SYS_BusinessPorts::SetDevice(nullptr);
  SYS_BalanceProcedureMngr_C::Instance()->Release();
  SYS_WeightMngr_C::Instance()->Release();
  UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);
  auto* process = PlatformCore::PLX_Process_C::Instance();
  process->DisableQZRPC();
  process->Uninit();
  SYS_BalanceExecute_C::Instance()->Uninit();
  SYS_BusinessPorts::SetApplication(nullptr);
  // The log is a member of the fixture and is registered by raw pointer, so it is detached here
  // before it is destroyed.
  SYS_CallRecorder::Set(nullptr);
  SecurityCore::CMD_Reset_AccessRight();
}

void AppSimFixture::SimCall(const std::string& cmd, const std::string& args) {
  const std::string reply = sim.Call(cmd, args);
  ASSERT_TRUE(seriallink_test::SimProcess::Ok(reply)) << cmd << ": " << reply;
}

bool AppSimFixture::Activate(APP_ApplicationType_E type) {
  // Cleared before the message is queued, so that a notice from an earlier switch to the same type
  // cannot satisfy the wait.
  notices.Clear();
  // The type goes in the upper 16 bits and the start mode in the lower: type 26 contributes
  // 0x001A0000.
  if (!SYS_BalanceExecute_C::Instance()->PushMessgeQueue(3, (static_cast<uint32_t>(type) << 16) | APP_START_NORMAL))
    return false;
  return notices.WaitFor("On_ApplicationSwitched " + std::to_string(static_cast<uint32_t>(type)));
}

std::shared_ptr<APP_UserApplBase_C> AppSimFixture::Current() {
  return APP_ApplicationManager_C::Instance()->CurrentApplication();
}

void AppSimFixture::Load(double grams, double tolerance) {
  SimCall("set_load", "\"grams\": " + std::to_string(grams) + ", \"settle_ms\": 0");
  ASSERT_TRUE(BusinessTest::Eventually([&] {
    const auto w = SYS_WeightMngr_C::Instance()->GetLastStableWeight();
    return std::fabs(w.grossWeight - grams) < tolerance;
  })) << "the load never arrived";
}

std::vector<PublishRequest> AppSimFixture::Of(PUB_PublishType_E type) {
  // Take empties the channel, so all requests are gathered in taken; otherwise a query for one
  // type would lose the others.
  for (auto& r : capture->Take()) taken.push_back(r);
  std::vector<PublishRequest> found;
  for (const auto& r : taken)
    if (r.type == type) found.push_back(r);
  return found;
}

bool AppSimFixture::WaitPublished(PUB_PublishType_E type, size_t count) {
  // The count runs from the start of the test: to wait for a second publication of a type, ask for
  // 2.
  return BusinessTest::Eventually([&] { return Of(type).size() >= count; });
}

}  // namespace AppTest
