/*
 * Drives and reads single lines of one GPIO chip through a backend chosen at construction. Open
 * must succeed before SetLevel or GetLevel can work; each of them fetches and requests its line on
 * first use, then keeps the handle in a table per direction. CloseLocked empties both tables and
 * closes the chip, after which Open can start afresh. One mutex covers the chip handle and the
 * tables, so the public methods may be called from several threads.
 */
#include "device/peripheral/linux/DEV_GPIODriverLinux.h"

#include "system/SYS_Debug.h"

namespace PlatformCore::device {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/peripheral/linux/DEV_GPIODriverLinux_I";
constexpr const char* kConsumer = "vuko";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
}  // namespace

// The backend is kept for the object's whole life, so a handle is released by the same backend
// that gave it out. The chip itself is not opened yet.
DEV_GPIODriver_I::DEV_GPIODriver_I(const std::string& chipName)
    : m_chipName(chipName), m_backend(DEV_GPIOCurrentBackend()) {}

DEV_GPIODriver_I::~DEV_GPIODriver_I() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Destroy gpio device node!");
  (void)Close();
}

bool DEV_GPIODriver_I::Open() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_chip != nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "The gpio class has already been opened!");
    return true;
  }
  m_chip = m_backend->OpenChip(m_chipName);
  if (m_chip == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "open():: failed to open GPIO chip %s", m_chipName);
    return false;
  }
  return true;
}

bool DEV_GPIODriver_I::Close() {
  std::lock_guard<std::mutex> lock(m_mutex);
  CloseLocked();
  return true;
}

// The caller must hold m_mutex, which is not recursive. Lines are released before the chip is
// closed, because closing a libgpiod chip frees its line objects.
void DEV_GPIODriver_I::CloseLocked() {
  for (unsigned i = 0; i < kLines; ++i) {
    // A failed request never stores the handle, so one offset is in one table at most.
    if (m_input[i] != nullptr) m_backend->Release(m_input[i]);
    if (m_output[i] != nullptr && m_output[i] != m_input[i]) m_backend->Release(m_output[i]);
    m_input[i] = nullptr;
    m_output[i] = nullptr;
  }
  if (m_chip != nullptr) m_backend->CloseChip(m_chip);
  m_chip = nullptr;
}

bool DEV_GPIODriver_I::SetLevel(unsigned line, bool high) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // The tables hold 32 entries, so 31 is the highest line accepted.
  if (m_chip == nullptr || line >= kLines) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "SetLevel() chip not open or index %d out of range", line);
    return false;
  }
  if (m_output[line] == nullptr) {
    DEV_GPIOBackend_I::Line handle = m_backend->GetLine(m_chip, line);
    if (handle == nullptr) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "setLevel() failed to get line with index %d", line);
      return false;
    }
    // The wanted level goes along with the request, so the line does not start at the opposite
    // level. On this first call SetValue below then writes the same level once more. libgpiod
    // refuses a line that is already held as input, so a line keeps its first direction until
    // Close.
    if (!m_backend->RequestOutput(handle, kConsumer, high ? 1 : 0)) {
      // The same line object may be held as input: releasing it would drop that request.
      if (handle != m_input[line]) m_backend->Release(handle);
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "setLevel() failed to request output with index %d ", line);
      return false;
    }
    // Stored only after a successful request, so a failed one is tried again on the next call.
    m_output[line] = handle;
  }
  if (!m_backend->SetValue(m_output[line], high ? 1 : 0)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "setLevel() failed to set output value with index %d ", line);
    return false;
  }
  return true;
}

bool DEV_GPIODriver_I::GetLevel(unsigned line, bool& high) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_chip == nullptr || line >= kLines) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "getLevel() chip not open or index %d out of range", line);
    return false;
  }
  if (m_input[line] == nullptr) {
    DEV_GPIOBackend_I::Line handle = m_backend->GetLine(m_chip, line);
    if (handle == nullptr) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "getLevel() failed to get line with index %d", line);
      return false;
    }
    if (!m_backend->RequestInput(handle, kConsumer)) {
      // The mirror case of SetLevel: the handle may be the one held as output, and that request
      // must survive.
      if (handle != m_output[line]) m_backend->Release(handle);
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "getLevel() failed to request input with index %d", line);
      return false;
    }
    m_input[line] = handle;
  }
  const int value = m_backend->GetValue(m_input[line]);
  // 0 and 1 are levels and a negative value is an error, in which case the caller's variable stays
  // untouched.
  if (value < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "getLevel() failed to request input value for index %d", line);
    return false;
  }
  high = value > 0;
  return true;
}

}  // namespace PlatformCore::device
