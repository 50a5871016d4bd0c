#include "certificate/P11_Token.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace CERTIFICATE::p11 {
namespace {

std::string describe(const char* call, CK_RV rv) {
  char text[96];
  std::snprintf(text, sizeof(text), "%s failed: 0x%08lX", call, static_cast<unsigned long>(rv));
  return text;
}

void check(const char* call, CK_RV rv) {
  if (rv != CKR_OK) throw P11_Error(call, rv);
}

std::vector<CK_ATTRIBUTE> view(const std::vector<Attribute>& attributes) {
  std::vector<CK_ATTRIBUTE> out;
  out.reserve(attributes.size());
  for (const auto& a : attributes) {
    out.push_back(CK_ATTRIBUTE{a.type, const_cast<uint8_t*>(a.value.data()), static_cast<CK_ULONG>(a.value.size())});
  }
  return out;
}

// The module only reads the PIN bytes.
CK_UTF8CHAR_PTR pinBytes(const Botan::secure_vector<uint8_t>& pin) { return const_cast<CK_UTF8CHAR_PTR>(pin.data()); }

}  // namespace

P11_Error::P11_Error(const char* call, CK_RV rv) : std::runtime_error(describe(call, rv)), m_rv(rv) {}

Attribute Attribute::Bool(CK_ATTRIBUTE_TYPE type, bool value) {
  const CK_BBOOL b = value ? CK_TRUE : CK_FALSE;
  return {type, std::vector<uint8_t>(&b, &b + sizeof(b))};
}

Attribute Attribute::Ulong(CK_ATTRIBUTE_TYPE type, CK_ULONG value) {
  std::vector<uint8_t> bytes(sizeof(value));
  std::memcpy(bytes.data(), &value, sizeof(value));
  return {type, std::move(bytes)};
}

Attribute Attribute::Bytes(CK_ATTRIBUTE_TYPE type, std::vector<uint8_t> value) { return {type, std::move(value)}; }

Attribute Attribute::Text(CK_ATTRIBUTE_TYPE type, const std::string& value) {
  return {type, std::vector<uint8_t>(value.begin(), value.end())};
}

Module::Module(const std::string& path) {
  m_library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (m_library == nullptr) throw P11_Error("dlopen", CKR_GENERAL_ERROR);
  auto getList = reinterpret_cast<CK_C_GetFunctionList>(::dlsym(m_library, "C_GetFunctionList"));
  if (getList == nullptr) {
    ::dlclose(m_library);
    throw P11_Error("C_GetFunctionList", CKR_GENERAL_ERROR);
  }
  const CK_RV rv = getList(&m_functions);
  if (rv != CKR_OK || m_functions == nullptr) {
    ::dlclose(m_library);
    throw P11_Error("C_GetFunctionList", rv == CKR_OK ? CKR_GENERAL_ERROR : rv);
  }
  try {
    Initialize();
  } catch (...) {
    ::dlclose(m_library);
    throw;
  }
}

Module::~Module() {
  if (m_initialized) (void)m_functions->C_Finalize(nullptr);
  if (m_library != nullptr) ::dlclose(m_library);
}

void Module::Initialize() {
  CK_C_INITIALIZE_ARGS args;
  std::memset(&args, 0, sizeof(args));
  args.flags = CKF_OS_LOCKING_OK;
  check("C_Initialize", m_functions->C_Initialize(&args));
  m_initialized = true;
}

void Module::Reload() {
  if (m_initialized) {
    m_initialized = false;
    check("C_Finalize", m_functions->C_Finalize(nullptr));
  }
  Initialize();
}

std::vector<CK_SLOT_ID> Module::Slots(bool withTokenOnly) const {
  CK_ULONG count = 0;
  check("C_GetSlotList", m_functions->C_GetSlotList(withTokenOnly ? CK_TRUE : CK_FALSE, nullptr, &count));
  std::vector<CK_SLOT_ID> slots(count);
  if (count != 0)
    check("C_GetSlotList", m_functions->C_GetSlotList(withTokenOnly ? CK_TRUE : CK_FALSE, slots.data(), &count));
  slots.resize(count);
  return slots;
}

CK_TOKEN_INFO Module::TokenInfo(CK_SLOT_ID slot) const {
  CK_TOKEN_INFO info;
  std::memset(&info, 0, sizeof(info));
  check("C_GetTokenInfo", m_functions->C_GetTokenInfo(slot, &info));
  return info;
}

std::string Module::RawLabel(const CK_TOKEN_INFO& info) {
  return std::string(reinterpret_cast<const char*>(info.label), sizeof(info.label));
}

std::string Module::TrimmedLabel(const CK_TOKEN_INFO& info) {
  std::string label = RawLabel(info);
  const auto end = label.find_last_not_of(' ');
  label.erase(end == std::string::npos ? 0 : end + 1);
  return label;
}

