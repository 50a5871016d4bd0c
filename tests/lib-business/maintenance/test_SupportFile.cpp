// The support file: the key derivation against SHA-1 computed here, the cipher's
// padding and Base64 and the streamed file equal to the whole, the saved file on the
// stick and the share opened with the standard tar and gzip, the archived balance
// database without its secrets, and the failures that leave nothing behind.
#include <gmock/gmock.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "MaintenanceFixture.h"
#include "RunLog.h"
#include "balance/system/device/SYS_DeviceSettings.h"
#include "balanceinterface/PasswordDeriveBytes.h"

namespace MaintenanceTest {
namespace {
using namespace BalanceBusiness;
using BalanceInterface::IMP_SettingAccess_C;
using BalanceInterface::PasswordDeriveBytes;
using Bytes = std::vector<unsigned char>;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The file functions take no password, yet their output must equal that of the in-memory cipher
// called with this one.
constexpr const char* kPassword = BELSORA_SUPPORT_FILE_PASSWORD;
// Planted in the live database by SetUp, then searched for in the archived copy, where it must not
// appear.
constexpr const char* kSharePassword = "Lab-Share#77";
// One PIN for each of the four device entries: digits, text, an empty one and one with leading
// zeros.
constexpr const char* kPins[] = {"5183", "PIN-two", "", "0000999"};
constexpr const char* kExport = "/QUORBEL PRALDE/Export";

Bytes Sha1(const Bytes& data) {
  Bytes digest(SHA_DIGEST_LENGTH);
  SHA1(data.data(), data.size(), digest.data());
  return digest;
}
Bytes Of(const std::string& text) { return Bytes(text.begin(), text.end()); }
// The first argument is taken by value, so it can be extended and returned without touching the
// caller's bytes.
Bytes Join(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The 48 bytes of one derivation as the service side computes them: the base value is
// SHA-1 applied 99 times to password and salt, then SHA-1 of it, of "1" and of "2"
// followed by it.
Bytes Expected48(const std::string& password, const std::string& salt) {
  // The first hash plus 98 rounds of the loop make 99. With the hash that produces each output
  // block this matches the count of 100 that Derive passes to Prepare.
  Bytes base = Sha1(Of(password + salt));
  for (int i = 1; i < 99; ++i) base = Sha1(base);
  // Three digests of 20 bytes give 60, of which 48 are kept: two whole blocks and 8 bytes of the
  // third.
  Bytes out = Join(Join(Sha1(base), Sha1(Join(Of("1"), base))), Sha1(Join(Of("2"), base)));
  out.resize(48);
  return out;
}

// Draws the given counts one after another from a single derivation and joins them. The result
// must not depend on how the 48 bytes are split, so a test can compare it with Expected48
// directly.
Bytes Derive(const std::string& password, const std::string& salt, std::initializer_list<int> counts) {
  // Prepare takes pointers to writable bytes, so it gets copies and not the caller's constant
  // strings.
  std::string p = password;
  std::string s = salt;
  PasswordDeriveBytes derive;
  derive.Prepare(reinterpret_cast<unsigned char*>(p.data()), static_cast<unsigned>(p.size()),
                 reinterpret_cast<unsigned char*>(s.data()), static_cast<unsigned>(s.size()), 100);
  Bytes out;
  for (int count : counts) {
    const Bytes part = derive.GetBytes(count);
    EXPECT_EQ(part.size(), static_cast<size_t>(count));
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

// Strict on purpose: empty text, line breaks and padding in the wrong place all fail.
bool IsBase64(const std::string& text) {
  if (text.empty() || text.size() % 4 != 0) return false;
  const size_t pad = text.find('=');
  // Padding may fill only the last two places. In "QQ==" it starts at 2, and 2 + 2 is not below 4,
  // so it passes; in "Q===" it starts at 1, and 3 is below 4, so it is refused.
  if (pad != std::string::npos && (pad + 2 < text.size() || text.find_first_not_of('=', pad) != std::string::npos))
    return false;
  return text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=") ==
         std::string::npos;
}

// EVP_DecodeBlock counts padding as decoded zero bytes, so these are taken off afterwards: "QQ=="
// yields 3, less two signs, which leaves 1 byte.
Bytes DecodeBase64(const std::string& text) {
  Bytes out(text.size() / 4 * 3 + 3);
  int length =
      EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  EXPECT_GE(length, 0);
  length -= static_cast<int>(std::count(text.end() - std::min<size_t>(2, text.size()), text.end(), '='));
  // A decoding error returns a negative length. The expectation above reports it, and the result
  // is then empty instead of a huge resize.
  out.resize(static_cast<size_t>(std::max(length, 0)));
  return out;
}

// AES-256-CBC decryption with a key and initialisation vector derived here.
Bytes DecryptHere(const Bytes& cipher, const std::string& password) {
  // The salt is the password's length written in decimal, so a password of 12 characters has the
  // salt "12".
  const Bytes bytes = Expected48(password, std::to_string(password.size()));
  const Bytes key(bytes.begin(), bytes.begin() + 32);
  // The vector is put together from two pieces of the 48 bytes, 8 to 15 and 40 to 47; the key is
  // simply the first 32.
  Bytes iv(bytes.begin() + 8, bytes.begin() + 16);
  iv.insert(iv.end(), bytes.begin() + 40, bytes.end());
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  // EVP_DecryptUpdate may need room for one block more than its input, hence the extra 16 bytes.
  Bytes plain(cipher.size() + 16);
  int first = 0;
  int last = 0;
  const bool ok =
      EVP_DecryptInit_ex(context, EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) == 1 &&
      EVP_DecryptUpdate(context, plain.data(), &first, cipher.data(), static_cast<int>(cipher.size())) == 1 &&
      EVP_DecryptFinal_ex(context, plain.data() + first, &last) == 1;
  EVP_CIPHER_CTX_free(context);
  EXPECT_TRUE(ok);
  // A failed decryption returns nothing, so no half-decoded bytes can pass for data.
  plain.resize(ok ? static_cast<size_t>(first + last) : 0);
  return plain;
}

// Standard output and exit status of a command line of the test's own.
int Shell(const std::string& command, std::string* out = nullptr) {
  // Only standard output is read; error messages of the command go to the test's own output. The
  // result is the wait status from pclose, which is 0 only if the command ended with 0.
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return -1;
  std::string text;
  char buffer[4096];
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, got);
  const int status = ::pclose(pipe);
  if (out != nullptr) *out = text;
  return status;
}

// Every row of every table of a database: its columns, each as its type and bytes.
std::map<std::string, std::vector<std::string>> Rows(const std::string& path) {
  // The key is the table name and the row id, such as "name#1", so two databases compare equal
  // only when every row has kept its place and content.
  std::map<std::string, std::vector<std::string>> rows;
  sqlite3* db = nullptr;
  // Opened read-only, because looking at the live database must not change the file that is
  // compared byte by byte elsewhere.
  EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << path;
  std::vector<std::string> tables;
  sqlite3_stmt* list = nullptr;
  sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table'", -1, &list, nullptr);
  while (sqlite3_step(list) == SQLITE_ROW)
    tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
  sqlite3_finalize(list);
  for (const std::string& table : tables) {
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(db, ("SELECT rowid, * FROM \"" + table + "\"").c_str(), -1, &row, nullptr);
    while (sqlite3_step(row) == SQLITE_ROW) {
      std::vector<std::string> columns;
      // Column 0 is the row id selected in front and already part of the key, so the values start
      // at 1.
      for (int i = 1; i < sqlite3_column_count(row); ++i) {
        // SQLite returns a null pointer for NULL and for empty blobs alike. The type written in
        // front of the bytes keeps the two apart.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, i));
        columns.push_back(
            std::to_string(sqlite3_column_type(row, i)) + ":" +
            std::string(bytes != nullptr ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(row, i))));
      }
      rows[table + "#" + std::to_string(sqlite3_column_int64(row, 0))] = columns;
    }
    sqlite3_finalize(row);
  }
  sqlite3_close(db);
  return rows;
}

// Fills the sandbox with known secrets and a nested log folder, so the tests can look for the
// first in an archive and expect the second there unchanged.
class SupportFile : public MaintenanceFixture {
 protected:
  void SetUp() override {
    MaintenanceFixture::SetUp();
    if (HasFatalFailure()) return;
    TestSupport::RegisterFileSharePassword(kSharePassword);
    for (const char* pin : kPins) TestSupport::RegisterBluetoothPin(pin);
    // A log folder with a folder of its own, as rotation leaves it.
    fs::create_directories(Logs() + "/old");
    WriteText(Logs() + "/old/2026-12-01.log", "an old log line\n");
    // An empty file becomes an archive entry without data, which must still unpack.
    WriteText(Logs() + "/old/empty.log", "");
    Change(50110, [](uint8_t* bytes) {
      // The user name is planted beside the password so that blanking too much would be noticed.
      std::memcpy(bytes + offsetof(CFG_VoshServices_All_ST, password), kSharePassword, std::strlen(kSharePassword));
      std::memcpy(bytes + offsetof(CFG_VoshServices_All_ST, userName), "labuser", 7);
    });
    Change(60025, [](uint8_t* bytes) {
      for (size_t i = 0; i < 4; ++i) {
        // Cleared first, since a short or empty PIN would otherwise leave the tail of an earlier
        // one in its 16 bytes.
        std::memset(bytes + PinAt(i), 0, 16);
        std::memcpy(bytes + PinAt(i), kPins[i], std::strlen(kPins[i]));
        // The address begins 18 bytes before the PIN and its 17 characters end one byte short of
        // it.
        std::memcpy(bytes + PinAt(i) - 18, "00:11:22:33:44:55", 17);  // the address beside it stays
      }
    });
    // The tests read the database file itself, so the changes have to be on disk before the log is
    // cleared and the test begins.
    Flush();
    m_log.Clear();
    (void)m_events.Take();
  }
  void TearDown() override {
    // The fault is set through a static function and would outlast this test; resetting it here
    // also covers a test that stopped early.
    IMP_SettingAccess_C::SetCipherFaultForTest(0);
    MaintenanceFixture::TearDown();
  }
  // Position of an entry's PIN counted from the start of the record, used both to plant the PINs
  // and to blank them in the expected rows.
  static size_t PinAt(size_t entry) {
    return offsetof(CFG_DeviceSettings_All_ST, entries) + entry * sizeof(CFG_DeviceInfo_ST) +
           offsetof(CFG_DeviceInfo_ST, bluetoothPairingCode);
  }
  std::string Logs() const { return m_root->path("/mnt/data/app-data/logs"); }
  std::string Data(const char* name) const { return m_root->path(std::string("/mnt/data/app-data/") + name); }
  std::string Exported(const char* medium) const { return m_root->path(std::string(medium) + kExport); }
  std::vector<std::string> Remounts() { return m_log.Calls({"remount"}); }
  // What the save left in the sandbox's temporary folder.
  std::vector<std::string> Temporary() {
    // The error code form of the iterator does not throw for a missing folder, so a folder that
    // was never created counts as empty. ExportFolder works the same way.
    std::vector<std::string> left;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(m_root->path("/tmp"), ignored))
      left.push_back(entry.path().filename().string());
    return left;
  }
  std::vector<std::string> ExportFolder(const char* medium) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(Exported(medium), ignored))
      names.push_back(entry.path().filename().string());
    return names;
  }
};

