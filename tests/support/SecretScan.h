#pragma once
// Known secrets of the test run and the scan that proves none of them reached a log.
//
// Every sandbox root is scanned when it goes away (and the program's own root after
// every test): each file under its log folder and every captured console or standard
// error text is searched for each registered secret, as it is, in Base64 and in hex.
// A hit fails the test and names the file, the line and the secret (never its value).
// There is no switch to turn the scan off.

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace TestSupport {

// Registers a secret for the rest of the program: codes, passwords, PINs and keys a test
// or fixture configures. The defaults of the settings that hold secrets are always there.
void RegisterSecret(std::string_view name, std::string_view value);

// The kinds of secret the system keeps, each under its kind's name and in the forms a
// leak of it would take. A fixture that configures one registers it with its kind;
// a screen or file that brings a new kind adds its function here.
// The password of a file share (SMB), as the settings or the mount carry it.
void RegisterFileSharePassword(std::string_view password);
// A Bluetooth PIN code, as typed or shown.
void RegisterBluetoothPin(std::string_view pin);
// A Bluetooth passkey: the number as such and as the six digits a pairing shows.
void RegisterBluetoothPasskey(uint32_t passkey);
// A PIN of the certificate store's token (security officer or user), and the token
// serial number that is half of each.
void RegisterTokenPin(std::string_view pin);
void RegisterTokenSerialNumber(std::string_view serial);
// The service-tool key as its file holds it (32 hexadecimal digits): the text in both
// cases and the 16 key bytes in every form.
void RegisterServiceToolKey(std::string_view hexText);
// An answer to the service tool's challenge, right or wrong.
void RegisterServiceToolAnswer(std::string_view answer);
// A user's password, and whatever was typed on a password keyboard.
void RegisterUserPassword(std::string_view password);
// The password-reset key (its bytes), and a temporary password it answers with.
void RegisterPasswordResetKey(std::string_view keyBytes);
void RegisterTemporaryPassword(std::string_view password);
// A service access code other than the built-in ones.
void RegisterAccessCode(std::string_view code);
// The key of the legally relevant library's authentication data, as its file holds it.
void RegisterAuthenticationKey(std::string_view key);
// True when the code stands in the text; a code of digits only counts where it is not
// part of a longer number (a port or a count that holds its digits by chance).
bool HoldsCode(std::string_view text, std::string_view code);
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
