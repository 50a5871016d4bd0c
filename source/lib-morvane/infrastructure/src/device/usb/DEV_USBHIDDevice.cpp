#include "device/usb/DEV_USBHIDDevice.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace PlatformCore {
namespace {
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/usb/DEV_USBHIDDevice";

constexpr uint8_t kLeftAlt = 0x04;
constexpr uint8_t kShift = 0x02;
constexpr uint8_t kKeypad0 = 0x62;
constexpr uint8_t kKeypad1 = 0x59;

// Resumed with the remaining time when a signal cuts it short.
void pauseAfterReport() {
  timespec left{0, static_cast<long>(DEV_USBHIDDevice_C::kPauseMs) * 1000000L};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

// A FIFO or node whose reader went away answers with SIGPIPE: keep it from ending the
// program, and take a signal it raised while blocked so it is not delivered later.
ssize_t writeWithoutSigpipe(int fd, const void* data, size_t size) {
  sigset_t pipeOnly;
  sigset_t previous;
  sigemptyset(&pipeOnly);
  sigaddset(&pipeOnly, SIGPIPE);
  sigset_t pending;
  sigemptyset(&pending);
  (void)sigpending(&pending);
  const bool wasPending = sigismember(&pending, SIGPIPE) == 1;
  (void)pthread_sigmask(SIG_BLOCK, &pipeOnly, &previous);
  ssize_t n;
  do {
    n = ::write(fd, data, size);
  } while (n < 0 && errno == EINTR);
  const int error = errno;
  if (n < 0 && error == EPIPE && !wasPending) {
    const timespec now{0, 0};
    while (sigtimedwait(&pipeOnly, nullptr, &now) < 0 && errno == EINTR) {
    }
  }
  (void)pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  errno = error;
  return n;
}

constexpr std::array<DEV_KeyCode_ST, 158> makeKeyCodes() {
  std::array<DEV_KeyCode_ST, 158> t{};
  size_t n = 0;
  auto add = [&](char c, uint8_t usage, uint8_t modifier) { t[n++] = {static_cast<uint8_t>(c), usage, modifier}; };
  for (int i = 0; i < 26; ++i) {
    add(static_cast<char>('a' + i), static_cast<uint8_t>(0x04 + i), 0);
    add(static_cast<char>('A' + i), static_cast<uint8_t>(0x04 + i), kShift);
  }
  const char digits[] = "1234567890";
  const char shifted[] = "!@#$%^&*()";
  for (int i = 0; i < 10; ++i) {
    add(digits[i], static_cast<uint8_t>(0x1E + i), 0);
    add(shifted[i], static_cast<uint8_t>(0x1E + i), kShift);
  }
  add('\n', 0x28, 0);
  add('\x1b', 0x29, 0);
  add('\b', 0x2A, 0);
  add('\t', 0x2B, 0);
  add(' ', 0x2C, 0);
  const char pairs1[] = "-_=+[{]}\\|";
  for (int i = 0; i < 5; ++i) {
    add(pairs1[2 * i], static_cast<uint8_t>(0x2D + i), 0);
    add(pairs1[2 * i + 1], static_cast<uint8_t>(0x2D + i), kShift);
  }
  add('\x7f', 0x32, 0);
  const char pairs2[] = ";:'\"`~,<.>/?";
  for (int i = 0; i < 6; ++i) {
    add(pairs2[2 * i], static_cast<uint8_t>(0x33 + i), 0);
    add(pairs2[2 * i + 1], static_cast<uint8_t>(0x33 + i), kShift);
  }
  for (int usage = 0x39; usage <= 0x73; ++usage) {
    if (usage != 0x48) add('\x7f', static_cast<uint8_t>(usage), 0);
  }
  return t;
}

}  // namespace

// Code page 437 (1 to 255 without 253, its graphic glyphs for 1 to 31 and 127), then
// Windows code page 1252 (128 to 255) with four-digit codes. The first equal entry
// wins, so characters of both keep their code-page-437 code.
const std::array<DEV_AltCode_ST, 382> DEV_USBHIDDevice_C::m_alt_code_list = {{
    {"☺", "1"},    {"☻", "2"},    {"♥", "3"},    {"♦", "4"},    {"♣", "5"},    {"♠", "6"},    {"•", "7"},
    {"◘", "8"},    {"○", "9"},    {"◙", "10"},   {"♂", "11"},   {"♀", "12"},   {"♪", "13"},   {"♫", "14"},
    {"☼", "15"},   {"►", "16"},   {"◄", "17"},   {"↕", "18"},   {"‼", "19"},   {"¶", "20"},   {"§", "21"},
    {"▬", "22"},   {"↨", "23"},   {"↑", "24"},   {"↓", "25"},   {"→", "26"},   {"←", "27"},   {"∟", "28"},
    {"↔", "29"},   {"▲", "30"},   {"▼", "31"},   {" ", "32"},   {"!", "33"},   {"\"", "34"},  {"#", "35"},
    {"$", "36"},   {"%", "37"},   {"&", "38"},   {"'", "39"},   {"(", "40"},   {")", "41"},   {"*", "42"},
    {"+", "43"},   {",", "44"},   {"-", "45"},   {".", "46"},   {"/", "47"},   {"0", "48"},   {"1", "49"},
    {"2", "50"},   {"3", "51"},   {"4", "52"},   {"5", "53"},   {"6", "54"},   {"7", "55"},   {"8", "56"},
    {"9", "57"},   {":", "58"},   {";", "59"},   {"<", "60"},   {"=", "61"},   {">", "62"},   {"?", "63"},
    {"@", "64"},   {"A", "65"},   {"B", "66"},   {"C", "67"},   {"D", "68"},   {"E", "69"},   {"F", "70"},
    {"G", "71"},   {"H", "72"},   {"I", "73"},   {"J", "74"},   {"K", "75"},   {"L", "76"},   {"M", "77"},
    {"N", "78"},   {"O", "79"},   {"P", "80"},   {"Q", "81"},   {"R", "82"},   {"S", "83"},   {"T", "84"},
    {"U", "85"},   {"V", "86"},   {"W", "87"},   {"X", "88"},   {"Y", "89"},   {"Z", "90"},   {"[", "91"},
    {"\\", "92"},  {"]", "93"},   {"^", "94"},   {"_", "95"},   {"`", "96"},   {"a", "97"},   {"b", "98"},
    {"c", "99"},   {"d", "100"},  {"e", "101"},  {"f", "102"},  {"g", "103"},  {"h", "104"},  {"i", "105"},
    {"j", "106"},  {"k", "107"},  {"l", "108"},  {"m", "109"},  {"n", "110"},  {"o", "111"},  {"p", "112"},
    {"q", "113"},  {"r", "114"},  {"s", "115"},  {"t", "116"},  {"u", "117"},  {"v", "118"},  {"w", "119"},
    {"x", "120"},  {"y", "121"},  {"z", "122"},  {"{", "123"},  {"|", "124"},  {"}", "125"},  {"~", "126"},
    {"⌂", "127"},  {"Ç", "128"},  {"ü", "129"},  {"é", "130"},  {"â", "131"},  {"ä", "132"},  {"à", "133"},
    {"å", "134"},  {"ç", "135"},  {"ê", "136"},  {"ë", "137"},  {"è", "138"},  {"ï", "139"},  {"î", "140"},
    {"ì", "141"},  {"Ä", "142"},  {"Å", "143"},  {"É", "144"},  {"æ", "145"},  {"Æ", "146"},  {"ô", "147"},
    {"ö", "148"},  {"ò", "149"},  {"û", "150"},  {"ù", "151"},  {"ÿ", "152"},  {"Ö", "153"},  {"Ü", "154"},
    {"¢", "155"},  {"£", "156"},  {"¥", "157"},  {"₧", "158"},  {"ƒ", "159"},  {"á", "160"},  {"í", "161"},
    {"ó", "162"},  {"ú", "163"},  {"ñ", "164"},  {"Ñ", "165"},  {"ª", "166"},  {"º", "167"},  {"¿", "168"},
    {"⌐", "169"},  {"¬", "170"},  {"½", "171"},  {"¼", "172"},  {"¡", "173"},  {"«", "174"},  {"»", "175"},
    {"░", "176"},  {"▒", "177"},  {"▓", "178"},  {"│", "179"},  {"┤", "180"},  {"╡", "181"},  {"╢", "182"},
    {"╖", "183"},  {"╕", "184"},  {"╣", "185"},  {"║", "186"},  {"╗", "187"},  {"╝", "188"},  {" ", "189"},
    {"╛", "190"},  {"┐", "191"},  {"└", "192"},  {"┴", "193"},  {"┬", "194"},  {"├", "195"},  {"─", "196"},
    {"┼", "197"},  {"╞", "198"},  {"╟", "199"},  {"╚", "200"},  {"╔", "201"},  {"╩", "202"},  {"╦", "203"},
    {"╠", "204"},  {"═", "205"},  {"╬", "206"},  {"╧", "207"},  {"╨", "208"},  {"╤", "209"},  {"╥", "210"},
    {"╙", "211"},  {"╘", "212"},  {"╒", "213"},  {"╓", "214"},  {"╫", "215"},  {"╪", "216"},  {"┘", "217"},
    {"┌", "218"},  {"█", "219"},  {"▄", "220"},  {"▌", "221"},  {"▐", "222"},  {"▀", "223"},  {"α", "224"},
    {"ß", "225"},  {"Γ", "226"},  {"π", "227"},  {"Σ", "228"},  {"σ", "229"},  {"µ", "230"},  {"τ", "231"},
    {"Φ", "232"},  {"Θ", "233"},  {"Ω", "234"},  {"δ", "235"},  {"∞", "236"},  {"φ", "237"},  {"ε", "238"},
    {"∩", "239"},  {"≡", "240"},  {"±", "241"},  {"≥", "242"},  {"≤", "243"},  {"⌠", "244"},  {"⌡", "245"},
    {"÷", "246"},  {"≈", "247"},  {"°", "248"},  {"∙", "249"},  {"·", "250"},  {"√", "251"},  {"ⁿ", "252"},
    {"■", "254"},  {" ", "255"},  {"€", "0128"}, {" ", "0129"}, {"‚", "0130"}, {"ƒ", "0131"}, {"„", "0132"},
    {"…", "0133"}, {"†", "0134"}, {"‡", "0135"}, {"ˆ", "0136"}, {"‰", "0137"}, {"Š", "0138"}, {"‹", "0139"},
    {"Œ", "0140"}, {" ", "0141"}, {"Ž", "0142"}, {" ", "0143"}, {" ", "0144"}, {"‘", "0145"}, {"’", "0146"},
    {"“", "0147"}, {"”", "0148"}, {"•", "0149"}, {"–", "0150"}, {"—", "0151"}, {"˜", "0152"}, {"™", "0153"},
    {"š", "0154"}, {"›", "0155"}, {"œ", "0156"}, {" ", "0157"}, {"ž", "0158"}, {"Ÿ", "0159"}, {" ", "0160"},
    {"¡", "0161"}, {"¢", "0162"}, {"£", "0163"}, {"¤", "0164"}, {"¥", "0165"}, {"¦", "0166"}, {"§", "0167"},
    {"¨", "0168"}, {"©", "0169"}, {"ª", "0170"}, {"«", "0171"}, {"¬", "0172"}, {" ", "0173"}, {"®", "0174"},
    {"¯", "0175"}, {"°", "0176"}, {"±", "0177"}, {"²", "0178"}, {"³", "0179"}, {"´", "0180"}, {"µ", "0181"},
    {"¶", "0182"}, {"·", "0183"}, {"¸", "0184"}, {"¹", "0185"}, {"º", "0186"}, {"»", "0187"}, {"¼", "0188"},
    {"½", "0189"}, {"¾", "0190"}, {"¿", "0191"}, {"À", "0192"}, {"Á", "0193"}, {"Â", "0194"}, {"Ã", "0195"},
    {"Ä", "0196"}, {"Å", "0197"}, {"Æ", "0198"}, {"Ç", "0199"}, {"È", "0200"}, {"É", "0201"}, {"Ê", "0202"},
    {"Ë", "0203"}, {"Ì", "0204"}, {"Í", "0205"}, {"Î", "0206"}, {"Ï", "0207"}, {"Ð", "0208"}, {"Ñ", "0209"},
    {"Ò", "0210"}, {"Ó", "0211"}, {"Ô", "0212"}, {"Õ", "0213"}, {"Ö", "0214"}, {"×", "0215"}, {"Ø", "0216"},
    {"Ù", "0217"}, {"Ú", "0218"}, {"Û", "0219"}, {"Ü", "0220"}, {"Ý", "0221"}, {"Þ", "0222"}, {"ß", "0223"},
    {"à", "0224"}, {"á", "0225"}, {"â", "0226"}, {"ã", "0227"}, {"ä", "0228"}, {"å", "0229"}, {"æ", "0230"},
    {"ç", "0231"}, {"è", "0232"}, {"é", "0233"}, {"ê", "0234"}, {"ë", "0235"}, {"ì", "0236"}, {"í", "0237"},
    {"î", "0238"}, {"ï", "0239"}, {"ð", "0240"}, {"ñ", "0241"}, {"ò", "0242"}, {"ó", "0243"}, {"ô", "0244"},
    {"õ", "0245"}, {"ö", "0246"}, {"÷", "0247"}, {"ø", "0248"}, {"ù", "0249"}, {"ú", "0250"}, {"û", "0251"},
    {"ü", "0252"}, {"ý", "0253"}, {"þ", "0254"}, {"ÿ", "0255"},
}};

const std::array<DEV_KeyCode_ST, 158> DEV_USBHIDDevice_C::m_keycode_list = makeKeyCodes();

DEV_USBHIDDevice_C::DEV_USBHIDDevice_C(std::string deviceNodeName) : DEV_DeviceBase_C(std::move(deviceNodeName)) {}

bool DEV_USBHIDDevice_C::Init() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "init %s", m_deviceNodeName);
  return true;
}

