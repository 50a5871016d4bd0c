#include "certificate/certificate_botan.h"

#include <botan/auto_rng.h>
#include <botan/ber_dec.h>
#include <botan/ec_group.h>
#include <botan/ecdsa.h>
#include <botan/entropy_src.h>
#include <botan/hash.h>
#include <botan/hex.h>
#include <botan/pk_ops.h>
#include <botan/pkcs10.h>
#include <botan/system_rng.h>
#include <botan/x509_key.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>

#include "certificate/P11_Token.h"
#include "common/UTL_Text.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace CERTIFICATE {
namespace {
using p11::Attribute;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
constexpr const char* kSrc = "source/lib-utilities/src/certificate/certificate_botan";
constexpr const char* kCurve = "secp384r1";
// DER of the INTEGER 1337: marks the purpose data objects.
const std::vector<uint8_t> kPurposeObjectId = {0x02, 0x02, 0x05, 0x39};

std::mutex g_instanceMutex;
CertificateBotan* g_instance = nullptr;

int reportError(const p11::P11_Error& e) {
  std::fprintf(stderr, "%s\n", e.what());
  return static_cast<int>(e.rv());
}

std::vector<Attribute> labelled(const std::string& label) { return {Attribute::Text(CKA_LABEL, label)}; }

// An ECDSA key whose private half stays on the token: the signature operation hashes
// with SHA-256 and has the token sign the digest (CKM_ECDSA). The signer turns the
// r || s it returns into DER.
class TokenSignature final : public Botan::PK_Ops::Signature {
 public:
  TokenSignature(p11::Session& session, CK_OBJECT_HANDLE key, size_t partSize)
      : m_session(session), m_key(key), m_partSize(partSize), m_hash(Botan::HashFunction::create_or_throw("SHA-256")) {}

  void update(const uint8_t msg[], size_t msg_len) override { m_hash->update(msg, msg_len); }
  Botan::secure_vector<uint8_t> sign(Botan::RandomNumberGenerator&) override {
    const Botan::secure_vector<uint8_t> digest = m_hash->final();
    const std::vector<uint8_t> rs = m_session.Sign(CKM_ECDSA, m_key, digest.data(), digest.size());
    if (rs.size() != 2 * m_partSize) throw Botan::Encoding_Error("token signature has an unexpected size");
    return Botan::secure_vector<uint8_t>(rs.begin(), rs.end());
  }
  size_t signature_length() const override { return 2 * m_partSize; }

 private:
  p11::Session& m_session;
  CK_OBJECT_HANDLE m_key;
  size_t m_partSize;
  std::unique_ptr<Botan::HashFunction> m_hash;
};

class TokenEcdsaKey final : public Botan::ECDSA_PublicKey, public Botan::Private_Key {
 public:
  TokenEcdsaKey(const Botan::EC_Group& group, const Botan::PointGFp& point, p11::Session& session, CK_OBJECT_HANDLE key)
      : Botan::EC_PublicKey(group, point), Botan::ECDSA_PublicKey(group, point), m_session(session), m_key(key) {}

  Botan::secure_vector<uint8_t> private_key_bits() const override {
    throw Botan::Not_Implemented("the private key stays on the token");
  }
  std::unique_ptr<Botan::PK_Ops::Signature> create_signature_op(Botan::RandomNumberGenerator&,
                                                                const std::string& params,
                                                                const std::string&) const override {
    if (params != "EMSA1(SHA-256)") throw Botan::Invalid_Argument("token keys sign with EMSA1(SHA-256) only");
    return std::make_unique<TokenSignature>(m_session, m_key, domain().get_order_bytes());
  }

 private:
  p11::Session& m_session;
  CK_OBJECT_HANDLE m_key;
};

void wipe(std::string& text) {
  std::fill(text.begin(), text.end(), '\0');
  text.clear();
}

}  // namespace

CertificateBotan* CertificateBotan::Instance() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  if (g_instance == nullptr) g_instance = new CertificateBotan(kModulePath);
  return g_instance;
}

void CertificateBotan::Release() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  delete g_instance;
  g_instance = nullptr;
}

