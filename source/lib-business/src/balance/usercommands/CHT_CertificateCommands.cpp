/*
 * Creates and lists key pairs, issues their signing requests, and takes in or reads back
 * certificate files for a host. Token access goes through one replaceable store, and PINs live in
 * a Pins object for a single command run. XM0070 and ZZ135 uploads span several commands, so their
 * state is kept in two globals under one mutex: an opening command names an existing key, line
 * commands collect text, and the closing one writes the file through WriteCertificate. A closing
 * or line command without an open upload is refused.
 */
#include "balance/usercommands/CHT_CertificateCommands.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>

#include "balance/usercommands/CHT_LineTransfer.h"
#include "certificate/certificate_botan.h"
#include "command/CMD_CommandEntry.h"
#include "common/UTL_Type.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Diagnostics.h"
#include "system/SYS_Path.h"

namespace BalanceBusiness {

namespace {
using namespace SecurityCore;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_WARN;

constexpr const char* kSrc = "source/lib-business/src/balance/usercommands/CHT_CertificateCommands";
// These maxima are also the field widths of the parsed records, so they must agree with the s20,
// s200 and s100 in the parse definitions.
constexpr size_t kNameMax = 20;
constexpr size_t kSubjectMax = 200;
constexpr size_t kLineMax = 100;
constexpr size_t kSlots = 255;
// Longer lines of a signing request are cut to this length in the ZZ134 reply.
constexpr size_t kZZ134LineMax = 2000;

// Writing through a volatile pointer keeps the compiler from dropping the zeros as dead stores;
// clear() alone would only set the length and leave the characters in memory.
void Wipe(std::string& text) {
  volatile char* bytes = text.data();
  for (size_t i = 0; i < text.size(); ++i) bytes[i] = 0;
  text.clear();
}

// The two PINs of one command run, wiped when it ends.
struct Pins {
  std::string so;
  std::string user;
  // Runs on every way out of a command, early returns included, so the commands need no wiping of
  // their own for PINs.
  ~Pins() {
    Wipe(so);
    Wipe(user);
  }
};

// The token store itself.
class TokenStore final : public CHT_CertificateStore_I {
 public:
  bool GetSerialNumber(std::string& serial) override { return Store()->GetSerialNumber(serial); }
  bool GetTokenPins(std::string& soPin, std::string& userPin) override { return Store()->GetTokenPins(soPin, userPin); }
  bool checkNameisValid(const std::string& name, std::string& soPin, std::string& userPin) override {
    return Store()->checkNameisValid(name, soPin, userPin);
  }
  // Moves the library's entries into the interface's own type. The old content of keys is dropped
  // even on failure, and the library's result is passed on unchanged, with 0 as success.
  int ListPrivateKeys(const std::string& userPin, std::vector<CHT_KeyInfo_ST>& keys) override {
    std::vector<CERTIFICATE::PrivateKeyInfo_ST> found;
    const int result = Store()->ListPrivateKeys(userPin, found);
    keys.clear();
    for (auto& key : found) keys.push_back({std::move(key.keyName), std::move(key.purpose)});
    return result;
  }
  int CreatePrivateKey(const std::string& soPin, const std::string& userPin, const std::string& name,
                       const std::string& algorithm, const std::string& purpose) override {
    return Store()->CreatePrivateKey(soPin, userPin, name, algorithm, purpose);
  }
  int CreateCertificateRequest(const std::string& userPin, const std::string& name, const std::string& subject,
                               std::string& pem) override {
    return Store()->CreateCertificateRequest(userPin, name, subject, pem);
  }

