#include "utilities/PLX_SubmoduleBase.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "device/communication/DEV_UARTDevice.h"
#include "device/peripheral/linux/DEV_GPIODriverLinux.h"
#include "system/SYS_Debug.h"
#include "utilities/PLX_SRecordCheck.h"

namespace PlatformCore::utilities {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/utilities/PLX_SubmoduleBase";
constexpr const char* kLevelingPrefix = "levelingModule_";
constexpr const char* kEL = "<EL_UPD>";

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

constexpr auto kReceiveLimit = std::chrono::nanoseconds(199'999'999);
constexpr auto kBootEntryLimit = std::chrono::nanoseconds(1'999'999'999);
// A read that fails sooner than this did not wait for the line: the port is broken.
constexpr auto kBrokenRead = 50ms;
constexpr int kLevelingAttempts = 40;
// The longest line each boot loader takes (the length of its line buffer).
constexpr size_t kBootLineLength = 99;
constexpr size_t kLevelingLineLength = 199;
// A line without an answer is sent again, at most this often in all; a module
// that takes none of them is not written further.
constexpr int kLineSends = 4;

const std::string kCRLF = "\r\n";

// A decimal number at the start of the text; 0 when there is none.
long readDecimal(const std::string& text) {
  try {
    return std::stol(text);
  } catch (...) {
    return 0;
  }
}

std::string dottedVersion(long number) {
  return std::to_string(number / 100) + "." + std::to_string((number / 10) % 10) + "." + std::to_string(number % 10);
}
}  // namespace

PLX_SubModuleBase::PLX_SubModuleBase(const std::string& devicePath, const std::string& gpioChip, unsigned gpioLine)
    : m_devicePath(devicePath), m_gpioChip(gpioChip), m_gpioLine(gpioLine) {}

PLX_SubModuleBase::~PLX_SubModuleBase() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Destroy PLX_SubModuleBase gpio device node: %s", m_gpioChip);
  m_serial.reset();
  m_gpio.reset();
}

bool PLX_SubModuleBase::Init() {
  std::lock_guard<std::mutex> lock(m_lock);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "PLX_SubModuleBase: Initlize serial and gpio device");
  if (m_devicePath.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "The string is null!");
    return false;
  }
  m_serial = std::make_shared<DEV_UARTDevice_C>(m_devicePath);
  (void)m_serial->OpenDevice();
  const DEV_UART_tTransmissionParam settings{DEV_UART_BAUD_115200, DEV_UART_DATABIT_8, DEV_UART_PARITY_NONE,
                                             DEV_UART_STOPBIT_1, DEV_UART_HANDSHAKE_XONXOFF};
  if (!m_serial->SetDeviceParam(&settings)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Failed to set parameter to serial device!");
    return false;
  }
  if (m_gpioChip.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "The string is null!");
    return false;
  }
  m_gpio = std::make_shared<device::DEV_GPIODriver_I>(m_gpioChip);
  if (!m_gpio->Open()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Failed to open gpio device!");
    return false;
  }
  return true;
}

bool PLX_SubModuleBase::SetPowerPin(bool level) {
  if (!m_gpio) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "An invalid poiter!");
    return false;
  }
  if (!m_gpio->SetLevel(m_gpioLine, level)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Failed to set level to gpio!");
    return false;
  }
  return true;
}

bool PLX_SubModuleBase::ResetModule() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "resetModule 0");
  (void)SetPowerPin(true);
  std::this_thread::sleep_for(500ms);
  (void)SetPowerPin(false);
  std::this_thread::sleep_for(500ms);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "resetModule 1");
  (void)SetPowerPin(true);
  return true;
}

bool PLX_SubModuleBase::SwitchOffModule() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Switch off module 0");
  (void)SetPowerPin(false);
  std::this_thread::sleep_for(500ms);
  return true;
}

bool PLX_SubModuleBase::SendText(const std::string& text) { return m_serial && m_serial->SendData(text); }