TEST_F(SupportFile, TheDerivationIsSha1OfTheBaseThenOfTheCounterAndTheBase) {
  // Three password lengths, each giving its own salt. The short and the long one guard against a
  // result that holds only for the product's password.
  for (const std::string& password : {std::string(kPassword), std::string("a"), std::string(100, 'x')}) {
    SCOPED_TRACE(password);
    const std::string salt = std::to_string(password.size());
    const Bytes expected = Expected48(password, salt);
    EXPECT_EQ(Derive(password, salt, {48}), expected);
    EXPECT_EQ(Derive(password, salt, {20, 28}), expected);
    // Splits inside the 20-byte digests: 7 and 13 use up the first, 1 opens the second, and 27
    // runs on into the third. Bytes left from one call must be handed out by the next.
    EXPECT_EQ(Derive(password, salt, {7, 13, 1, 27}), expected);
    Bytes key;
    Bytes iv;
    PasswordDeriveBytes::PBKF1(password, key, iv);
    EXPECT_EQ(key, Bytes(expected.begin(), expected.begin() + 32));
    Bytes wanted(expected.begin() + 8, expected.begin() + 16);
    wanted.insert(wanted.end(), expected.begin() + 40, expected.end());
    EXPECT_EQ(iv, wanted);
  }
  // The counter runs to 999 and no further.
  EXPECT_EQ(Derive("p", "1", {20 * 1000}).size(), 20000u);
  // Built by hand because Derive expects the full count from each call, whereas the call past the
  // end returns nothing. It also covers a null salt of length 0.
  PasswordDeriveBytes derive;
  std::string p = "p";
  derive.Prepare(reinterpret_cast<unsigned char*>(p.data()), 1, nullptr, 0, 100);
  // One thousand digests of 20 bytes, counters 0 to 999, are the whole supply. One byte more gives
  // an empty result, and so does a request for 0.
  EXPECT_EQ(derive.GetBytes(20 * 1000).size(), 20000u);
  EXPECT_TRUE(derive.GetBytes(1).empty());
  EXPECT_TRUE(derive.GetBytes(0).empty());
}

