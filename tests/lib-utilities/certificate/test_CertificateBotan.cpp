// The certificate and key store on SoftHSM 2 tokens kept in the sandbox.
#include <botan/x509self.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "SandboxRoot.h"
#include "certificate/P11_Token.h"
#include "certificate/certificate_botan.h"

using CERTIFICATE::CertificateBotan;
using CERTIFICATE::PrivateKeyInfo_ST;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

constexpr const char* kSerial = "7Q4KX92MZT5R";
constexpr const char* kTokens = "/mnt/data/security/softhsm/tokens";

std::string run(const std::string& command, int& status) {
  std::string output;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) {
    status = -1;
    return output;
  }
  char buffer[512];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0) output.append(buffer, n);
  status = ::pclose(pipe);
  return output;
}

std::vector<std::pair<std::string, std::string>> listed(const std::vector<PrivateKeyInfo_ST>& keys) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& k : keys) out.emplace_back(k.keyName, k.purpose);
  return out;
}

class CertificateStore : public ::testing::Test {
 protected:
  void SetUp() override {
    TestSupport::RegisterTokenSerialNumber(kSerial);
    std::filesystem::create_directories(m_root.path(kTokens));
    m_root.writeFile("/sys/devices/soc0/serial_number", std::string(kSerial) + "\n");
    const std::string conf = m_root.folder() + "/softhsm2.conf";
    std::ofstream(conf) << "directories.tokendir = " << m_root.path(kTokens) << "\n"
                        << "objectstore.backend = file\nlog.level = ERROR\nslots.removable = false\n";
    ::setenv("SOFTHSM2_CONF", conf.c_str(), 1);
    open();
  }
  void TearDown() override { m_store.reset(); }

  void open() {
    m_store.reset();
    m_store = std::make_unique<CertificateBotan>(CertificateBotan::kModulePath);
    ASSERT_TRUE(m_store->GetTokenPins(m_so, m_user));
    TestSupport::RegisterTokenPin(m_so);
    TestSupport::RegisterTokenPin(m_user);
  }
  int create(const std::string& name, const std::string& purpose = "signing",
             const std::string& algorithm = "secp384r1") {
    return m_store->CreatePrivateKey(m_so, m_user, name, algorithm, purpose);
  }
  std::vector<std::pair<std::string, std::string>> keys() {
    std::vector<PrivateKeyInfo_ST> list;
    EXPECT_EQ(m_store->ListPrivateKeys(m_user, list), 0);
    return listed(list);
  }
  // With the store closed: the initialised tokens' labels, through a module of the test's own.
  std::vector<std::string> tokenLabels() {
    m_store.reset();
    std::vector<std::string> labels;
    CERTIFICATE::p11::Module module(CertificateBotan::kModulePath);
    for (auto slot : module.Slots(true)) {
      const auto info = module.TokenInfo(slot);
      if (info.flags & CKF_TOKEN_INITIALIZED) labels.push_back(CERTIFICATE::p11::Module::TrimmedLabel(info));
    }
    return labels;
  }

  TestSupport::SandboxRoot m_root;
  std::unique_ptr<CertificateBotan> m_store;
  std::string m_so;
  std::string m_user;
};

}  // namespace

TEST_F(CertificateStore, ACreatedKeyIsListedAndFoundByItsExactName) {
  ASSERT_EQ(create("k1"), 0);
  EXPECT_EQ(keys(), (std::vector<std::pair<std::string, std::string>>{{"k1", "signing"}}));
  std::string so, user;
  EXPECT_TRUE(m_store->checkNameisValid("k1", so, user));
  EXPECT_EQ(so, m_so);
  EXPECT_EQ(user, m_user);
  std::string so2, user2;
  EXPECT_FALSE(m_store->checkNameisValid("K1", so2, user2));
}

