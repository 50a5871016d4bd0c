// The support file: the support XML, the three databases and the log folder packed into
// a gzip-compressed tar archive in a private folder, encrypted with AES-256-CBC under the
// built-in password and written as Base64 to the stick or the share. Archive, cipher
// and Base64 are streamed in chunks. The archived balance database carries no
// file-share password and no Bluetooth pairing code.
#include <fcntl.h>
#include <openssl/evp.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <string>
#include <vector>

#include "balance/importexport/EXP_ImportExport.h"
#include "balance/system/device/SYS_DeviceSettings.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "balanceinterface/IMP_SettingAccessPorts.h"
#include "balanceinterface/IMP_SupportArchive.h"
#include "balanceinterface/PasswordDeriveBytes.h"
#include "common/UTL_Base64.h"
#include "device/storage/DEV_NVMemoryParamTable.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

#ifndef BELSORA_SUPPORT_FILE_PASSWORD
#error "BELSORA_SUPPORT_FILE_PASSWORD is a build setting"
#endif

namespace BalanceInterface {
namespace {
using namespace BalanceBusiness;
using Storage = UI_SettingAccess_I::Storage;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
namespace fs = std::filesystem;

constexpr const char* kSrc = "source/lib-business/src/balanceinterface/IMP_SettingAccessSupportFile";
constexpr const char* kFunction = "saveSupportFileToFile";

constexpr const char* kExportFolder = "/QUORBEL PRALDE/Export";
constexpr const char* kDataFolder = "/mnt/data/app-data";
constexpr const char* kTempFolder = "/tmp";
constexpr const char* kBalanceDatabase = "balance.db";
// The balance database's table of the user data.
constexpr const char* kUserTable = "user";

// Raised as the last step of a successful save, after the stick is read-only again.
constexpr BalanceEvent_E kEventSupportFileSaved = 87;
constexpr BalanceEvent_E kEventStorageFailed = 102;

// 196608 bytes, that is 65536 × 3 and 12288 × 16. It is the read size of the file functions and
// the largest part given to EVP_EncryptUpdate, whose length is an int.
constexpr size_t kChunk = 192 * 1024;  // a multiple of 3 and of the cipher block

// The built-in password, the same as the service side's (a setting of the build).
constexpr char kPassword[] = BELSORA_SUPPORT_FILE_PASSWORD;
// The terminating zero is part of sizeof, hence the minus one.
static_assert(sizeof kPassword - 1 == 16, "the support file's password has 16 characters");

// Test hook read by EncryptStream: 1 fails the creation of the context, 2 its initialization, 3 an
// update and 4 the final block; 0 fails nothing. It holds for the whole process until it is set
// again.
std::atomic<int> g_cipherFault{0};

void Raise(BalanceEvent_E event) { IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event); }

// The fields that the archived balance database must not carry: user data item, offset
// and width of each.
struct Blanked {
  // Offset and width count bytes in the stored record, so the table below relies on records laid
  // out like the structures it names.
  uint16_t item;
  size_t offset;
  size_t width;
};
constexpr size_t kDeviceEntry = sizeof(CFG_DeviceInfo_ST);
// Place of the code in entry 0. Entry n lies n × kDeviceEntry further on; the table covers entries
// 0 to 3, and a further entry would need a row of its own.
constexpr size_t kPairingCode =
    offsetof(CFG_DeviceSettings_All_ST, entries) + offsetof(CFG_DeviceInfo_ST, bluetoothPairingCode);
constexpr Blanked kBlanked[] = {
    {50110, offsetof(CFG_VoshServices_All_ST, password), CFG_VoshServices_All_ST::kTextField},
    {60025, kPairingCode + 0 * kDeviceEntry, sizeof(CFG_DeviceInfo_ST::bluetoothPairingCode)},
    {60025, kPairingCode + 1 * kDeviceEntry, sizeof(CFG_DeviceInfo_ST::bluetoothPairingCode)},
    {60025, kPairingCode + 2 * kDeviceEntry, sizeof(CFG_DeviceInfo_ST::bluetoothPairingCode)},
    {60025, kPairingCode + 3 * kDeviceEntry, sizeof(CFG_DeviceInfo_ST::bluetoothPairingCode)},
};

// Translates a user data number into the text key of its row in the database; null when the
// parameter table has no such number.
const char* RowKey(uint16_t item) {
  for (const PlatformCore::NVMEM_tParamEntry& entry : PlatformCore::NVMEM_ParamTable())
    if (entry.ident == item) return entry.key;
  return nullptr;
}

// Where the Base64 text goes: a vector or a file.
class TextSink {
 public:
  virtual ~TextSink() = default;
  // False ends the encryption: EncryptStream then takes no more data.
  virtual bool Put(const char* text, size_t size) = 0;
};

class VectorSink final : public TextSink {
 public:
  explicit VectorSink(std::vector<unsigned char>& out) : m_out(out) {}
  // Appends, so the vector may already hold text. The sink keeps a reference, and the vector must
  // outlive it.
  bool Put(const char* text, size_t size) override {
    m_out.insert(m_out.end(), text, text + size);
    return true;
  }

