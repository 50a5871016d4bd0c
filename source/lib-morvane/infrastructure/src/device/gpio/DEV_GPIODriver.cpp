#include "device/gpio/DEV_GPIODriver.h"

#include <filesystem>
#include <fstream>

#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace PlatformCore::device {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/gpio/DEV_GPIODriver";
namespace fs = std::filesystem;
}  // namespace
using namespace Utilities;

DEV_GPIODriver_I::DEV_GPIODriver_I(const std::string& chip) : m_chip(chip) {}

DEV_GPIODriver_I::~DEV_GPIODriver_I() = default;

std::string DEV_GPIODriver_I::NodePath() const {
  return root_path(m_chip.find('/') == std::string::npos ? "/dev/" + m_chip : m_chip);
}

std::string DEV_GPIODriver_I::RecordPath() const {
  return root_path("/run/gpio/" + fs::path(m_chip).filename().string() + ".log");
}

bool DEV_GPIODriver_I::Open() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_open) return true;
  std::error_code ec;
  if (m_chip.empty() || !fs::exists(NodePath(), ec)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Failed to open gpio chip %s", m_chip);
    return false;
  }
  m_open = true;
  return true;
}

bool DEV_GPIODriver_I::SetLevel(unsigned line, bool level) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_open) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "gpio chip %s is not open", m_chip);
    return false;
  }
  if (line >= kLines) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Invalid gpio line %u", line);
    return false;
  }
  const std::string record = RecordPath();
  std::error_code ec;
  fs::create_directories(fs::path(record).parent_path(), ec);
  std::ofstream out(record, std::ios::app);
  out << line << ' ' << (level ? 1 : 0) << '\n';
  out.flush();
  if (!out) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Failed to set gpio line %u of %s", line, m_chip);
    return false;
  }
  const uint32_t bit = 1u << line;
  m_requested |= bit;
  m_levels = level ? (m_levels | bit) : (m_levels & ~bit);
  return true;
}

}  // namespace PlatformCore::device
