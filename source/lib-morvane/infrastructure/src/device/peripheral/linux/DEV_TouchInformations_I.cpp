/*
 * Reads the touch firmware version, compares it with a list of versions due for an update, and
 * starts the update. The driver's files are reached through shell commands, with a private folder
 * as the meeting point: the version is copied there to be read, and the firmware is linked there
 * to be loaded. isSameTouchVersion builds on GetVersionOfTouch, while UpdateTouchFirmware does not
 * check the version itself, so callers ask first.
 */
#include "device/peripheral/linux/DEV_TouchInformations_I.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "system/SYS_Command.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace PlatformCore::device {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/peripheral/linux/DEV_TouchInformations_I";
constexpr const char* kVersionTag = "fw-version-tag:";
// Matched as whole strings, so a version must be listed exactly to be updated.
constexpr const char* kVersionsToUpdate[] = {"07-00-00-00-00-00-00-00", "07-00-00-00-00-00-00-01",
                                             "07-00-00-00-00-00-00-02"};

// Guards the instance pointer in both Instance() and the destructor.
std::mutex g_instanceMutex;
DEV_TouchInformations_I* g_instance = nullptr;
std::atomic<unsigned> g_settleSeconds{3};

template <typename... Args>
void info(int line, const char* format, const Args&... args) {
  Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_INFO, format, args...);
}

std::string privateFolder() { return Utilities::root_path(DEV_TouchInformations_I::kPrivateFolder); }

// Made by root, writable by root alone; the main program reads what root writes there.
std::string makePrivateFolder() { return "mkdir -p -m 0755 " + ShellQuoted(privateFolder()) + " && "; }

}  // namespace

// Makes one shell word of any text. Inside single quotes only the quote itself is special, so it
// is written as close, escaped quote, reopen: it's becomes 'it'\''s'. Empty text gives '', still
// one word.
std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'')
      quoted += "'\\''";
    else
      quoted += c;
  }
  return quoted + "'";
}

// Takes the text between the brackets of a tag line, so "fw-version-tag:[07-00-00-00-00-00-00-01]"
// gives "07-00-00-00-00-00-00-01". With several tag lines the last one wins; with none the result
// is empty.
std::string TouchVersionOfFile(const std::string& text) {
  std::string version;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // Searching backwards from position 0 can match only at the start of the line, which makes
    // this a prefix test.
    if (line.rfind(kVersionTag, 0) != 0) continue;
    const size_t bracket = line.find('[');
    std::string tail = bracket == std::string::npos ? line : line.substr(bracket + 1);
    if (!tail.empty()) tail.pop_back();  // the closing "]"
    version = tail;
  }
  return version;
}

DEV_TouchInformations_I* DEV_TouchInformations_I::Instance() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  if (g_instance == nullptr) g_instance = new DEV_TouchInformations_I();
  return g_instance;
}

// Clears the pointer so that the next Instance() call creates a new object instead of returning a
// dead one.
DEV_TouchInformations_I::~DEV_TouchInformations_I() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  if (g_instance == this) g_instance = nullptr;
}

void DEV_TouchInformations_I::SetSettleSeconds(unsigned seconds) { g_settleSeconds = seconds; }

bool DEV_TouchInformations_I::GetVersionOfTouch(std::string& version) {
  // Calls share one output file, so they must not overlap.
  std::lock_guard<std::mutex> lock(m_mutex);
  const std::string file = privateFolder() + "/touchinfo.txt";
  Utilities::CmdProcess(makePrivateFolder() + "cat " +
                            ShellQuoted(Utilities::root_path(std::string(kDriverFolder) + "/firmware_version")) +
                            " > " + ShellQuoted(file),
                        false);
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  const std::string found = TouchVersionOfFile(text.str());
  // If nothing is found, the caller's text is kept and, when not empty, counts as success. Pass an
  // empty string to learn whether the read worked.
  if (!found.empty()) {
    version = found;
    info(__LINE__, "Touch firmware version is \"%s\".", version);
  }
  if (version.empty()) {
    info(__LINE__, "Touch firmware version is NULL!");
    return false;
  }
  return true;
}

bool DEV_TouchInformations_I::isSameTouchVersion() {
  // Starts empty, so an unreadable version matches no candidate and the result is true: no update
  // is asked for.
  std::string version;
  (void)GetVersionOfTouch(version);
  info(__LINE__, "----versionFirmware---- : %s", version);
  for (const char* candidate : kVersionsToUpdate) {
    if (version == candidate) {
      info(__LINE__, "-----need to update touch firmware version: %s", candidate);
      return false;
    }
  }
  return true;
}

bool DEV_TouchInformations_I::UpdateTouchFirmware() {
  // Folder and file name are joined below without a separator, so the slash has to come from one
  // of them.
  const std::string folder = Utilities::root_path(kFirmwareFolder);
  info(__LINE__, "touch firmware root path: %s", folder);
  std::vector<std::string> names;
  if (!Utilities::getFileNameList(folder, "hex", names)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "Failed to get touch firmware list!");
    return false;
  }
  info(__LINE__, "get touch file number: %d", static_cast<int>(names.size()));
  if (names.empty()) {
    info(__LINE__, "No available touch firmware file exist!");
    return false;
  }
  // With several files the last one is taken, so the order of the list decides which firmware is
  // loaded.
  const std::string& name = names.back();
  info(__LINE__, "get touch file name: %s", name);
  // The loader is given this folder with a slash and no newline. The link in it has a fixed name,
  // whatever the firmware file is called.
  const std::string firmwareFolder = privateFolder();
  // The loader looks in the private folder only, and finds there only the link root made.
  Utilities::CmdProcess(
      "echo -n " + ShellQuoted(firmwareFolder + "/") + " > " + ShellQuoted(Utilities::root_path(kLoaderPath)), false);
  // -f -n: a link left by an earlier update is replaced, not kept.
  const std::string link =
      makePrivateFolder() + "ln -sfn " + ShellQuoted(folder + name) + " " + ShellQuoted(firmwareFolder + "/ilitek.hex");
  info(__LINE__, "soft link command: %s", link);
  // The link must exist before the update starts, because the loader follows it to the firmware.
  Utilities::CmdProcess(link, false);
  const std::string update = "cat " + ShellQuoted(Utilities::root_path(std::string(kDriverFolder) + "/update_fw"));
  info(__LINE__, "Update touch firmware command: %s", update);
  // Reading this driver file is what starts the update; its output is not used.
  Utilities::CmdProcess(update, false);
  info(__LINE__, "System will reboot after 3 seconds!");
  // Gives the update time to settle. No reboot is issued here, and true means that the commands
  // were run, not that the new firmware was confirmed.
  std::this_thread::sleep_for(std::chrono::seconds(g_settleSeconds.load()));
  return true;
}

}  // namespace PlatformCore::device