 private:
  std::vector<unsigned char>& m_out;
};

// Borrows the file and neither flushes nor closes it. A true result may mean that the text is
// still in the stdio buffer; encrypt_file_new finds late write errors when it flushes and closes.
class FileSink final : public TextSink {
 public:
  explicit FileSink(std::FILE* file) : m_file(file) {}
  bool Put(const char* text, size_t size) override { return std::fwrite(text, 1, size, m_file) == size; }

 private:
  std::FILE* m_file;
};

// AES-256-CBC with PKCS#7 padding, then Base64 of the ciphertext, streamed: Base64 is
// cut only after whole groups of three bytes, so the text equals that of the whole.
class EncryptStream {
 public:
  // A failure does not throw but leaves the stream not ready, which callers ask through Ready().
  // Decrypt derives the same key and initialization vector from the password, so neither has to be
  // stored with the text.
  EncryptStream(const std::string& password, TextSink& sink) : m_sink(sink) {
    std::vector<unsigned char> key;
    std::vector<unsigned char> iv;
    PasswordDeriveBytes::PBKF1(password, key, iv);
    const int fault = g_cipherFault.load(std::memory_order_relaxed);
    m_context = fault == 1 ? nullptr : EVP_CIPHER_CTX_new();
    if (m_context == nullptr) {
      std::cerr << "Error: could not create AES encryption context" << std::endl;
    } else if (fault == 2 || EVP_EncryptInit_ex(m_context, EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) != 1) {
      std::cerr << "Error: could not initialize AES encryption context" << std::endl;
    } else {
      m_ready = true;
    }
    // The context holds its own copy of both by now, so the local buffers can be overwritten.
    std::fill(key.begin(), key.end(), 0);
    std::fill(iv.begin(), iv.end(), 0);
  }
  ~EncryptStream() {
    if (m_context != nullptr) EVP_CIPHER_CTX_free(m_context);
  }
  // The stream owns a raw context, and a copy would free it a second time.
  EncryptStream(const EncryptStream&) = delete;
  EncryptStream& operator=(const EncryptStream&) = delete;

  [[nodiscard]] bool Ready() const { return m_ready; }

  // Feeds the input in parts of at most kChunk and encodes after each part, so the pending
  // ciphertext stays small. After the first failure the stream refuses further data.
  bool Update(const unsigned char* data, size_t size) {
    while (m_ready && size > 0) {
      const int part = static_cast<int>(std::min(size, kChunk));
      const size_t at = m_cipher.size();
      // The new output goes behind the bytes left from the last call. A block more than the input
      // is reserved, because a part may also complete bytes the cipher held back; the vector is
      // then cut to what was written. Example: 20 bytes give 16 of ciphertext, of which 15 are
      // encoded and 1 stays pending.
      m_cipher.resize(at + static_cast<size_t>(part) + EVP_MAX_BLOCK_LENGTH);
      int written = 0;
      if (g_cipherFault.load(std::memory_order_relaxed) == 3 ||
          EVP_EncryptUpdate(m_context, m_cipher.data() + at, &written, data, part) != 1) {
        std::cerr << "Error: could not encrypt data" << std::endl;
        // Takes the reserved room away again, so that Final encodes finished ciphertext and no
        // filler.
        m_cipher.resize(at);
        m_ready = false;
        break;
      }
      m_cipher.resize(at + static_cast<size_t>(written));
      data += part;
      size -= static_cast<size_t>(part);
      if (!Encode(false)) m_ready = false;
    }
    return m_ready;
  }

