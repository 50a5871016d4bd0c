/*
 * Keeps one list of known secrets for the whole process and searches log text for them. A
 * registered value is stored together with its encodings, and the Register functions all end in
 * add under the registry's mutex. ScanTextForSecrets works on a copy of that list, line by line,
 * and SecretScanner feeds it the new part of each log file and the captured texts. A hit carries
 * the secret's name and form but not its value, so a report of it leaks nothing itself.
 */
#include "SecretScan.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "LogMessages.h"

namespace fs = std::filesystem;

namespace TestSupport {
namespace {

struct Form {
  std::string name;
  std::string text;
};

// The first form is the value as it is, which add compares to find duplicates. digitsOnly limits
// that form to whole numbers; the encodings are not limited.
struct Secret {
  std::string name;
  std::vector<Form> forms;
  bool digitsOnly;
};

std::string base64(std::string_view in) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  // Written as i + 2 < size because size() - 2 would wrap round for an input shorter than two
  // bytes.
  for (; i + 2 < in.size(); i += 3) {
    // The casts keep a byte from 0x80 up from being sign-extended over the bits of its neighbours.
    const unsigned v = static_cast<unsigned char>(in[i]) << 16 | static_cast<unsigned char>(in[i + 1]) << 8 |
                       static_cast<unsigned char>(in[i + 2]);
    out += {kAlphabet[v >> 18], kAlphabet[(v >> 12) & 63], kAlphabet[(v >> 6) & 63], kAlphabet[v & 63]};
  }
  // One byte left gives two characters and "==", two give three and "=": "M" becomes "TQ==".
  if (i + 1 == in.size()) {
    const unsigned v = static_cast<unsigned char>(in[i]) << 16;
    out += {kAlphabet[v >> 18], kAlphabet[(v >> 12) & 63], '=', '='};
  } else if (i + 2 == in.size()) {
    const unsigned v = static_cast<unsigned char>(in[i]) << 16 | static_cast<unsigned char>(in[i + 1]) << 8;
    out += {kAlphabet[v >> 18], kAlphabet[(v >> 12) & 63], kAlphabet[(v >> 6) & 63], '='};
  }
  return out;
}

std::string hex(std::string_view in, bool upper) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  for (char c : in) {
    out.push_back(digits[static_cast<unsigned char>(c) >> 4]);
    out.push_back(digits[static_cast<unsigned char>(c) & 15]);
  }
  return out;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The built-in service access codes of the secure groups: a log never shows them.
const std::pair<const char*, const char*> kDefaultSecrets[] = {
    {"default service access code XP", "6381"}, {"default service access code XM", "6382"},
    {"default service access code XA", "6383"}, {"default service access code XU", "6384"},
    {"default service access code ZZ", "6390"},
};

// The settings file's built-in key (its bytes), the same on every balance.
constexpr char kDefaultExportKey[] = "\x10\x93\x9A\x38\xD0\x7E\x92\x23\x96\x2E\xD8\x51\x8F\x76\x6B\x5B";

// The mutex guards the list, which only grows.
struct Registry {
  std::mutex mutex;
  std::vector<Secret> secrets;
};

// The caller holds the mutex, except registry(), which fills the list before anyone else can reach
// it.
void add(Registry& registry, std::string_view name, std::string_view value) {
  // An empty form would be found in every line.
  if (value.empty()) return;
  // The same name and value again would double each hit; one value under two names is kept twice
  // and reported under both.
  for (const Secret& s : registry.secrets)
    if (s.name == name && !s.forms.empty() && s.forms[0].text == value) return;
  Secret secret{std::string(name), {{"as is", std::string(value)}}, true};
  secret.digitsOnly = std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
  // Without its padding: a text cut after the data, or run on, still shows it.
  std::string encoded = base64(value);
  while (!encoded.empty() && encoded.back() == '=') encoded.pop_back();
  secret.forms.push_back({"Base64", encoded});
  secret.forms.push_back({"hex", hex(value, false)});
  secret.forms.push_back({"hex", hex(value, true)});
  registry.secrets.push_back(std::move(secret));
}

// Made at the first call, which the language lets only one thread do.
Registry& registry() {
  static Registry* r = [] {
    auto* made = new Registry;  // outlives every static root
    for (const auto& [name, value] : kDefaultSecrets) add(*made, name, value);
    // The bytes are no text, so their length is given, less the literal's closing zero.
    add(*made, "default settings-file key", std::string_view(kDefaultExportKey, sizeof kDefaultExportKey - 1));
    add(*made, "support-file password", BELSORA_SUPPORT_FILE_PASSWORD);
    return made;
  }();
  return *r;
}

// With wholeNumber, the code 1234 is not found in "12345", "1234.5" or "7.1234", but it is in
// "code 1234.", where no digit follows the point.
bool holds(std::string_view text, const std::string& form, bool wholeNumber) {
  const auto digit = [&text](size_t at) {
    return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0;
  };
  // A rejected place does not end the search: in "12345 1234" the second one still counts.
  for (size_t at = text.find(form); at != std::string_view::npos; at = text.find(form, at + 1)) {
    if (!wholeNumber) return true;
    const size_t end = at + form.size();
    // Part of a longer number, a decimal one too ("cost time: 6381.154s"), is no code.
    const bool before = at > 0 && (digit(at - 1) || (text[at - 1] == '.' && at > 1 && digit(at - 2)));
    const bool after = digit(end) || (end < text.size() && text[end] == '.' && digit(end + 1));
    if (!before && !after) return true;
  }
  return false;
}

}  // namespace

