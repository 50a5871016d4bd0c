#pragma once
// A thin PKCS#11 layer over a module loaded by path: the module (initialised for
// operating-system locking), its slots and tokens, and read-write sessions that close
// themselves. Every failing call throws P11_Error with the call's return value. PINs
// come in as wiped byte vectors only.

#include <botan/secmem.h>
#include <p11-kit/pkcs11.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace CERTIFICATE::p11 {

class P11_Error : public std::runtime_error {
 public:
  P11_Error(const char* call, CK_RV rv);
  CK_RV rv() const { return m_rv; }

 private:
  CK_RV m_rv;
};

// One attribute of a template; the value bytes are owned here.
struct Attribute {
  CK_ATTRIBUTE_TYPE type;
  std::vector<uint8_t> value;

  static Attribute Bool(CK_ATTRIBUTE_TYPE type, bool value);
  static Attribute Ulong(CK_ATTRIBUTE_TYPE type, CK_ULONG value);
  static Attribute Bytes(CK_ATTRIBUTE_TYPE type, std::vector<uint8_t> value);
  static Attribute Text(CK_ATTRIBUTE_TYPE type, const std::string& value);
};

class Module {
 public:
  // dlopen, C_GetFunctionList, C_Initialize (OS locking, no mutex functions of ours).
  explicit Module(const std::string& path);
  ~Module();
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  // C_Finalize and C_Initialize again with the same arguments.
  void Reload();

  std::vector<CK_SLOT_ID> Slots(bool withTokenOnly) const;
  CK_TOKEN_INFO TokenInfo(CK_SLOT_ID slot) const;
  // The 32-byte label as stored (blank-padded).
  static std::string RawLabel(const CK_TOKEN_INFO& info);
  static std::string TrimmedLabel(const CK_TOKEN_INFO& info);
  void InitToken(CK_SLOT_ID slot, const Botan::secure_vector<uint8_t>& soPin, const std::string& label) const;

  CK_FUNCTION_LIST* Functions() const { return m_functions; }

 private:
  void Initialize();

  void* m_library{nullptr};
  CK_FUNCTION_LIST* m_functions{nullptr};
  bool m_initialized{false};
};

class Session {
 public:
  // Always a read-write session.
  Session(const Module& module, CK_SLOT_ID slot);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  void Login(CK_USER_TYPE user, const Botan::secure_vector<uint8_t>& pin);
  void InitPIN(const Botan::secure_vector<uint8_t>& pin);
  // At most maxCount handles of objects that match every attribute.
  std::vector<CK_OBJECT_HANDLE> Find(const std::vector<Attribute>& match, CK_ULONG maxCount = 100);
  std::vector<uint8_t> AttributeValue(CK_OBJECT_HANDLE object, CK_ATTRIBUTE_TYPE type);
  CK_OBJECT_HANDLE Create(const std::vector<Attribute>& attributes);
  void Destroy(CK_OBJECT_HANDLE object);
  // CKM_EC_KEY_PAIR_GEN: the public and the private key handle.
  std::pair<CK_OBJECT_HANDLE, CK_OBJECT_HANDLE> GenerateEcKeyPair(const std::vector<Attribute>& publicKey,
                                                                  const std::vector<Attribute>& privateKey);
  std::vector<uint8_t> Sign(CK_MECHANISM_TYPE mechanism, CK_OBJECT_HANDLE key, const uint8_t* data, size_t size);

 private:
  CK_FUNCTION_LIST* m_functions;
  CK_SESSION_HANDLE m_handle{0};
  bool m_loggedIn{false};
};

}  // namespace CERTIFICATE::p11