CertificateBotan::CertificateBotan(const std::string& modulePath) : m_modulePath(modulePath) {
  try {
    m_module = std::make_unique<p11::Module>(m_modulePath);
    m_module->Reload();
  } catch (const p11::P11_Error& e) {
    std::fprintf(stderr, "%s\n", e.what());
    m_module.reset();
  }
}

CertificateBotan::~CertificateBotan() = default;

void CertificateBotan::SetPinFile(const std::string& devicePath) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  m_pinFile = devicePath;
}

bool CertificateBotan::GetSerialNumber(std::string& serial) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  if (!m_serialNumber.empty()) {
    serial = m_serialNumber;
    return true;
  }
  std::ifstream file(Utilities::root_path(kSerialNumberPath));
  if (!file.is_open()) return false;
  char buffer[41] = {};
  file.read(buffer, 40);
  std::string text(buffer, static_cast<size_t>(file.gcount()));
  text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }), text.end());
  m_serialNumber = text;
  serial = text;
  return true;
}

void CertificateBotan::SerialNumberSplit(std::string serial, std::string& soPin, std::string& userPin) {
  if (serial.empty()) return;
  std::reverse(serial.begin(), serial.end());
  for (size_t i = 0; i < serial.size(); ++i) (i % 2 == 0 ? soPin : userPin).push_back(serial[i]);
  wipe(serial);
}

bool CertificateBotan::ReadPinFile(std::string& soPin, std::string& userPin, bool& provisioned) {
  provisioned = false;
  const std::string path = Utilities::root_path(m_pinFile);
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT;
  provisioned = true;
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            (info.st_mode & (S_IRWXG | S_IRWXO)) == 0 && info.st_size > 0 && info.st_size < 4096;
  Botan::secure_vector<char> content;
  if (ok) {
    content.resize(static_cast<size_t>(info.st_size));
    ok = ::read(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
  }
  ::close(fd);
  if (!ok) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Token PIN file %s refused: it must be the owner's alone",
                      m_pinFile);
    return false;
  }
  std::string lines[2];
  size_t line = 0;
  for (const char c : content) {
    if (c == '\n') {
      if (++line == 2) break;
    } else if (c != '\r') {
      lines[line].push_back(c);
    }
  }
  const bool complete = !lines[0].empty() && !lines[1].empty();
  if (complete) {
    soPin = lines[0];
    userPin = lines[1];
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Token PIN file %s refused: it needs two PIN lines", m_pinFile);
  }
  wipe(lines[0]);
  wipe(lines[1]);
  return complete;
}

bool CertificateBotan::GetTokenPins(std::string& soPin, std::string& userPin) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  wipe(soPin);
  wipe(userPin);
  bool provisioned = false;
  if (!ReadPinFile(soPin, userPin, provisioned)) return false;
  if (provisioned) return true;
  std::string serial;
  const bool found = GetSerialNumber(serial) && !serial.empty();
  if (found) SerialNumberSplit(serial, soPin, userPin);
  wipe(serial);
  return found;
}

bool CertificateBotan::checkNameisValid(std::string name, std::string& soPin, std::string& userPin) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  if (!GetTokenPins(soPin, userPin)) {
    // The serial number is half of each PIN: it stays out of the log.
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "checkNameisValid bRet: %d", 0);
    return false;
  }
  std::vector<PrivateKeyInfo_ST> keys;
  if (ListPrivateKeys(userPin, keys) != 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "checkNameisValid ListPrivateKeys error");
    return false;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "checkNameisValid private keys=%u",
                    static_cast<unsigned>(keys.size()));
  for (const auto& key : keys) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "checkNameisValid -- %s (%s)", key.keyName, key.purpose);
    if (key.keyName == name) return true;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "not found.");
  return false;
}

