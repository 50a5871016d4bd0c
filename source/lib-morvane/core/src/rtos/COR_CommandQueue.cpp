#include "rtos/COR_CommandQueue.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "system/SYS_Debug.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/core/src/rtos/COR_CommandQueue_C";
constexpr unsigned short kMaxLineCount = 2048;
constexpr unsigned char kCr = 13;
constexpr unsigned char kLf = 10;
constexpr unsigned char kEsc = 27;
constexpr unsigned char kPressed = 0x01;
constexpr unsigned char kIdle = 0x60;
}  // namespace
using namespace Utilities;

std::atomic<bool> COR_CommandQueue_C::s_armed{false};
std::atomic<bool> COR_CommandQueue_C::s_singleIdle{false};

COR_CommandQueue_C::COR_CommandQueue_C(unsigned short lineCount, unsigned short lowMark, unsigned short highMark)
    // Zeroed by calloc, whose fresh pages are taken only when a slot is first written:
    // a large queue is mostly idle.
    : m_slots(static_cast<char*>(std::calloc(static_cast<size_t>(lineCount) * kSlotSize + 1, 1))),
      m_lineCount(lineCount),
      m_lowMark(lowMark),
      m_highMark(highMark) {
  if (!m_slots) throw std::bad_alloc();
  if (lineCount > kMaxLineCount)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, " command queue is over maximum size .");
}

int COR_CommandQueue_C::PutCommand(const char* text) {
  if (text == nullptr) return 0;
  size_t length = ::strnlen(text, kSlotSize);
  if (length >= static_cast<size_t>(kSlotSize)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                      "failed to put the command to the queue as commoand is overflow [%s]..",
                      SYS_DEBUG_MaskCommandLine(std::string_view(text, kSlotSize)));
    return 0;
  }
  std::lock_guard<std::mutex> lock(m_mutex);
  uint16_t level = m_level.load();
  if (level >= m_lineCount) return 0;
  char* slot = &m_slots[static_cast<size_t>(m_write) * kSlotSize];
  std::memcpy(slot, text, length);
  slot[length] = '\0';
  m_write = static_cast<uint16_t>((m_write + 1) % m_lineCount);
  m_level.store(static_cast<uint16_t>(level + 1));
  return 1;
}

int COR_CommandQueue_C::GetCommand(char* buffer, int size) {
  if (buffer == nullptr || size < 1) return 0;
  std::lock_guard<std::mutex> lock(m_mutex);
  uint16_t level = m_level.load();
  // A queue without slots holds no line; its level may still count foot-switch presses.
  if (level == 0 || m_lineCount == 0) return 0;
  const char* slot = &m_slots[static_cast<size_t>(m_read) * kSlotSize];
  size_t length = ::strnlen(slot, kSlotSize - 1);
  size_t limit = static_cast<size_t>(size) - 1;
  size_t copied = length < limit ? length : limit;
  std::memcpy(buffer, slot, copied);
  buffer[copied] = '\0';
  m_read = static_cast<uint16_t>((m_read + 1) % m_lineCount);
  m_level.store(static_cast<uint16_t>(level - 1));
  return length < limit ? 1 : 0;
}

void COR_CommandQueue_C::ClearCommandQueue() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_write = 0;
  m_read = 0;
  m_level.store(0);
}

void COR_CommandQueue_C::ResetCommandParser() {
  m_lineLength = 0;
  m_line[0] = '\0';
}

void COR_CommandQueue_C::ResetForNewPeer() {
  ResetCommandParser();
  m_overflowed = false;
  m_refusing = false;
}

int COR_CommandQueue_C::ParseCommandData(const char* data, int length, int* position) {
  if (data == nullptr || position == nullptr || *position < 0 || *position > length) return 0;
  for (int i = *position; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(data[i]);
    if (byte == kCr || byte == kLf) {
      if (!(byte == kLf && m_previous == kCr)) {
        m_line[m_lineLength] = '\0';
        if (PutCommand(m_line) == 0)
          SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "failed to put the command [%s], size[%d]",
                            SYS_DEBUG_MaskCommandLine(m_line), static_cast<int>(m_level.load()));
        ResetCommandParser();
        m_overflowed = false;
      }
    } else if (byte < 32 && byte != kEsc) {
      m_line[m_lineLength] = '\0';
      if (!m_refusing)
        m_invalidByteLog.Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                                 "!!#Invalid kvel chareacter: [%d] in command received: [%s].", static_cast<int>(byte),
                                 SYS_DEBUG_MaskCommandLine(m_line));
      m_refusing = true;
      *position = i;
      return 0;
    } else {
      if (m_lineLength >= kMaxLineLength) {
        m_line[m_lineLength] = '\0';
        if (!m_overflowed)
          m_overflowLog.Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                                "!!#Command over flow in command received: [%s] size[%d].",
                                SYS_DEBUG_MaskCommandLine(m_line), m_lineLength);
        m_overflowed = true;
        m_refusing = false;
        *position = i;
        ResetCommandParser();
        return 0;
      }
      m_line[m_lineLength++] = static_cast<char>(byte);
    }
    m_previous = byte;
    m_refusing = false;
  }
  *position = length;
  return 1;
}

int COR_CommandQueue_C::ParseFootSwitchCommandData(const char* data, unsigned length) {
  if (data == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "dataBuffer == nullptr, function: %s",
                      "ParseFootSwitchCommandData");
    return 0;
  }
  if (length == 0) {
    m_level.store(0);
    return 0;
  }
  const auto* bytes = reinterpret_cast<const unsigned char*>(data);
  if (length == 1) {
    if (bytes[0] == kPressed) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "receive: 0x01");
      bool armed = s_armed.exchange(false);
      s_singleIdle.store(false);
      if (!armed) return 0;
    } else if (bytes[0] == kIdle) {
      m_level.store(0);
      if (s_singleIdle.load()) s_armed.store(true);
      s_singleIdle.store(true);
      return 0;
    } else {
      return 0;
    }
  } else {
    bool pressed = false;
    for (unsigned i = 0; i < length && !pressed; ++i) {
      if (bytes[i] == kPressed) {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "receive: 0x01");
        if (!s_armed.exchange(false)) return 0;
        pressed = true;
      } else if (bytes[i] == kIdle) {
        m_level.store(0);
        if (i + 1 < length && bytes[i + 1] == kIdle) {
          s_armed.store(true);
          return 0;
        }
      }
    }
    if (!pressed) return 0;
  }
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_level.store(static_cast<uint16_t>(m_level.load() + 1));
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "bReceiveFootSwitchPressedEvent = true, function: %s, m_cnt: %d",
                    "ParseFootSwitchCommandData", static_cast<int>(m_level.load()));
  return 1;
}

}  // namespace PlatformCore