TEST_F(CertificateStore, TheTokenHoldsASensitiveKeyItsPublicHalfAndThePurpose) {
  ASSERT_EQ(create("k1"), 0);
  m_store.reset();
  CERTIFICATE::p11::Module module(CertificateBotan::kModulePath);
  CK_SLOT_ID slot = CertificateBotan::kNoSlot;
  for (auto s : module.Slots(true)) {
    if (CERTIFICATE::p11::Module::TrimmedLabel(module.TokenInfo(s)) == "k1") slot = s;
  }
  ASSERT_NE(slot, CertificateBotan::kNoSlot);
  CERTIFICATE::p11::Session session(module, slot);
  session.Login(CKU_USER, CertificateBotan::GetSecureString(m_user));
  using CERTIFICATE::p11::Attribute;
  const auto priv = session.Find({Attribute::Text(CKA_LABEL, "k1_PRIVATE")});
  ASSERT_EQ(priv.size(), 1u);
  EXPECT_EQ(session.AttributeValue(priv[0], CKA_SENSITIVE), std::vector<uint8_t>{CK_TRUE});
  EXPECT_EQ(session.AttributeValue(priv[0], CKA_EXTRACTABLE), std::vector<uint8_t>{CK_FALSE});
  EXPECT_EQ(session.AttributeValue(priv[0], CKA_SIGN), std::vector<uint8_t>{CK_TRUE});
  EXPECT_EQ(session.Find({Attribute::Text(CKA_LABEL, "k1_PUBLIC")}).size(), 1u);
  const auto purp = session.Find({Attribute::Text(CKA_LABEL, "k1_PURP")});
  ASSERT_EQ(purp.size(), 1u);
  EXPECT_EQ(session.AttributeValue(purp[0], CKA_OBJECT_ID), (std::vector<uint8_t>{0x02, 0x02, 0x05, 0x39}));
  const auto value = session.AttributeValue(purp[0], CKA_VALUE);
  EXPECT_EQ(std::string(value.begin(), value.end()), "signing");
}

TEST_F(CertificateStore, TheRequestIsSignedOnTheTokenAndOpenSslAcceptsIt) {
  ASSERT_EQ(create("k1"), 0);
  std::string pem = "junk";
  ASSERT_EQ(m_store->CreateCertificateRequest(m_user, "k1", "/C=CH/O=Lab/CN=Balance", pem), 0);
  ASSERT_THAT(pem, HasSubstr("-----BEGIN CERTIFICATE REQUEST-----"));
  const std::string file = m_root.folder() + "/k1.csr";
  std::ofstream(file) << pem;
  int status = 0;
  const std::string verify = run("openssl req -in " + file + " -verify -noout", status);
  EXPECT_EQ(status, 0) << verify;
  EXPECT_THAT(verify, HasSubstr("verify OK"));
  // Exactly those three fields, in whatever order the request holds them.
  const std::string subject = run("openssl req -in " + file + " -noout -subject -nameopt compat", status);
  ASSERT_EQ(subject.rfind("subject=", 0), 0u) << subject;
  std::vector<std::string> fields;
  std::stringstream pieces(subject.substr(8, subject.size() - 9));
  for (std::string f; std::getline(pieces, f, '/');) {
    if (!f.empty()) fields.push_back(f);
  }
  std::sort(fields.begin(), fields.end());
  EXPECT_EQ(fields, (std::vector<std::string>{"C=CH", "CN=Balance", "O=Lab"}));
  const std::string text = run("openssl req -in " + file + " -noout -text", status);
  EXPECT_THAT(text, HasSubstr("secp384r1"));
  EXPECT_THAT(text, HasSubstr("Public-Key: (384 bit)"));
  EXPECT_THAT(text, HasSubstr("ecdsa-with-SHA256"));
}