void Module::InitToken(CK_SLOT_ID slot, const Botan::secure_vector<uint8_t>& soPin, const std::string& label) const {
  unsigned char padded[32];
  std::memset(padded, ' ', sizeof(padded));
  std::memcpy(padded, label.data(), std::min(label.size(), sizeof(padded)));
  check("C_InitToken", m_functions->C_InitToken(slot, pinBytes(soPin), soPin.size(), padded));
}

Session::Session(const Module& module, CK_SLOT_ID slot) : m_functions(module.Functions()) {
  check("C_OpenSession",
        m_functions->C_OpenSession(slot, CKF_SERIAL_SESSION | CKF_RW_SESSION, nullptr, nullptr, &m_handle));
}

Session::~Session() {
  if (m_loggedIn) (void)m_functions->C_Logout(m_handle);
  (void)m_functions->C_CloseSession(m_handle);
}

void Session::Login(CK_USER_TYPE user, const Botan::secure_vector<uint8_t>& pin) {
  const CK_RV rv = m_functions->C_Login(m_handle, user, pinBytes(pin), pin.size());
  // Another session of this application may have logged in the token already.
  if (rv != CKR_USER_ALREADY_LOGGED_IN) check("C_Login", rv);
  m_loggedIn = true;
}

void Session::InitPIN(const Botan::secure_vector<uint8_t>& pin) {
  check("C_InitPIN", m_functions->C_InitPIN(m_handle, pinBytes(pin), pin.size()));
}

std::vector<CK_OBJECT_HANDLE> Session::Find(const std::vector<Attribute>& match, CK_ULONG maxCount) {
  auto attributes = view(match);
  check("C_FindObjectsInit", m_functions->C_FindObjectsInit(m_handle, attributes.data(), attributes.size()));
  std::vector<CK_OBJECT_HANDLE> found(maxCount);
  CK_ULONG count = 0;
  const CK_RV rv = m_functions->C_FindObjects(m_handle, found.data(), maxCount, &count);
  const CK_RV rvFinal = m_functions->C_FindObjectsFinal(m_handle);
  check("C_FindObjects", rv);
  check("C_FindObjectsFinal", rvFinal);
  found.resize(count);
  return found;
}

std::vector<uint8_t> Session::AttributeValue(CK_OBJECT_HANDLE object, CK_ATTRIBUTE_TYPE type) {
  CK_ATTRIBUTE attribute{type, nullptr, 0};
  check("C_GetAttributeValue", m_functions->C_GetAttributeValue(m_handle, object, &attribute, 1));
  std::vector<uint8_t> value(attribute.ulValueLen);
  attribute.pValue = value.data();
  check("C_GetAttributeValue", m_functions->C_GetAttributeValue(m_handle, object, &attribute, 1));
  value.resize(attribute.ulValueLen);
  return value;
}

CK_OBJECT_HANDLE Session::Create(const std::vector<Attribute>& attributes) {
  auto view_ = view(attributes);
  CK_OBJECT_HANDLE handle = 0;
  check("C_CreateObject", m_functions->C_CreateObject(m_handle, view_.data(), view_.size(), &handle));
  return handle;
}

void Session::Destroy(CK_OBJECT_HANDLE object) {
  check("C_DestroyObject", m_functions->C_DestroyObject(m_handle, object));
}

std::pair<CK_OBJECT_HANDLE, CK_OBJECT_HANDLE> Session::GenerateEcKeyPair(const std::vector<Attribute>& publicKey,
                                                                         const std::vector<Attribute>& privateKey) {
  CK_MECHANISM mechanism{CKM_EC_KEY_PAIR_GEN, nullptr, 0};
  auto pub = view(publicKey);
  auto priv = view(privateKey);
  CK_OBJECT_HANDLE pubHandle = 0;
  CK_OBJECT_HANDLE privHandle = 0;
  check("C_GenerateKeyPair", m_functions->C_GenerateKeyPair(m_handle, &mechanism, pub.data(), pub.size(), priv.data(),
                                                            priv.size(), &pubHandle, &privHandle));
  return {pubHandle, privHandle};
}

std::vector<uint8_t> Session::Sign(CK_MECHANISM_TYPE type, CK_OBJECT_HANDLE key, const uint8_t* data, size_t size) {
  CK_MECHANISM mechanism{type, nullptr, 0};
  check("C_SignInit", m_functions->C_SignInit(m_handle, &mechanism, key));
  CK_ULONG length = 0;
  check("C_Sign", m_functions->C_Sign(m_handle, const_cast<CK_BYTE_PTR>(data), size, nullptr, &length));
  std::vector<uint8_t> signature(length);
  check("C_Sign", m_functions->C_Sign(m_handle, const_cast<CK_BYTE_PTR>(data), size, signature.data(), &length));
  signature.resize(length);
  return signature;
}

}  // namespace CERTIFICATE::p11
