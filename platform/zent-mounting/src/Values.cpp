/*
 * Checks and holds the values that describe a mount: file system type, permissions, settings,
 * source and mount point. Constructors that take text check it and throw, so an object that exists
 * has passed its check. SettingsBuilder fills one Settings member by member, and its setters
 * return the builder so that calls can be chained.
 */
#include "zent-mounting/Values.h"

#include <unistd.h>

#include <array>
#include <utility>

#include "zent-mounting/Exception.h"
#include "zent-mounting/Uri.h"

namespace qz::zent::mounting {
namespace {

// Both ConvertType functions search this table, so a new type needs one entry here to convert
// either way.
const std::array<std::pair<FileSystem::Type, const char*>, 4> kTypeNames{{
    {FileSystem::Type::Vfat, "vfat"},
    {FileSystem::Type::Exfat, "exfat"},
    {FileSystem::Type::Ntfs, "ntfs"},
    {FileSystem::Type::Ext4, "ext4"},
}};

}  // namespace

FileSystem::~FileSystem() = default;

std::string FileSystem::ConvertType(Type type) {
  for (const auto& [known, name] : kTypeNames) {
    if (known == type) return name;
  }
  throw OperationFailedException("Unknown type");
}

FileSystem::Type FileSystem::ConvertType(const std::string& name) {
  for (const auto& [type, known] : kTypeNames) {
    if (name == known) return type;
  }
  throw OperationFailedException("Unknown type");
}

// Exactly three digits 0 to 7: a sign or a blank that stream input would skip must
// not turn into a mode full of bits.
Permissions::Permissions(const std::string& text) : m_mode(0) {
  // The length is fixed first, so the loop below cannot overflow: the largest text, "777", gives
  // 511.
  if (text.size() != 3) throw InvalidArgumentException("Invalid octal value (" + text + ")");
  for (const char c : text) {
    if (c < '0' || c > '7') throw InvalidArgumentException("Invalid octal value (" + text + ")");
    // Each digit shifts the earlier ones by three bits: "750" goes 7, 61, 488, which is octal 750.
    m_mode = m_mode * 8 + static_cast<uint32_t>(c - '0');
  }
}

// A null pointer becomes the empty text, which the length check then refuses with
// InvalidArgumentException.
Permissions::Permissions(const char* text) : Permissions(std::string(text ? text : "")) {}

Permissions::~Permissions() = default;

std::string Permissions::ToUmask() const {
  // The umask holds the bits that the mode lacks, limited to the nine permission bits: mode 750
  // gives "027".
  const uint32_t mask = ~m_mode & 0777U;
  std::string text(3, '0');
  text[0] = static_cast<char>('0' + ((mask >> 6) & 7U));
  text[1] = static_cast<char>('0' + ((mask >> 3) & 7U));
  text[2] = static_cast<char>('0' + (mask & 7U));
  return text;
}

SmbCredential::~SmbCredential() = default;

// Settings start with the real user and group of the calling process; they stay unless SetUserId
// or SetGroupId replaces them.
Settings::Settings() : m_userId(::getuid()), m_groupId(::getgid()) {}

Settings::~Settings() = default;

// Two unset optional members compare equal, an unset and a set one do not.
bool Settings::operator==(const Settings& other) const {
  return m_readOnly == other.m_readOnly && m_writeCache == other.m_writeCache && m_userOwner == other.m_userOwner &&
         m_permissions == other.m_permissions && m_smbCredential == other.m_smbCredential &&
         m_userId == other.m_userId && m_groupId == other.m_groupId;
}

SettingsBuilder::~SettingsBuilder() = default;

SettingsBuilder& SettingsBuilder::SetReadOnly(bool readOnly) {
  m_settings.m_readOnly = readOnly;
  return *this;
}

SettingsBuilder& SettingsBuilder::SetWriteCache(bool writeCache) {
  m_settings.m_writeCache = writeCache;
  return *this;
}

SettingsBuilder& SettingsBuilder::SetUserOwner(bool userOwner) {
  m_settings.m_userOwner = userOwner;
  return *this;
}

SettingsBuilder& SettingsBuilder::SetPermissions(const Permissions& permissions) {
  m_settings.m_permissions = permissions;
  return *this;
}

SettingsBuilder& SettingsBuilder::SetSmbCredential(const SmbCredential& credential) {
  m_settings.m_smbCredential = credential;
  return *this;
}

SettingsBuilder& SettingsBuilder::SetSmbCredential(std::string userName, std::string password) {
  // The credential is built in place and replaces one set earlier.
  m_settings.m_smbCredential.emplace(std::move(userName), std::move(password));
  return *this;
}

SettingsBuilder& SettingsBuilder::SetUserId(unsigned userId) {
  m_settings.m_userId = userId;
  return *this;
}

SettingsBuilder& SettingsBuilder::SetGroupId(unsigned groupId) {
  m_settings.m_groupId = groupId;
  return *this;
}

Source::Source(std::string text) : m_text(std::move(text)) {
  // The checks read m_text because the parameter has been moved from. The length is tested first,
  // so an overlong text is refused even when it is an absolute path.
  const bool accepted = m_text.size() <= kMaxUriLength &&
                        (Validator::IsValidAbsoluteFileName(m_text) || Validator::IsValidSmbUrl(m_text));
  if (!accepted) throw InvalidArgumentException("Invalid source (" + m_text + ")");
}

Source::~Source() = default;

bool Source::IsSmbUrl() const { return Validator::IsValidSmbUrl(m_text); }

MountPoint::MountPoint(std::string path) : m_path(std::move(path)) {
  if (!Validator::IsValidAbsoluteFileName(m_path))
    throw InvalidArgumentException("Invalid mount point (" + m_path + ")");
}

MountPoint::~MountPoint() = default;

Partition::~Partition() = default;

}  // namespace qz::zent::mounting
