/*
 * Takes a received line, cuts off its first word, looks that up in the command list, checks the
 * rights of the connection and passes the parameters to the weighing module, an installed handler
 * or the access-code logic here. The handler's result comes back as a code, which ReplyForCode
 * turns into a reply line. The list, the reply buffers, the lock-out records and the session
 * counts outlive a single line, and each connection has its own buffer, lock-out record and count.
 * Init and the install calls belong before the first line, because an empty list answers ES and
 * without a channel manager no reply goes out.
 */
#include "command/CMD_CommandMngr.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "command/CMD_AccessRight.h"
#include "command/CMD_ChannelManager.h"
#include "command/CMD_CommonCommandHandler.h"
#include "command/CMD_ConnectionRights.h"
#include "command/CMD_ServiceAccessCode.h"
#include "command/CMD_UserCommandHandler.h"
#include "system/SYS_Debug.h"

namespace SecurityCore {
namespace {

constexpr const char* kSrc = "source/lib-morvane/reliability/src/command/CMD_CommandMngr";

// Sizes the word buffer in ProcessKVELCommand. An entry's name field holds more, but a name above
// 12 characters could never be reached from a received line.
constexpr size_t kMaxWordLength = 12;

// Wrong access codes a connection may try before it has to wait; the wait starts at
// one second and doubles with every further wrong code, up to five minutes.
constexpr int kFreeWrongCodes = 3;
constexpr int64_t kFirstLockoutMs = 1000;
constexpr int64_t kMaxLockoutMs = 300000;

// A steady clock, so setting the system time neither shortens nor stretches a lock-out.
int64_t monotonicMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Here right is the group bit that a correct code opens; the list entry made from this record in
// Init carries right 1 instead.
struct SecureCommand {
  const char* name;
  uint16_t right;
  CMD_CommandGroup_E group;
};

// Init appends them in this order.
constexpr SecureCommand kSecureCommands[] = {
    {"XA0000", 4, CMD_GROUP_XA}, {"XP0000", 2, CMD_GROUP_XP}, {"XU0000", 16, CMD_GROUP_XU},
    {"ZZ00", 32, CMD_GROUP_ZZ},  {"XM0000", 8, CMD_GROUP_XM},
};

// Never returns null, so callers may dereference the result at once. Only the space character is
// skipped; a tab stays part of the text.
const char* skipBlanks(const char* text) {
  if (text == nullptr) return "";
  while (*text == ' ') ++text;
  return text;
}

// A name that fills all 16 bytes has no terminator, hence the bounded length. The view points into
// the entry and copies nothing.
std::string_view entryName(const CMD_CommandEntry& entry) {
  return std::string_view(entry.name, strnlen(entry.name, sizeof entry.name));
}

std::string_view orEmpty(const char* text) { return text ? std::string_view(text) : std::string_view(); }

const SecureCommand* findSecureCommand(const char* name) {
  if (name == nullptr) return nullptr;
  for (const auto& command : kSecureCommands) {
    if (std::strcmp(command.name, name) == 0) return &command;
  }
  return nullptr;
}

}  // namespace

// Since the object is never deleted, code that runs during process shutdown can still use the
// pointer.
CMD_CommandMngr_C* CMD_CommandMngr_C::Instance() {
  static CMD_CommandMngr_C* const instance = new CMD_CommandMngr_C();
  return instance;
}

CMD_CommandMngr_C::CMD_CommandMngr_C() = default;
CMD_CommandMngr_C::~CMD_CommandMngr_C() = default;

void CMD_CommandMngr_C::Init() {
  for (auto& reply : m_replies) reply.Clear();
  {
    // The inner block releases this mutex before the rights are reset, which keeps to the rule
    // that it is taken alone.
    std::lock_guard<std::mutex> lock(m_lockoutMutex);
    m_lockouts.fill(CodeLockout{});
  }
  CMD_Reset_AccessRight();
  // The list is never emptied: a second start-up in one process lists each word once.
  for (const auto& command : kSecureCommands) {
    if (FindEntry(command.name) != nullptr) continue;
    // Right 1 only lets the command word through the dispatcher; the group's own bit is tested
    // later in ProcessSecuretCommand. If the entry asked for the group bit itself, a closed group
    // could never be opened by its code.
    CMD_CommandEntry entry{0, command.group, CMD_KIND_SECURE, 1, {}};
    // Copies at most 15 characters into a zeroed field, so the last byte remains the terminator.
    std::strncpy(entry.name, command.name, sizeof entry.name - 1);
    AddOneCommandInList(entry);
  }
}

// Duplicates are not checked here: of two entries with one name, the lookup finds the first, while
// a group list can show both.
void CMD_CommandMngr_C::AddOneCommandInList(const CMD_CommandEntry& entry) {
  std::unique_lock<std::shared_mutex> lock(m_listMutex);
  m_commands.push_back(entry);
}

const CMD_CommandEntry* CMD_CommandMngr_C::FindCommandEntryByName(const char* name) const { return FindEntry(name); }

// The lock ends with the return, yet the pointer stays good because entries are neither moved nor
// removed.
const CMD_CommandEntry* CMD_CommandMngr_C::FindEntry(const char* name) const {
  if (name == nullptr) return nullptr;
  const std::string_view wanted(name);
  std::shared_lock<std::shared_mutex> lock(m_listMutex);
  for (const auto& entry : m_commands) {
    if (entryName(entry) == wanted) return &entry;
  }
  return nullptr;
}

// Looks at the library-wide rights only, so a group opened by code on one connection does not
// count; the dispatcher uses the overload with a connection.
bool CMD_CommandMngr_C::IsValidCommand(const CMD_CommandEntry* entry, int group, int level) const {
  if (entry == nullptr) return false;
  if (group != -1 && group != entry->group) return false;
  if (level != -1 && level != entry->level) return false;
  return CMD_IsRightsAccessible(entry->right);
}

bool CMD_CommandMngr_C::IsValidCommand(int connection, const CMD_CommandEntry* entry, int group, int level) const {
  if (entry == nullptr) return false;
  if (group != -1 && group != entry->group) return false;
  if (level != -1 && level != entry->level) return false;
  return CMD_IsRightsAccessible(connection, entry->right);
}

// Swapping the pointer does not wait for a call in progress, so the old handler has to live on
// until calls already made through it have returned.
void CMD_CommandMngr_C::InstallUserCommandHandler(CMD_UserCommandHandler_I* handler) { m_userHandler.store(handler); }

void CMD_CommandMngr_C::InstallCommonCommandHandler(CMD_CommonCommandHandler_I* handler) {
  m_commonHandler.store(handler);
}

void CMD_CommandMngr_C::InstallCommandChannelHandler(CMD_ChannelManager_I* channel) { m_channel.store(channel); }

CMD_ChannelManager_I* CMD_CommandMngr_C::GetCommandChannelManager() const { return m_channel.load(); }

// Without a user handler the answer is false.
bool CMD_CommandMngr_C::getLevelingStates() const {
  auto* user = m_userHandler.load();
  return user != nullptr && user->IsForceLevelingAndOutOfLevel();
}

int CMD_CommandMngr_C::ProcessCommand(int connection, const char* line, CMD_CommandSet_E set) {
  if (set != CMD_COMMANDSET_KVEL) return 0;
  return ProcessKVELCommand(connection, line);
}

// A return of 1 does not mean success: a refused right also gives 1 after its error reply, while
// an unknown or blank command gives 0 after ES.
int CMD_CommandMngr_C::ProcessKVELCommand(int connection, const char* line) {
  if (!CMD_IsValidConnection(connection)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Error connection id %d", connection);
    return 0;
  }
  std::lock_guard<std::mutex> lock(m_mutex);
  if (line == nullptr) return 0;
  // Until the main program grants a right the whole interface keeps silent.
  if (CMD_IsNoneAccessible(connection)) return 1;

  // The user handler sees the raw line, leading blanks included, before any lookup. When it
  // returns true it has taken the line over, and no reply is made here.
  if (auto* user = m_userHandler.load(); user != nullptr && user->ProcessBeforeCommand(connection, line)) return 1;

  const char* start = skipBlanks(line);
  char word[kMaxWordLength + 1];
  size_t length = 0;
  while (start[length] != '\0' && start[length] != ' ') {
    // Tested before the write, so index 12 stays free for the terminator: a word of 12 characters
    // passes, and the 13th character ends the call.
    if (length == kMaxWordLength) return 0;  // no command word is longer; dropped without a reply
    word[length] = start[length];
    ++length;
  }
  word[length] = '\0';
  if (length == 0) {
    Reply(connection, true, {"ES"}, Send::WithEOL);
    return 0;
  }

  // Stored even when null, because HandleListCommand answers ES if the latest word was not in the
  // list.
  const CMD_CommandEntry* entry = FindEntry(word);
  m_currentEntry.store(entry);
  if (entry == nullptr) {
    // An unknown word is offered to the user handler a second time, and ES goes out only if it
    // declines.
    if (auto* user = m_userHandler.load(); user != nullptr && user->ProcessAfterCommand(connection, line)) return 1;
    Reply(connection, true, {"ES"}, Send::WithEOL);
    return 0;
  }
  // Groups opened on this connection count here. In standby the refusal reads EL instead of ES.
  if (!IsValidCommand(connection, entry, -1, -1)) {
    auto* common = m_commonHandler.load();
    const bool standby = common != nullptr && common->IsStandbyMode();
    Reply(connection, true, {standby ? "EL" : "ES"}, Send::WithEOL);
    return 1;
  }
  // Skipping again drops the blanks between word and parameters: "XA0000  0" hands over "0", and a
  // bare "XA0000" hands over an empty string.
  const int code = DispatchKVELCommand(connection, entry, skipBlanks(start + length));
  ReplyForCode(connection, word, code);
  return 1;
}

int CMD_CommandMngr_C::DispatchKVELCommand(int connection, const CMD_CommandEntry* entry, const char* parameters) {
  if (entry == nullptr) return CMD_REPLY_ES;
  parameters = parameters ? parameters : "";
  // An owned copy, since the handlers take a terminated string and the name field need not be
  // terminated.
  const std::string name(entryName(*entry));
  switch (entry->kind) {
    case CMD_KIND_MODULE:
    case CMD_KIND_MODULE_AND_BUSINESS: {
      std::string commandLine = name;
      if (*parameters != '\0') {
        commandLine += ' ';
        commandLine += parameters;
      }
      if (auto* channel = m_channel.load()) channel->SendRemoteCommand(connection, name, commandLine);
      // The module's answer comes later over the channel layer, so nothing is replied now.
      if (entry->kind == CMD_KIND_MODULE) return CMD_REPLY_NONE;
      auto* user = m_userHandler.load();
      // With no user handler this kind stays silent, as the command line was meant for the module
      // as well; a pure business command has nobody else to answer and gets ES.
      return user ? user->ProcessCommand(connection, entry, parameters) : CMD_REPLY_NONE;
    }
    case CMD_KIND_BUSINESS: {
      auto* user = m_userHandler.load();
      return user ? user->ProcessCommand(connection, entry, parameters) : CMD_REPLY_ES;
    }
    case CMD_KIND_SECURE:
      return ProcessSecuretCommand(connection, name.c_str(), parameters);
    default: {
      auto* common = m_commonHandler.load();
      return common ? common->ProcessCommandEvent(connection, name.c_str(), parameters) : CMD_REPLY_ES;
    }
  }
}

// Three forms share this path: no parameter lists the group, "0" closes it, and anything else is
// tried as an access code. The first two need the group to be open already, and refusals all give
// the same ES, so the reply does not tell the reasons apart.
int CMD_CommandMngr_C::ProcessSecuretCommand(int connection, const char* commandName, const char* parameters) {
  const SecureCommand* command = findSecureCommand(commandName);
  if (command == nullptr || !CMD_IsValidConnection(connection)) return CMD_REPLY_ES;
  // In user mode only the service tool's own line may open a group.
  if (!CMD_IsOperatingModeAccessible() && !CMD_PiveConnected(connection)) return CMD_REPLY_ES;
  parameters = skipBlanks(parameters);

  if (*parameters == '\0') {
    if (!CMD_IsRightsAccessible(connection, command->right)) return CMD_REPLY_ES;
    HandleListCommand(connection, command->name, command->group, -1);
    return CMD_REPLY_NONE;
  }
  // The comparison is exact, so "0 " with a trailing blank goes on to the code check.
  if (std::strcmp(parameters, "0") == 0) {
    if (!CMD_IsRightsAccessible(connection, command->right)) return CMD_REPLY_ES;
    detail::CloseConnectionGroup(connection, command->right);
    return CMD_REPLY_A;
  }
  // A code is not even compared while the connection waits out its lock-out.
  if (IsCodeLockedOut(connection)) return CMD_REPLY_ES;
  if (!detail::MatchServiceAccessCode(command->group, parameters)) {
    NoteWrongCode(connection);
    return CMD_REPLY_ES;
  }
  // Runs before the test below, so a correct code clears the count even when the group then stays
  // closed.
  ForgetWrongCodes(connection);
  // In user mode an approved balance keeps the XP group shut, even for the service tool with a
  // correct code.
  if (command->group == CMD_GROUP_XP && !CMD_IsOperatingModeAccessible() && CMD_IsApprovedBalance()) {
    return CMD_REPLY_ES;
  }
  // The group opens for this connection only: a code typed on one port opens nothing on another.
  detail::OpenConnectionGroup(connection, command->right);
  return CMD_REPLY_A;
}

void CMD_CommandMngr_C::HandleListCommand(int connection, const char* commandName, CMD_CommandGroup_E group,
                                          int /*level*/) {
  if (!CMD_IsValidConnection(connection)) return;
  if (m_currentEntry.load() == nullptr) {
    Reply(connection, true, {"ES"}, Send::WithEOL);
    return;
  }
  struct Line {
    int8_t level;
    std::string_view name;  // entries never move, see m_commands
  };
  std::vector<Line> lines;
  {
    // Lines are collected under the shared lock and sent after its release, so channel code never
    // runs while the list is locked. Collecting first also tells which line is the last.
    std::shared_lock<std::shared_mutex> lock(m_listMutex);
    for (const auto& entry : m_commands) {
      if (entry.group == group && entry.level != CMD_LEVEL_UNLISTED &&
          CMD_IsRightsAccessible(connection, entry.right)) {
        lines.push_back({entry.level, entryName(entry)});
      }
    }
  }
  if (lines.empty()) {
    Reply(connection, true, {"ES"}, Send::WithEOL);
    return;
  }
  const std::string_view word = orEmpty(commandName);
  for (size_t i = 0; i < lines.size(); ++i) {
    // B announces that more lines follow and A marks the final one: three commands give B, B, A,
    // and a single command gives just A.
    const std::string_view status = i + 1 == lines.size() ? " A " : " B ";
    std::string level;
    // A level of -1 leaves the field out. An entry XA0000 with level 0 that is not the last gives
    // XA0000 B 0 "XA0000".
    if (lines[i].level >= 0) level = std::to_string(lines[i].level) + ' ';
    Reply(connection, true, {word, status, level, "\"", lines[i].name, "\""}, Send::WithEOL);
  }
}

void CMD_CommandMngr_C::ConnectionClosed(int connection) {
  if (!CMD_IsValidConnection(connection)) return;
  detail::CloseConnectionGroups(connection);
  ForgetWrongCodes(connection);
  m_replies[connection].Clear();
  // The count moves on with each close, so a value remembered for the former peer no longer
  // matches.
  m_sessions[static_cast<size_t>(connection)].fetch_add(1);
}

uint32_t CMD_CommandMngr_C::ConnectionSession(int connection) const {
  if (!CMD_IsValidConnection(connection)) return 0;
  return m_sessions[static_cast<size_t>(connection)].load();
}

void CMD_CommandMngr_C::InstallLockoutClock(Clock_t now) { m_lockoutClock.store(now); }

// An invalid id counts as locked, which makes the caller refuse it. The wait is over once the
// clock reaches untilMs exactly.
bool CMD_CommandMngr_C::IsCodeLockedOut(int connection) {
  if (!CMD_IsValidConnection(connection)) return true;
  const Clock_t clock = m_lockoutClock.load();
  const int64_t now = clock ? clock() : monotonicMs();
  std::lock_guard<std::mutex> lock(m_lockoutMutex);
  const CodeLockout& state = m_lockouts[connection];
  return state.wrongCodes >= kFreeWrongCodes && now < state.untilMs;
}

// The first two wrong codes are only counted. From the third on, each one also sets a new wait,
// and the warning is logged after the mutex is released.
void CMD_CommandMngr_C::NoteWrongCode(int connection) {
  if (!CMD_IsValidConnection(connection)) return;
  const Clock_t clock = m_lockoutClock.load();
  const int64_t now = clock ? clock() : monotonicMs();
  int64_t delayMs = 0;
  int wrongCodes = 0;
  {
    std::lock_guard<std::mutex> lock(m_lockoutMutex);
    CodeLockout& state = m_lockouts[connection];
    wrongCodes = ++state.wrongCodes;
    if (wrongCodes < kFreeWrongCodes) return;
    const int doublings = wrongCodes - kFreeWrongCodes;
    // Wrong code 3 gives 1000 ms, code 4 gives 2000 and code 11 gives 256000; code 12 would give
    // 512000 and is held at 300000. The test for 20 keeps the shift small however long the count
    // grows.
    delayMs = doublings >= 20 ? kMaxLockoutMs : std::min(kMaxLockoutMs, kFirstLockoutMs << doublings);
    // Only the time runs out, not the count: after a wait the next wrong code locks at once, and
    // for longer.
    state.untilMs = now + delayMs;
  }
  // The line names the connection and the wait, never the code that was tried.
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                               "Access code refused %d times on connection %d: code commands locked for %d s.",
                               wrongCodes, connection, static_cast<int>(delayMs / 1000));
}