TEST_F(SupportFile, APasswordOf129CharactersIsRefused) {
  BusinessTest::RunLog log;
  log.Start();
  std::string password(129, 'k');
  std::string salt = "129";
  PasswordDeriveBytes derive;
  derive.Prepare(reinterpret_cast<unsigned char*>(password.data()), 129, reinterpret_cast<unsigned char*>(salt.data()),
                 3, 100);
  // The refusal shows in the log, which must name the offending length.
  EXPECT_THAT(log.Take(), HasSubstr("Error length, iPass_len: 129"));
}

TEST_F(SupportFile, TheCipherPadsEveryLengthAndEncodesAsBase64) {
  // Lengths around the 16-byte block: empty, one byte, one short of a block, exact multiples, and
  // a large one that is no multiple.
  for (const size_t length : {size_t{0}, size_t{1}, size_t{15}, size_t{16}, size_t{47}, size_t{48}, size_t{200003}}) {
    SCOPED_TRACE(length);
    Bytes data(length);
    for (size_t i = 0; i < length; ++i) data[i] = static_cast<unsigned char>(i * 7 + 3);
    const Bytes text = IMP_SettingAccess_C::aes_encrypt_new(data, kPassword);
    const std::string encoded(text.begin(), text.end());
    ASSERT_TRUE(IsBase64(encoded));
    const Bytes cipher = DecodeBase64(encoded);
    // PKCS#7: a full block more when the length is a multiple of 16.
    EXPECT_EQ(cipher.size(), (length / 16 + 1) * 16);
    // First read back by the independent decryption, then by the class's own, so both directions
    // are tied to the same format.
    EXPECT_EQ(DecryptHere(cipher, kPassword), data);
    EXPECT_EQ(IMP_SettingAccess_C::aes_decrypt_new(text, kPassword), data);
  }
  // With another password the padding no longer fits, and the answer is empty instead of scrambled
  // bytes.
  EXPECT_TRUE(
      IMP_SettingAccess_C::aes_decrypt_new(IMP_SettingAccess_C::aes_encrypt_new(Of("x"), kPassword), "other").empty());
}

