#pragma once
// The base of every host command object. The common command handler creates one
// object per received command and calls Process; the object decides between query
// (no parameters) and write, builds its reply in its own buffer and sends it on its
// connection through the command manager's channel manager. The returned reply code
// goes back to the dispatcher (0: the object has replied itself).
//
// An object may reply later from another thread (delayed and repeated replies): the
// reply buffer, the connection and the state are safe to use from several threads.
// A reply longer than 255 characters is cut (and logged), never written past the buffer.

#include <atomic>

#include "RLB_Export.h"
#include "command/CMD_ReplyBuffer.h"

namespace SecurityCore {

enum CMD_CommandExecuteState_E : int32_t {
  CMD_EXECUTE_STATE_IDLE = 0,     // after construction
  CMD_EXECUTE_STATE_RUNNING = 2,  // from Process on
};

class RELIABILITY_EXPORT CMD_CommandBase_C {
 public:
  CMD_CommandBase_C();
  // The name is not copied; it must outlive the object (usually a literal).
  explicit CMD_CommandBase_C(const char* commandName);
  virtual ~CMD_CommandBase_C();
  CMD_CommandBase_C(const CMD_CommandBase_C&) = delete;
  CMD_CommandBase_C& operator=(const CMD_CommandBase_C&) = delete;

  virtual void CommandFinished(CMD_CommandExecuteState_E state);
  // Returns a reply code. A connection id outside 0 to 11 returns 12 and runs nothing.
  virtual int Process(int connection, const char* parameters);
  virtual int QueryData();
  virtual int QueryIndexData(unsigned int index);
  virtual bool IsIndexQueryCommand();
  virtual int WriteData();
  virtual bool CanProcessCommand();

  [[nodiscard]] CMD_CommandExecuteState_E GetState() const { return m_state.load(); }
  [[nodiscard]] const char* GetCommandName() const { return m_commandName; }

  // Reply builders on the object's buffer.
  void FormatCommandNameStatus(char status);
  void FormatCommandNameStatusSpace(char status);
  void FormatString(const char* text);
  void FormatSpaceString(const char* text);
  void FormatLong(long value);
  void FormatSpaceLong(long value);
  void FormatBool(bool value);
  void FormatSpaceBool(bool value);
  void FormatQuotedString(const char* text);
  void ReplyCommandEOL();
  void ReplyCommandStringEOL(const char* text);
  // Appends the text and sends the buffer without end of line.
  void ReplyCommandString(const char* text);
  // Replaces the buffer with " I4 A \"", the text and a closing quote; does not send.
  void ReplyI4(const char* text);

 protected:
  std::atomic<int> m_connection{0};
  const char* m_commandName{nullptr};
  const char* m_parameters{""};  // leading blanks removed; valid during Process
  std::atomic<CMD_CommandExecuteState_E> m_state{CMD_EXECUTE_STATE_IDLE};

 private:
  enum class Send { None, WithEOL, WithoutEOL };
  void Reply(bool replace, std::initializer_list<std::string_view> pieces, Send send);

  CMD_ReplyBuffer_C m_reply;
};

}  // namespace SecurityCore