  // The last block with its padding, and the rest of the text. Whatever was encrypted
  // before a failure still reaches the sink.
  bool Final() {
    if (!m_ready) {
      (void)Encode(true);
      return false;
    }
    const size_t at = m_cipher.size();
    // Padding adds 1 to 16 bytes: 32 bytes of input become 48 of ciphertext, and empty input still
    // gives one block of 16, which is 24 characters of Base64.
    m_cipher.resize(at + EVP_MAX_BLOCK_LENGTH);
    int written = 0;
    bool ok = true;
    if (g_cipherFault.load(std::memory_order_relaxed) == 4 ||
        EVP_EncryptFinal_ex(m_context, m_cipher.data() + at, &written) != 1) {
      std::cerr << "Error: could not finalize encryption" << std::endl;
      written = 0;
      ok = false;
    }
    m_cipher.resize(at + static_cast<size_t>(written));
    // The context is used up, so a second Final or a later Update reports failure.
    m_ready = false;
    // Encode stands first so that the remaining text is written even when the final block failed.
    return Encode(true) && ok;
  }

 private:
  // Base64 of the pending ciphertext: whole groups of three, or all of it at the end.
  bool Encode(bool all) {
    // Base64 fills an incomplete group with padding characters, which may stand only at the end of
    // the text. With 16 bytes pending, 15 are taken now and 1 waits for the next call; at the end
    // all 16 are taken.
    const size_t take = all ? m_cipher.size() : m_cipher.size() - m_cipher.size() % 3;
    if (take == 0) return true;
    // Each group of three or fewer bytes becomes four characters: 16 bytes give 6 groups and 24
    // characters, with one place more reserved.
    m_text.resize((take + 2) / 3 * 4 + 1);
    uint32_t length = 0;
    if (Utilities::UTL_BASE64_Encode(m_text.data(), m_cipher.data(), static_cast<uint32_t>(m_text.size()),
                                     static_cast<uint32_t>(take), &length) != 1)
      return false;
    const bool put = m_sink.Put(m_text.data(), length);
    // Removed even when the sink refused the text, so that a later call does not write the same
    // bytes twice.
    m_cipher.erase(m_cipher.begin(), m_cipher.begin() + static_cast<std::ptrdiff_t>(take));
    return put;
  }

  TextSink& m_sink;
  EVP_CIPHER_CTX* m_context{nullptr};
  bool m_ready{false};
  std::vector<unsigned char> m_cipher;  // encrypted, not yet encoded
  std::vector<char> m_text;
};

// The owner-only folder of one save below the sandbox root's temporary folder, removed
// with all it holds when the save ends, whichever way.
class PrivateFolder {
 public:
  PrivateFolder() = default;
  // A destructor cannot report a failure, so a caller that needs the result calls Remove() itself
  // first.
  ~PrivateFolder() { (void)Remove(); }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;

  [[nodiscard]] bool Create() {
    const std::string parent = Utilities::root_path(kTempFolder);
    std::error_code ignored;
    // The error needs no handling of its own: without the parent folder mkdtemp fails just below.
    fs::create_directories(parent, ignored);
    // mkdtemp replaces the six X in place with a unique ending, hence the writable string.
    std::string pattern = parent + "/support-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Create directory error %s", parent);
      return false;
    }
    m_path = pattern;  // mkdtemp makes it 0700
    return true;
  }
  [[nodiscard]] const std::string& Path() const { return m_path; }
  // An empty path means nothing was created or it is already gone, and counts as success, so the
  // destructor does nothing after an explicit call. After a failure the path is kept and the
  // destructor tries again.
  bool Remove() {
    if (m_path.empty()) return true;
    std::error_code error;
    fs::remove_all(m_path, error);
    if (error) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Failed to remove file: %s, iRet: %d", m_path, error.value());
      return false;
    }
    m_path.clear();
    return true;
  }

 private:
  std::string m_path;
};

