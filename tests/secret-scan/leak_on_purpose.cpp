// Each test writes a registered secret where the scan looks; run by ExpectScanFailure,
// which wants every one of them to fail.
#include <gtest/gtest.h>

#include "SandboxRoot.h"
#include "system/SYS_Debug.h"

namespace {

constexpr const char* kCode = "8642";

TEST(LeakOnPurpose, IntoTheProgramsOwnLog) {
  TestSupport::RegisterSecret("code leaked on purpose", kCode);
  Utilities::SYS_DEBUG_Init();
  Utilities::SYS_DEBUG_Message("leak.cpp", 1, Utilities::SYS_DEBUG_WARN, "the code is %s", kCode);
}

TEST(LeakOnPurpose, IntoANestedRootsLog) {
  TestSupport::SandboxRoot root;
  TestSupport::RegisterSecret("code leaked on purpose", kCode);
  Utilities::SYS_DEBUG_Init();
  Utilities::SYS_DEBUG_Message("leak.cpp", 2, Utilities::SYS_DEBUG_FAIL, "code[%s]", kCode);
}

TEST(LeakOnPurpose, IntoCapturedOutputAsBase64) {
  TestSupport::SandboxRoot root;
  TestSupport::RegisterSecret("code leaked on purpose", kCode);
  root.addCapturedOutput("service stderr", "starting\nkey ODY0Mg== loaded\n");
}

}  // namespace
