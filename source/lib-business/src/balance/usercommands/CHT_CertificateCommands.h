#pragma once
// The key pair and certificate commands of a service tool: XM0067 creates a key pair
// on the token store, XM0068 lists them, XM0069 and ZZ134 send a signing request,
// XM0070 and ZZ135 take a signed certificate into the certificate folder (XM0070 also
// sends one back), XM1115 sends the token serial number.
//
// PINs come from the store only, live in locals that are wiped, and reach no log,
// reply or file. Key names that reach the file system are plain file names (1 to 20
// of letters, digits, "-", "_", ".", not "." or "..").

#include <cstdint>
#include <string>
#include <vector>

#include "command/CMD_CommandBase.h"

namespace BalanceBusiness {

struct CHT_KeyInfo_ST {
  std::string name;
  std::string purpose;
};

// What the commands ask of the certificate store; the token store is the default.
class CHT_CertificateStore_I {
 public:
  virtual ~CHT_CertificateStore_I() = default;
  virtual bool GetSerialNumber(std::string& serial) = 0;
  virtual bool GetTokenPins(std::string& soPin, std::string& userPin) = 0;
  virtual bool checkNameisValid(const std::string& name, std::string& soPin, std::string& userPin) = 0;
  virtual int ListPrivateKeys(const std::string& userPin, std::vector<CHT_KeyInfo_ST>& keys) = 0;
  virtual int CreatePrivateKey(const std::string& soPin, const std::string& userPin, const std::string& name,
                               const std::string& algorithm, const std::string& purpose) = 0;
  virtual int CreateCertificateRequest(const std::string& userPin, const std::string& name, const std::string& subject,
                                       std::string& pem) = 0;

  static CHT_CertificateStore_I* Current();
  // Null restores the token store.
  static void Install(CHT_CertificateStore_I* store);
};

// 1 to 20 of letters, digits, "-", "_", "."; not "." or "..".
[[nodiscard]] bool CHT_IsKeyFileName(const std::string& name);
// The certificate file of a key; the name must pass CHT_IsKeyFileName.
[[nodiscard]] std::string CHT_CertificateFilePath(const std::string& name);
// Forgets the upload state of XM0070 and ZZ135.
void CHT_ResetCertificateUploads();

class CHT_CmdXM0067_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdXM0067_C() : CMD_CommandBase_C("XM0067") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdXM0068_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdXM0068_C() : CMD_CommandBase_C("XM0068") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdXM0069_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdXM0069_C() : CMD_CommandBase_C("XM0069") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdXM0070_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdXM0070_C() : CMD_CommandBase_C("XM0070") {}
  int QueryData() override;
  int WriteData() override;

 private:
  int ReadBack(const std::string& name);
  // quoted: the letter-and-text form, else the letter-and-checksum form.
  int Upload(char step, const std::string& text, bool quoted);
};

class CHT_CmdXM1115_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdXM1115_C() : CMD_CommandBase_C("XM1115") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdZZ134_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdZZ134_C() : CMD_CommandBase_C("ZZ134") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdZZ135_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdZZ135_C() : CMD_CommandBase_C("ZZ135") {}
  int QueryData() override;
  int WriteData() override;
};

}  // namespace BalanceBusiness