TEST_F(CertificateStore, AKeyMadeExtractableEarlierSignsTheSameWay) {
  ASSERT_EQ(create("old"), 0);
  m_store.reset();
  {
    using CERTIFICATE::p11::Attribute;
    CERTIFICATE::p11::Module module(CertificateBotan::kModulePath);
    for (auto s : module.Slots(true)) {
      if (CERTIFICATE::p11::Module::TrimmedLabel(module.TokenInfo(s)) != "old") continue;
      CERTIFICATE::p11::Session session(module, s);
      session.Login(CKU_USER, CertificateBotan::GetSecureString(m_user));
      for (const char* label : {"old_PRIVATE", "old_PUBLIC"}) {
        for (auto h : session.Find({Attribute::Text(CKA_LABEL, label)})) session.Destroy(h);
      }
      // The attributes keys had before they were kept on the token.
      const std::vector<uint8_t> p384 = {0x06, 0x05, 0x2B, 0x81, 0x04, 0x00, 0x22};
      (void)session.GenerateEcKeyPair(
          {Attribute::Ulong(CKA_CLASS, CKO_PUBLIC_KEY), Attribute::Ulong(CKA_KEY_TYPE, CKK_EC),
           Attribute::Text(CKA_LABEL, "old_PUBLIC"), Attribute::Bytes(CKA_EC_PARAMS, p384),
           Attribute::Bool(CKA_TOKEN, true), Attribute::Bool(CKA_VERIFY, true)},
          {Attribute::Ulong(CKA_CLASS, CKO_PRIVATE_KEY), Attribute::Ulong(CKA_KEY_TYPE, CKK_EC),
           Attribute::Text(CKA_LABEL, "old_PRIVATE"), Attribute::Bool(CKA_TOKEN, true),
           Attribute::Bool(CKA_PRIVATE, true), Attribute::Bool(CKA_SIGN, true), Attribute::Bool(CKA_SENSITIVE, false),
           Attribute::Bool(CKA_EXTRACTABLE, true)});
    }
  }
  open();
  std::string pem;
  ASSERT_EQ(m_store->CreateCertificateRequest(m_user, "old", "/CN=Old", pem), 0);
  const std::string file = m_root.folder() + "/old.csr";
  std::ofstream(file) << pem;
  int status = 0;
  const std::string verify = run("openssl req -in " + file + " -verify -noout", status);
  EXPECT_EQ(status, 0) << verify;
}

TEST_F(CertificateStore, CreatingAgainReusesTheTokenAndOtherTokensStayIntact) {
  ASSERT_EQ(create("k1", "first"), 0);
  testing::internal::CaptureStdout();
  ASSERT_EQ(create("k1", "second"), 0);
  EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("Slot already exists: k1"));
  ASSERT_EQ(create("k2", "tls"), 0);
  ASSERT_EQ(create("k3", "tls"), 0);
  EXPECT_EQ(keys(), (std::vector<std::pair<std::string, std::string>>{{"k1", "second"}, {"k2", "tls"}, {"k3", "tls"}}));
  std::string pem;
  EXPECT_EQ(m_store->CreateCertificateRequest(m_user, "k1", "/CN=k1", pem), 0);
  const auto labels = tokenLabels();
  EXPECT_EQ(std::count(labels.begin(), labels.end(), "k1"), 1);
  EXPECT_EQ(labels.size(), 3u);
}

TEST_F(CertificateStore, AnotherCurveIsRefusedAndNothingIsCreated) {
  EXPECT_EQ(create("k1", "signing", "prime256v1"), -3);
  EXPECT_TRUE(keys().empty());
  EXPECT_TRUE(tokenLabels().empty());
}

TEST_F(CertificateStore, NamesATokenLabelCannotHoldAreRefusedBeforeAnyTokenIsTouched) {
  EXPECT_EQ(create(std::string(33, 'n')), static_cast<int>(CKR_ARGUMENTS_BAD));
  EXPECT_EQ(create(""), static_cast<int>(CKR_ARGUMENTS_BAD));
  EXPECT_EQ(create("bad\nname"), static_cast<int>(CKR_ARGUMENTS_BAD));
  EXPECT_EQ(create("caf\xC3\xA9"), static_cast<int>(CKR_ARGUMENTS_BAD));
  EXPECT_EQ(create(std::string(32, 'n')), 0);
  EXPECT_EQ(tokenLabels(), std::vector<std::string>{std::string(32, 'n')});
}

