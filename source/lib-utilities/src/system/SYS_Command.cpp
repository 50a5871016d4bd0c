#include "system/SYS_Command.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <system_error>
#include <thread>

#include "system/SYS_Debug.h"
#include "system/SYS_Diagnostics.h"
#include "system/SYS_Path.h"
#include "vuko-system/System.h"
#include "zent-system/System.h"

namespace Utilities {
namespace {

constexpr const char* kSrc = "source/lib-utilities/src/system/SYS_Command";

// Options whose value is a secret (mount.cifs and the like); compared without case.
constexpr std::string_view kSecretKeys[] = {"password=", "passwd=", "pass=", "credentials=", "cred="};
// Options whose value may carry a password after a "%" (user=name%password).
constexpr std::string_view kUserKeys[] = {"username=", "user="};

bool startsWithNoCase(std::string_view text, size_t pos, std::string_view key) {
  if (text.size() - pos < key.size()) return false;
  for (size_t i = 0; i < key.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[pos + i])) != key[i]) return false;
  }
  return true;
}

template <size_t N>
size_t keyAt(std::string_view text, size_t pos, const std::string_view (&keys)[N]) {
  // A key counts only at the start of a word: "bypass=" holds no "pass=".
  if (pos > 0) {
    const unsigned char before = static_cast<unsigned char>(text[pos - 1]);
    if (std::isalnum(before) || before == '_') return 0;
  }
  for (std::string_view key : keys) {
    if (startsWithNoCase(text, pos, key)) return key.size();
  }
  return 0;
}

// Walks a command line as the shell would split it into words, far enough to know
// where a word ends and which quote is open.
class ShellScanner {
 public:
  explicit ShellScanner(std::string_view text) : m_text(text) {}

  bool atEnd() const { return m_pos >= m_text.size(); }
  size_t pos() const { return m_pos; }
  char quote() const { return m_quote; }
  char current() const { return m_text[m_pos]; }
  bool atWordEnd() const {
    return atEnd() || (m_quote == 0 && std::isspace(static_cast<unsigned char>(m_text[m_pos])));
  }

  // Steps over one character (two for a backslash escape) and appends it to out.
  void copyOne(std::string& out) {
    const char c = m_text[m_pos];
    size_t width = 1;
    if (c == '\\' && m_quote != '\'' && m_pos + 1 < m_text.size()) {
      width = 2;
    } else if (m_quote == 0 && (c == '\'' || c == '"')) {
      m_quote = c;
    } else if (m_quote != 0 && c == m_quote) {
      m_quote = 0;
    }
    out.append(m_text.substr(m_pos, width));
    m_pos += width;
  }

  // Steps over the rest of the current word without copying it; a quote that was
  // open at the start and got closed inside is closed again in out.
  void skipWord(std::string& out) {
    const char openQuote = m_quote;
    std::string dropped;
    while (!atWordEnd()) copyOne(dropped);
    if (openQuote != 0 && m_quote == 0) out.push_back(openQuote);
  }

 private:
  std::string_view m_text;
  size_t m_pos{0};
  char m_quote{0};
};

std::string forLog(const std::string& command) { return mask_command_secrets(command); }

// What the word after an option holds.
enum class NextWord { kPlain, kSecret, kUserAndSecret };

bool equalsNoCase(std::string_view word, std::string_view lower) {
  return word.size() == lower.size() && startsWithNoCase(word, 0, lower);
}

bool isCommandSeparator(std::string_view word) {
  return word == ";" || word == "&&" || word == "||" || word == "|" || (!word.empty() && word.back() == ';');
}

// The program's own name: no folder, no quotes.
std::string programName(std::string_view word) {
  std::string name;
  for (char c : word)
    if (c != '\'' && c != '"') name.push_back(c);
  const size_t slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

// mount, mount.cifs, mount.nfs4 ...: their "-p" takes a password.
bool isMountLike(std::string_view program) { return program == "mount" || program.substr(0, 6) == "mount."; }

// "'<folder>'/<pattern>": the folder as one quoted word, the pattern left to the shell.
std::string quoteFolderKeepPattern(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return path;
  return shell_quote(path.substr(0, slash)) + path.substr(slash);
}

}  // namespace

std::string shell_quote(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out.push_back('\'');
  for (char c : text) {
    if (c == '\'')
      out.append("'\\''");
    else
      out.push_back(c);
  }
  out.push_back('\'');
  return out;
}