bool DEV_USBHIDDevice_C::OpenDevice() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "open %s", m_deviceNodeName);
  return true;
}

bool DEV_USBHIDDevice_C::CloseDevice() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "close %s", m_deviceNodeName);
  return true;
}

bool DEV_USBHIDDevice_C::SetDeviceParam(const void*) { return true; }

bool DEV_USBHIDDevice_C::setTimeouts(unsigned, unsigned, unsigned, unsigned) { return true; }

bool DEV_USBHIDDevice_C::FlushWriteBuffer() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "usbhid flush write.");
  return true;
}

int DEV_USBHIDDevice_C::ReceiveData(char*, unsigned) { return 0; }

bool DEV_USBHIDDevice_C::SendData(const std::string& text) {
  Tally tally;
  size_t index = 0;
  std::string character;
  while (GetNextCharacter(text, index, character)) {
    if (character.empty()) {
      ++index;
      continue;
    }
    SendChar(character, tally);
    index += character.size();
  }
  return tally.tried == 0 || tally.written > 0;
}

bool DEV_USBHIDDevice_C::GetNextCharacter(std::string_view text, size_t index, std::string& out) {
  out.clear();
  if (index >= text.size()) return false;
  const auto first = static_cast<uint8_t>(text[index]);
  size_t length = 0;
  if (first < 0x80) {
    length = 1;
  } else if (first >= 0xC0 && first <= 0xDF) {
    length = 2;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
  } else if (first >= 0xF0 && first <= 0xF7) {
    length = 4;
  } else if (first >= 0xF8 && first <= 0xFB) {
    length = 5;
  } else if (first >= 0xFC && first <= 0xFD) {
    length = 6;
  } else {
    return true;  // a stray continuation byte, 0xFE or 0xFF
  }
  // The end of the text counts as a non-continuation byte: nothing past it is read.
  for (size_t i = 1; i < length; ++i) {
    if (index + i >= text.size()) return true;
    const auto next = static_cast<uint8_t>(text[index + i]);
    if (next < 0x80 || next > 0xBF) return true;
  }
  out.assign(text.substr(index, length));
  return true;
}

