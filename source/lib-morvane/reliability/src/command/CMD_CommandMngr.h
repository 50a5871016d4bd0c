#pragma once
// The host command manager: the command list, the dispatcher that turns a received
// KVEL line into a handler call, the secure commands that open the service groups
// with an access code, the list replies of a group, and one reply buffer per
// connection with the functions that build and send replies.
//
// Lines are processed one at a time under the manager's mutex; the handlers run with
// it held and must not call ProcessCommand again. The reply functions, the install
// functions and ConnectionClosed take no part in that mutex and may be called from
// any thread. Connection ids outside 0 to 11 are refused everywhere. A handler's
// exception passes through ProcessCommand to its caller, with the mutex released.

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <shared_mutex>
#include <string>

#include "RLB_Export.h"
#include "command/CMD_CommandEntry.h"
#include "command/CMD_ReplyBuffer.h"

namespace SecurityCore {

class CMD_ChannelManager_I;
class CMD_CommonCommandHandler_I;
class CMD_UserCommandHandler_I;

class RELIABILITY_EXPORT CMD_CommandMngr_C {
 public:
  // Created empty on first use, never destroyed.
  static CMD_CommandMngr_C* Instance();
  virtual ~CMD_CommandMngr_C();
  CMD_CommandMngr_C(const CMD_CommandMngr_C&) = delete;
  CMD_CommandMngr_C& operator=(const CMD_CommandMngr_C&) = delete;

  // Clears the reply buffers, resets the rights and appends the five secure commands;
  // the list is not emptied.
  void Init();
  void AddOneCommandInList(const CMD_CommandEntry& entry);
  // The entry stays valid for the life of the manager.
  [[nodiscard]] const CMD_CommandEntry* FindCommandEntryByName(const char* name) const;
  // group or level -1 matches any; then the entry's right against the rights word.
  [[nodiscard]] bool IsValidCommand(const CMD_CommandEntry* entry, int group, int level) const;
  // The same, with the groups opened on the connection counted in.
  [[nodiscard]] bool IsValidCommand(int connection, const CMD_CommandEntry* entry, int group, int level) const;

  // Not owned; each replaces an earlier one; nullptr uninstalls.
  void InstallUserCommandHandler(CMD_UserCommandHandler_I* handler);
  void InstallCommonCommandHandler(CMD_CommonCommandHandler_I* handler);
  void InstallCommandChannelHandler(CMD_ChannelManager_I* channel);
  [[nodiscard]] CMD_ChannelManager_I* GetCommandChannelManager() const;
  [[nodiscard]] bool getLevelingStates() const;

  // Set 0 (KVEL) goes to ProcessKVELCommand; other sets are not for this library.
  int ProcessCommand(int connection, const char* line, CMD_CommandSet_E set = CMD_COMMANDSET_KVEL);
  // 1 when the line was taken (answered or handled), 0 otherwise.
  int ProcessKVELCommand(int connection, const char* line);
  // Returns a reply code.
  int DispatchKVELCommand(int connection, const CMD_CommandEntry* entry, const char* parameters);
  // The five secure commands; returns a reply code. Parameters are never logged.
  int ProcessSecuretCommand(int connection, const char* commandName, const char* parameters);
  // The list reply of a group; the level is not used.
  void HandleListCommand(int connection, const char* commandName, CMD_CommandGroup_E group, int level);

  // Called by the channel layer when a connection closes: closes the secure groups
  // opened on it and drops its unsent reply.
  // Also ends the connection's access-code lock-out.
  void ConnectionClosed(int connection);
  // How often the connection has closed: what a command keeps for the peer of a
  // connection (a challenge it asked for) is that peer's while the count stays the
  // same. 0 for an id outside 0 to 11.
  [[nodiscard]] uint32_t ConnectionSession(int connection) const;

  // The milliseconds clock of the access-code lock-out (a monotonic clock unless a
  // test installs its own); nullptr puts the monotonic clock back.
  using Clock_t = int64_t (*)();
  void InstallLockoutClock(Clock_t now);

  // Reply functions; an id outside 0 to 11 does nothing. A reply longer than 255
  // characters is cut (and logged). Without a channel manager the sending functions
  // send nothing but still clear the buffer.
  void ReplyCommandString(int connection, const char* text);
  void ReplyCommandSpaceString(int connection, const char* text);
  void ReplyCommandQuotedString(int connection, const char* text);
  void ReplyCommandStatus(int connection, const char* name, char status);
  void ReplyCommandStatusSpace(int connection, const char* name, char status);
  void ReplyCommandEOL(int connection);
  void ReplyCommandStringWithEOL(int connection, const char* text);
  void ReplyCommandSpaceStringWithEOL(int connection, const char* text);
  void ReplyCommandStatusWithEOL(int connection, const char* name, char status);
  void ReplyCommandStatusSpaceStringWithEOL(int connection, const char* name, char status, const char* text);
  void ReplyCommandStatusSpaceQStringWithEOL(int connection, const char* name, char status, const char* text);
  void ReplyCommandStringWithoutEOL(int connection, const char* text);

 private:
  CMD_CommandMngr_C();

  enum class Send { None, WithEOL, WithoutEOL };
  void Reply(int connection, bool replace, std::initializer_list<std::string_view> pieces, Send send);
  void ReplyForCode(int connection, const char* word, int code);
  [[nodiscard]] const CMD_CommandEntry* FindEntry(const char* name) const;
  // True while wrong access codes keep the connection from trying another.
  [[nodiscard]] bool IsCodeLockedOut(int connection);
  void NoteWrongCode(int connection);
  void ForgetWrongCodes(int connection);

  std::atomic<CMD_UserCommandHandler_I*> m_userHandler{nullptr};
  std::atomic<CMD_CommonCommandHandler_I*> m_commonHandler{nullptr};
  std::atomic<CMD_ChannelManager_I*> m_channel{nullptr};
  std::atomic<const CMD_CommandEntry*> m_currentEntry{nullptr};
  std::mutex m_mutex;  // one line at a time
  // Entries never move once added (a deque grows without relocating), so the
  // pointers handed out stay valid.
  mutable std::shared_mutex m_listMutex;
  std::deque<CMD_CommandEntry> m_commands;
  std::array<CMD_ReplyBuffer_C, CMD_CONNECTION_COUNT> m_replies;

  struct CodeLockout {
    int wrongCodes{0};
    int64_t untilMs{0};
  };
  std::mutex m_lockoutMutex;  // guards m_lockouts; taken alone
  std::array<CodeLockout, CMD_CONNECTION_COUNT> m_lockouts{};
  std::atomic<Clock_t> m_lockoutClock{nullptr};
  std::array<std::atomic<uint32_t>, CMD_CONNECTION_COUNT> m_sessions{};
};

}  // namespace SecurityCore