int CertificateBotan::ListPrivateKeys(const std::string& userPin, std::vector<PrivateKeyInfo_ST>& keys) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  keys.clear();
  if (!m_module) return static_cast<int>(CKR_CRYPTOKI_NOT_INITIALIZED);
  try {
    const auto pin = GetSecureString(userPin);
    for (const CK_SLOT_ID slot : m_module->Slots(true)) {
      const std::string label = p11::Module::TrimmedLabel(m_module->TokenInfo(slot));
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "slot_label=%s", label);
      if (label.empty()) continue;
      p11::Session session(*m_module, slot);
      session.Login(CKU_USER, pin);
      CK_OBJECT_HANDLE handle = 0;
      std::string purpose;
      if (GetObjectInSessionByLabel(session, label + "_PRIVATE", handle) == 0 &&
          GetDataObjectInSessionByLabel(session, label + "_PURP", purpose) == 0) {
        keys.push_back({label, purpose});
      }
    }
  } catch (const p11::P11_Error& e) {
    return reportError(e);
  }
  return 0;
}

bool CertificateBotan::IsValidKeyName(const std::string& name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  return std::all_of(name.begin(), name.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

int CertificateBotan::CreatePrivateKey(const std::string& soPin, const std::string& userPin, const std::string& name,
                                       const std::string& algorithm, const std::string& purpose) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  if (algorithm != kCurve) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Algorithm %s not supported", algorithm);
    return -3;
  }
  // A longer label could not be found again, and each try would use up a token.
  if (!IsValidKeyName(name)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Key name refused: 1 to 32 printable characters");
    return static_cast<int>(CKR_ARGUMENTS_BAD);
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Create private key %s, algorithm %s, purpose %s", name, algorithm,
                    purpose);
  if (!m_module) return static_cast<int>(CKR_CRYPTOKI_NOT_INITIALIZED);
  try {
    CK_ULONG slot = SlotOf(name);
    if (slot == kNoSlot) {
      slot = InitFreeToken(name, soPin);
      if (slot == kNoSlot) return static_cast<int>(CKR_TOKEN_NOT_PRESENT);
      const int pinResult = SetUserPin(slot, soPin, userPin);
      if (pinResult != 0) return pinResult;
    } else {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Slot already exists: %s", name);
    }
    p11::Session session(*m_module, slot);
    session.Login(CKU_USER, GetSecureString(userPin));

    const struct {
      const char* step;
      const char* suffix;
      const char* destroy;
    } previous[] = {{"private key", "_PRIVATE", "private key is exist, destroy"},
                    {"public key", "_PUBLIC", "public key is exist, destroy"},
                    {"purpose key", "_PURP", "public key is exist, destroy"}};
    for (const auto& p : previous) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%s", p.step);
      for (const CK_OBJECT_HANDLE h : session.Find(labelled(name + p.suffix))) {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s", p.destroy);
        session.Destroy(h);
      }
    }

    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "generate private key");
    // Made on the token and never leaving it: requests are signed there.
    const std::vector<Attribute> privateKey = {Attribute::Ulong(CKA_CLASS, CKO_PRIVATE_KEY),
                                               Attribute::Ulong(CKA_KEY_TYPE, CKK_EC),
                                               Attribute::Text(CKA_LABEL, name + "_PRIVATE"),
                                               Attribute::Bool(CKA_TOKEN, true),
                                               Attribute::Bool(CKA_PRIVATE, true),
                                               Attribute::Bool(CKA_SIGN, true),
                                               Attribute::Bool(CKA_SENSITIVE, true),
                                               Attribute::Bool(CKA_EXTRACTABLE, false)};
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "generate private key pair");
    const Botan::EC_Group group(kCurve);
    const std::vector<uint8_t> params = group.DER_encode(Botan::EC_DOMPAR_ENC_OID);
    const std::vector<Attribute> publicKey = {Attribute::Ulong(CKA_CLASS, CKO_PUBLIC_KEY),
                                              Attribute::Ulong(CKA_KEY_TYPE, CKK_EC),
                                              Attribute::Text(CKA_LABEL, name + "_PUBLIC"),
                                              Attribute::Bytes(CKA_EC_PARAMS, params),
                                              Attribute::Bool(CKA_TOKEN, true),
                                              Attribute::Bool(CKA_VERIFY, true),
                                              Attribute::Bool(CKA_PRIVATE, false),
                                              Attribute::Bool(CKA_MODIFIABLE, true)};
    const auto handles = session.GenerateEcKeyPair(publicKey, privateKey);

    std::vector<uint8_t> point;
    Botan::BER_Decoder(session.AttributeValue(handles.first, CKA_EC_POINT)).decode(point, Botan::OCTET_STRING);
    const Botan::ECDSA_PublicKey publicPart(group, group.OS2ECP(point));
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "public key=\n%s", Botan::X509::PEM_encode(publicPart));

    (void)session.Create({Attribute::Ulong(CKA_CLASS, CKO_DATA), Attribute::Text(CKA_LABEL, name + "_PURP"),
                          Attribute::Text(CKA_VALUE, purpose), Attribute::Bool(CKA_TOKEN, true),
                          Attribute::Bool(CKA_MODIFIABLE, true), Attribute::Bytes(CKA_OBJECT_ID, kPurposeObjectId)});
  } catch (const p11::P11_Error& e) {
    return reportError(e);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return static_cast<int>(CKR_GENERAL_ERROR);
  }
  return 0;
}

