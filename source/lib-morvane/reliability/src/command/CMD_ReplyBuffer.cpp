#include "command/CMD_ReplyBuffer.h"

#include <cstring>

#include "system/SYS_Debug.h"

namespace SecurityCore {

CMD_ReplyBuffer_C::Result CMD_ReplyBuffer_C::Apply(bool replace, std::initializer_list<std::string_view> pieces,
                                                   bool take) {
  Result result;
  std::lock_guard<std::mutex> lock(m_mutex);
  if (replace) {
    m_length = 0;
    m_cut = false;
  }
  for (std::string_view piece : pieces) {
    const size_t room = kCapacity - 1 - m_length;
    const size_t count = piece.size() < room ? piece.size() : room;
    if (count > 0) std::memcpy(m_text + m_length, piece.data(), count);
    m_length += count;
    if (count < piece.size() && !m_cut) {
      m_cut = true;
      result.cut = true;
    }
  }
  m_text[m_length] = '\0';
  if (take) {
    result.taken.assign(m_text, m_length);
    m_length = 0;
    m_cut = false;
    m_text[0] = '\0';
  }
  return result;
}

void CMD_ReplyBuffer_C::Clear() { (void)Apply(true, {}, false); }

std::string CMD_ReplyBuffer_C::Contents() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return std::string(m_text, m_length);
}

void LogReplyCut(const char* source, int line, int connection, const char* owner) {
  Utilities::SYS_DEBUG_Message(source, line, Utilities::SYS_DEBUG_WARN,
                               "Reply of %s on connection %d too long, cut to %d characters", owner ? owner : "",
                               connection, static_cast<int>(CMD_ReplyBuffer_C::kCapacity - 1));
}

}  // namespace SecurityCore