// A consistent copy of the live balance database (SQLite's backup, which also takes what
// a journal still holds) with the secret fields blanked. Freed cells are zeroed and the
// journal stays in memory, so the old bytes reach no file.
bool CopyBalanceDatabase(const std::string& live, const std::string& copy) {
  sqlite3* source = nullptr;
  sqlite3* target = nullptr;
  // SQLite may hand out a handle even when opening fails, so both are closed by their pointer
  // below and not by the result.
  bool ok = sqlite3_open_v2(live.c_str(), &source, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
            sqlite3_open_v2(copy.c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
  if (ok) {
    // Lets the copy wait up to five seconds for a lock held by another connection.
    sqlite3_busy_timeout(source, 5000);
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
    // The -1 copies all pages in a single step, so no write to the source can fall between two
    // parts of the copy.
    ok = backup != nullptr && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    // The finish call stands before ok because it must release the backup object even after a
    // failed step.
    if (backup != nullptr) ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
  }
  if (source != nullptr) sqlite3_close(source);
  ok = ok && sqlite3_exec(target, "PRAGMA journal_mode=MEMORY; PRAGMA secure_delete=ON; BEGIN;", nullptr, nullptr,
                          nullptr) == SQLITE_OK;
  // A database without the user table has nothing to blank and is copied as it is.
  bool hasTable = false;
  if (ok) {
    sqlite3_stmt* table = nullptr;
    ok = sqlite3_prepare_v2(target, "SELECT 1 FROM sqlite_master WHERE type='table' AND name=?", -1, &table, nullptr) ==
             SQLITE_OK &&
         sqlite3_bind_text(table, 1, kUserTable, -1, SQLITE_STATIC) == SQLITE_OK;
    const int rc = ok ? sqlite3_step(table) : SQLITE_ERROR;
    ok = rc == SQLITE_ROW || rc == SQLITE_DONE;
    hasTable = rc == SQLITE_ROW;
    sqlite3_finalize(table);
  }
  for (const uint16_t item : {uint16_t{50110}, uint16_t{60025}}) {
    const char* key = RowKey(item);
    if (!ok || !hasTable || key == nullptr) break;
    sqlite3_stmt* rows = nullptr;
    ok = sqlite3_prepare_v2(target, "SELECT rowid, value FROM user WHERE key = ?", -1, &rows, nullptr) == SQLITE_OK &&
         sqlite3_bind_text(rows, 1, key, -1, SQLITE_STATIC) == SQLITE_OK;
    // The rows are collected first and updated afterwards, so the query is not stepping through a
    // table that is being changed.
    std::vector<std::pair<sqlite3_int64, std::vector<unsigned char>>> values;
    for (int rc = ok ? sqlite3_step(rows) : SQLITE_ERROR; ok; rc = sqlite3_step(rows)) {
      if (rc == SQLITE_DONE) break;
      if (rc != SQLITE_ROW) {
        ok = false;
        break;
      }
      // The pointer is valid only until the next step, so the bytes are copied at once. The size
      // is asked after the blob, the order SQLite recommends.
      const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(rows, 1));
      const int size = sqlite3_column_bytes(rows, 1);
      values.emplace_back(sqlite3_column_int64(rows, 0), std::vector<unsigned char>(bytes, bytes + size));
    }
    sqlite3_finalize(rows);
    for (auto& [rowid, value] : values) {
      for (const Blanked& field : kBlanked) {
        // Records may be shorter than the structure. A field that starts beyond the end is skipped
        // and one that is cut off is blanked as far as it goes: offset 100 and width 32 in a value
        // of 110 bytes zero the last 10.
        if (field.item != item || field.offset >= value.size()) continue;
        std::fill_n(value.begin() + static_cast<std::ptrdiff_t>(field.offset),
                    std::min(field.width, value.size() - field.offset), 0);
      }
      sqlite3_stmt* update = nullptr;
      ok = ok &&
           sqlite3_prepare_v2(target, "UPDATE user SET value = ? WHERE rowid = ?", -1, &update, nullptr) == SQLITE_OK &&
           sqlite3_bind_blob(update, 1, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
           sqlite3_bind_int64(update, 2, rowid) == SQLITE_OK && sqlite3_step(update) == SQLITE_DONE;
      // Also reached after a failed step with a null statement, which sqlite3_finalize accepts.
      sqlite3_finalize(update);
      std::fill(value.begin(), value.end(), 0);
    }
  }
  // After a failure there is no commit, and closing rolls the changes back. BuildArchive then
  // gives up, and the copy goes with the private folder.
  ok = ok && sqlite3_exec(target, "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (target != nullptr && sqlite3_close(target) != SQLITE_OK) ok = false;
  if (!ok) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "copy of the balance database failed: %s", copy);
  return ok;
}

// The archive below the private folder under the support file's name, beside the
// folder of the balance database's copy (apart, whatever the name).
bool BuildArchive(const std::string& folder, const std::string& archivePath, const std::string& xmlPath,
                  const std::string& xmlName) {
  // The folder must be fresh: mkdir fails when a subfolder already exists.
  const std::string copies = folder + "/copies";
  if (::mkdir(copies.c_str(), 0700) != 0 || ::mkdir((folder + "/archive").c_str(), 0700) != 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Create directory error %s", folder);
    return false;
  }
  const std::string data = Utilities::root_path(kDataFolder);
  const std::string balance = copies + "/" + kBalanceDatabase;
  IMP_SupportArchive_C archive;
  // The first failure stops the chain, so the order matters: the database copy has to be complete
  // before it is added.
  const bool ok = archive.Open(archivePath) && archive.AddFile(xmlPath, xmlName) &&
                  archive.AddFile(data + "/history.db", "history.db") &&
                  CopyBalanceDatabase(data + "/" + kBalanceDatabase, balance) &&
                  archive.AddFile(balance, kBalanceDatabase) && archive.AddFile(data + "/tdnr.db", "tdnr.db") &&
                  archive.AddFolder(Utilities::getLogFilePath(), "logs");
  // Kept out of the chain so that the archive is closed after a failure too; its result counts,
  // for an archive that did not close properly is not usable.
  const bool closed = archive.Close();
  if (!ok || !closed) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "build the archive failed: %s", archivePath);
  return ok && closed;
}

bool RemoveFile(const std::string& path) {
  if (Utilities::remove(path)) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Failed to remove file: %s, iRet: %d", path, -1);
  return false;
}

// True when no part of the path below the storage's root is a symbolic link.
bool Unlinked(const std::string& root, const std::string& path) {
  // Adds one component at a time and looks at the entry itself, not at what it points to. For the
  // root /a and the path /a/b/c it tests /a/b and then /a/b/c. The root is not tested, and
  // components that do not exist yet pass.
  fs::path walked(root);
  for (const fs::path& part : fs::path(path).lexically_relative(root)) {
    walked /= part;
    std::error_code error;
    if (fs::symlink_status(walked, error).type() != fs::file_type::symlink) continue;
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "a link on the storage is refused: %s", walked.string());
    return false;
  }
  return true;
}
}  // namespace