// The file is encrypted in chunks; the text equals that of the whole in memory.
TEST_F(SupportFile, AnEncryptedFileEqualsTheWholeEncryptedAtOnce) {
  const std::string input = m_root->path("/in.bin");
  const std::string output = m_root->path("/out.txt");
  // 196608 is a multiple of both 16 and 3, so neither a cipher block nor a Base64 group is left
  // open there; 196609 adds a single byte, and 600001 is more than three times as long.
  for (const size_t length : {size_t{0}, size_t{196608}, size_t{196609}, size_t{600001}}) {
    SCOPED_TRACE(length);
    std::string data(length, '\0');
    for (size_t i = 0; i < length; ++i) data[i] = static_cast<char>((i * 131) >> 3);
    WriteText(input, data);
    // These file functions return true on failure, so false is the good result here and true is
    // expected for the missing input and output folder below.
    EXPECT_FALSE(IMP_SettingAccess_C::encrypt_file_new(input.c_str(), output.c_str()));
    const std::string text = TestSupport::readWholeFile(output);
    EXPECT_EQ(Of(text), IMP_SettingAccess_C::aes_encrypt_new(Of(data), kPassword));
    const std::string back = m_root->path("/back.bin");
    EXPECT_FALSE(IMP_SettingAccess_C::decrypt_file_new(output.c_str(), back.c_str()));
    EXPECT_EQ(TestSupport::readWholeFile(back), data);
  }
  EXPECT_TRUE(IMP_SettingAccess_C::encrypt_file_new(m_root->path("/missing").c_str(), output.c_str()));
  EXPECT_TRUE(IMP_SettingAccess_C::encrypt_file_new(input.c_str(), m_root->path("/no/such/out").c_str()));
}