 private:
  static CERTIFICATE::CertificateBotan* Store() { return CERTIFICATE::CertificateBotan::Instance(); }
};

TokenStore g_tokenStore;
// Not null at any time: it starts at the token store, and Install puts that back when given null.
std::atomic<CHT_CertificateStore_I*> g_store{&g_tokenStore};

CHT_CertificateStore_I* Store() { return CHT_CertificateStore_I::Current(); }

// Text fields of a parsed record; a text of exactly its maximum has no NUL.
std::string Field(const char* record, size_t offset, size_t max) {
  return std::string(record + offset, strnlen(record + offset, max));
}
// Copies two bytes, so the field may lie at any offset without regard to alignment.
uint16_t Number(const char* record, size_t offset) {
  uint16_t value = 0;
  std::memcpy(&value, record + offset, sizeof value);
  return value;
}

// The lines of a text without CR, split at LF; empty lines are kept unless skipEmpty.
std::vector<std::string> SplitLines(const std::string& text, bool skipEmpty) {
  // Carriage returns go first, so a CR LF pair alone on a line counts as an empty line. "a", an
  // empty line and "b" give three lines, or two with skipEmpty; a closing LF adds none.
  std::string plain;
  plain.reserve(text.size());
  for (const char c : text)
    if (c != '\r') plain += c;
  std::vector<std::string> lines;
  std::istringstream in(plain);
  for (std::string line; std::getline(in, line);)
    if (!skipEmpty || !line.empty()) lines.push_back(line);
  return lines;
}

std::string WithoutCR(const std::string& text) {
  std::string plain;
  plain.reserve(text.size());
  for (const char c : text)
    if (c != '\r') plain += c;
  return plain;
}

std::string Upper(std::string text) {
  // toupper is undefined for negative values, which a plain char above 127 can have; hence the
  // cast to unsigned char.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The serial number and then the PINs; false (and a log line) when either is missing.
bool SerialAndPins(Pins& pins, const char* failure) {
  std::string serial;
  // The serial number only has to exist; its value is not used and is wiped on both outcomes.
  // Without it the PINs are not asked for.
  const bool found = Store()->GetSerialNumber(serial) && !serial.empty();
  Wipe(serial);
  if (!found || !Store()->GetTokenPins(pins.so, pins.user)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s", failure);
    return false;
  }
  return true;
}

// False means the file could not be opened. An empty file gives true with empty content, so
// callers test for that as well.
bool ReadWhole(const std::string& path, std::string& content) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// The owner the certificate files belong to; set on the path itself. In a sandbox
// without these accounts, or without the right to give files away, it stays as is.
void SetCertificateOwner(const std::string& path) {
  const passwd* user = ::getpwnam("ovet");
  const group* users = ::getgrnam("users");
  if (user == nullptr || users == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "certificate owner ovet:users unknown, file: %s", path);
    return;
  }
  // Called after the rename, on the final path. A failure is only logged, and the certificate
  // counts as written all the same.
  if (::chown(path.c_str(), user->pw_uid, users->gr_gid) != 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "chown fail, error: %s, file: %s", std::strerror(errno), path);
  }
}

// Writes the lines, each followed by LF, to a new file in the folder and renames it
// over the certificate file: a failure leaves the old file as it was.
bool WriteCertificate(const std::string& name, const std::vector<std::string>& lines) {
  const std::string path = CHT_CertificateFilePath(name);
  // The temporary file lies in the same folder, hence on the same file system, which lets rename
  // replace the old file in one step. mkstemp fills in the six X in place.
  std::string temporary = path + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "create file fail, error: %s, file: %s", std::strerror(errno),
                      path);
    return false;
  }
  std::string content;
  for (const auto& line : lines) {
    content += line;
    content += '\n';
  }
  // mkstemp creates the file for its owner only. The mode is widened before the rename, so readers
  // never meet the certificate under its final name with the narrow mode.
  bool ok = ::fchmod(fd, 0644) == 0;
  // write may take fewer bytes than offered, so the loop goes on from what is done. An interrupted
  // call is repeated; 0 or another error ends the loop as a failure.
  for (size_t done = 0; ok && done < content.size();) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  // The data must reach the disk before the rename, or a power loss could leave the final name on
  // an incomplete file.
  ok = ok && ::fsync(fd) == 0;
  // close stands first in the expression so that the descriptor is released even when an earlier
  // step failed.
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "create file fail, error: %s, file: %s", std::strerror(errno),
                      path);
    ::unlink(temporary.c_str());
    return false;
  }
  Utilities::sync();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "create file successfully: file name: %s", path);
  SetCertificateOwner(path);
  return true;
}

// The certificate uploads, one set for the whole program run.
struct XM0070Upload {
  // Empty means that no upload is open; G and H are then refused.
  std::string name;
  std::vector<std::string> lines;  // at most kSlots
};
struct ZZ135Upload {
  uint16_t number = 0;
  std::string name;
  // Number of lines announced by the opening command; the line carrying this number closes the
  // upload.
  uint16_t count = 0;
  std::array<std::string, kSlots> rows;  // line n in row n - 1
};
// Guards both uploads and is held for a whole upload command, the file writing included, so two
// connections cannot mix their steps.
std::mutex g_uploadMutex;
XM0070Upload g_xm0070;
ZZ135Upload g_zz135;