void IMP_SettingAccess_C::SetCipherFaultForTest(int step) { g_cipherFault.store(step, std::memory_order_relaxed); }

std::vector<unsigned char> IMP_SettingAccess_C::aes_encrypt_new(std::vector<unsigned char> data, std::string password) {
  std::vector<unsigned char> text;
  VectorSink sink(text);
  EncryptStream stream(password, sink);
  // An empty result means that the cipher could not be started; even empty data gives 24
  // characters otherwise.
  if (!stream.Ready()) return {};
  (void)stream.Update(data.data(), data.size());
  (void)stream.Final();
  std::fill(password.begin(), password.end(), '\0');
  return text;
}

namespace {
// Base64 decoding, then the decryption; false when the text does not decrypt.
bool Decrypt(const std::vector<unsigned char>& text, const std::string& password, std::vector<unsigned char>& plain) {
  // Upper bound for the decoded size: 24 characters reserve 21 bytes, though they decode to at
  // most 18. The vector is cut to the real length afterwards.
  std::vector<unsigned char> cipher(text.size() / 4 * 3 + 3);
  uint32_t length = 0;
  if (text.empty() || Utilities::UTL_BASE64_Decode(cipher.data(), reinterpret_cast<const char*>(text.data()),
                                                   static_cast<uint32_t>(cipher.size()),
                                                   static_cast<uint32_t>(text.size()), &length) != 1)
    return false;
  cipher.resize(length);
  std::vector<unsigned char> key;
  std::vector<unsigned char> iv;
  PasswordDeriveBytes::PBKF1(password, key, iv);
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  plain.assign(cipher.size() + EVP_MAX_BLOCK_LENGTH, 0);
  int first = 0;
  int last = 0;
  const bool ok =
      context != nullptr && EVP_DecryptInit_ex(context, EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) == 1 &&
      EVP_DecryptUpdate(context, plain.data(), &first, cipher.data(), static_cast<int>(cipher.size())) == 1 &&
      EVP_DecryptFinal_ex(context, plain.data() + first, &last) == 1;
  if (context != nullptr) EVP_CIPHER_CTX_free(context);
  // A wrong password or damaged text mostly shows at the final block, when the padding does not
  // fit. The bytes decrypted until then are dropped, so no partial plaintext gets out.
  plain.resize(ok ? static_cast<size_t>(first + last) : 0);
  return ok;
}
}  // namespace