TEST_F(CertificateStore, ATokenWithoutPurposeIsSkipped) {
  ASSERT_EQ(create("k1"), 0);
  ASSERT_EQ(create("k2"), 0);
  m_store.reset();
  {
    CERTIFICATE::p11::Module module(CertificateBotan::kModulePath);
    for (auto s : module.Slots(true)) {
      if (CERTIFICATE::p11::Module::TrimmedLabel(module.TokenInfo(s)) != "k1") continue;
      CERTIFICATE::p11::Session session(module, s);
      session.Login(CKU_USER, CertificateBotan::GetSecureString(m_user));
      for (auto h : session.Find({CERTIFICATE::p11::Attribute::Text(CKA_LABEL, "k1_PURP")})) session.Destroy(h);
    }
  }
  open();
  EXPECT_EQ(keys(), (std::vector<std::pair<std::string, std::string>>{{"k2", "signing"}}));
}

TEST_F(CertificateStore, AnUnknownNameGivesMinusOneAndAnEmptyRequest) {
  std::string pem = "junk";
  EXPECT_EQ(m_store->CreateCertificateRequest(m_user, "nope", "/CN=x", pem), -1);
  EXPECT_EQ(pem, "");
  EXPECT_EQ(m_store->StoreCertificate(m_user, "nope", "s", "c"), -1);
}

TEST_F(CertificateStore, AWrongPinIsThePkcs11Error) {
  ASSERT_EQ(create("k1"), 0);
  std::vector<PrivateKeyInfo_ST> list;
  testing::internal::CaptureStderr();
  EXPECT_EQ(m_store->ListPrivateKeys("wrong", list), static_cast<int>(CKR_PIN_INCORRECT));
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("C_Login"));
}

TEST_F(CertificateStore, AProvisionedPinFileGivesThePinsOfNewTokens) {
  const std::string devicePath = CertificateBotan::kDefaultPinFile;
  TestSupport::RegisterTokenPin("file-so-pin-1");
  TestSupport::RegisterTokenPin("file-user-pin-2");
  m_root.writeFile(devicePath, "file-so-pin-1\nfile-user-pin-2\n");
  ASSERT_EQ(::chmod(m_root.path(devicePath).c_str(), 0600), 0);
  const std::string serialUser = m_user;
  std::string so, user;
  ASSERT_TRUE(m_store->GetTokenPins(so, user));
  EXPECT_EQ(so, "file-so-pin-1");
  EXPECT_EQ(user, "file-user-pin-2");
  ASSERT_EQ(m_store->CreatePrivateKey(so, user, "k1", "secp384r1", "signing"), 0);
  std::vector<PrivateKeyInfo_ST> list;
  testing::internal::CaptureStderr();
  EXPECT_NE(m_store->ListPrivateKeys(serialUser, list), 0);
  (void)testing::internal::GetCapturedStderr();
  EXPECT_EQ(m_store->ListPrivateKeys(user, list), 0);
  EXPECT_EQ(listed(list).size(), 1u);

  // Readable by others: refused, and no fall-back to the serial number.
  ASSERT_EQ(::chmod(m_root.path(devicePath).c_str(), 0644), 0);
  std::string so2, user2;
  EXPECT_FALSE(m_store->GetTokenPins(so2, user2));
  EXPECT_TRUE(so2.empty());
  EXPECT_FALSE(m_store->checkNameisValid("k1", so2, user2));
}

TEST_F(CertificateStore, NeitherPinNorSerialReachesTheLogOrTheOutput) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  ASSERT_EQ(create("k1"), 0);
  std::string so, user, pem;
  EXPECT_TRUE(m_store->checkNameisValid("k1", so, user));
  EXPECT_FALSE(m_store->checkNameisValid("k9", so, user));
  EXPECT_EQ(m_store->CreateCertificateRequest(m_user, "k1", "/CN=Balance", pem), 0);
  EXPECT_EQ(m_store->DebugSlotObjects(m_user), 0);
  std::vector<PrivateKeyInfo_ST> list;
  (void)m_store->ListPrivateKeys("wrong", list);
  const std::string out = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  EXPECT_THAT(out, HasSubstr("checkNameisValid"));
  for (const std::string& secret : {std::string(kSerial), m_so, m_user}) {
    EXPECT_THAT(out, Not(HasSubstr(secret))) << "found a secret in the output";
  }
  // The log file, too.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(m_root.folder())) {
    if (!entry.is_regular_file() || entry.path().string().find("/tokens/") != std::string::npos) continue;
    if (entry.path().filename() == "serial_number") continue;
    std::ifstream in(entry.path());
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_THAT(content, Not(HasSubstr(m_user))) << entry.path();
    EXPECT_THAT(content, Not(HasSubstr(kSerial))) << entry.path();
  }
}

