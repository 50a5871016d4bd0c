// Key-control reports as the host receives them on its serial line.

#include <thread>

#include "HostLine.h"
#include "balance/system/hardwaremanagement/SYS_KeyControlMngr.h"

using namespace BalanceBusiness;
using namespace BusinessTest;

namespace {

// Process numbers as IsProcessExecutable takes them. The reports carry other numbers: 2 for tare
// and 3 for zero.
constexpr int32_t kTare = 23;
constexpr int32_t kZero = 24;

class KeyControl : public HostLine {
 protected:
  // The manager is a singleton, so its mode, activated functions and an open begin would carry
  // over from the previous test. The log is cleared last to drop the event of SetMode.
  void SetUp() override {
    HostLine::SetUp();
    if (HasFatalFailure()) return;
    keys()->ResetMode();
    keys()->ResetActivatedKmode4FunctionType();
    keys()->SetConnection(m_connection);
    // A finished process of no function: no begin is open.
    keys()->SetMode(4);
    keys()->ActivateKmode4ProcessEvent(28);
    keys()->On_FunctionProcess(K_PROCESS_DONE, K_FUNCTION_STANDBY, 0);
    m_log.Clear();
  }
  void TearDown() override {
    keys()->SetConnection(-1);
    keys()->ResetMode();
    HostLine::TearDown();
  }
  static SYS_KeyControlMngr_C* keys() { return SYS_KeyControlMngr_C::GetInstance(); }
  std::string quiet() { return next(std::chrono::milliseconds(300)); }
};

TEST_F(KeyControl, Mode3ReportsTheKeyAndDoesNotRunIt) {
  ASSERT_TRUE(keys()->SetMode(3));
  EXPECT_FALSE(keys()->IsProcessExecutable(kTare));
  EXPECT_EQ(next(), "K C 2");
  EXPECT_FALSE(keys()->IsProcessExecutable(11));  // adjustment has no mode-3 key
  EXPECT_EQ(quiet(), "<none>");
}

// IsProcessExecutable both allows the key and activates its function. Begin, done and not done are
// reported as B, A and I. Finishing ends the activation, so the second round has to ask again
// before its begin.
TEST_F(KeyControl, Mode4ReportsBeginAndDoneOrNotDone) {
  ASSERT_TRUE(keys()->IsProcessExecutable(kZero));
  keys()->On_FunctionProcess(K_PROCESS_BEGIN, K_FUNCTION_ZERO, 3);
  keys()->On_FunctionProcess(K_PROCESS_DONE, K_FUNCTION_ZERO, 3);
  EXPECT_EQ(next(), "K B 3");
  EXPECT_EQ(next(), "K A 3");
  EXPECT_FALSE(keys()->IsActivatedKmode4FunctionType(K_FUNCTION_ZERO));

  ASSERT_TRUE(keys()->IsProcessExecutable(kZero));
  keys()->On_FunctionProcess(K_PROCESS_BEGIN, K_FUNCTION_ZERO, 3);
  keys()->On_FunctionProcess(K_PROCESS_NOT_DONE, K_FUNCTION_ZERO, 3);
  EXPECT_EQ(next(), "K B 3");
  EXPECT_EQ(next(), "K I 3");
}

TEST_F(KeyControl, ABeginForAnotherFunctionEndsTheOpenOneFirst) {
  ASSERT_TRUE(keys()->IsProcessExecutable(kZero));
  keys()->On_FunctionProcess(K_PROCESS_BEGIN, K_FUNCTION_ZERO, 3);
  EXPECT_EQ(next(), "K B 3");
  ASSERT_TRUE(keys()->IsProcessExecutable(kTare));
  keys()->On_FunctionProcess(K_PROCESS_BEGIN, K_FUNCTION_TARE, 2);
  EXPECT_EQ(next(), "K I 3");
  EXPECT_EQ(next(), "K B 2");
  EXPECT_TRUE(keys()->IsActivatedKmode4FunctionType(K_FUNCTION_TARE));
}

TEST_F(KeyControl, AFunctionNotActivatedSendsNothing) {
  keys()->On_FunctionProcess(K_PROCESS_BEGIN, K_FUNCTION_ZERO, 3);
  EXPECT_EQ(quiet(), "<none>");
}

// Mode 1 sends nothing but still remembers the open begin, and that memory survives the change to
// mode 4.
TEST_F(KeyControl, Mode1KeepsTheBookkeepingWithoutReports) {
  ASSERT_TRUE(keys()->SetMode(1));
  EXPECT_TRUE(keys()->IsProcessExecutable(kZero));
  keys()->ActivateKmode4ProcessEvent(kZero);
  keys()->On_FunctionProcess(K_PROCESS_BEGIN, K_FUNCTION_ZERO, 3);
  EXPECT_EQ(quiet(), "<none>");
  // The begin is open: in mode 4 a second begin reports the open one as not done.
  ASSERT_TRUE(keys()->SetMode(4));
  keys()->On_FunctionProcess(K_PROCESS_BEGIN, K_FUNCTION_ZERO, 3);
  EXPECT_EQ(next(), "K I 3");
  EXPECT_EQ(next(), "K B 3");
}

TEST_F(KeyControl, SetModeRaisesItsEvent) {
  const struct {
    int32_t mode;
    bool taken;
    const char* event;
  } cases[] = {{1, true, "OnBalanceEvent 611"},
               {2, true, "OnBalanceEvent 612"},
               {3, true, "OnBalanceEvent 612"},
               {4, true, "OnBalanceEvent 611"},
               {5, false, nullptr},
               {0, false, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    m_log.Clear();
    // The reset gives each case the same start, mode 1, which a refused mode leaves in place. The
    // second clear removes whatever the reset itself recorded.
    keys()->ResetMode();
    m_log.Clear();
    EXPECT_EQ(keys()->SetMode(c.mode), c.taken);
    EXPECT_EQ(m_log.Calls("OnBalanceEvent"), c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{});
    EXPECT_EQ(keys()->GetMode(), c.taken ? c.mode : 1);
  }
}

// Like mode 3 the key is not run, but the host gets no report of it.
TEST_F(KeyControl, Mode2RefusesKeysSilently) {
  ASSERT_TRUE(keys()->SetMode(2));
  EXPECT_FALSE(keys()->IsModeExecutable());
  EXPECT_FALSE(keys()->IsProcessExecutable(kTare));
  EXPECT_EQ(quiet(), "<none>");
}

// Two threads press 50 times each. Reports mixed on the line would read differently from "K C 2",
// and the final silence shows that there are exactly 100.
TEST_F(KeyControl, ReportsFromTwoThreadsStayWhole) {
  ASSERT_TRUE(keys()->SetMode(3));
  auto press = [] {
    for (int n = 0; n < 50; ++n) (void)SYS_KeyControlMngr_C::GetInstance()->IsProcessExecutable(kTare);
  };
  std::thread other(press);
  press();
  other.join();
  for (int n = 0; n < 100; ++n) ASSERT_EQ(next(), "K C 2") << n;
  EXPECT_EQ(quiet(), "<none>");
}

}  // namespace