// The form of the name is tested first, so a name unfit for a file does not reach the token store.
// The PINs that the store hands back are not needed and are wiped on return.
bool KeyExists(const std::string& name) {
  Pins pins;
  return CHT_IsKeyFileName(name) && Store()->checkNameisValid(name, pins.so, pins.user);
}

}  // namespace

CHT_CertificateStore_I* CHT_CertificateStore_I::Current() { return g_store.load(); }
// Only the pointer is kept: the caller still owns the store and must keep it alive until another
// one is installed.
void CHT_CertificateStore_I::Install(CHT_CertificateStore_I* store) { g_store.store(store ? store : &g_tokenStore); }

// Letters, digits, "-", "_" and "." make up a name. As "/" is not among them and "." and ".." are
// refused, the path built from it stays in the certificate folder.
bool CHT_IsKeyFileName(const std::string& name) {
  if (name.empty() || name.size() > kNameMax || name == "." || name == "..") return false;
  for (const char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.') return false;
  }
  return true;
}

std::string CHT_CertificateFilePath(const std::string& name) {
  return Utilities::getCertificateFolderPath() + "/" + name + ".pem";
}

// Drops both uploads; the next line or closing command is refused until a new opening command
// comes.
void CHT_ResetCertificateUploads() {
  std::lock_guard<std::mutex> lock(g_uploadMutex);
  g_xm0070 = {};
  g_zz135 = {};
}

// XM0067: create a key pair.
int CHT_CmdXM0067_C::QueryData() {
  ReplyCommandStringEOL("XM0067 E 3");
  return CMD_REPLY_NONE;
}

int CHT_CmdXM0067_C::WriteData() {
  alignas(8) char record[80] = {};
  std::string name, algorithm, purpose;
  // Only chooses the wording of log lines; the key is created the same way for both forms.
  bool purposeIsNumber = true;
  // The purpose may come as a number or as a text. The number form is tried first, and the record
  // is cleared before the second attempt so that nothing of the first remains. The two names take
  // bytes 0 to 39, the purpose starts at 40.
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "S{s20 1;s20 1;k255 0}", record) == 0) {
    name = Field(record, 0, kNameMax);
    algorithm = Field(record, 20, kNameMax);
    // char may be signed; going through uint8_t keeps 200 as "200" instead of a huge unsigned
    // number.
    purpose = std::to_string(static_cast<unsigned>(static_cast<uint8_t>(record[40])));
  } else if (std::memset(record, 0, sizeof record),
             Utilities::UTL_TYPE_ParseDefinition(m_parameters, "S{s20 1;s20 1;s20 1}", record) == 0) {
    purposeIsNumber = false;
    name = Field(record, 0, kNameMax);
    algorithm = Field(record, 20, kNameMax);
    purpose = Field(record, 40, kNameMax);
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pParam format is wrong: %s", m_parameters);
    return CMD_REPLY_L;
  }
  if (algorithm != "secp384r1") {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                      purposeIsNumber ? "CHT_CmdXM0067_C::WriteData cmdParamsValue.algorithm is not secp384r1: %s"
                                      : "CHT_CmdXM0067_C::WriteData cmdParamsValue_str.algorithm is not secp384r1: %s",
                      algorithm);
    return CMD_REPLY_L;
  }
  // Done before the token is touched, because the name later becomes a certificate's file name.
  if (!CHT_IsKeyFileName(name)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "XM0067: the key name is not a plain file name");
    return CMD_REPLY_L;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Generate certificate request");
  Pins pins;
  if (!SerialAndPins(pins, "XM0067: GetSerialNumber error")) return CMD_REPLY_L;
  std::vector<CHT_KeyInfo_ST> keys;
  // A list that cannot be read stops the creation; an empty one does not, as it is the normal
  // state before the first key.
  if (Store()->ListPrivateKeys(pins.user, keys) != 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "ListPrivateKeys error");
    return CMD_REPLY_L;
  }
  if (keys.size() > kSlots) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "CHT_CmdXM0067_C::WriteData private_key_list.size() > 255");
    return CMD_REPLY_L;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Generate private key");
  if (Store()->CreatePrivateKey(pins.so, pins.user, name, algorithm, purpose) != 0) {
    SYS_DEBUG_Message(
        kSrc, __LINE__, SYS_DEBUG_FAIL,
        purposeIsNumber ? "CreatePrivateKey error, bPurposeTypeIsInt" : "CreatePrivateKey error, !bPurposeTypeIsInt");
    return CMD_REPLY_L;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "CreatePrivateKey OK");
  // The token files are shared with the group; each one's mode is set on its own path.
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an end iterator instead of an
  // exception, and the loop does not run.
  for (const auto& entry : std::filesystem::directory_iterator(Utilities::getCertificateTokensFolderPath(), error)) {
    // Owner and group get full access, others none. The key exists by now, so a failure here is
    // logged and the answer stays A.
    if (::chmod(entry.path().c_str(), 0770) != 0) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "chmod fail, error: %s, file: %s", std::strerror(errno),
                        entry.path().string());
    }
  }
  return CMD_REPLY_A;
}