// Clears count and wait together, so the connection has its free tries back.
void CMD_CommandMngr_C::ForgetWrongCodes(int connection) {
  if (!CMD_IsValidConnection(connection)) return;
  std::lock_guard<std::mutex> lock(m_lockoutMutex);
  m_lockouts[connection] = CodeLockout{};
}

// Every reply function of the manager ends here. With replace the buffer starts afresh, otherwise
// the pieces are appended; a sending call takes the finished text out in the same Apply call that
// adds the last pieces.
void CMD_CommandMngr_C::Reply(int connection, bool replace, std::initializer_list<std::string_view> pieces, Send send) {
  if (!CMD_IsValidConnection(connection)) return;
  auto result = m_replies[connection].Apply(replace, pieces, send != Send::None);
  if (result.cut) LogReplyCut(kSrc, __LINE__, connection, "command manager");
  if (send == Send::None) return;
  // Sent outside the buffer's lock: the channel layer may take locks of its own.
  auto* channel = m_channel.load();
  if (channel == nullptr) return;
  if (send == Send::WithEOL) {
    channel->SendCommandDataAndEOL(connection, result.taken);
  } else {
    channel->SendCommandData(connection, result.taken);
  }
}

void CMD_CommandMngr_C::ReplyForCode(int connection, const char* word, int code) {
  // Indexed by reply code, so 7 gives I. The slots for 5 and 6 only keep the later letters in
  // place, as the switch answers those two codes itself.
  static constexpr char kStatus[] = {'\0', 'A', 'B', 'C', 'E', 'E', 'E', 'I', 'L', 'R'};
  switch (code) {
    case CMD_REPLY_E1:
      ReplyCommandStatusSpaceStringWithEOL(connection, word, 'E', "1");
      return;
    case CMD_REPLY_E2:
      ReplyCommandStatusSpaceStringWithEOL(connection, word, 'E', "2");
      return;
    case CMD_REPLY_SI:
      Reply(connection, true, {"S I"}, Send::WithEOL);
      return;
    case CMD_REPLY_SL:
      Reply(connection, true, {"S L"}, Send::WithEOL);
      return;
    case CMD_REPLY_ES:
      Reply(connection, true, {"ES"}, Send::WithEOL);
      return;
    default:
      // Code 0 and unknown values fall through without a reply.
      if (code >= CMD_REPLY_A && code <= CMD_REPLY_R) ReplyCommandStatusWithEOL(connection, word, kStatus[code]);
      return;
  }
}