// The result is empty both for text that does not decrypt and for an encrypted empty input.
std::vector<unsigned char> IMP_SettingAccess_C::aes_decrypt_new(std::vector<unsigned char> text, std::string password) {
  std::vector<unsigned char> plain;
  (void)Decrypt(text, password, plain);
  return plain;
}

// Returns true on failure, as decrypt_file_new does; saveSupportFileToFile relies on this sense. A
// null path becomes an empty one and fails when the file is opened.
bool IMP_SettingAccess_C::encrypt_file_new(const char* inputPath, const char* outputPath) {
  const std::string input = inputPath != nullptr ? inputPath : "";
  const std::string output = outputPath != nullptr ? outputPath : "";
  std::error_code error;
  // This only writes messages; whether the input can be used is decided by fopen.
  if (!fs::is_regular_file(input, error)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "File not found or is not a regular file: %s", input);
  } else {
    std::cout << "File size is: " << fs::file_size(input, error) << " bytes" << std::endl;
  }
  std::FILE* in = std::fopen(input.c_str(), "rb");
  if (in == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Error: could not open file: %s", input);
    std::cerr << "Error: could not open file: " << input << std::endl;
    return true;
  }
  std::FILE* out = std::fopen(output.c_str(), "wb");
  if (out == nullptr) {
    std::fclose(in);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Error: could not open output_file: %s", output);
    std::cerr << "Error: could not open output_file: " << output << std::endl;
    return true;
  }
  FileSink sink(out);
  bool ok;
  {
    EncryptStream stream(kPassword, sink);
    ok = stream.Ready();
    std::vector<unsigned char> buffer(kChunk);
    while (ok) {
      const size_t got = std::fread(buffer.data(), 1, buffer.size(), in);
      if (got > 0 && !stream.Update(buffer.data(), got)) ok = false;
      // A short read means end of file or an error, and ferror tells them apart. Without that test
      // a read error would pass as a complete but shorter file.
      if (got < buffer.size()) {
        if (std::ferror(in) != 0) ok = false;
        break;
      }
    }
    // A failed step leaves no output: a partial file must not pass for a support file.
    ok = stream.Final() && ok;
  }
  // fflush hands the stdio buffer to the system and fsync sends it to the medium, so the order
  // matters. With ok last in each line, every call runs even after an earlier failure.
  ok = std::fflush(out) == 0 && ok;
  ok = ::fsync(fileno(out)) == 0 && ok;
  ok = std::fclose(out) == 0 && ok;
  std::fclose(in);
  if (!ok) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "encrypt_file_new failed, output_file: %s", output);
    fs::remove(output, error);
    return true;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "encrypt_file_new success, input_file: %s, output_file: %s", input,
                    output);
  return false;
}

// Returns true on failure. The output is opened only after the whole text has been decrypted in
// memory, so a wrong input leaves an existing output file untouched.
bool IMP_SettingAccess_C::decrypt_file_new(const char* inputPath, const char* outputPath) {
  std::FILE* in = inputPath != nullptr ? std::fopen(inputPath, "rb") : nullptr;
  if (in == nullptr) return true;
  std::vector<unsigned char> text;
  std::vector<unsigned char> buffer(kChunk);
  for (size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), in)) > 0;)
    text.insert(text.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(got));
  std::fclose(in);
  std::vector<unsigned char> plain;
  if (!Decrypt(text, kPassword, plain)) return true;
  std::FILE* out = outputPath != nullptr ? std::fopen(outputPath, "wb") : nullptr;
  if (out == nullptr) return true;
  const bool ok = std::fwrite(plain.data(), 1, plain.size(), out) == plain.size();
  // fclose comes first, so the file is closed even after a failed write, and an error it finds
  // counts as well.
  return std::fclose(out) != 0 || !ok;
}