// XM0068: list the key pairs.
int CHT_CmdXM0068_C::QueryData() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "XM0068: Get serial number");
  Pins pins;
  if (!SerialAndPins(pins, "GetSerialNumber error")) return CMD_REPLY_L;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "XM0068: List private keys");
  std::vector<CHT_KeyInfo_ST> keys;
  if (Store()->ListPrivateKeys(pins.user, keys) != 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "ListPrivateKeys error");
    return CMD_REPLY_L;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "private keys=%u", static_cast<unsigned>(keys.size()));
  // No line would carry the closing A, so an empty list needs a reply of its own.
  if (keys.empty()) return CMD_REPLY_I;
  for (size_t i = 0; i < keys.size(); ++i) {
    // Indexes start at 0 and only the last line is marked A: two keys give "XM0068 B 0 ..." and
    // then "XM0068 A 1 ...".
    const std::string line = std::string("XM0068 ") + (i + 1 == keys.size() ? "A " : "B ") + std::to_string(i) + " \"" +
                             keys[i].name + "\" " + keys[i].purpose;
    ReplyCommandStringEOL(line.c_str());
  }
  return CMD_REPLY_NONE;
}

int CHT_CmdXM0068_C::WriteData() { return CMD_REPLY_L; }

namespace {

// The signing request of a key as CR-free text; false (and the reply's log line) on failure.
bool SigningRequest(const char* parameters, std::string& name, std::string& text) {
  // The name takes bytes 0 to 19 and the subject the next 200; neither has room reserved for a
  // NUL, so both are read through Field.
  alignas(8) char record[kNameMax + kSubjectMax + 8] = {};
  if (Utilities::UTL_TYPE_ParseDefinition(parameters, "S{s20 1;s200 1}", record) != 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pParam format is wrong: %s", parameters);
    return false;
  }
  name = Field(record, 0, kNameMax);
  const std::string subject = Field(record, kNameMax, kSubjectMax);
  Pins pins;
  // One call serves two ends: it tells whether the key exists and supplies the user PIN that the
  // request below needs.
  if (!CHT_IsKeyFileName(name) || !Store()->checkNameisValid(name, pins.so, pins.user)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "not found, name: %s", name);
    return false;
  }
  std::string pem;
  if (Store()->CreateCertificateRequest(pins.user, name, subject, pem) != 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "CreateCertificateRequest error");
    return false;
  }
  text = WithoutCR(pem);
  return true;
}

}  // namespace

// XM0069: the signing request in the line-transfer framing.
int CHT_CmdXM0069_C::QueryData() { return CMD_REPLY_L; }

int CHT_CmdXM0069_C::WriteData() {
  std::string name, text;
  if (!SigningRequest(m_parameters, name, text)) return CMD_REPLY_L;
  // Blank lines are left out of the transfer, while the digest below is taken over the whole text.
  const auto lines = SplitLines(text, true);
  // Without lines neither header nor trailer is sent.
  if (lines.empty()) return CMD_REPLY_NONE;
  CHT_LineTransfer_C transfer(*this);
  transfer.Header("  \"" + name + "\"");
  for (const auto& line : lines) transfer.Line("", line);
  transfer.Trailer("  " + CHT_LineTransfer_C::Digest(text, true));
  return CMD_REPLY_NONE;
}