// Appends without sending; the text waits in the connection's buffer until a sending function is
// called.
void CMD_CommandMngr_C::ReplyCommandString(int connection, const char* text) {
  Reply(connection, false, {orEmpty(text)}, Send::None);
}

void CMD_CommandMngr_C::ReplyCommandSpaceString(int connection, const char* text) {
  Reply(connection, false, {" ", orEmpty(text)}, Send::None);
}

void CMD_CommandMngr_C::ReplyCommandQuotedString(int connection, const char* text) {
  Reply(connection, false, {"\"", orEmpty(text), "\""}, Send::None);
}

// Replaces the buffer, so it has to be the first call of a reply; text appended earlier would be
// lost.
void CMD_CommandMngr_C::ReplyCommandStatus(int connection, const char* name, char status) {
  Reply(connection, true, {orEmpty(name), " ", std::string_view(&status, 1)}, Send::None);
}

void CMD_CommandMngr_C::ReplyCommandStatusSpace(int connection, const char* name, char status) {
  Reply(connection, true, {orEmpty(name), " ", std::string_view(&status, 1), " "}, Send::None);
}

// Closes a reply built in steps: ReplyCommandStatusSpace with "S" and 'A', then ReplyCommandString
// with "5", then this call sends S A 5.
void CMD_CommandMngr_C::ReplyCommandEOL(int connection) { Reply(connection, false, {}, Send::WithEOL); }