int CertificateBotan::CreateCertificateRequest(const std::string& userPin, const std::string& name,
                                               const std::string& subject, std::string& pem) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  pem.clear();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Create certificate request for %s, subject %s", name, subject);
  if (!SlotLabelExistsInHsm(name)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Slot already mot exists: %s", name);
    return -1;
  }
  if (!ObjectExistsInSlot(name, name + "_PRIVATE", userPin)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "private key not exist");
    return -1;
  }
  try {
    p11::Session session(*m_module, SlotOf(name));
    session.Login(CKU_USER, GetSecureString(userPin));
    CK_OBJECT_HANDLE privateHandle = 0;
    CK_OBJECT_HANDLE publicHandle = 0;
    if (GetObjectInSessionByLabel(session, name + "_PRIVATE", privateHandle) != 0) return -1;
    if (GetObjectInSessionByLabel(session, name + "_PUBLIC", publicHandle) != 0) return -1;

    Botan::X509_Cert_Options opts("", 31536000);
    doSplitSubject(subject, opts);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "opts: %s, %s, %s, %s, %s, %s", opts.country, opts.state,
                      opts.locality, opts.organization, opts.org_unit, opts.common_name);
    const auto rng = make_rng("", "");

    const Botan::EC_Group group(session.AttributeValue(privateHandle, CKA_EC_PARAMS));
    std::vector<uint8_t> point;
    Botan::BER_Decoder(session.AttributeValue(publicHandle, CKA_EC_POINT)).decode(point, Botan::OCTET_STRING);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Generate CERT req");
    const TokenEcdsaKey key(group, group.OS2ECP(point), session, privateHandle);
    const Botan::PKCS10_Request request = Botan::X509::create_cert_req(opts, key, "SHA-256", *rng);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "PEM CERT req");
    pem = request.PEM_encode();
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "cert req=\n%s", pem);
    Utilities::SYS_DEBUG_Buffer(reinterpret_cast<const unsigned char*>(pem.data()), static_cast<int>(pem.size()));
  } catch (const p11::P11_Error& e) {
    pem.clear();
    return reportError(e);
  } catch (const std::exception& e) {
    pem.clear();
    std::fprintf(stderr, "%s\n", e.what());
    return static_cast<int>(CKR_GENERAL_ERROR);
  }
  return 0;
}

int CertificateBotan::StoreCertificate(const std::string& userPin, const std::string& name, const std::string& subject,
                                       const std::string& certificate) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Store certificate of %s", name);
  if (!SlotLabelExistsInHsm(name)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Slot already mot exists: %s", name);
    return -1;
  }
  if (!ObjectExistsInSlot(name, name + "_PRIVATE", userPin)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "private key not exist");
    return -1;
  }
  try {
    p11::Session session(*m_module, SlotOf(name));
    session.Login(CKU_USER, GetSecureString(userPin));
    (void)session.Create({Attribute::Ulong(CKA_CLASS, CKO_CERTIFICATE),
                          Attribute::Ulong(CKA_CERTIFICATE_TYPE, CKC_X_509), Attribute::Text(CKA_LABEL, name + "_CERT"),
                          Attribute::Text(CKA_SUBJECT, subject), Attribute::Text(CKA_VALUE, certificate),
                          Attribute::Bool(CKA_PRIVATE, false), Attribute::Bool(CKA_TOKEN, true)});
  } catch (const p11::P11_Error& e) {
    return reportError(e);
  }
  return 0;
}