TEST_F(CertificateStore, ConcurrentCreatesAreSerialised) {
  std::vector<std::thread> threads;
  std::vector<int> results(4, -99);
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([&, i] { results[i] = create("t" + std::to_string(i)); });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(results, std::vector<int>(4, 0));
  EXPECT_EQ(keys().size(), 4u);
}

TEST(CertificateTables, SerialNumberSplitDealsTheReversedSerial) {
  const struct {
    const char* serial;
    const char* so;
    const char* user;
  } cases[] = {{"123456", "642", "531"}, {"12345", "531", "42"}, {"1", "1", ""}, {"", "", ""}};
  for (const auto& c : cases) {
    std::string so, user;
    CertificateBotan::SerialNumberSplit(c.serial, so, user);
    EXPECT_EQ(so, c.so) << c.serial;
    EXPECT_EQ(user, c.user) << c.serial;
  }
}

TEST(CertificateTables, TheSerialFileLoosesItsLineEndAndIsCached) {
  TestSupport::SandboxRoot root;
  root.writeFile("/sys/devices/soc0/serial_number", "AB12\r\n");
  CertificateBotan store("/nonexistent/libnone.so");
  std::string serial;
  ASSERT_TRUE(store.GetSerialNumber(serial));
  EXPECT_EQ(serial, "AB12");
  root.writeFile("/sys/devices/soc0/serial_number", "CHANGED\n");
  ASSERT_TRUE(store.GetSerialNumber(serial));
  EXPECT_EQ(serial, "AB12");
  std::vector<PrivateKeyInfo_ST> keys;
  EXPECT_NE(store.ListPrivateKeys("x", keys), 0);  // no module: every operation fails
}

TEST(CertificateTables, SubjectPieces) {
  const struct {
    const char* subject;
    const char* country;
    const char* organization;
    const char* common;
    const char* state;
  } cases[] = {
      {"/C=CH/O=Lab/CN=Balance", "CH", "Lab", "Balance", ""},
      {"/c=DE/o=x/cn=y/st=ZH", "DE", "x", "y", "ZH"},
      {"/C==CH", "CH", "", "", ""},
      {"/C=CH=X/O=Lab", "", "Lab", "", ""},
      {"//CN=a//", "", "", "a", ""},
      {"/XX=1/CN", "", "", "", ""},
  };
  for (const auto& c : cases) {
    Botan::X509_Cert_Options opts("", 31536000);
    CertificateBotan::doSplitSubject(c.subject, opts);
    EXPECT_EQ(opts.country, c.country) << c.subject;
    EXPECT_EQ(opts.organization, c.organization) << c.subject;
    EXPECT_EQ(opts.common_name, c.common) << c.subject;
    EXPECT_EQ(opts.state, c.state) << c.subject;
  }
}

TEST(CertificateTables, PemLinesAndRandomGenerators) {
  EXPECT_TRUE(CertificateBotan::isTheFirstLineOfCertificateFile("-----BEGIN CERTIFICATE-----"));
  EXPECT_TRUE(CertificateBotan::isTheFirstLineOfCertificateFile("begin certificate"));
  EXPECT_FALSE(CertificateBotan::isTheFirstLineOfCertificateFile("-----END CERTIFICATE-----"));
  EXPECT_TRUE(CertificateBotan::isTheLastLineOfCertificateFile("-----END CERTIFICATE-----"));
  EXPECT_FALSE(CertificateBotan::isTheLastLineOfCertificateFile("Begin Certificate"));
  EXPECT_NE(CertificateBotan::make_rng("", ""), nullptr);
  EXPECT_NE(CertificateBotan::make_rng("system", "00"), nullptr);
  EXPECT_NE(CertificateBotan::make_rng("auto", "0011"), nullptr);
  EXPECT_NE(CertificateBotan::make_rng("entropy", ""), nullptr);
  EXPECT_EQ(CertificateBotan::make_rng("other", ""), nullptr);
}
