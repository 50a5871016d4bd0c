#pragma once
// A reply under construction: 255 characters at most, shared by whoever replies on
// one connection or through one command object. Every operation is atomic; text that
// does not fit is cut off, never written past the end.

#include <cstddef>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>

namespace SecurityCore {

class CMD_ReplyBuffer_C {
 public:
  static constexpr size_t kCapacity = 256;  // 255 characters and the NUL

  CMD_ReplyBuffer_C() = default;
  CMD_ReplyBuffer_C(const CMD_ReplyBuffer_C&) = delete;
  CMD_ReplyBuffer_C& operator=(const CMD_ReplyBuffer_C&) = delete;

  struct Result {
    std::string taken;  // the contents, when taken
    bool cut{false};    // this call cut the reply (reported once per reply)
  };

  // Empties the buffer first when replace is set, appends the pieces, and with take
  // hands out the contents and empties the buffer.
  Result Apply(bool replace, std::initializer_list<std::string_view> pieces, bool take);
  void Clear();
  [[nodiscard]] std::string Contents() const;

 private:
  mutable std::mutex m_mutex;
  char m_text[kCapacity]{};
  size_t m_length{0};
  bool m_cut{false};
};

// Logs a cut reply without its contents, which may carry parameters of the line.
void LogReplyCut(const char* source, int line, int connection, const char* owner);

}  // namespace SecurityCore