bool PLX_SubModuleBase::ReceiveSerialPortData(std::string& line) {
  line.clear();
  if (!m_serial) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "A invalid serial poniter");
    return false;
  }
  const Clock::time_point start = Clock::now();
  std::string text;
  for (;;) {
    char byte[2] = {};
    unsigned received = 0;
    const Clock::time_point attempt = Clock::now();
    const bool ok = m_serial->ReadData(byte, 1, received);
    if (received == 1 && byte[0] != '\0') {
      text += byte[0];
      if (text.ends_with(kCRLF)) {
        line = std::move(text);
        return true;
      }
    }
    if (!ok && Clock::now() - attempt < kBrokenRead) {
      // Retrying a port that fails at once would spin; the line gets its time all the same.
      std::this_thread::sleep_until(start + kReceiveLimit + 1ns);
    }
    if (Clock::now() - start > kReceiveLimit) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Receive data timeout!");
      return false;
    }
  }
}

bool PLX_SubModuleBase::QuotedText(const std::string& line, std::string& text) {
  const size_t first = line.find('"');
  const size_t last = line.rfind('"');
  if (first == std::string::npos || last == first) {
    // Without both quotes the reply holds no text to pass on.
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Reply without quoted text: %s", line);
    return false;
  }
  text = line.substr(first + 1, last - first - 1);
  return true;
}

bool PLX_SubModuleBase::ReadCommandAnswedText(const std::string& command, const std::string& argument,
                                              std::string& answer) {
  if (!m_serial) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, ":An invalid serial poniter");
    return false;
  }
  (void)m_serial->FlushAllBuffer();
  const std::string request = argument.empty() ? command + kCRLF : command + " " + argument + kCRLF;
  const std::string expected = argument.empty() ? command + " A" : command + " A " + argument;
  (void)SendText(request);
  std::this_thread::sleep_for(200ms);
  std::string line;
  if (!ReceiveSerialPortData(line)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Failed to read the response from serial port!");
    return false;
  }
  if (!line.starts_with(expected)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Command Status(%s) failed: %s", expected, line);
    return false;
  }
  return QuotedText(line, answer);
}

bool PLX_SubModuleBase::SubSplit(std::vector<std::string>& words, const std::string& text) {
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find(' ', pos);
    if (end == std::string::npos) end = text.size();
    if (end > pos) words.push_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  return !words.empty();
}

bool PLX_SubModuleBase::GetLoadCellSWVersion(std::string& version, bool /*flag*/) {
  std::string answer;
  if (!ReadCommandAnswedText("I3", "", answer)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "I3 failed to get response.");
    return false;
  }
  version = answer.substr(0, answer.find(' '));
  return true;
}

bool PLX_SubModuleBase::ReadIdentification(std::string& answer, std::vector<std::string>& words, bool& extended) {
  extended = ReadCommandAnswedText("I3", "1000", answer);
  if (!extended && !ReadCommandAnswedText("I3", "", answer)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "I3 failed to get response.");
    return false;
  }
  if (!SubSplit(words, answer)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "I3 reply error:%s.", answer);
    return false;
  }
  return true;
}

bool PLX_SubModuleBase::GetLoadCellInformation(LoadCell_Information_ST& information) {
  information = LoadCell_Information_ST{};
  std::string answer;
  std::vector<std::string> words;
  bool extended = false;
  if (!ReadIdentification(answer, words, extended)) return false;
  information.weighingVersion = words[0];
  if (!extended) {
    information.weighingConnected = true;
    information.weighingState = SUBMODULE_APPLICATION;
    information.approvedMode = false;
    information.operatingMode = 0;
    information.levelingConnected = false;
    information.levelingState = SUBMODULE_NOT_IDENTIFIED;
    return false;
  }
  if (words.size() < 2) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "I3 reply application mode error:%s.", answer);
    return false;
  }
  if (words[1] == "1.1") {
    information.weighingConnected = true;
    information.weighingState = SUBMODULE_APPLICATION;
  } else if (words[1] == "0.1") {
    information.weighingConnected = true;
    information.weighingState = SUBMODULE_BOOT_LOADER;
    return false;
  } else {
    information.weighingConnected = false;
    information.weighingState = SUBMODULE_NOT_IDENTIFIED;
    return false;
  }
  if (words.size() < 3) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "I3 reply approved mode error:%s.", answer);
    return false;
  }
  information.approvedMode = words[2] != "0";
  if (words.size() < 4) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "I3 reply operating mode error:%s.", answer);
    return false;
  }
  information.operatingMode = static_cast<uint16_t>(readDecimal(words[3]));
  if (words.size() < 5) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "I3 reply operating mode error:%s.", answer);
    return false;
  }
  if (words[4] == "0") {
    information.levelingConnected = false;
    information.levelingVersion = "0.0.0";
    information.levelingState = SUBMODULE_NOT_IDENTIFIED;
    return false;
  }
  information.levelingConnected = true;
  information.levelingVersion = dottedVersion(readDecimal(words[4]));
  information.levelingState = SUBMODULE_APPLICATION;
  return true;
}

