/*
 * Surrounds a test case with fakes that note what the business layer does to the module node, the
 * clock and the peripherals. SetUp installs them before the error handler starts, and TearDown
 * stops their users before withdrawing them, because the fakes are members of the fixture and die
 * with it. Code on other threads writes into the logs, so tests wait with WaitFor or Eventually
 * instead of reading at once.
 */
#include "StateFixture.h"

#include <cstdio>

#include "WeighingFixture.h"
#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "command/CMD_AccessRight.h"
#include "utilities/PLX_BalanceStateMngr_C.h"
#include "weighing/WP_BalanceMngr_C.h"

namespace BusinessTest {
using namespace BalanceBusiness;

// Works on the copy that Calls() returns and takes no lock itself; holding m_mutex here would
// deadlock, as it is not recursive.
std::vector<std::string> CallLog::Calls(const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& call : Calls())
    if (call.rfind(prefix, 0) == 0) found.push_back(call);
  return found;
}

// Compares the whole text, not a prefix, and searches from the start of the log. A call noted
// earlier therefore satisfies it at once; use Clear first to wait for a new one.
bool CallLog::WaitFor(const std::string& call) {
  std::unique_lock<std::mutex> lock(m_mutex);
  return m_changed.wait_for(lock, std::chrono::seconds(10), [&] {
    for (const std::string& noted : m_calls)
      if (noted == call) return true;
    return false;
  });
}

bool FakeNode::Start() {
  {
    // The thread is noted before the counter changes, so a test that sees the new count also finds
    // the thread that made the call.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_thread = std::this_thread::get_id();
  }
  ++starts;
  running.store(true);
  return true;
}

bool FakeNode::Stop() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_thread = std::this_thread::get_id();
  }
  ++stops;
  running.store(false);
  return true;
}

// A usual date such as "2026-12-17 12:00:00" takes 19 characters; snprintf would cut anything
// beyond the buffer.
std::string Text(const Utilities::SYS_Clock_ST& clock) {
  char text[32];
  std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u", clock.date.year, clock.date.month, clock.date.day,
                clock.time.hour, clock.time.minute, clock.time.second);
  return text;
}

// Only notes the request and reports success; the machine's real clock stays as it is.
bool FakeClock::SetSystemClock(const Utilities::SYS_Clock_ST& local) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_writes.push_back("system " + Text(local));
  return true;
}

void FakeClock::SetModuleClock(const Utilities::SYS_Clock_ST& local) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_writes.push_back("module " + Text(local));
}

std::vector<std::string> FakeClock::Writes() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_writes;
}

void StateFixture::SetUp() {
  BusinessFixture::SetUp();
  if (HasFatalFailure()) return;
  // As after the module's synchronisation: the application manager asks for the mode.
  PlatformCore::PLX_BalanceStateMngr_C::Instance()->Init();
  SetMode(0);
  SYS_CallRecorder::Set(&m_log);
  SYS_StateMachine_C::Instance()->SetModuleNodeControl(&m_node);
  SYS_PeripheralMngr_C::SetDrivers(&m_drivers);
  auto* errors = SYS_ErrorHandler_C::Instance();
  errors->SetClockWriter(&m_clock);
  errors->Init();
  errors->Startup();
  errors->SuspendExceptionProcessing(false);
}

void StateFixture::TearDown() {
  // A working state resumes the application manager, which then keeps what it started
  // for the next case of this process: it goes back to its state at the program start.
  BalanceBusiness::APP_ApplicationManager_C::Instance()->Reset();
  // The error handler goes first, while the clock writer, node and recorder it could reach are
  // still in place.
  SYS_ErrorHandler_C::Uninit();
  SYS_StateMachine_C::Instance()->Release();
  SYS_StateMachine_C::Instance()->SetModuleNodeControl(nullptr);
  SYS_CallRecorder::Set(nullptr);
  SYS_PeripheralMngr_C::Instance()->Uninit();
  SYS_PeripheralMngr_C::SetDrivers(nullptr);
  SetMode(0);
  SecurityCore::CMD_Reset_AccessRight();
  BusinessFixture::TearDown();
}

void StateFixture::SetMode(int mode) {
  PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(static_cast<Utilities::WP_OperatingMode_E>(mode));
}

// Stores both values before Init, so that the balance manager starts with them present. The last
// argument is the size in bytes and must match the variable's type.
void StateFixture::Approve() {
  const uint16_t selection = 3;  // mode 8
  const uint8_t derived = 1;
  TestSupport::PutSimple(335, 0, &selection, 2);
  TestSupport::PutSimple(610, 0, &derived, 1);
  PlatformCore::WP_BalanceMngr_C::Instance()->Init();
}

// Asks for one bit at a time and rebuilds the word: if only 0x001 and 0x040 are granted, the
// result is 0x041.
uint16_t StateFixture::RightsWord() {
  uint16_t word = 0;
  for (unsigned bit = 0; bit < 16; ++bit)
    if (SecurityCore::CMD_IsRightsAccessible(static_cast<uint16_t>(1u << bit)))
      word |= static_cast<uint16_t>(1u << bit);
  return word;
}

// The condition is tested before the time, so it runs at least once, and a thread that wakes up
// late still gets a last test. It runs on the calling thread, and one that blocks extends the
// limit.
bool Eventually(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace BusinessTest
