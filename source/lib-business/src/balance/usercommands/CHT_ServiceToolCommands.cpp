#include "balance/usercommands/CHT_ServiceToolCommands.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <uuid/uuid.h>

#include <array>
#include <atomic>
#include <cstring>
#include <mutex>

#include "command/CMD_AccessRight.h"
#include "command/CMD_CommandEntry.h"
#include "command/CMD_CommandMngr.h"
#include "common/UTL_Base64.h"
#include "common/UTL_Type.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"
#include "util/crypto/AES.h"

namespace BalanceBusiness {

namespace {
using namespace SecurityCore;
using Token = MAN_PIVEConnection_C::Token;

constexpr const char* kSrc = "source/lib-business/src/balance/usercommands/CHT_ServiceToolCommands";
constexpr size_t kAnswerLength = 22;
constexpr const char* kBlockLines[] = {
    "XM1070 E 0 \"Please deactivate the standby mode.\"",
    "XM1070 E 1 \"Please log in as an authorized user on the balance.\"",
    "XM1070 E 2 \"Please complete or cancel the current operation on the balance.\"",
};
constexpr uint32_t kBlockedByOpenConnection = 6;

void RandomToken(Token& token) {
  uuid_t uuid;
  uuid_generate_random(uuid);
  std::memcpy(token.data(), uuid, token.size());
  std::memset(uuid, 0, sizeof uuid);
}

std::atomic<CHT_CmdXM1070_C::TokenSource> g_tokenSource{&RandomToken};

// Through a volatile pointer, so the compiler keeps the wipe of a dying buffer.
void Wipe(void* data, size_t size) {
  auto* bytes = static_cast<volatile unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) bytes[i] = 0;
}
void Wipe(std::string& text) {
  Wipe(text.data(), text.size());
  text.clear();
}

// The connection that asked for the current challenge, and which of its peers: the
// challenge is answered there alone. Another query, on any connection, replaces it.
struct Asker {
  int connection{-1};
  uint32_t session{0};
};
std::mutex g_askerMutex;
Asker g_asker;

uint32_t SessionOf(int connection) { return CMD_CommandMngr_C::Instance()->ConnectionSession(connection); }

void NoteAsker(int connection) {
  std::lock_guard<std::mutex> lock(g_askerMutex);
  g_asker = {connection, SessionOf(connection)};
}

// Hands the challenge to its one comparison when this connection's present peer asked
// for it. A challenge whose peer has gone is dropped; one asked on another connection
// stays there, so a stranger's answer cannot use it up.
bool TakeChallengeFor(int connection, MAN_PIVEConnection_C& tool, Token& token) {
  std::lock_guard<std::mutex> lock(g_askerMutex);
  if (g_asker.connection < 0) return false;
  if (g_asker.session != SessionOf(g_asker.connection)) {
    g_asker = {};
    Token dropped{};
    (void)tool.TakeCurrentRandomToken(dropped);
    Wipe(dropped.data(), dropped.size());
    return false;
  }
  if (g_asker.connection != connection) return false;
  g_asker = {};
  return tool.TakeCurrentRandomToken(token);
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The key from its file: 32 hex digits, optionally followed by blanks or a line end.
// Refused unless it is a plain file of this program's user that nobody else may read.
bool ReadKey(std::array<uint8_t, AES_KEYLEN>& key) {
  const std::string path = Utilities::root_path(CHT_CmdXM1070_C::kKeyFile);
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  char text[64];
  ssize_t length = -1;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
      (info.st_mode & (S_IRWXG | S_IRWXO)) == 0 && info.st_size >= 32 && info.st_size <= 40) {
    length = ::read(fd, text, sizeof text);
  }
  ::close(fd);
  bool ok = length >= 32;
  for (ssize_t i = 32; ok && i < length; ++i) ok = text[i] == '\n' || text[i] == '\r' || text[i] == ' ';
  for (size_t i = 0; ok && i < key.size(); ++i) {
    const int high = HexValue(text[2 * i]);
    const int low = HexValue(text[2 * i + 1]);
    ok = high >= 0 && low >= 0;
    key[i] = static_cast<uint8_t>(ok ? high * 16 + low : 0);
  }
  Wipe(text, sizeof text);
  if (!ok) Wipe(key.data(), key.size());
  return ok;
}

// Equal length and content, in a time that does not depend on where they differ.
bool SameAnswer(const std::string& received, const std::string& expected) {
  if (received.size() != expected.size() || expected.empty()) return false;
  unsigned char difference = 0;
  for (size_t i = 0; i < expected.size(); ++i) difference |= static_cast<unsigned char>(received[i] ^ expected[i]);
  return difference == 0;
}

}  // namespace