bool PLX_SubModuleBase::GetCoolingInformation(Cooling_Information_ST& information) {
  information = Cooling_Information_ST{};
  std::string answer;
  std::vector<std::string> words;
  bool extended = false;
  if (!ReadIdentification(answer, words, extended)) return false;
  information.version = words[0];
  if (!extended) {
    information.connected = true;
    information.state = SUBMODULE_APPLICATION;
    return true;
  }
  if (words.size() < 2) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "I3 reply application mode error:%s.", answer);
    return false;
  }
  if (words[1] == "1.3") {
    information.connected = true;
    information.state = SUBMODULE_APPLICATION;
    return true;
  }
  if (words[1] == "0.3") {
    information.connected = true;
    information.state = SUBMODULE_BOOT_LOADER;
    return false;
  }
  information.connected = false;
  information.state = SUBMODULE_NOT_IDENTIFIED;
  return false;
}

bool PLX_SubModuleBase::QueryLine(const std::string& command, const char* failure, std::string& line) {
  if (!m_serial) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, ":An invalid serial poniter");
    return false;
  }
  (void)m_serial->FlushAllBuffer();
  (void)SendText(command + kCRLF);
  if (!ReceiveSerialPortData(line)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s", failure);
    return false;
  }
  return true;
}

bool PLX_SubModuleBase::GetCoolingModuleSWVersion(std::string& version) {
  std::string line;
  return QueryLine("I3", "Failed to read the version of submodule from serial port!", line) &&
         QuotedText(line, version);
}

bool PLX_SubModuleBase::GetCoolingModuleProcudtionInformation(std::string& information) {
  std::string line;
  return QueryLine("XM1024", "Failed to read the production information of cooling module from serial port!", line) &&
         QuotedText(line, information);
}

bool PLX_SubModuleBase::GetELevelingSWVersion(std::string& version, bool /*flag*/) {
  std::string line;
  if (!QueryLine("XP2301 0", "Failed to read the version of submodule from serial port!", line)) return false;
  const size_t blank = line.rfind(' ');
  const std::string last = blank == std::string::npos ? line : line.substr(blank + 1);
  int number = 0;
  try {
    number = std::stoi(last);
  } catch (const std::invalid_argument&) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "std::invalid_argument");
    return false;
  } catch (const std::out_of_range&) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "std::out_of_range");
    return false;
  } catch (...) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "somthing else");
    return false;
  }
  version = dottedVersion(number);
  return true;
}

std::string PLX_SubModuleBase::GetDeviceNodeName() { return m_gpioChip; }

bool PLX_SubModuleBase::GetFirmwareFileName(std::string folder, std::string prefix, std::string& name) {
  name.clear();
  if (folder.empty() || prefix.empty()) return false;
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Failed to open directory!");
    return false;
  }
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const std::string entry = it->path().filename().string();
    if (entry.rfind(prefix) != 0) continue;
    name = entry.size() < 4 ? entry : entry.substr(0, entry.size() - 4);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "The new file name is : %s", name);
    break;
  }
  return true;
}

bool PLX_SubModuleBase::GetFileVersion(std::string fileName, std::string prefix, std::string& version) {
  version.clear();
  if (fileName.empty() || prefix.empty() || !fileName.starts_with(prefix)) return false;
  version = fileName.substr(prefix.size());
  const size_t dot = fileName.rfind('.');
  if (dot != std::string::npos && version.size() > dot) version.resize(dot);
  return true;
}

bool PLX_SubModuleBase::EnterBootMode() {
  if (!m_serial) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "A invalid serial poniter");
    return false;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Try to enter boot mode");
  const std::string expected = "XP3100 A" + kCRLF;
  const Clock::time_point start = Clock::now();
  for (;;) {
    (void)m_serial->SendRawData("\x07\x07\x07\x07", 4);
    std::string line;
    if (ReceiveSerialPortData(line)) {
      if (line == expected) {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Submodule match");
        return true;
      }
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Submodule not match %s != %s", expected, line);
    }
    const auto elapsed = Clock::now() - start;
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Boot mode elapsed_time=%d",
                      static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
    if (elapsed > kBootEntryLimit) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Time out return!");
      return false;
    }
  }
}