TEST_F(SupportFile, ASavedFileOpensIntoTheFiveMembersWithoutTheSecrets) {
  struct Row {
    const char* what;
    BalanceInterface::UI_SettingAccess_I::Storage storage;
    const char* medium;
    std::vector<std::string> remounts;
    std::string xml;  // longer than the tar header's name field on the share
    std::string support;
  };
  const Row rows[] = {
      {"on the stick",
       CFG_STORAGE_USB,
       "/stick",
       {"remount rw /stick", "remount ro /stick"},
       "Support_SN1.xml",
       "Support_SN1.sup"},
      {"on the share", CFG_STORAGE_FILE_SHARE, "/share", {}, std::string(150, 'n') + ".xml", "Support_SN1.sup"},
      // Names the save's own files might have.
      {"named as its own files",
       CFG_STORAGE_USB,
       "/stick",
       {"remount rw /stick", "remount ro /stick"},
       "copies",
       "archive"},
  };
  // Read before any save, for comparison afterwards. The check below makes sure the secret really
  // is in the file; without it, not finding it in the archive would prove nothing.
  const std::string liveBalance = TestSupport::readWholeFile(Data("balance.db"));
  ASSERT_THAT(liveBalance, HasSubstr(kSharePassword));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Two rows save to the stick, so the earlier file has to go before the folder is compared with
    // a single name.
    fs::remove_all(Exported(row.medium));
    m_log.Clear();
    BusinessTest::RunLog log;
    log.Start();
    ASSERT_TRUE(m_access.saveSupportFileToFile(row.storage, row.xml, row.support));
    const std::string logged = log.Take();
    EXPECT_THAT(logged, HasSubstr("IMP_SettingAccess_C::saveSupportFileToFile done"));
    // The run log must not give away the password the file is encrypted with.
    EXPECT_THAT(logged, Not(HasSubstr(kPassword)));
    EXPECT_THAT(m_events.Take(), Contains(87u));
    // The stick is made writable only for the save and read-only again after it; the share is not
    // remounted at all.
    EXPECT_EQ(Remounts(), row.remounts);
    // The support file is alone in the folder: the XML goes into the archive and is not left
    // beside it.
    EXPECT_THAT(ExportFolder(row.medium), ElementsAre(row.support));
    EXPECT_TRUE(Temporary().empty()) << ::testing::PrintToString(Temporary());

    const std::string saved = Exported(row.medium) + "/" + row.support;
    EXPECT_TRUE(IsBase64(TestSupport::readWholeFile(saved)));
    const std::string archive = m_root->path("/support.tar.gz");
    ASSERT_FALSE(IMP_SettingAccess_C::decrypt_file_new(saved.c_str(), archive.c_str()));
    std::string listing;
    ASSERT_EQ(Shell("tar -tzf '" + archive + "'", &listing), 0);
    // Cuts the listing just after the first "logs/", which pins the order of the leading members;
    // the files inside the folder are checked separately.
    EXPECT_EQ(listing.substr(0, listing.find("logs/") + 5), row.xml + "\nhistory.db\nbalance.db\ntdnr.db\nlogs/");
    EXPECT_THAT(listing, HasSubstr("logs/old/\nlogs/old/2026-12-01.log\nlogs/old/empty.log\n"));
    const std::string out = m_root->path("/unpacked");
    fs::remove_all(out);
    fs::create_directories(out);
    ASSERT_EQ(Shell("tar -xzf '" + archive + "' -C '" + out + "'"), 0);
    std::vector<std::string> top;
    for (const auto& entry : fs::directory_iterator(out)) top.push_back(entry.path().filename().string());
    // A directory iterator promises no order, so the names are compared as a set.
    EXPECT_THAT(top, ::testing::UnorderedElementsAre(row.xml, "history.db", "balance.db", "tdnr.db", "logs"));
    EXPECT_THAT(TestSupport::readWholeFile(out + "/" + row.xml), HasSubstr("<SupportFile"));
    EXPECT_EQ(TestSupport::readWholeFile(out + "/history.db"), TestSupport::readWholeFile(Data("history.db")));
    EXPECT_EQ(TestSupport::readWholeFile(out + "/tdnr.db"), TestSupport::readWholeFile(Data("tdnr.db")));
    EXPECT_EQ(TestSupport::readWholeFile(out + "/logs/old/2026-12-01.log"), "an old log line\n");
    EXPECT_EQ(TestSupport::readWholeFile(out + "/logs/old/empty.log"), "");

    // The balance database: every row as it is but the two secret fields, blanked; the
    // balance's own database keeps them.
    const std::string archived = TestSupport::readWholeFile(out + "/balance.db");
    // Searches the raw file and not just its rows, so a secret left behind in an unused part of a
    // database page would be found too.
    EXPECT_THAT(archived, Not(HasSubstr(kSharePassword)));
    // The empty PIN is left out, because every text contains the empty string.
    for (const char* pin : {"5183", "PIN-two", "0000999"}) EXPECT_THAT(archived, Not(HasSubstr(pin)));
    EXPECT_EQ(TestSupport::readWholeFile(Data("balance.db")), liveBalance);
    // Starts from the live rows and blanks the same two fields in them, so the final comparison
    // covers every other byte of every table.
    auto expected = Rows(Data("balance.db"));
    const auto got = Rows(out + "/balance.db");
    size_t changed = 0;
    for (auto& [name, columns] : expected) {
      std::string& value = columns.back();  // "4:" and the record's bytes
      const bool services = value.find(kSharePassword) != std::string::npos;
      // The two records are recognised by the secrets they hold; all other rows stay as read.
      if (!services && value.find("PIN-two") == std::string::npos) continue;
      ++changed;
      if (services) {
        // The 2 skips the "4:" in front of the record, so the offsets count from its first byte
        // again.
        std::fill_n(value.begin() + 2 + offsetof(CFG_VoshServices_All_ST, password), 89, '\0');
      } else {
        for (size_t i = 0; i < 4; ++i) std::fill_n(value.begin() + 2 + PinAt(i), 16, '\0');
      }
      // The neighbours must survive the blanking of the expected rows, which shows that the
      // offsets used here touch only the secret fields.
      EXPECT_THAT(value, HasSubstr(services ? "labuser" : "00:11:22:33:44:55"));
    }
    // Exactly one service record and one device record; any other number means a secret was not
    // found or turned up in another row.
    EXPECT_EQ(changed, 2u);
    EXPECT_EQ(got, expected);
  }
}

