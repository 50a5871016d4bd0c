// A sysfs attribute's content as the status light, backlight and buzzer drivers read
// it: the text is at most 64 bytes without a zero byte, and a number that parses is
// the one std::stoi gives for that text.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "QuietLog.h"
#include "device/peripheral/linux/DEV_Linuxhelpers.h"

namespace {
std::string g_root;
constexpr const char* kFile = "/attr";
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  std::string folder = "/tmp/belsora-fuzz-sysfs-XXXXXX";
  if (::mkdtemp(folder.data()) == nullptr) std::abort();
  g_root = folder;
  ::setenv("BELSORA_ROOT", g_root.c_str(), 1);
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(g_root, ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  {
    std::ofstream out(g_root + kFile, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(input), static_cast<std::streamsize>(size));
  }
  std::string text = "unchanged";
  if (!PlatformCore::device::GetStringValue(kFile, text)) __builtin_trap();
  if (text.size() > 64 || text.find('\0') != std::string::npos) __builtin_trap();
  int value = 12345;
  const bool parsed = PlatformCore::device::GetIntValue(kFile, value);
  int expected = 12345;
  bool reference = true;
  try {
    expected = std::stoi(text);
  } catch (...) {
    reference = false;
  }
  if (parsed != reference || value != expected) __builtin_trap();
  return 0;
}