bool DEV_USBHIDDevice_C::TransferToAltCode(const std::string& character, std::string& code) {
  for (const auto& entry : m_alt_code_list) {
    if (character == entry.character) {
      code = entry.code;
      return true;
    }
  }
  code.clear();
  return false;
}

void DEV_USBHIDDevice_C::TransferToAltKeyCode(const std::string& character, std::vector<Report>& reports) {
  std::string code;
  if (!TransferToAltCode(character, code)) (void)TransferToAltCode("?", code);
  reports.clear();
  for (const char digit : code) {
    if (digit < '0' || digit > '9') continue;
    const uint8_t usage = digit == '0' ? kKeypad0 : static_cast<uint8_t>(kKeypad1 + (digit - '1'));
    reports.push_back(Report{kLeftAlt, 0, usage, 0, 0, 0, 0, 0});
    reports.push_back(Report{kLeftAlt, 0, 0, 0, 0, 0, 0, 0});
  }
}

bool DEV_USBHIDDevice_C::TransferToKeyCode(uint8_t character, Report& report) {
  for (const auto& entry : m_keycode_list) {
    if (entry.character == character) {
      report.assign(kReportSize, 0);
      report[0] = entry.modifier;
      report[2] = entry.usage;
      return true;
    }
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Transfer key code Error, not found");
  return false;
}

void DEV_USBHIDDevice_C::SendChar(const std::string& character, Tally& tally) {
  if (character.empty()) return;
  const Report release(kReportSize, 0);
  if (character == "\n" || character == "\t") {
    Report key;
    if (!TransferToKeyCode(static_cast<uint8_t>(character[0]), key)) return;
    SendReport(key, tally);
    SendReport(release, tally);
    return;
  }
  std::vector<Report> reports;
  TransferToAltKeyCode(character, reports);
  for (const auto& report : reports) SendReport(report, tally);
  SendReport(release, tally);
}

void DEV_USBHIDDevice_C::SendReport(const Report& report, Tally& tally) {
  ++tally.tried;
  if (Write(report)) ++tally.written;
  pauseAfterReport();
}

// Non-blocking, so a PC that never collects its reports cannot hold the sender for
// longer than the time-out.
bool DEV_USBHIDDevice_C::Write(const Report& report) {
  const std::string path = Utilities::root_path(m_deviceNodeName);
  int fd;
  do {
    fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Unable to open device %s", m_deviceNodeName);
    return false;
  }
  bool written = false;
  pollfd waiter{fd, POLLOUT, 0};
  int ready;
  do {
    ready = ::poll(&waiter, 1, kWriteTimeoutMs);
  } while (ready < 0 && errno == EINTR);
  struct stat info {};
  if (ready <= 0 || (waiter.revents & POLLOUT) == 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Timeout when writing to device %s", m_deviceNodeName);
  } else if (::stat(path.c_str(), &info) != 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Device %s does not exist", m_deviceNodeName);
  } else {
    const ssize_t n = writeWithoutSigpipe(fd, report.data(), report.size());
    written = n == static_cast<ssize_t>(report.size());
    if (!written) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Timeout when writing to device %s", m_deviceNodeName);
    }
  }
  ::close(fd);
  return written;
}

}  // namespace PlatformCore
