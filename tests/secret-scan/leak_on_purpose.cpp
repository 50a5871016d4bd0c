// Each test writes a registered secret where the scan looks; run by ExpectScanFailure,
// which wants every one of them to fail.
#include <gtest/gtest.h>

#include <string>

#include "SandboxRoot.h"
#include "system/SYS_Debug.h"

namespace {

// Four digits, so this is a short number, which the scan counts only where it stands alone. The
// log lines below therefore set it off with a space or brackets.
constexpr const char* kCode = "8642";

// Has no SandboxRoot of its own, unlike the next test, so the line goes to the log of the root the
// program already runs in.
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
  // Bypasses the logger: the text is handed to the root as a service's output, with the encoded
  // code in its second line.
  root.addCapturedOutput("service stderr", "starting\nkey ODY0Mg== loaded\n");
}

// One leak per kind of secret, registered as the fixtures register it, in a form the
// kind's leak would take. A warning, as INFO lines reach the console alone.
void Log(const std::string& text) {
  Utilities::SYS_DEBUG_Init();
  Utilities::SYS_DEBUG_Message("leak.cpp", 3, Utilities::SYS_DEBUG_WARN, "%s", text);
}

TEST(LeakOnPurpose, AFileSharePassword) {
  TestSupport::RegisterFileSharePassword("Lab-Share#77");
  Log("mount //srv/share username=anna,password=Lab-Share#77");
}

TEST(LeakOnPurpose, AFileSharePasswordInAServicesOutput) {
  TestSupport::RegisterFileSharePassword("Lab-Share#77");
  // Scanned directly under the given file name, without going through Log or a root.
  TestSupport::ScanCapturedOutput("zent-mounting-service.err", "mount.cifs: password=Lab-Share#77 refused\n");
}

TEST(LeakOnPurpose, ABluetoothPin) {
  TestSupport::RegisterBluetoothPin("5183");
  Log("RequestPinCode answered 5183");
}

TEST(LeakOnPurpose, ABluetoothPasskeyAsItsSixDigits) {
  TestSupport::RegisterBluetoothPasskey(4711);
  // The passkey is registered as the number 4711 but shown padded with zeros to six digits, so the
  // padded form must be registered as well.
  Log("DisplayPasskey 004711");
}

TEST(LeakOnPurpose, ATokenPinInBase64) {
  TestSupport::RegisterTokenPin("so-pin-Q7x2");
  // Eleven bytes encode to sixteen Base64 characters with one "=" at the end; the padding is left
  // off here, so the scan must not depend on it.
  Log("C_Login c28tcGluLVE3eDI");
}

TEST(LeakOnPurpose, ATokenSerialNumber) {
  TestSupport::RegisterTokenSerialNumber("7Q4KX92MZT5R");
  Log("token of 7Q4KX92MZT5R opened");
}

TEST(LeakOnPurpose, AServiceToolKeyAsUpperCaseHex) {
  TestSupport::RegisterServiceToolKey("00112233445566778899aabbccddeeff");
  // Registered in lower case, leaked in upper case: an exact text comparison alone would miss it.
  Log("key 00112233445566778899AABBCCDDEEFF");
}

TEST(LeakOnPurpose, AServiceToolKeyInBase64) {
  TestSupport::RegisterServiceToolKey("00112233445566778899aabbccddeeff");
  // This encodes the 16 bytes that the hex digits stand for, hence 24 characters; encoding the 32
  // digits as text would give a longer string.
  Log("key ABEiM0RVZneImaq7zN3u/w==");
}

TEST(LeakOnPurpose, AServiceToolAnswer) {
  TestSupport::RegisterServiceToolAnswer("CpQLtUFu8EXxw5RYxlPqWg");
  Log("XM1070 expected CpQLtUFu8EXxw5RYxlPqWg");
}

TEST(LeakOnPurpose, AUserPasswordTypedOnTheKeyboardAsHex) {
  TestSupport::RegisterUserPassword("Tw0-Keys!");
  // Two hex digits for each of the nine characters typed, 18 in all.
  Log("input 5477302d4b65797321");
}

TEST(LeakOnPurpose, APasswordResetKey) {
  // The key is raw bytes, so its length of 16 is given explicitly and does not depend on where a
  // zero byte ends the literal.
  TestSupport::RegisterPasswordResetKey(
      std::string("\x10\x21\x32\x43\x54\x65\x76\x87\x98\xa9\xba\xcb\xdc\xed\xfe\x0f", 16));
  Log("reset key 102132435465768798a9bacbdcedfe0f");
}

TEST(LeakOnPurpose, ATemporaryPassword) {
  TestSupport::RegisterTemporaryPassword("qZ3kW9mPx2Lb");
  Log("expected qZ3kW9mPx2Lb");
}

TEST(LeakOnPurpose, AServiceAccessCode) {
  TestSupport::RegisterAccessCode("2718");
  Log("XP0000 2718 accepted");
}

TEST(LeakOnPurpose, ALibraryAuthenticationKeyAsHex) {
  TestSupport::RegisterAuthenticationKey("auth-key-of-leak");
  Log("key 617574682d6b65792d6f662d6c65616b");
}

}  // namespace
