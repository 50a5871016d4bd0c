// The key pair and certificate commands through the command core: against SoftHSM 2
// with a token folder of the test's own, and on a store that confirms every name, so
// that the commands' own name rule and upload checks are what is tested.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "CommandCoreFixture.h"
#include "RunLog.h"
#include "SecretScan.h"
#include "balance/usercommands/CHT_CertificateCommands.h"
#include "balance/usercommands/CHT_LineTransfer.h"
#include "certificate/certificate_botan.h"
#include "system/SYS_Diagnostics.h"
#include "system/SYS_Path.h"

namespace {

using namespace BalanceBusiness;
using Lines = std::vector<std::string>;

constexpr uint32_t kXmAndZz = 8 | 32;

// Binary mode keeps the line ends as stored, so the comparison is byte for byte. A file that does
// not exist reads as empty text.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Uses the digest of the line transfer itself, so these tests check which text is summed and in
// which case it is sent, not the algorithm.
std::string Md5(const std::string& text, bool upper) { return CHT_LineTransfer_C::Digest(text, upper); }

// The text between the quotes of a G, B or A line.
std::string Quoted(const std::string& line) {
  // Takes the first and the last quote, so quotes inside the text stay: XM0069 G "AAAA" gives
  // AAAA. A line with no quote or only one gives an empty string, as close is then not behind
  // open.
  const size_t open = line.find('"');
  const size_t close = line.rfind('"');
  return open == std::string::npos || close <= open ? std::string() : line.substr(open + 1, close - open - 1);
}

// Confirms every name and notes it in asked, so an empty list proves that a command refused a name
// before it came to the store. It keeps no keys. With serial cleared, GetSerialNumber reports
// failure, which is how a test plays a balance without a serial number.
class AnyNameStore final : public CHT_CertificateStore_I {
 public:
  bool GetSerialNumber(std::string& serial) override {
    serial = this->serial;
    return !serial.empty();
  }
  bool GetTokenPins(std::string& so, std::string& user) override {
    so = "so-pin";
    user = "user-pin";
    return true;
  }
  bool checkNameisValid(const std::string& name, std::string& so, std::string& user) override {
    (void)GetTokenPins(so, user);
    asked.push_back(name);
    return true;
  }
  int ListPrivateKeys(const std::string&, std::vector<CHT_KeyInfo_ST>& keys) override {
    keys.clear();
    return 0;
  }
  int CreatePrivateKey(const std::string&, const std::string&, const std::string& name, const std::string&,
                       const std::string&) override {
    asked.push_back(name);
    return 0;
  }
  int CreateCertificateRequest(const std::string&, const std::string&, const std::string&, std::string& pem) override {
    // The lines end with CR LF here. The commands must send them without either character and take
    // the checksum over the text with LF alone.
    pem = "-----BEGIN CERTIFICATE REQUEST-----\r\nAAAA\r\n-----END CERTIFICATE REQUEST-----\r\n";
    return 0;
  }
  std::string serial = "SER-1";
  std::vector<std::string> asked;
};

class CertificateUploads : public BusinessTest::CommandCoreFixture<kXmAndZz> {
 protected:
  void SetUp() override {
    CommandCoreFixture::SetUp();
    if (HasFatalFailure()) return;
    // An upload is kept between commands and outside this fixture, so it is dropped before and
    // after each test; otherwise the name left by one test would let a G without an F pass in the
    // next.
    CHT_ResetCertificateUploads();
    TestSupport::RegisterTokenPin("so-pin");
    TestSupport::RegisterTokenPin("user-pin");
    TestSupport::RegisterTokenSerialNumber("SER-HIDDEN");
    if (!store.serial.empty()) TestSupport::RegisterTokenSerialNumber(store.serial);
    CHT_CertificateStore_I::Install(&store);
    std::filesystem::create_directories(Utilities::getCertificateFolderPath());
  }
  void TearDown() override {
    // The store is a member of this fixture, so its pointer has to be taken back before the
    // fixture is destroyed.
    CHT_CertificateStore_I::Install(nullptr);
    CHT_ResetCertificateUploads();
    CommandCoreFixture::TearDown();
  }
  // F, the G lines and H with the checksum given, or the lines' own.
  Lines Upload(const std::string& name, const Lines& lines, std::string checksum = "") {
    Lines replies = Send("XM0070 F \"" + name + "\"");
    std::string text;
    for (const auto& line : lines) {
      const Lines reply = Send("XM0070 G \"" + line + "\"");
      replies.insert(replies.end(), reply.begin(), reply.end());
      text += line + "\n";
    }
    if (checksum.empty()) checksum = Md5(text, false);
    const Lines reply = Send("XM0070 H " + checksum);
    replies.insert(replies.end(), reply.begin(), reply.end());
    return replies;
  }
  static std::string Certificate(const std::string& name) { return CHT_CertificateFilePath(name); }
  AnyNameStore store;
};

const Lines kCertificate = {"-----BEGIN CERTIFICATE-----", "MIIBszCCATqgAwIBAgIUQ", "-----END CERTIFICATE-----"};

TEST_F(CertificateUploads, StoresAnUploadAndSendsItBack) {
  EXPECT_EQ(Upload("key1", kCertificate), (Lines{"XM0070 C", "XM0070 C", "XM0070 C", "XM0070 C", "XM0070 A"}));
  const std::string text = kCertificate[0] + "\n" + kCertificate[1] + "\n" + kCertificate[2] + "\n";
  EXPECT_EQ(ReadFile(Certificate("key1")), text);
  const auto mode = std::filesystem::status(Certificate("key1")).permissions();
  EXPECT_EQ(mode, static_cast<std::filesystem::perms>(0644));
  // The size counts a LF for each line: 28 + 22 + 26 = 76, so the reply begins with XM0070 F 76.
  // The checksum comes back in upper case, although the upload gave it in lower case.
  EXPECT_EQ(Send("XM0070 \"key1\""),
            (Lines{"XM0070 F " + std::to_string(text.size()), "XM0070 G \"" + kCertificate[0] + "\"",
                   "XM0070 G \"" + kCertificate[1] + "\"", "XM0070 G \"" + kCertificate[2] + "\"",
                   "XM0070 H " + Md5(text, true)}));
  EXPECT_EQ(Send("XM0070 \"key2\""), Lines{"XM0070 I"});
  // The name stays: further G lines and another H rewrite the same file; the case of
  // the checksum does not matter.
  EXPECT_EQ(Send("XM0070 G \"abc\""), Lines{"XM0070 C"});
  EXPECT_EQ(Send("XM0070 H " + Md5("abc\n", true)), Lines{"XM0070 A"});
  EXPECT_EQ(ReadFile(Certificate("key1")), "abc\n");
  // Only the certificate is in the folder: no temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Utilities::getCertificateFolderPath()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(CertificateUploads, AWrongChecksumKeepsTheOldFile) {
  ASSERT_EQ(Upload("key1", kCertificate).back(), "XM0070 A");
  const std::string before = ReadFile(Certificate("key1"));
  // The stored file must stay untouched until the checksum has been compared, so the G lines may
  // not be written to it as they arrive.
  EXPECT_EQ(Upload("key1", {"other"}, std::string(32, '0')).back(), "XM0070 L");
  EXPECT_EQ(ReadFile(Certificate("key1")), before);
  // The refused lines are gone: an H alone has nothing to write.
  EXPECT_EQ(Send("XM0070 H " + Md5("other\n", false)), Lines{"XM0070 L"});
  EXPECT_EQ(ReadFile(Certificate("key1")), before);
}

TEST_F(CertificateUploads, RefusesStepsOutOfOrderAndMalformedOnes) {
  EXPECT_EQ(Send("XM0070 G \"abc\""), Lines{"XM0070 L"}) << "G before any F";
  EXPECT_EQ(Send("XM0070 H " + std::string(32, 'a')), Lines{"XM0070 L"}) << "H before any F";
  EXPECT_EQ(Send("XM0070"), Lines{"XM0070 I"});
  EXPECT_EQ(Send("XM0070 F \"key1\""), Lines{"XM0070 C"});
  EXPECT_EQ(Send("XM0070 H " + std::string(31, 'a')), Lines{"XM0070 L"}) << "no form parses";
  EXPECT_EQ(Send("XM0070 X \"abc\""), Lines{"XM0070 L"});
  EXPECT_EQ(Send("XM0070 H \"abc\""), Lines{"XM0070 L"});
  // This checksum does match the empty text, so the refusal comes from there being no lines, not
  // from the comparison. Without that rule an empty certificate would be stored.
  EXPECT_EQ(Send("XM0070 H " + Md5("", false)), Lines{"XM0070 L"}) << "nothing uploaded";
  EXPECT_FALSE(std::filesystem::exists(Certificate("key1")));
}

TEST_F(CertificateUploads, Keeps255LinesAndDropsFurtherOnes) {
  Lines lines;
  std::string kept;
  for (int i = 0; i < 256; ++i) {
    lines.push_back("line" + std::to_string(i));
    if (i < 255) kept += lines.back() + "\n";
  }
  const Lines replies = Upload("key1", lines, Md5(kept, false));
  EXPECT_EQ(replies[256], "XM0070 C") << "the 256th G line";
  EXPECT_EQ(replies.back(), "XM0070 A");
  EXPECT_EQ(ReadFile(Certificate("key1")), kept);
}

TEST_F(CertificateUploads, EveryCommandRefusesNamesThatAreNoPlainFileName) {
  const std::string twentyOne(21, 'k');
  // The list is one of C strings, hence the c_str(): with a std::string among them its type could
  // not be deduced. 21 characters are one more than the rule allows.
  for (const std::string name : {"../x", "a/b", ".", "..", "", "a b", twentyOne.c_str(), "/etc/x"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Send("XM0067 \"" + name + "\" \"secp384r1\" 3"), Lines{"XM0067 L"});
    EXPECT_EQ(Send("XM0069 \"" + name + "\" \"CN=x\""), Lines{"XM0069 L"});
    EXPECT_EQ(Send("ZZ134 \"" + name + "\" \"CN=x\""), Lines{"ZZ134 L"});
    EXPECT_EQ(Send("XM0070 F \"" + name + "\""), Lines{"XM0070 L"});
    EXPECT_EQ(Send("XM0070 G \"abc\""), Lines{"XM0070 L"}) << "a refused F leaves no name";
    EXPECT_EQ(Send("XM0070 \"" + name + "\""), Lines{"XM0070 L"});
    // A refused header leaves no name behind either, so the numbered line after it is refused as
    // well.
    EXPECT_EQ(Send("ZZ135 1 \"" + name + "\" 1"), Lines{"ZZ135 L"});
    EXPECT_EQ(Send("ZZ135 1 \"abc\""), Lines{"ZZ135 L"});
  }
  EXPECT_TRUE(store.asked.empty()) << "a refused name never reaches the store";
  EXPECT_TRUE(std::filesystem::is_empty(Utilities::getCertificateFolderPath()));
  // The empty folder alone does not prove enough: a name with ../ would put its file outside, so a
  // place there is looked at too.
  EXPECT_FALSE(std::filesystem::exists(Utilities::root_path("/mnt/data/x.pem")));
  // The rule's own edge: 20 characters of every allowed kind.
  EXPECT_EQ(Upload("Ab9-_.Ab9-_.Ab9-_.ab", {"x"}).back(), "XM0070 A");
  EXPECT_TRUE(std::filesystem::exists(Certificate("Ab9-_.Ab9-_.Ab9-_.ab")));
}

TEST_F(CertificateUploads, NumberedLinesWriteTheCertificateWhenAllAreThere) {
  EXPECT_EQ(Send("ZZ135 1 \"l1\""), Lines{"ZZ135 L"}) << "a line before any header";
  // The header gives the name and the number of lines to come, here 3. The 7 in front does not
  // count as a line number; other tests send 1 in its place.
  EXPECT_EQ(Send("ZZ135 7 \"key1\" 3"), Lines{"ZZ135 A"});
  EXPECT_EQ(Send("ZZ135 1 \"l1\""), Lines{"ZZ135 A"});
  EXPECT_EQ(Send("ZZ135 3 \"l3\""), Lines{"ZZ135 L"}) << "line 2 is missing";
  EXPECT_FALSE(std::filesystem::exists(Certificate("key1")));
  EXPECT_EQ(Send("ZZ135 0 \"l0\""), Lines{"ZZ135 L"});
  EXPECT_EQ(Send("ZZ135 4 \"l4\""), Lines{"ZZ135 L"});
  EXPECT_EQ(Send("ZZ135 2 \"l2\""), Lines{"ZZ135 A"});
  EXPECT_EQ(Send("ZZ135 3 \"l3\""), Lines{"ZZ135 A"});
  EXPECT_EQ(ReadFile(Certificate("key1")), "l1\nl2\nl3\n");
  // The table was cleared with the write; the name stays.
  EXPECT_EQ(Send("ZZ135 3 \"l3\""), Lines{"ZZ135 L"});
  // Without a serial number nothing is written.
  store.serial.clear();
  // The header is accepted without a serial number; the refusal comes with the last line, when the
  // file would be written.
  EXPECT_EQ(Send("ZZ135 7 \"key2\" 1"), Lines{"ZZ135 A"});
  EXPECT_EQ(Send("ZZ135 1 \"l1\""), Lines{"ZZ135 L"});
  EXPECT_FALSE(std::filesystem::exists(Certificate("key2")));
}

TEST_F(CertificateUploads, SendsTheRequestInBothFramings) {
  const std::string text = "-----BEGIN CERTIFICATE REQUEST-----\nAAAA\n-----END CERTIFICATE REQUEST-----\n";
  // XM0069 frames the lines with F and H, each followed by two spaces, and adds a checksum. ZZ134
  // has no frame and marks the end by giving the last line an A instead of a B.
  EXPECT_EQ(Send("XM0069 \"key1\" \"CN=x\""),
            (Lines{"XM0069 F  \"key1\"", "XM0069 G \"-----BEGIN CERTIFICATE REQUEST-----\"", "XM0069 G \"AAAA\"",
                   "XM0069 G \"-----END CERTIFICATE REQUEST-----\"", "XM0069 H  " + Md5(text, true)}));
  EXPECT_EQ(Send("ZZ134 \"key1\" \"CN=x\""),
            (Lines{"ZZ134 B \"-----BEGIN CERTIFICATE REQUEST-----\"", "ZZ134 B \"AAAA\"",
                   "ZZ134 A \"-----END CERTIFICATE REQUEST-----\""}));
  EXPECT_EQ(Send("XM0069"), Lines{"XM0069 L"});
  EXPECT_EQ(Send("XM0067"), Lines{"XM0067 E 3"});
}

TEST_F(CertificateUploads, LogsNoCertificateLineAndNoSerial) {
  // The capture starts before the first command. The steps take refused paths, where a message
  // could easily quote its input: a wrong checksum, an unknown letter and a write without a serial
  // number.
  testing::internal::CaptureStdout();
  (void)Upload("key1", {"SecretCertLine1"}, std::string(32, 'b'));
  (void)Send("XM0070 X \"SecretCertLine2\"");
  (void)Send("ZZ135 1 \"key1\" 1");
  store.serial = "SER-HIDDEN";
  (void)Send("XM1115");
  store.serial.clear();
  (void)Send("ZZ135 1 \"SecretCertLine3\"");
  const std::string log = testing::internal::GetCapturedStdout();
  for (const char* secret : {"SecretCertLine", "SER-HIDDEN", "so-pin", "user-pin"})
    EXPECT_EQ(log.find(secret), std::string::npos) << secret;
  // Proves that the log was captured at all, since the searches above would also pass on empty
  // text. The spelling is that of the logged message and has to match it.
  EXPECT_NE(log.find("unkonw char: X"), std::string::npos);
}

// Against SoftHSM 2: the token folder, the serial number and the configuration are the
// test's own.
class TokenCommands : public BusinessTest::CommandCoreFixture<kXmAndZz> {
 protected:
  void SetUp() override {
    CommandCoreFixture::SetUp();
    if (HasFatalFailure()) return;
    CHT_ResetCertificateUploads();
    std::filesystem::create_directories(Utilities::getCertificateTokensFolderPath());
    std::filesystem::create_directories(Utilities::getCertificateFolderPath());
    m_root->writeFile("/sys/devices/soc0/serial_number", "7Q4KX92MZT5R\n");
    // The serial number and the two PINs made of it.
    TestSupport::RegisterTokenSerialNumber("7Q4KX92MZT5R");
    std::string so, user;
    CERTIFICATE::CertificateBotan::SerialNumberSplit("7Q4KX92MZT5R", so, user);
    TestSupport::RegisterTokenPin(so);
    TestSupport::RegisterTokenPin(user);
    const std::string conf = m_root->folder() + "/softhsm2.conf";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is used. SoftHSM reads the path from SOFTHSM2_CONF when it is initialised, so the variable
    // must be set before the token is opened.
    std::ofstream(conf) << "directories.tokendir = " << Utilities::getCertificateTokensFolderPath() << "\n"
                        << "objectstore.backend = file\nlog.level = ERROR\nslots.removable = false\n";
    ::setenv("SOFTHSM2_CONF", conf.c_str(), 1);
    CERTIFICATE::CertificateBotan::Release();
  }
  void TearDown() override {
    CERTIFICATE::CertificateBotan::Release();
    CHT_ResetCertificateUploads();
    CommandCoreFixture::TearDown();
  }
  // Runs a shell command and returns its output with the error output mixed in. status gets the
  // result of pclose, 0 for success. If the pipe cannot be opened it keeps the caller's value, so
  // a -1 set beforehand counts as failure.
  static std::string Run(const std::string& command, int& status) {
    std::string output;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return output;
    char buffer[512];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    status = ::pclose(pipe);
    return output;
  }
  // The request of an XM0069 reply signed by a CA of the test's own: the certificate's
  // text and its lines (none when openssl refused).
  std::string SignedByTestCa(const Lines& request, std::vector<std::string>& lines) {
    lines.clear();
    const std::string dir = m_root->folder();
    {
      // The inner block closes the file, so openssl finds it complete.
      std::ofstream out(dir + "/request.pem");
      for (size_t i = 1; i + 1 < request.size(); ++i) out << Quoted(request[i]) << "\n";
    }
    int status = -1;
    std::string output = Run("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout " +
                                 dir + "/ca.key -out " + dir + "/ca.pem -subj /CN=ca -days 1",
                             status);
    if (status != 0) {
      ADD_FAILURE() << output;
      return {};
    }
    output = Run("openssl x509 -req -in " + dir + "/request.pem -CA " + dir + "/ca.pem -CAkey " + dir +
                     "/ca.key -set_serial 7 -days 1 -out " + dir + "/signed.pem",
                 status);
    if (status != 0) {
      ADD_FAILURE() << output;
      return {};
    }
    const std::string text = ReadFile(dir + "/signed.pem");
    std::istringstream in(text);
    // getline drops the LF of each line and the upload adds it again, so the checksum of the
    // uploaded lines equals that of the whole text.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return text;
  }
  // The request of G, B or A lines as a PEM file; openssl's verdict on it.
  std::string Verify(const Lines& lines, size_t first, size_t count, int& status) {
    const std::string path = m_root->folder() + "/request.pem";
    std::ofstream out(path);
    for (size_t i = first; i < first + count; ++i) out << Quoted(lines[i]) << "\n";
    out.close();
    return Run("openssl req -verify -noout -subject -in " + path, status);
  }
};

TEST_F(TokenCommands, CreatesListsAndSignsWithAKeyPair) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(Send("XM0068"), Lines{"XM0068 I"});
  EXPECT_EQ(Send("XM0067 \"key1\" \"secp256r1\" 1"), Lines{"XM0067 L"});
  EXPECT_EQ(Send("XM0067 \"key1\" \"secp384r1\" 3"), Lines{"XM0067 A"});
  EXPECT_EQ(Send("XM0068"), Lines{"XM0068 A 0 \"key1\" 3"});
  EXPECT_EQ(Send("XM0067 \"key2\" \"secp384r1\" \"tls\""), Lines{"XM0067 A"});
  // Keys are numbered from 0 and the last line carries the A, so the line of key1 changes from A
  // to B once key2 exists.
  EXPECT_EQ(Send("XM0068"), (Lines{"XM0068 B 0 \"key1\" 3", "XM0068 A 1 \"key2\" tls"}));
  for (const auto& entry : std::filesystem::directory_iterator(Utilities::getCertificateTokensFolderPath())) {
    EXPECT_EQ(std::filesystem::status(entry).permissions(), static_cast<std::filesystem::perms>(0770)) << entry;
  }
  EXPECT_EQ(Send("XM0069 \"nokey\" \"CN=x\""), Lines{"XM0069 L"});