// Only a token that is not initialised yet: initialising one that holds a key would wipe it.
CK_ULONG CertificateBotan::InitFreeToken(const std::string& label, const std::string& soPin) {
  CK_ULONG chosen = kNoSlot;
  for (const CK_SLOT_ID slot : m_module->Slots(true)) {
    if ((m_module->TokenInfo(slot).flags & CKF_TOKEN_INITIALIZED) == 0) chosen = slot;
  }
  if (chosen == kNoSlot) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "No free token for %s", label);
    return kNoSlot;
  }
  m_module->InitToken(chosen, GetSecureString(soPin), label);
  // The module may give an initialised token a slot number of its own.
  return SlotOf(label);
}

CK_ULONG CertificateBotan::CreateSlot(const std::string& label, const std::string& soPin) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  if (!m_module) return kNoSlot;
  try {
    return InitFreeToken(label, soPin);
  } catch (const p11::P11_Error& e) {
    (void)reportError(e);
    return kNoSlot;
  }
}

int CertificateBotan::SetUserPin(CK_ULONG slot, const std::string& soPin, const std::string& userPin) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  if (!m_module) return static_cast<int>(CKR_CRYPTOKI_NOT_INITIALIZED);
  try {
    p11::Session session(*m_module, slot);
    session.Login(CKU_SO, GetSecureString(soPin));
    session.InitPIN(GetSecureString(userPin));
  } catch (const p11::P11_Error& e) {
    return reportError(e);
  }
  return 0;
}

CK_ULONG CertificateBotan::SlotOf(const std::string& label) {
  for (const CK_SLOT_ID slot : m_module->Slots(true)) {
    if (p11::Module::TrimmedLabel(m_module->TokenInfo(slot)) == label) return slot;
  }
  return kNoSlot;
}

CK_ULONG CertificateBotan::GetSlotIdFromLabel(const std::string& label) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  if (!m_module) return kNoSlot;
  try {
    return SlotOf(label);
  } catch (const p11::P11_Error& e) {
    (void)reportError(e);
    return kNoSlot;
  }
}

bool CertificateBotan::SlotLabelExistsInHsm(const std::string& label) {
  // No token: all bits set, negative as a 32-bit number (SoftHSM's slot numbers use 31 bits).
  return static_cast<int32_t>(GetSlotIdFromLabel(label)) >= 0;
}

bool CertificateBotan::ObjectExistsInSlot(const std::string& tokenLabel, const std::string& objectLabel,
                                          const std::string& userPin) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  const CK_ULONG slot = GetSlotIdFromLabel(tokenLabel);
  if (slot == kNoSlot) return false;
  try {
    p11::Session session(*m_module, slot);
    session.Login(CKU_USER, GetSecureString(userPin));
    CK_OBJECT_HANDLE handle = 0;
    return GetObjectInSessionByLabel(session, objectLabel, handle) == 0;
  } catch (const p11::P11_Error& e) {
    (void)reportError(e);
    return false;
  }
}

int CertificateBotan::GetObjectInSessionByLabel(p11::Session& session, std::string label, CK_OBJECT_HANDLE& handle) {
  const auto found = session.Find(labelled(label));
  if (found.empty()) return -1;
  handle = found.front();
  return 0;
}

int CertificateBotan::GetDataObjectInSessionByLabel(p11::Session& session, std::string label, std::string& value) {
  const auto found = session.Find({Attribute::Ulong(CKA_CLASS, CKO_DATA), Attribute::Text(CKA_LABEL, label)});
  if (found.empty()) return -1;
  const auto bytes = session.AttributeValue(found.front(), CKA_VALUE);
  value.assign(bytes.begin(), bytes.end());
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "  --object label=%s", label);
  return 0;
}