void RegisterSecret(std::string_view name, std::string_view value) {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  add(r, name, value);
}

void RegisterFileSharePassword(std::string_view password) { RegisterSecret("file-share password", password); }

void RegisterBluetoothPin(std::string_view pin) { RegisterSecret("Bluetooth PIN", pin); }

// Passkey 42 is registered as "000042" and as "42". With six digits or more both texts are the
// same, and add drops the second.
void RegisterBluetoothPasskey(uint32_t passkey) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%06u", static_cast<unsigned>(passkey));
  RegisterSecret("Bluetooth passkey", digits);
  RegisterSecret("Bluetooth passkey", std::to_string(passkey));
}

void RegisterTokenPin(std::string_view pin) { RegisterSecret("token PIN", pin); }

void RegisterTokenSerialNumber(std::string_view serial) { RegisterSecret("token serial number", serial); }

// The text goes in first, so it is searched for even when it turns out not to be hexadecimal. Then
// each pair of digits makes a byte: "4a" gives 4 * 16 + 10 = 74.
void RegisterServiceToolKey(std::string_view hexText) {
  RegisterSecret("service-tool key", hexText);
  // The key's bytes: their hex forms are the text in either case.
  std::string bytes;
  for (size_t i = 0; i + 1 < hexText.size(); i += 2) {
    const int high = hexDigit(hexText[i]);
    const int low = hexDigit(hexText[i + 1]);
    if (high < 0 || low < 0) return;
    bytes.push_back(static_cast<char>(high * 16 + low));
  }
  RegisterSecret("service-tool key", bytes);
}

void RegisterServiceToolAnswer(std::string_view answer) { RegisterSecret("service-tool answer", answer); }

void RegisterUserPassword(std::string_view password) { RegisterSecret("user password", password); }

void RegisterPasswordResetKey(std::string_view keyBytes) { RegisterSecret("password-reset key", keyBytes); }

void RegisterTemporaryPassword(std::string_view password) { RegisterSecret("temporary password", password); }

void RegisterAccessCode(std::string_view code) { RegisterSecret("service access code", code); }

void RegisterAuthenticationKey(std::string_view key) { RegisterSecret("library authentication key", key); }