std::string mask_command_secrets(std::string_view commandLine) {
  std::string out;
  out.reserve(commandLine.size());
  ShellScanner scan(commandLine);
  NextWord next = NextWord::kPlain;
  bool programWord = true;
  std::string program;
  while (!scan.atEnd()) {
    const size_t pos = scan.pos();
    const bool wordStart = scan.quote() == 0 && !std::isspace(static_cast<unsigned char>(commandLine[pos])) &&
                           (pos == 0 || std::isspace(static_cast<unsigned char>(commandLine[pos - 1])));
    if (wordStart) {
      if (next == NextWord::kSecret) {
        // "--password X", "mount ... -p X": the whole word is the secret.
        next = NextWord::kPlain;
        out.append("***");
        scan.skipWord(out);
        continue;
      }
      if (next == NextWord::kUserAndSecret) {
        // "-U user%password", "-u user:password": the user stays.
        next = NextWord::kPlain;
        while (!scan.atWordEnd() && scan.current() != '%' && scan.current() != ':') scan.copyOne(out);
        if (!scan.atWordEnd()) {
          scan.copyOne(out);
          out.append("***");
          scan.skipWord(out);
        }
        continue;
      }
      ShellScanner peek = scan;
      std::string word;
      while (!peek.atWordEnd()) peek.copyOne(word);
      if (programWord) {
        program = programName(word);
        programWord = false;
      }
      if (isCommandSeparator(word)) {
        programWord = true;
      } else if (equalsNoCase(word, "--password") || (word == "-p" && isMountLike(program))) {
        next = NextWord::kSecret;
      } else if (word == "-U" || word == "-u") {
        next = NextWord::kUserAndSecret;
      }
    }
    if (size_t key = keyAt(commandLine, pos, kSecretKeys)) {
      out.append(commandLine.substr(pos, key));
      out.append("***");
      for (size_t i = 0; i < key; ++i) {
        std::string ignored;
        scan.copyOne(ignored);
      }
      scan.skipWord(out);
      continue;
    }
    if (size_t key = keyAt(commandLine, pos, kUserKeys)) {
      for (size_t i = 0; i < key; ++i) scan.copyOne(out);
      // The user name stays; a "%" before the option ends starts the password.
      while (!scan.atWordEnd() && scan.current() != ',' && scan.current() != '%') scan.copyOne(out);
      if (!scan.atWordEnd() && scan.current() == '%') {
        scan.copyOne(out);
        out.append("***");
        scan.skipWord(out);
      }
      continue;
    }
    scan.copyOne(out);
  }
  return out;
}

void Reboot() {
  // The one-second pause before the restart is part of the behaviour callers expect.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  try {
    qz::zent::system::System::Reboot();
  } catch (const qz::zent::system::OperationFailedException& e) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Reboot failed because: %s", e.what());
  }
}

void QuitPlymouth() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Quit plymouth");
  try {
    qz::vuko::system::System::QuitPlymouth();
  } catch (const qz::vuko::system::OperationFailedException& e) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Quit Plymouth failed because: %s", e.what());
  }
}

bool CmdProcess(const std::string& command, bool runInNewThread) {
  if (command.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "command process!!, command.empty() || command.length() == 0");
    return false;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "command process!!, command: %s, bRunInNewThread: %d",
                    forLog(command), runInNewThread ? 1 : 0);
  if (!runInNewThread) return CmdProcess_Run_InCurThread(command);
  try {
    std::thread([copy = command] { CmdProcess_Run_InNewThread(copy.c_str()); }).detach();
    return true;
  } catch (const std::system_error& e) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "pCmd process failed because: %s, command: %s", e.what(),
                      forLog(command));
    return false;
  }
}

bool CmdProcess_Run_InCurThread(const std::string& command) {
  if (command.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "command is empty!");
    return false;
  }
  try {
    qz::vuko::system::System::CmdProcess(command);
    return true;
  } catch (const qz::vuko::system::OperationFailedException& e) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Command process failed because: %s, command: %s", e.what(),
                      forLog(command));
    return false;
  }
}

void CmdProcess_Run_InNewThread(const char* command) {
  // A thread body: nothing may escape it.
  try {
    const std::string line = command ? command : "";
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "CmdProcess_Run_InNewThread, command process!!, command: %s",
                      forLog(line));
    if (line.empty()) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "command is empty!");
      return;
    }
    try {
      qz::vuko::system::System::CmdProcess(line);
    } catch (const std::exception& e) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "pCmd process failed because: %s, command: %s", e.what(),
                        forLog(line));
    }
  } catch (...) {
    // Logging itself failed; there is nobody left to tell.
  }
}

void run_command(const std::string& command) {
  if (std::system(command.c_str()) == -1) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "run command failed[%s].", forLog(command));
  }
}

void delete_files_db() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Delete db files");
  CmdProcess("rm -rf " + quoteFolderKeepPattern(getDBFilePath()), false);
  sync();
}

void delete_files_log() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Delete log files");
  CmdProcess("rm -rf " + shell_quote(getLogFilePath()), false);
  sync();
}

void SetActiveSlotAttempts(int attempts) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "start SetActiveSlotAttempts.");
  // Built on each call (once a start): a static would be destroyed at exit under a thread
  // still matching with it.
  const std::regex activeSlot("bootchooser\\.active=system([01])", std::regex::ECMAScript);
  std::ifstream cmdline(root_path("/proc/cmdline"));
  std::string line;
  std::smatch match;
  while (std::getline(cmdline, line)) {
    if (!std::regex_search(line, match, activeSlot)) continue;
    const std::string slotName = "bootstate.system" + match[1].str();
    std::printf("slotName:%s\n", slotName.c_str());
    std::fflush(stdout);
    CmdProcess("barebox-state -s " + slotName + ".remaining_attempts=" + std::to_string(attempts), false);
    break;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "end SetActiveSlotAttempts.");
}

}  // namespace Utilities