// ZZ134: the signing request as B lines and a last A line.
int CHT_CmdZZ134_C::QueryData() { return CMD_REPLY_L; }

int CHT_CmdZZ134_C::WriteData() {
  std::string name, text;
  if (!SigningRequest(m_parameters, name, text)) return CMD_REPLY_L;
  const auto lines = SplitLines(text, true);
  // The line is marked A by its position, so a request without lines sends nothing at all.
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string line =
        std::string("ZZ134 ") + (i + 1 == lines.size() ? "A" : "B") + " \"" + lines[i].substr(0, kZZ134LineMax) + "\"";
    ReplyCommandStringEOL(line.c_str());
  }
  return CMD_REPLY_NONE;
}

// XM0070: certificate upload and read-back.
int CHT_CmdXM0070_C::QueryData() { return CMD_REPLY_I; }

int CHT_CmdXM0070_C::WriteData() {
  alignas(8) char record[kLineMax + 16] = {};
  // Three forms are tried in turn: a step letter with a text (F, G), a lone name for reading back,
  // and a step letter with a 32-character checksum (H). The record is cleared between attempts.
  // The last argument of Upload tells which form matched, so that F and G are not taken with a
  // checksum, nor H with a quoted text.
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "S{a1 1;s100 1}", record) == 0) {
    return Upload(record[0], Field(record, 1, kLineMax), true);
  }
  std::memset(record, 0, sizeof record);
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "s20 1", record) == 0) {
    return ReadBack(Field(record, 0, kNameMax));
  }
  std::memset(record, 0, sizeof record);
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "S{a1 1;a32 32}", record) == 0) {
    return Upload(record[0], Field(record, 1, 32), false);
  }
  return CMD_REPLY_L;
}

int CHT_CmdXM0070_C::ReadBack(const std::string& name) {
  if (!CHT_IsKeyFileName(name)) return CMD_REPLY_L;
  std::string content;
  // A missing file and an empty one are answered alike.
  if (!ReadWhole(CHT_CertificateFilePath(name), content) || content.empty()) return CMD_REPLY_I;
  CHT_LineTransfer_C transfer(*this);
  // The header announces the size in bytes as stored, before SplitLines removes any CR.
  transfer.Header(" " + std::to_string(content.size()));
  for (const auto& line : SplitLines(content, false)) transfer.Line("", line);
  transfer.Trailer(" " + CHT_LineTransfer_C::Digest(content, true));
  return CMD_REPLY_NONE;
}

// One step of the sequence F (key name), G (one line, repeated), H (checksum). C asks the host to
// go on, A confirms the stored file.
int CHT_CmdXM0070_C::Upload(char step, const std::string& text, bool quoted) {
  std::lock_guard<std::mutex> lock(g_uploadMutex);
  auto& upload = g_xm0070;
  if (step == 'F' && quoted) {
    // A new F ends the former upload at once, even when its own key name is then refused.
    upload.lines.clear();
    upload.name = text;
    if (!KeyExists(text)) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "private key name is not found, name: %s", text);
      upload.name.clear();
      return CMD_REPLY_L;
    }
    return CMD_REPLY_C;
  }
  if (step == 'G' && quoted) {
    if (upload.name.empty()) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "CertificateLine, strlen(cmdCertificateFileName) == 0");
      return CMD_REPLY_L;
    }
    // At most 255 lines are kept; the checksum at H is compared over the kept lines only.
    if (upload.lines.size() < kSlots) upload.lines.push_back(text);
    return CMD_REPLY_C;
  }
  if (step != 'H' || quoted) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "unkonw char: %c", step);
    return CMD_REPLY_L;
  }
  if (upload.name.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "cmdTotalChecksum, strlen(cmdCertificateFileName) == 0");
    return CMD_REPLY_L;
  }
  // Whatever the outcome, the next H needs its lines sent anew.
  const std::vector<std::string> lines = std::move(upload.lines);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly. The name stays,
  // which lets the host send its G lines again without a new F.
  upload.lines.clear();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_ucIndex: %d string is empty", static_cast<int>(i));
      return CMD_REPLY_L;
    }
  }
  std::string content;
  // Joined exactly as WriteCertificate writes it, an LF after each line, so this digest and that
  // of the finished file can both be compared with the host's.
  for (const auto& line : lines) content += line + "\n";
  // Reached when H follows F without a G between them.
  if (content.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "strFileContent.length() == 0");
    return CMD_REPLY_L;
  }
  // The checksum is checked before the file is touched: a faulty upload keeps the old one.
  const std::string digest = CHT_LineTransfer_C::Digest(content, true);
  // The comparison is made in upper case, so the host may send its checksum in lower case.
  const std::string given = Upper(text);
  if (digest != given) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "checkSum value is not equal: %s, %s, index: %d", digest, given,
                      static_cast<int>(lines.size()));
    return CMD_REPLY_L;
  }
  if (!WriteCertificate(upload.name, lines)) return CMD_REPLY_L;
  std::string written;
  // The file is read back and its digest taken once more: A is given only for what really stands
  // in the file.
  if (!ReadWhole(CHT_CertificateFilePath(upload.name), written) || written.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "strFileContent.length() == 0");
    return CMD_REPLY_L;
  }
  return CHT_LineTransfer_C::Digest(written, true) == given ? CMD_REPLY_A : CMD_REPLY_L;
}