void CHT_CmdXM1070_C::SetTokenSource(TokenSource source) { g_tokenSource.store(source ? source : &RandomToken); }

std::string CHT_CmdXM1070_C::ChallengeText(const Token& token) {
  static constexpr int kOrder[] = {3, 2, 1, 0, -1, 5, 4, -1, 7, 6, -1, 8, 9, -1, 10, 11, 12, 13, 14, 15};
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text = "M:";
  for (const int index : kOrder) {
    if (index < 0) {
      text += '-';
      continue;
    }
    text += kDigits[token[index] >> 4];
    text += kDigits[token[index] & 0x0F];
  }
  return text;
}

std::string CHT_CmdXM1070_C::ExpectedAnswer(const Token& token) {
  std::array<uint8_t, AES_KEYLEN> key{};
  if (!ReadKey(key)) return {};
  AES_ctx context{};
  AES_init_ctx(&context, key.data());
  std::array<uint8_t, AES_BLOCKLEN> block{};
  std::memcpy(block.data(), token.data(), block.size());
  AES_ECB_encrypt(&context, block.data());
  char text[32] = {};
  uint32_t length = 0;
  const bool encoded = Utilities::UTL_BASE64_Encode(text, block.data(), sizeof text, block.size(), &length) == 1 &&
                       length >= kAnswerLength;
  std::string answer = encoded ? std::string(text, kAnswerLength) : std::string();
  Wipe(key.data(), key.size());
  Wipe(&context, sizeof context);
  Wipe(block.data(), block.size());
  Wipe(text, sizeof text);
  return answer;
}

int CHT_CmdXM1070_C::QueryData() {
  auto* tool = MAN_PIVEConnection_C::Instance();
  if (!tool->GetPive3Connection()) tool->SetPive3ConnectionRequest();
  Token token{};
  g_tokenSource.load()(token);
  FormatCommandNameStatusSpace('A');
  FormatQuotedString(ChallengeText(token).c_str());
  ReplyCommandEOL();
  tool->SetCurrentRandomToken(token);
  NoteAsker(m_connection.load());
  Wipe(token.data(), token.size());
  return CMD_REPLY_NONE;
}

int CHT_CmdXM1070_C::WriteData() {
  alignas(8) char parsed[130] = {};
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "s128 0", parsed) != 0) return CMD_REPLY_L;
  std::string answer(parsed, strnlen(parsed, 128));
  Wipe(parsed, sizeof parsed);

  auto* tool = MAN_PIVEConnection_C::Instance();
  const int connection = m_connection.load();
  const uint32_t reason = tool->CheckPive3ConnectionAvailable();
  if (reason >= 1 && reason <= 6 && !tool->GetPive3Connection()) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "XM1070 blocked: %d", static_cast<int>(reason));
    Wipe(answer);
    SendBlockLine(reason);
    return CMD_REPLY_NONE;
  }
  const uint32_t status = tool->GetPive3Status();
  // Only the tool's own channel, with the peer that connected, may end its connection.
  if (status == 1 && answer == "0") {
    Wipe(answer);
    if (connection != tool->GetPive3Channel() || !CMD_PiveConnected(connection)) return Refuse();
    return tool->SetPive3Connection(false) ? Accept() : Refuse();
  }

  // One comparison per challenge, on the connection that asked for it: a seen answer
  // can never be replayed, nor given on another connection or to a later peer.
  Token token{};
  const bool hasToken = TakeChallengeFor(connection, *tool, token);
  std::string expected;
  if (!hasToken) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "get random token error");
  } else {
    expected = ExpectedAnswer(token);
    if (expected.empty()) {
      SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "XM1070: no usable service-tool key installed");
    }
  }
  Wipe(token.data(), token.size());
  const bool matches = SameAnswer(answer, expected);
  Wipe(answer);
  Wipe(expected);

  if (status == 0) {
    if (!matches || !tool->SetPive3Connection(true)) return Refuse();
    tool->SetPive3Channel(connection);
    return Accept();
  }
  if (status == 1) {
    if (!matches || !tool->SetPive3Connection(true)) {
      SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "XM1070 blocked by HostConnected");
      SendBlockLine(kBlockedByOpenConnection);
      return CMD_REPLY_NONE;
    }
    tool->SetPive3Channel(connection);
    return Accept();
  }
  return Refuse();
}

void CHT_CmdXM1070_C::SendBlockLine(uint32_t reason) {
  const size_t index = reason == 1 ? 0 : reason == 2 ? 1 : 2;
  ReplyCommandStringEOL(kBlockLines[index]);
}

int CHT_CmdXM1070_C::Refuse() {
  FormatCommandNameStatusSpace('L');
  ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

int CHT_CmdXM1070_C::Accept() {
  FormatCommandNameStatusSpace('A');
  ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

}  // namespace BalanceBusiness