TEST_F(SupportFile, AFailedSaveLeavesNothingBehindAndTheStickReadOnly) {
  struct Row {
    const char* what;
    BalanceInterface::UI_SettingAccess_I::Storage storage;
    // The stage at which the cipher is made to fail, 1 to 4 in the order of the first rows; 0
    // leaves it working.
    int cipherFault;
    const char* xmlName;
    const char* supportName;
    bool failReadOnly;
    bool stickPathKnown;
    std::vector<std::string> remounts;
    bool error;  // event 102
  };
  // Failures inside the cipher come after the stick was opened for writing, so both remounts must
  // appear. Climbing names and an absent stick are refused earlier and expect no remount.
  const std::vector<std::string> window = {"remount rw /stick", "remount ro /stick"};
  const Row rows[] = {
      {"no cipher context", CFG_STORAGE_USB, 1, "s.xml", "s.sup", false, true, window, true},
      {"the cipher not set up", CFG_STORAGE_USB, 2, "s.xml", "s.sup", false, true, window, true},
      {"the data not encrypted", CFG_STORAGE_USB, 3, "s.xml", "s.sup", false, true, window, true},
      {"the last block not encrypted", CFG_STORAGE_USB, 4, "s.xml", "s.sup", false, true, window, true},
      {"the last block on the share", CFG_STORAGE_FILE_SHARE, 4, "s.xml", "s.sup", false, true, {}, true},
      {"an unknown storage",
       static_cast<BalanceInterface::UI_SettingAccess_I::Storage>(3),
       0,
       "s.xml",
       "s.sup",
       false,
       true,
       {},
       false},
      {"a climbing support name", CFG_STORAGE_USB, 0, "s.xml", "../x", false, true, {}, true},
      {"a climbing XML name", CFG_STORAGE_USB, 0, "../x", "s.sup", false, true, {}, true},
      {"no stick", CFG_STORAGE_USB, 0, "s.xml", "s.sup", false, false, {}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    m_log.Clear();
    IMP_SettingAccess_C::SetCipherFaultForTest(row.cipherFault);
    m_devices.failReadOnly = row.failReadOnly;
    m_devices.stickPathKnown = row.stickPathKnown;
    EXPECT_FALSE(m_access.saveSupportFileToFile(row.storage, row.xmlName, row.supportName));
    EXPECT_EQ(Remounts(), row.remounts);
    const std::vector<uint32_t> events = m_events.Take();
    // Counted and not merely looked for, so one failure reported twice fails the row. The unknown
    // storage is refused without this event.
    EXPECT_EQ(std::count(events.begin(), events.end(), 102u), row.error ? 1 : 0);
    EXPECT_THAT(events, Not(Contains(87u)));
    EXPECT_TRUE(ExportFolder("/stick").empty()) << ::testing::PrintToString(ExportFolder("/stick"));
    EXPECT_TRUE(ExportFolder("/share").empty()) << ::testing::PrintToString(ExportFolder("/share"));
    EXPECT_TRUE(Temporary().empty()) << ::testing::PrintToString(Temporary());
    EXPECT_FALSE(fs::exists(m_root->path("/stick/x")));
  }
  // The file is written, but the stick does not become read-only again.
  IMP_SettingAccess_C::SetCipherFaultForTest(0);
  // The last row took the stick's path away. This case stands outside the table because its file
  // does get written, so the check for an empty export folder would not hold.
  m_devices.stickPathKnown = true;
  m_devices.failReadOnly = true;
  m_log.Clear();
  // The save counts as failed although the file exists: event 102 comes alone, without the 87 of a
  // finished save, and the temporary folder is still cleared.
  EXPECT_FALSE(m_access.saveSupportFileToFile(CFG_STORAGE_USB, "s.xml", "s.sup"));
  EXPECT_EQ(Remounts(), window);
  EXPECT_THAT(m_events.Take(), ElementsAre(102u));
  EXPECT_TRUE(Temporary().empty());
}

}  // namespace
}  // namespace MaintenanceTest
