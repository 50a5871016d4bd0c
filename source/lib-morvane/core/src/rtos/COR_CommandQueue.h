#pragma once
// Turns the raw bytes of a text channel into command lines and keeps them in a
// bounded ring of fixed 512-byte slots; with its second parser it counts foot-switch
// presses. One thread parses (the channel's reader), another may take the lines.
//
// Line format: a line ends at CR, LF or CR LF (also across calls); ESC and bytes from
// 0x20 up are characters; other control bytes are refused; at most 511 characters.

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "system/SYS_Debug.h"

namespace PlatformCore {

class COR_CommandQueue_C {
 public:
  static constexpr int kSlotSize = 512;
  static constexpr int kMaxLineLength = kSlotSize - 1;
  // One warning per run of refused bytes and per over-long line, as a host's stray
  // bytes need; but line noise, refusing bytes all through a 115200-baud line, would
  // write the log full: at most this many lines per 10 s and kind, then one summary line.
  static constexpr int kLogBurst = 32;

  COR_CommandQueue_C(unsigned short lineCount, unsigned short lowMark, unsigned short highMark);
  virtual ~COR_CommandQueue_C() = default;
  COR_CommandQueue_C(const COR_CommandQueue_C&) = delete;
  COR_CommandQueue_C& operator=(const COR_CommandQueue_C&) = delete;

  // Consumes data[*position] .. data[length - 1]. 1 with *position = length when all
  // was taken; 0 with *position at a refused byte (the caller resets the parser and
  // goes on after it), or at once for null arguments or a position outside 0..length.
  [[nodiscard]] int ParseCommandData(const char* data, int length, int* position);
  // 1 when this read registered a press (the level counts presses), else 0.
  [[nodiscard]] int ParseFootSwitchCommandData(const char* data, unsigned length);
  [[nodiscard]] int PutCommand(const char* text);
  // Copies the oldest line (at most size - 1 characters and a NUL) and removes it;
  // 1 only when the line was shorter than size - 1. 0 when empty or size < 1.
  [[nodiscard]] int GetCommand(char* buffer, int size);
  void ClearCommandQueue();
  // Drops the partial line (after a refused byte).
  void ResetCommandParser();
  // A new peer on the channel: not even the over-long line of the last one goes on.
  void ResetForNewPeer();

  uint16_t GetCommandQueueLevel() const { return m_level.load(); }
  uint16_t GetCommandQueueFreeSize() const { return static_cast<uint16_t>(m_lineCount - m_level.load()); }
  bool IsCommandQueueLow() const { return m_level.load() <= m_lowMark; }
  bool IsCommandQueueHigh() const { return m_level.load() >= m_highMark; }

 private:
  std::mutex m_mutex;  // guards the slots and the indexes
  // Parser state: the reading thread's alone.
  char m_line[kSlotSize]{};
  int m_lineLength{0};
  unsigned char m_previous{0};
  // The line under way has overflowed: its further parts overflow without a warning of
  // their own, so that a host's megabyte line is one warning, not one per 512 bytes.
  bool m_overflowed{false};
  // The last byte was refused as a control byte: the rest of a run of them is dropped
  // without a warning each, so a flood of them is one warning and read at full speed.
  bool m_refusing{false};
  Utilities::SYS_DEBUG_Throttle_C m_invalidByteLog{kLogBurst};
  Utilities::SYS_DEBUG_Throttle_C m_overflowLog{kLogBurst};

  struct FreeSlots {
    void operator()(char* memory) const { std::free(memory); }
  };
  std::unique_ptr<char[], FreeSlots> m_slots;
  uint16_t m_lineCount{0};
  uint16_t m_write{0};
  uint16_t m_read{0};
  // Changed under the mutex; read without it by the level queries.
  std::atomic<uint16_t> m_level{0};
  uint16_t m_lowMark{0};
  uint16_t m_highMark{0};

  // Shared by all queues: only the single foot-switch channel uses them.
  static std::atomic<bool> s_armed;
  static std::atomic<bool> s_singleIdle;
};

}  // namespace PlatformCore
