#pragma once
// Known secrets of the test run and the scan that proves none of them reached a log.
//
// Every sandbox root is scanned when it goes away (and the program's own root after
// every test): each file under its log folder and every captured console or standard
// error text is searched for each registered secret, as it is, in Base64 and in hex.
// A hit fails the test and names the file, the line and the secret (never its value).
// There is no switch to turn the scan off.

#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace TestSupport {

// Registers a secret for the rest of the program: codes, passwords, PINs and keys a test
// or fixture configures. The defaults of the settings that hold secrets are always there.
void RegisterSecret(std::string_view name, std::string_view value);
// The registered secrets' names, for messages and the scan's own tests.
std::vector<std::string> RegisteredSecretNames();

struct SecretHit {
  std::string where;   // file path or capture name
  size_t line;         // 1-based
  std::string secret;  // its name
  std::string form;    // "as is", "Base64", "hex"
};

// Searches text (lines of one file or capture) for every registered secret.
std::vector<SecretHit> ScanTextForSecrets(std::string_view where, std::string_view text, size_t firstLine = 1);
std::string DescribeSecretHits(const std::vector<SecretHit>& hits);

// Remembers how far each file under a folder was scanned, so a folder that keeps growing
// (the program's own log folder) is read only once.
class SecretScanner {
 public:
  explicit SecretScanner(std::string folder) : m_folder(std::move(folder)) {}
  // Scans what was added to the folder's files since the last call; a line still being
  // written (no end yet) waits for the next call unless final is set.
  std::vector<SecretHit> ScanNew(bool final = false);
  void AddCaptured(std::string_view source, std::string_view text);

 private:
  std::string m_folder;
  std::mutex m_mutex;
  std::map<std::string, std::pair<size_t, size_t>> m_done;  // path -> bytes, lines
  std::vector<std::pair<std::string, std::string>> m_captured;
};

}  // namespace TestSupport