// Writes the XML to the medium, packs it with the databases and logs in a private folder, removes
// the XML, and encrypts the archive onto the medium. The guards below undo the temporary steps on
// each early return.
bool IMP_SettingAccess_C::saveSupportFileToFile(Storage storage, const std::string& xmlFileName,
                                                const std::string& supportFileName) {
  // Held for the whole save, so jobs that take this mutex do not share the medium's mount state or
  // its files.
  const std::lock_guard<std::mutex> job(m_fileJobMutex);
  if (storage != CFG_STORAGE_USB && storage != CFG_STORAGE_FILE_SHARE) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "unknow storageType: %d", static_cast<int>(storage));
    return false;
  }
  // The names become path components: a refused one changes nothing on the medium.
  for (const std::string* name : {&xmlFileName, &supportFileName}) {
    if (Utilities::is_plain_name(*name)) continue;
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "func: %s, refused name", kFunction);
    Raise(kEventStorageFailed);
    return false;
  }
  IMP_StorageDevices_I& devices = Devices();
  const bool stick = storage == CFG_STORAGE_USB;
  std::string mount;
  if (!(stick ? devices.getUSBStoragePath(mount) : devices.getFileServerStoragePath(mount))) {
    SYS_DEBUG_Message(
        kSrc, __LINE__, SYS_DEBUG_WARN,
        stick ? "Get usb storage path failed!, save_path: %s" : "Get file server storage path failed!, save_path: %s",
        mount);
    Raise(kEventStorageFailed);
    return false;
  }
  if (mount.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "func: %s, save_path.empty()", kFunction);
    Raise(kEventStorageFailed);
    return false;
  }
  // Files are reached through the mapped path, while the remount calls take the path as the device
  // manager gave it.
  const std::string disk = IMP_DiskPath(mount);
  const std::string folder = disk + kExportFolder;
  const std::string xmlPath = folder + "/" + xmlFileName;
  const std::string target = folder + "/" + supportFileName;
  // Checked before the remount, so a refusal leaves the stick read-only and unchanged.
  if (!Unlinked(disk, xmlPath) || !Unlinked(disk, target)) {
    Raise(kEventStorageFailed);
    return false;
  }

  // Read-only again on every way out; the way that reports checks it.
  struct ReadOnlyAgain {
    IMP_StorageDevices_I& devices;
    const std::string& mount;
    bool open{false};
    ~ReadOnlyAgain() {
      if (open && !devices.remountMountPoint(mount, true))
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Failed to remount USB disk as readonly! ");
    }
  } window{devices, mount};
  if (stick) {
    if (!devices.remountMountPoint(mount, false)) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Failed to remount USB disk as wirtable and readable! ");
      Raise(kEventStorageFailed);
      return false;
    }
    // Set only after the remount succeeded, so the guard does not reverse a step that never
    // happened.
    window.open = true;
  }
  if (!Utilities::create_directory(folder)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Create directory error %s", folder);
    Raise(kEventStorageFailed);
    return false;
  }
  // The order of these objects matters. Destructors run in reverse, so the XML file goes first and
  // then the private folder, while the stick is still writable; the read-only remount comes last.
  PrivateFolder work;
  if (!work.Create()) {
    Raise(kEventStorageFailed);
    return false;
  }
  // The XML file leaves the medium on every way out as well.
  struct XmlFile {
    const std::string& path;
    bool written{false};
    ~XmlFile() {
      std::error_code ignored;
      if (written) fs::remove(path, ignored);
    }
  } xml{xmlPath};
  // Set before the call, so that a partly written file is removed as well when saving fails.
  xml.written = true;
  if (!EXP_ImportExport_C::saveSupportFile(xmlPath)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "func: %s, saveSupportFile failed.", kFunction);
    Raise(kEventStorageFailed);
    return false;
  }
  const std::string archive = work.Path() + "/archive/" + supportFileName;
  if (!BuildArchive(work.Path(), archive, xmlPath, xmlFileName)) {
    Raise(kEventStorageFailed);
    return false;
  }
  // From here RemoveFile does the deletion, because its failure has to end the save; the guard
  // would ignore it.
  xml.written = false;
  if (!RemoveFile(xmlPath)) return false;
  Utilities::sync();
  // True means failure here.
  if (encrypt_file_new(archive.c_str(), target.c_str())) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "func: %s, encryption failed.", kFunction);
    std::error_code ignored;
    fs::remove(target, ignored);
    Raise(kEventStorageFailed);
    return false;
  }
  // Both are removed explicitly, since a failure in the destructor would go unreported.
  if (!RemoveFile(archive) || !work.Remove()) return false;
  Utilities::sync();
  if (window.open) {
    // Cleared before the call, so the guard does not remount a second time when this one fails.
    window.open = false;
    if (!devices.remountMountPoint(mount, true)) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Failed to remount USB disk as readonly! ");
      Raise(kEventStorageFailed);
      return false;
    }
  }
  Raise(kEventSupportFileSaved);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "IMP_SettingAccess_C::saveSupportFileToFile done");
  return true;
}

}  // namespace BalanceInterface