  const Lines request = Send("XM0069 \"key1\" \"CN=x\"");
  ASSERT_GE(request.size(), 4u);
  EXPECT_EQ(request.front(), "XM0069 F  \"key1\"");
  std::string text;
  for (size_t i = 1; i + 1 < request.size(); ++i) {
    EXPECT_EQ(request[i].rfind("XM0069 G \"", 0), 0u) << request[i];
    text += Quoted(request[i]) + "\n";
  }
  EXPECT_EQ(request.back(), "XM0069 H  " + Md5(text, true));
  int status = -1;
  std::string verdict = Verify(request, 1, request.size() - 2, status);
  EXPECT_EQ(status, 0) << verdict;
  EXPECT_NE(verdict.find("CN = x"), std::string::npos) << verdict;
  EXPECT_NE(verdict.find("verify OK"), std::string::npos) << verdict;

  const Lines zz = Send("ZZ134 \"key1\" \"CN=x\"");
  ASSERT_GE(zz.size(), 3u);
  for (size_t i = 0; i + 1 < zz.size(); ++i) EXPECT_EQ(zz[i].rfind("ZZ134 B \"", 0), 0u) << zz[i];
  EXPECT_EQ(zz.back().rfind("ZZ134 A \"", 0), 0u);
  verdict = Verify(zz, 0, zz.size(), status);
  EXPECT_EQ(status, 0) << verdict;
  EXPECT_NE(verdict.find("CN = x"), std::string::npos) << verdict;