bool HoldsCode(std::string_view text, std::string_view code) {
  const bool digitsOnly =
      !code.empty() && std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
  return holds(text, std::string(code), digitsOnly);
}

// A name stands here once for each value registered under it, so it can repeat.
std::vector<std::string> RegisteredSecretNames() {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  std::vector<std::string> names;
  for (const Secret& s : r.secrets) names.push_back(s.name);
  return names;
}

std::vector<SecretHit> ScanTextForSecrets(std::string_view where, std::string_view text, size_t firstLine) {
  // Copied so that the search below runs without the lock and other threads can register
  // meanwhile.
  std::vector<Secret> secrets;
  {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    secrets = r.secrets;
  }
  std::vector<SecretHit> hits;
  size_t number = firstLine;
  for (size_t begin = 0; begin < text.size(); ++number) {
    size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view message = LogMessageOf(text.substr(begin, end - begin));
    for (const Secret& secret : secrets) {
      for (const Form& form : secret.forms) {
        // A short number only counts standing alone; its encodings count anywhere.
        if (holds(message, form.text, secret.digitsOnly && form.name == "as is")) {
          hits.push_back({std::string(where), number, secret.name, form.name});
          // At most one hit for a secret in a line, named after the first form that matches.
          break;
        }
      }
    }
    begin = end + 1;
  }
  return hits;
}

std::string DescribeSecretHits(const std::vector<SecretHit>& hits) {
  std::ostringstream out;
  for (const SecretHit& hit : hits)
    out << "secret scan: " << hit.where << ":" << hit.line << " holds secret \"" << hit.secret << "\" (" << hit.form
        << ")\n";
  return out.str();
}

// m_done holds, for each path, the bytes and line ends already scanned; both advance only by what
// was really searched, so line numbers stay those of the whole file.
std::vector<SecretHit> SecretScanner::ScanNew(bool final) {
  // ScanTextForSecrets takes the registry's mutex while this one is held; taking them in the
  // opposite order elsewhere could deadlock.
  std::lock_guard<std::mutex> lock(m_mutex);
  std::vector<SecretHit> hits;
  std::error_code ec;
  const fs::path logs = fs::path(m_folder) / "mnt/data/app-data/logs";
  if (fs::is_directory(logs, ec)) {
    for (auto it = fs::recursive_directory_iterator(logs, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      if (!it->is_regular_file(ec)) continue;
      const std::string path = it->path().string();
      // A path seen for the first time starts at 0 and 0. These are references, so the additions
      // below are kept for the next call.
      auto& [bytes, lines] = m_done[path];
      std::ifstream in(path, std::ios::binary);
      in.seekg(static_cast<std::streamoff>(bytes));
      std::string added((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (!final) {
        const size_t lastEnd = added.rfind('\n');
        // Of "one\ntwo" only "one\n" is searched now. "two" is not counted as done and is read
        // again next time, so a secret written in two parts is seen whole.
        added.resize(lastEnd == std::string::npos ? 0 : lastEnd + 1);
      }
      if (added.empty()) continue;
      auto found = ScanTextForSecrets(path, added, lines + 1);
      hits.insert(hits.end(), found.begin(), found.end());
      bytes += added.size();
      lines += static_cast<size_t>(std::count(added.begin(), added.end(), '\n'));
    }
  }
  // Captured texts are searched whole, an unfinished last line too, whatever final says; clearing
  // them afterwards reports each hit once.
  for (const auto& [source, text] : m_captured) {
    auto found = ScanTextForSecrets(source, text);
    hits.insert(hits.end(), found.begin(), found.end());
  }
  m_captured.clear();
  return hits;
}

// Keeps copies, since the caller's text may be gone by the next scan.
void SecretScanner::AddCaptured(std::string_view source, std::string_view text) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_captured.emplace_back(std::string(source), std::string(text));
}

}  // namespace TestSupport
