/*
 * Puts a weighing application that records its sampling time-outs on the application bench, routes
 * key reports into the same notice log, and reduces that log to short lines that tests can compare
 * in order.
 */
#include "CaptureBench.h"

#include "balance/applications/applicationbase/APP_ApplicationProvider.h"

namespace CaptureTest {
using namespace BalanceBusiness;

void CaptureBench::SetUp() {
  AppBench::SetUp();
  // A fatal failure in the base SetUp returns only from that function, so it is checked here.
  if (HasFatalFailure()) return;
  PUB_SampleCaptureManualAll_C::SetSinks(&m_reports);
  ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(
      APP_TYPE_WEIGHING, [] { return std::make_shared<TimeoutApplication>(APP_TYPE_WEIGHING); }));
  manager()->ActivateApplication(APP_TYPE_WEIGHING, APP_START_NORMAL);
  ASSERT_NE(manager()->CurrentApplication(), nullptr);
  // The Told call after it discards notices left by the activation and by this Init.
  capture()->Init();
  (void)Told();
}

void CaptureBench::TearDown() {
  capture()->releaseCaptureMode();
  PUB_SampleCaptureManualAll_C::SetSinks(nullptr);
  AppBench::TearDown();
}

std::vector<std::string> CaptureBench::Told() {
  std::vector<std::string> told;
  for (const auto& notice : m_notices.Take()) {
    const std::string& call = notice.call;
    if (call == "OnBalanceEvent 22" || call == "OnBalanceEvent 130" || call == "OnBalanceEvent 131") {
      // "OnBalanceEvent " is 15 characters long, so "OnBalanceEvent 130" becomes "event 130".
      told.push_back("event " + call.substr(15));
    } else if (call.rfind("report ", 0) == 0) {
      told.push_back(call);
    } else if (call == "onSamplingTimeout") {
      told.push_back("timeout");
    }
  }
  return told;
}

}  // namespace CaptureTest