bool PLX_SubModuleBase::LoadFirmware(const std::string& filePath, size_t maxLineLength, const char* logPrefix,
                                     std::vector<std::string>& lines) {
  lines.clear();
  std::string text;
  bool readable = false;
  // Non-blocking, so that a FIFO in place of the file cannot stall the open.
  const int fd = ::open(filePath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  struct stat status {};
  if (fd >= 0 && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        readable = n == 0;
        break;
      }
      text.append(buffer, static_cast<size_t>(n));
    }
  }
  if (fd >= 0) ::close(fd);
  if (!readable) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%sFailed to open upgrade file %s", logPrefix, filePath);
    return false;
  }
  if (const auto problem = PLX_CheckSRecordFile(text, maxLineLength)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%sFirmware file %s refused, line %u: %s", logPrefix, filePath,
                      static_cast<unsigned>(problem->line), problem->reason);
    return false;
  }
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    pos = end + 1;
  }
  return true;
}

bool PLX_SubModuleBase::StartModuleUpdate(std::string filePath) {
  std::lock_guard<std::mutex> lock(m_lock);
  std::error_code ec;
  if (!std::filesystem::exists(filePath, ec)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Don't find upgrade file %s", filePath);
    return false;
  }
  // The whole file is checked before the module leaves its application.
  std::vector<std::string> lines;
  if (!LoadFirmware(filePath, kBootLineLength, "", lines)) return false;

  (void)ResetModule();
  if (m_serial) (void)m_serial->FlushAllBuffer();
  if (!EnterBootMode()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Enter boot mode error!");
    return false;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Enter boot mode ok!");

  // Each step fails on a wrong answer; a missing one lets the download go on.
  auto answerIsNot = [this](const std::string& expected) {
    std::string answer;
    if (!ReceiveSerialPortData(answer) || answer == expected) return false;
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "return command %s != %s", expected, answer);
    return true;
  };
  (void)SendText("XP3102 0" + kCRLF);
  if (answerIsNot("XP3102 B" + kCRLF)) return false;
  std::this_thread::sleep_for(200ms);
  if (answerIsNot("XP3102 A" + kCRLF)) return false;
  (void)SendText("XP3103 0" + kCRLF);
  if (answerIsNot("XP3103 C" + kCRLF)) return false;

  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Start to write file to submodule!");
  int taken = 0;
  for (size_t index = 0; index < lines.size(); ++index) {
    const std::string& line = lines[index];
    if (line.empty()) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "The line end of file is NULL! ");
      continue;
    }
    std::string answer;
    int sends = 0;
    bool answered = false;
    while (!answered && sends < kLineSends) {
      (void)SendText(line + kCRLF);
      ++sends;
      answered = ReceiveSerialPortData(answer);
    }
    if (!answered) {
      // The module stays in its boot loader: a half-written application is never started.
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Time out retry end: %d", sends);
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "No answer to line %u of %s", static_cast<unsigned>(index + 1),
                        filePath);
      return false;
    }
    if (answer == "XP3103 C" + kCRLF) {
      ++taken;
      if (taken % 1000 == 0) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Write file to line: %d", taken);
    } else if (answer == "XP3103 A" + kCRLF) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Write file to last line: %d", taken);
    } else {
      // "ES" included: the line was not written, so the firmware would be incomplete.
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Receive error line = %d, %s,line_data= %s", taken, answer,
                        line);
      return false;
    }
  }
  (void)SendText("XP0400" + kCRLF);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Download firmware to submodule is done!");
  return true;
}

bool PLX_SubModuleBase::UpdateSubmoduleProcess(std::string folder, std::string prefix) {
  std::string name;
  (void)GetFirmwareFileName(folder, prefix, name);
  bool result = true;
  if (name.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "The string of fileName is NULL!");
    result = false;
  }
  if (!StartModuleUpdate(folder + name + ".mot")) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Failed to upgrade submodule by auto!");
    result = false;
  }
  (void)ResetModule();
  return result;
}

