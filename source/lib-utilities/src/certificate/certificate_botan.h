#pragma once
// The terminal's private keys, their purposes and certificates, one PKCS#11 token per
// key (token label = key name) in the SoftHSM 2 module, and PKCS#10 requests signed on
// the token. Integer results: 0 success, -1 no such token or private key, -3 algorithm
// not supported, otherwise the failing PKCS#11 call's return value.
//
// The token PINs come from an owner-only PIN file when one is provisioned, else from
// the device serial number (SerialNumberSplit). No PIN reaches a log line or a file of
// the store's own. One mutex serialises every operation.

#include <botan/rng.h>
#include <botan/secmem.h>
#include <botan/x509self.h>
#include <p11-kit/pkcs11.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace CERTIFICATE {

namespace p11 {
class Module;
class Session;
}  // namespace p11

struct PrivateKeyInfo_ST {
  std::string keyName;
  std::string purpose;
};

class CertificateBotan {
 public:
  static constexpr const char* kModulePath = "/usr/lib/softhsm/libsofthsm2.so";
  static constexpr const char* kSerialNumberPath = "/sys/devices/soc0/serial_number";
  // The PIN file setting's default: line 1 the SO PIN, line 2 the user PIN.
  static constexpr const char* kDefaultPinFile = "/mnt/data/security/softhsm/token-pins";
  static constexpr size_t kMaxNameLength = 32;
  static constexpr CK_ULONG kNoSlot = ~CK_ULONG{0};

  static CertificateBotan* Instance();
  // Ends the singleton (and the module) at a point of the program's choosing.
  static void Release();

  explicit CertificateBotan(const std::string& modulePath);
  ~CertificateBotan();
  CertificateBotan(const CertificateBotan&) = delete;
  CertificateBotan& operator=(const CertificateBotan&) = delete;

  // The PIN file (a device path, below the sandbox root); used when it exists.
  void SetPinFile(const std::string& devicePath);

  bool GetSerialNumber(std::string& serial);
  static void SerialNumberSplit(std::string serial, std::string& soPin, std::string& userPin);
  // The PINs of the tokens: from the PIN file when provisioned, else the serial split.
  // False when there are none (no serial, or a PIN file that is not the owner's alone).
  bool GetTokenPins(std::string& soPin, std::string& userPin);
  bool checkNameisValid(std::string name, std::string& soPin, std::string& userPin);
  int ListPrivateKeys(const std::string& userPin, std::vector<PrivateKeyInfo_ST>& keys);
  int CreatePrivateKey(const std::string& soPin, const std::string& userPin, const std::string& name,
                       const std::string& algorithm, const std::string& purpose);
  int CreateCertificateRequest(const std::string& userPin, const std::string& name, const std::string& subject,
                               std::string& pem);
  int StoreCertificate(const std::string& userPin, const std::string& name, const std::string& subject,
                       const std::string& certificate);
  // The slot whose token was initialised with the label, or kNoSlot.
  CK_ULONG CreateSlot(const std::string& label, const std::string& soPin);
  int SetUserPin(CK_ULONG slot, const std::string& soPin, const std::string& userPin);
  CK_ULONG GetSlotIdFromLabel(const std::string& label);
  bool SlotLabelExistsInHsm(const std::string& label);
  bool ObjectExistsInSlot(const std::string& tokenLabel, const std::string& objectLabel, const std::string& userPin);
  int GetObjectInSessionByLabel(p11::Session& session, std::string label, CK_OBJECT_HANDLE& handle);
  int GetDataObjectInSessionByLabel(p11::Session& session, std::string label, std::string& value);
  int DebugSlotObjects(const std::string& userPin);

  static void doSplitSubject(std::string subject, Botan::X509_Cert_Options& options);
  static void doSetSubjectValue(std::string key, std::string value, Botan::X509_Cert_Options& options);
  static std::shared_ptr<Botan::RandomNumberGenerator> make_rng(const std::string& type, const std::string& hexSeed);
  static Botan::secure_vector<uint8_t> GetSecureString(std::string text);
  static bool isTheFirstLineOfCertificateFile(std::string line);
  static bool isTheLastLineOfCertificateFile(std::string line);
  // A name a token label can hold and find again: 1 to 32 printable ASCII characters.
  static bool IsValidKeyName(const std::string& name);

 private:
  bool ReadPinFile(std::string& soPin, std::string& userPin, bool& provisioned);
  CK_ULONG SlotOf(const std::string& label);
  // Throws p11::P11_Error.
  CK_ULONG InitFreeToken(const std::string& label, const std::string& soPin);

  std::string m_serialNumber;
  std::unique_ptr<p11::Module> m_module;
  std::string m_modulePath;
  std::string m_pinFile{kDefaultPinFile};
  std::recursive_mutex m_mutex;
};

}  // namespace CERTIFICATE
