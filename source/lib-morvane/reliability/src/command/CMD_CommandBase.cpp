/*
 * Runs one host command object and carries its reply to the connection that asked. Process keeps
 * the connection and the parameters, then picks QueryData or WriteData, which a derived class
 * overrides; the defaults here answer with code 7. The Format functions gather text in the
 * object's buffer, and a ReplyCommand function sends it through the channel manager installed in
 * CMD_CommandMngr_C. Process has to run first, since sending uses the connection it stored.
 */
#include "command/CMD_CommandBase.h"

#include "command/CMD_ChannelManager.h"
#include "command/CMD_CommandEntry.h"
#include "command/CMD_CommandMngr.h"
#include "command/CMD_Helpers.h"

namespace SecurityCore {
namespace {

constexpr const char* kSrc = "source/lib-morvane/reliability/src/command/CMD_CommandBase";

// Room for any long in decimal with its sign.
constexpr size_t kLongCapacity = 24;

std::string_view orEmpty(const char* text) { return text ? std::string_view(text) : std::string_view(); }

}  // namespace

CMD_CommandBase_C::CMD_CommandBase_C() = default;
CMD_CommandBase_C::CMD_CommandBase_C(const char* commandName) : m_commandName(commandName) {}
CMD_CommandBase_C::~CMD_CommandBase_C() = default;

void CMD_CommandBase_C::CommandFinished(CMD_CommandExecuteState_E) {}

// Nothing is stored until the id and CanProcessCommand have passed, so a refused call leaves the
// object as it was. Only blanks are skipped: "  5 " reaches WriteData as "5 ", while "   " counts
// as empty and reaches QueryData.
int CMD_CommandBase_C::Process(int connection, const char* parameters) {
  if (!CMD_IsValidConnection(connection)) return CMD_REPLY_ES;
  if (!CanProcessCommand()) return CMD_REPLY_I;
  if (parameters == nullptr) parameters = "";
  while (*parameters == ' ') ++parameters;
  m_parameters = parameters;
  m_connection.store(connection);
  m_state.store(CMD_EXECUTE_STATE_RUNNING);
  return *parameters == '\0' ? QueryData() : WriteData();
}

int CMD_CommandBase_C::QueryData() { return CMD_REPLY_I; }
int CMD_CommandBase_C::QueryIndexData(unsigned int) { return CMD_REPLY_I; }
bool CMD_CommandBase_C::IsIndexQueryCommand() { return false; }
int CMD_CommandBase_C::WriteData() { return CMD_REPLY_I; }
bool CMD_CommandBase_C::CanProcessCommand() { return true; }

// Starts a new reply: whatever the buffer still held is dropped, so this comes before the
// appending Format calls.
void CMD_CommandBase_C::FormatCommandNameStatus(char status) {
  Reply(true, {orEmpty(m_commandName), " ", std::string_view(&status, 1)}, Send::None);
}

void CMD_CommandBase_C::FormatCommandNameStatusSpace(char status) {
  Reply(true, {orEmpty(m_commandName), " ", std::string_view(&status, 1), " "}, Send::None);
}

void CMD_CommandBase_C::FormatString(const char* text) { Reply(false, {orEmpty(text)}, Send::None); }

void CMD_CommandBase_C::FormatSpaceString(const char* text) { Reply(false, {" ", orEmpty(text)}, Send::None); }

// The longest 64-bit value, -9223372036854775808, takes 20 characters and so fits the array.
void CMD_CommandBase_C::FormatLong(long value) {
  char text[kLongCapacity];
  const size_t length = detail::FormatLong(text, value, sizeof text);
  Reply(false, {std::string_view(text, length)}, Send::None);
}

void CMD_CommandBase_C::FormatSpaceLong(long value) {
  char text[kLongCapacity];
  const size_t length = detail::FormatLong(text, value, sizeof text);
  Reply(false, {" ", std::string_view(text, length)}, Send::None);
}

void CMD_CommandBase_C::FormatBool(bool value) { Reply(false, {value ? "1" : "0"}, Send::None); }

void CMD_CommandBase_C::FormatSpaceBool(bool value) { Reply(false, {value ? " 1" : " 0"}, Send::None); }

void CMD_CommandBase_C::FormatQuotedString(const char* text) { Reply(false, {"\"", orEmpty(text), "\""}, Send::None); }

void CMD_CommandBase_C::ReplyCommandEOL() { Reply(false, {}, Send::WithEOL); }

void CMD_CommandBase_C::ReplyCommandStringEOL(const char* text) { Reply(false, {orEmpty(text)}, Send::WithEOL); }

void CMD_CommandBase_C::ReplyCommandString(const char* text) { Reply(false, {orEmpty(text)}, Send::WithoutEOL); }

void CMD_CommandBase_C::ReplyI4(const char* text) { Reply(true, {" I4 A \"", orEmpty(text), "\""}, Send::None); }

// Common path of the builders: replace starts the buffer afresh, otherwise the pieces are added
// behind what it holds, and a sending call also takes the text out.
void CMD_CommandBase_C::Reply(bool replace, std::initializer_list<std::string_view> pieces, Send send) {
  // Read once, so the log line and the send name the same connection even if Process runs
  // meanwhile.
  const int connection = m_connection.load();
  auto result = m_reply.Apply(replace, pieces, send != Send::None);
  if (result.cut) LogReplyCut(kSrc, __LINE__, connection, m_commandName);
  if (send == Send::None) return;
  // The buffer is cleared whether or not anything can be sent.
  if (!CMD_IsValidConnection(connection)) return;
  auto* channel = CMD_CommandMngr_C::Instance()->GetCommandChannelManager();
  if (channel == nullptr) return;
  if (send == Send::WithEOL) {
    channel->SendCommandDataAndEOL(connection, result.taken);
  } else {
    channel->SendCommandData(connection, result.taken);
  }
}

}  // namespace SecurityCore