int CertificateBotan::DebugSlotObjects(const std::string& userPin) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  if (!m_module) return static_cast<int>(CKR_CRYPTOKI_NOT_INITIALIZED);
  try {
    const auto pin = GetSecureString(userPin);
    for (const CK_SLOT_ID slot : m_module->Slots(true)) {
      const CK_TOKEN_INFO info = m_module->TokenInfo(slot);
      const std::string raw = p11::Module::RawLabel(info);
      const std::string label = p11::Module::TrimmedLabel(info);
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "slot_label=%s", label);
      Utilities::SYS_DEBUG_Buffer(reinterpret_cast<const unsigned char*>(raw.data()), static_cast<int>(raw.size()));
      if (label.empty()) continue;
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "start to find object");
      p11::Session session(*m_module, slot);
      session.Login(CKU_USER, pin);
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "start to search object");
      const auto keys = session.Find({Attribute::Ulong(CKA_CLASS, CKO_PRIVATE_KEY)});
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "  --object size =%u", static_cast<unsigned>(keys.size()));
      for (const auto key : keys) {
        const auto bytes = session.AttributeValue(key, CKA_LABEL);
        const std::string keyLabel(bytes.begin(), bytes.end());
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "  --object label=%s", keyLabel);
        Utilities::SYS_DEBUG_Buffer(bytes.data(), static_cast<int>(bytes.size()));
      }
    }
  } catch (const p11::P11_Error& e) {
    return reportError(e);
  }
  return 0;
}

void CertificateBotan::doSplitSubject(std::string subject, Botan::X509_Cert_Options& options) {
  std::vector<std::string> pieces;
  Stringsplit_ByChar(subject, '/', pieces);
  for (const auto& piece : pieces) {
    std::vector<std::string> parts;
    Stringsplit_ByChar(piece, '=', parts);
    if (parts.size() == 2) doSetSubjectValue(parts[0], parts[1], options);
  }
}

void CertificateBotan::doSetSubjectValue(std::string key, std::string value, Botan::X509_Cert_Options& options) {
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (key == "C") {
    options.country = value;
  } else if (key == "ST") {
    options.state = value;
  } else if (key == "L") {
    options.locality = value;
  } else if (key == "O") {
    options.organization = value;
  } else if (key == "OU") {
    options.org_unit = value;
  } else if (key == "CN") {
    options.common_name = value;
  }
}

std::shared_ptr<Botan::RandomNumberGenerator> CertificateBotan::make_rng(const std::string& type,
                                                                         const std::string& hexSeed) {
  if (type.empty() || type == "system") return std::make_shared<Botan::System_RNG>();
  std::shared_ptr<Botan::RandomNumberGenerator> rng;
  if (type == "auto") {
    rng = std::make_shared<Botan::AutoSeeded_RNG>(1024);
  } else if (type == "entropy") {
    rng = std::make_shared<Botan::AutoSeeded_RNG>(Botan::Entropy_Sources::global_sources(), 1024);
  } else {
    return nullptr;
  }
  if (!hexSeed.empty()) {
    const std::vector<uint8_t> seed = Botan::hex_decode(hexSeed);
    rng->add_entropy(seed.data(), seed.size());
  }
  return rng;
}

Botan::secure_vector<uint8_t> CertificateBotan::GetSecureString(std::string text) {
  Botan::secure_vector<uint8_t> bytes(text.begin(), text.end());
  wipe(text);
  return bytes;
}

bool CertificateBotan::isTheFirstLineOfCertificateFile(std::string line) {
  return line.find("BEGIN CERTIFICATE") != std::string::npos || line.find("begin certificate") != std::string::npos;
}

bool CertificateBotan::isTheLastLineOfCertificateFile(std::string line) {
  return line.find("END CERTIFICATE") != std::string::npos || line.find("end certificate") != std::string::npos;
}

}  // namespace CERTIFICATE