// XM1115: the token serial number.
int CHT_CmdXM1115_C::QueryData() {
  std::string serial;
  if (!Store()->GetSerialNumber(serial) || serial.empty()) return CMD_REPLY_L;
  const std::string line = "XM1115 A \"" + serial + "\"";
  Wipe(serial);
  ReplyCommandStringEOL(line.c_str());
  return CMD_REPLY_NONE;
}

int CHT_CmdXM1115_C::WriteData() { return CMD_REPLY_L; }

// ZZ135: certificate upload by numbered lines.
int CHT_CmdZZ135_C::QueryData() { return CMD_REPLY_L; }

// Takes two forms: the opening one with a number, the key name and the line count at bytes 0, 2
// and 22, and the line form with a line number at 0 and its text from 2.
int CHT_CmdZZ135_C::WriteData() {
  std::lock_guard<std::mutex> lock(g_uploadMutex);
  auto& upload = g_zz135;
  alignas(8) char record[kLineMax + 16] = {};
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "S{n255 0;s20 1;n255 0}", record) == 0) {
    // Clears the rows of the former upload, so that none of them can fill a gap in the new one.
    upload = {};
    upload.number = Number(record, 0);
    upload.name = Field(record, 2, kNameMax);
    upload.count = Number(record, 22);
    if (!KeyExists(upload.name)) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "private key name is not found, name: %s", upload.name);
      upload.name.clear();
      return CMD_REPLY_L;
    }
    return CMD_REPLY_A;
  }
  std::memset(record, 0, sizeof record);
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "S{n255 0;s100 1}", record) != 0) return CMD_REPLY_L;
  if (upload.name.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "strlen(cmdNameValue.ucName) == 0");
    return CMD_REPLY_L;
  }
  const uint16_t n = Number(record, 0);
  // Line numbers start at 1, which keeps n - 1 within the announced rows. With a count of 0 every
  // line is refused.
  if (n == 0 || n > upload.count) return CMD_REPLY_L;
  // A repeated number overwrites its row, so the host can correct a line before the closing one.
  upload.rows[n - 1] = Field(record, 2, kLineMax);
  // The line numbered count closes the upload, whatever came before. With a count of 3 the order
  // 2, 1, 3 works; 1, 3 gives L for the empty row 2, and as the rows are kept, sending 2 and then
  // 3 again completes it.
  if (n != upload.count) return CMD_REPLY_A;

  std::string serial;
  const bool found = Store()->GetSerialNumber(serial) && !serial.empty();
  Wipe(serial);
  if (!found) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "bReturn: %d", 0);
    return CMD_REPLY_L;
  }
  std::vector<std::string> lines;
  // No checksum is sent in this form; an empty row is how a missing line shows.
  for (uint16_t row = 1; row <= upload.count; ++row) {
    if (upload.rows[row - 1].empty()) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "No: %d string is empty", static_cast<int>(row));
      return CMD_REPLY_L;
    }
    lines.push_back(upload.rows[row - 1]);
  }
  if (!WriteCertificate(upload.name, lines)) return CMD_REPLY_L;
  // Rows go only after a successful write, so a failed one can be repeated by sending the last
  // line again. The name and count remain for a further set of lines.
  upload.rows = {};
  return CMD_REPLY_A;
}

}  // namespace BalanceBusiness