  EXPECT_EQ(Send("XM1115"), Lines{"XM1115 A \"7Q4KX92MZT5R\""});
  EXPECT_EQ(Send("XM1115 1"), Lines{"XM1115 L"});

  // The upload checks the key on the token.
  EXPECT_EQ(Send("XM0070 F \"nokey\""), Lines{"XM0070 L"});
  EXPECT_EQ(Send("XM0070 F \"key1\""), Lines{"XM0070 C"});
  EXPECT_EQ(Send("ZZ135 1 \"nokey\" 1"), Lines{"ZZ135 L"});
  EXPECT_EQ(Send("ZZ135 1 \"key1\" 1"), Lines{"ZZ135 A"});

  const std::string log = testing::internal::GetCapturedStdout();
  std::string so, user;
  CERTIFICATE::CertificateBotan::SerialNumberSplit("7Q4KX92MZT5R", so, user);
  // The request itself is public (the store logs it); the PINs and the serial are not.
  for (const std::string& secret : {std::string("7Q4KX92MZT5R"), so, user})
    EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

TEST_F(TokenCommands, StoresTheSignedCertificateOfItsKey) {
  ASSERT_EQ(Send("XM0067 \"key1\" \"secp384r1\" 3"), Lines{"XM0067 A"});
  const Lines request = Send("XM0069 \"key1\" \"CN=x\"");
  ASSERT_GE(request.size(), 4u);
  // A CA of the test's own signs the request.
  std::vector<std::string> lines;
  const std::string signedText = SignedByTestCa(request, lines);
  ASSERT_GE(lines.size(), 3u);

  EXPECT_EQ(Send("XM0070 F \"key1\""), Lines{"XM0070 C"});
  for (const auto& line : lines) EXPECT_EQ(Send("XM0070 G \"" + line + "\""), Lines{"XM0070 C"});
  EXPECT_EQ(Send("XM0070 H " + Md5(signedText, false)), Lines{"XM0070 A"});
  const std::string path = CHT_CertificateFilePath("key1");
  EXPECT_EQ(ReadFile(path), signedText);
  int status = -1;
  const std::string output = Run("openssl x509 -noout -subject -in " + path, status);
  EXPECT_NE(output.find("CN = x"), std::string::npos) << output;

  Lines back = Send("XM0070 \"key1\"");
  ASSERT_EQ(back.size(), lines.size() + 2);
  EXPECT_EQ(back.front(), "XM0070 F " + std::to_string(signedText.size()));
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(back[i + 1], "XM0070 G \"" + lines[i] + "\"");
  EXPECT_EQ(back.back(), "XM0070 H " + Md5(signedText, true));

  // A faulty upload keeps the stored certificate byte for byte.
  EXPECT_EQ(Send("XM0070 F \"key1\""), Lines{"XM0070 C"});
  EXPECT_EQ(Send("XM0070 G \"" + lines[0] + "\""), Lines{"XM0070 C"});
  // The checksum is that of the full certificate, but only its first line was sent this time, so
  // it does not fit what was uploaded.
  EXPECT_EQ(Send("XM0070 H " + Md5(signedText, true)), Lines{"XM0070 L"});
  EXPECT_EQ(ReadFile(path), signedText);
}

// The same, with the whole run's log kept from before the token is first opened.
class TokenCommandsWholeRun : public TokenCommands {
 protected:
  // Started ahead of the base's SetUp, because that already calls the token code and its messages
  // belong to the log that is searched.
  void SetUp() override {
    runLog.Start();
    TokenCommands::SetUp();
  }
  BusinessTest::RunLog runLog;
};

TEST_F(TokenCommandsWholeRun, TheLogHoldsNoPinSerialOrCertificateLine) {
  ASSERT_EQ(Send("XM0067 \"key1\" \"secp384r1\" 3"), Lines{"XM0067 A"});
  const Lines request = Send("XM0069 \"key1\" \"CN=x\"");
  ASSERT_GE(request.size(), 4u);
  std::vector<std::string> lines;
  const std::string signedText = SignedByTestCa(request, lines);
  ASSERT_GE(lines.size(), 3u);

  // Uploaded both ways, read back, and a faulty line on the way.
  EXPECT_EQ(Send("XM0070 F \"key1\""), Lines{"XM0070 C"});
  for (const auto& line : lines) EXPECT_EQ(Send("XM0070 G \"" + line + "\""), Lines{"XM0070 C"});
  // An unknown letter with a line from inside the certificate: the message this logs must not
  // quote the line. The refusal does not disturb the upload either, as the H that follows still
  // passes with the checksum of the G lines alone.
  EXPECT_EQ(Send("XM0070 X \"" + lines[1] + "\""), Lines{"XM0070 L"});
  EXPECT_EQ(Send("XM0070 H " + Md5(signedText, false)), Lines{"XM0070 A"});
  EXPECT_EQ(Send("XM0070 \"key1\"").size(), lines.size() + 2);
  // The same certificate goes up again as numbered lines. They count from 1, so the loop sends i +
  // 1, and the last one writes the file.
  EXPECT_EQ(Send("ZZ135 7 \"key1\" " + std::to_string(lines.size())), Lines{"ZZ135 A"});
  for (size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(Send("ZZ135 " + std::to_string(i + 1) + " \"" + lines[i] + "\""), Lines{"ZZ135 A"});
  EXPECT_EQ(ReadFile(CHT_CertificateFilePath("key1")), signedText);
  EXPECT_EQ(Send("XM1115"), Lines{"XM1115 A \"7Q4KX92MZT5R\""});
  EXPECT_EQ(Send("XM0068"), Lines{"XM0068 A 0 \"key1\" 3"});

  const std::string log = runLog.Take();
  EXPECT_NE(log.find("unkonw char: X"), std::string::npos) << "the run was not logged at all";
  std::string so, user;
  CERTIFICATE::CertificateBotan::SerialNumberSplit("7Q4KX92MZT5R", so, user);
  for (const std::string& secret : {std::string("7Q4KX92MZT5R"), so, user})
    EXPECT_EQ(log.find(secret), std::string::npos) << secret;
  // The certificate's own lines; its frame lines are the same in every certificate, and
  // a short last line (such as "Zw==") can stand by chance in any Base64 text of the log.
  for (const auto& line : lines) {
    if (line.rfind("-----", 0) == 0 || line.size() < 16) continue;
    EXPECT_EQ(log.find(line), std::string::npos) << line;
  }
}

}  // namespace