void CMD_CommandMngr_C::ReplyCommandStringWithEOL(int connection, const char* text) {
  Reply(connection, false, {orEmpty(text)}, Send::WithEOL);
}

void CMD_CommandMngr_C::ReplyCommandSpaceStringWithEOL(int connection, const char* text) {
  Reply(connection, false, {" ", orEmpty(text)}, Send::WithEOL);
}

void CMD_CommandMngr_C::ReplyCommandStatusWithEOL(int connection, const char* name, char status) {
  Reply(connection, true, {orEmpty(name), " ", std::string_view(&status, 1)}, Send::WithEOL);
}

// Complete in one call, with no text needed beforehand: code 5 for the word S goes out as S E 1.
void CMD_CommandMngr_C::ReplyCommandStatusSpaceStringWithEOL(int connection, const char* name, char status,
                                                             const char* text) {
  Reply(connection, true, {orEmpty(name), " ", std::string_view(&status, 1), " ", orEmpty(text)}, Send::WithEOL);
}

// A null text still yields the pair of quotes, so the field is present but empty.
void CMD_CommandMngr_C::ReplyCommandStatusSpaceQStringWithEOL(int connection, const char* name, char status,
                                                              const char* text) {
  Reply(connection, true, {orEmpty(name), " ", std::string_view(&status, 1), " \"", orEmpty(text), "\""},
        Send::WithEOL);
}

// Sends what has been gathered so far and empties the buffer, leaving the line open for a later
// call to continue or end.
void CMD_CommandMngr_C::ReplyCommandStringWithoutEOL(int connection, const char* text) {
  Reply(connection, false, {orEmpty(text)}, Send::WithoutEOL);
}

}  // namespace SecurityCore