bool PLX_SubModuleBase::WaitELevelingAnswer(const std::string& expected) {
  for (int attempt = 0; attempt < kLevelingAttempts; ++attempt) {
    std::string line;
    if (!ReceiveSerialPortData(line)) continue;
    if (line == expected) return true;
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "<EL_UPD>answer error: %s", line);
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "<EL_UPD>answer error: timeout");
  return false;
}

bool PLX_SubModuleBase::EnterELevelingBootMode() {
  if (!m_serial) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "<EL_UPD>A invalid serial poniter");
    return false;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "<EL_UPD>Try to enter boot mode");
  (void)m_serial->SendRawData("\xE7\xE7\xE7\xE7", 4);
  if (!WaitELevelingAnswer("XP3100 A" + kCRLF)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "<EL_UPD>XP3100 A: answer error\r\n");
    return false;
  }
  return true;
}

bool PLX_SubModuleBase::ResetELevelingSequence() {
  (void)SendText("\n");
  for (int attempt = 0; attempt < kLevelingAttempts; ++attempt) {
    std::string line;
    if (!ReceiveSerialPortData(line)) continue;
    if (line.starts_with("A")) return true;
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "<EL_UPD>reset sequence error: %s", line);
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "<EL_UPD>reset sequence error: timeout");
  return false;
}

bool PLX_SubModuleBase::LeaveELevelingBootMode() {
  (void)ResetELevelingSequence();
  (void)SendText("XP0400" + kCRLF);
  return true;
}

bool PLX_SubModuleBase::EraseELevelingFlash() {
  (void)ResetELevelingSequence();
  (void)SendText("XP3102 0" + kCRLF);
  for (int attempt = 0; attempt < kLevelingAttempts; ++attempt) {
    std::string line;
    if (ReceiveSerialPortData(line) && line == "XP3102 B" + kCRLF) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "<EL_UPD>answer: %s", line);
      return true;
    }
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "<EL_UPD>XP3102 answer error: timeout");
  return false;
}

bool PLX_SubModuleBase::UpdateELevelingFirmware(std::string filePath) {
  std::vector<std::string> lines;
  if (!LoadFirmware(filePath, kLevelingLineLength, kEL, lines)) return false;
  return SendELevelingFirmware(lines);
}

bool PLX_SubModuleBase::SendELevelingFirmware(const std::vector<std::string>& lines) {
  (void)ResetELevelingSequence();
  (void)SendText("XP3103 0" + kCRLF);
  int count = 0;
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    // The answer to the command or line sent before.
    if (!WaitELevelingAnswer("XP3103 C" + kCRLF)) return false;
    ++count;
    if (count % 1000 == 0) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "<EL_UPD>D:%d", count);
    (void)ResetELevelingSequence();
    (void)SendText(line + kCRLF);
  }
  if (!WaitELevelingAnswer("XP3103 A" + kCRLF)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "<EL_UPD>XP3103 A: answer error\r\n");
    return false;
  }
  return true;
}

bool PLX_SubModuleBase::StartELevelingModuleUpdate(std::string folder) {
  std::lock_guard<std::mutex> lock(m_lock);
  std::string name;
  (void)GetFirmwareFileName(folder, kLevelingPrefix, name);
  if (name.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "The string of fileName is NULL!");
    return false;
  }
  const std::string path = folder + name + ".mot";
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "<EL_UPD>The name of Leveling is: %s", path);
  // The whole file is checked before the levelling module enters its boot loader.
  std::vector<std::string> lines;
  if (!LoadFirmware(path, kLevelingLineLength, kEL, lines)) return false;
  if (m_serial) (void)m_serial->FlushAllBuffer();
  if (!EnterELevelingBootMode()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "<EL_UPD>Enter eLeveling boot mode error!");
    return false;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "<EL_UPD>Enter eLeveling boot mode ok!");
  if (!EraseELevelingFlash()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "<EL_UPD>Erase eLeveling flash error!");
    return false;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "<EL_UPD>Erase eLeveling flash ok!");
  if (!SendELevelingFirmware(lines)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "<EL_UPD>Update eLeveling firmware error!\r\n");
    return false;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "<EL_UPD>Update eLeveling firmware ok!\r\n");
  (void)LeaveELevelingBootMode();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "<EL_UPD>Download firmware to submodule is done!");
  return true;
}

}  // namespace PlatformCore::utilities
