// The touch controller's version file on arbitrary text: no crash, and a version
// found is never longer than the text it came from.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "QuietLog.h"
#include "device/peripheral/linux/DEV_TouchInformations_I.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string version = PlatformCore::device::TouchVersionOfFile(text);
  if (version.size() >= text.size() && !version.empty()) std::abort();
  if (version.find('\n') != std::string::npos) std::abort();
  return 0;
}
