#pragma once
// The values a caller of libzent-mounting builds and receives. Source, MountPoint and
// Permissions validate their text when built.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qz::zent::mounting {

class FileSystem {
 public:
  enum class Type : uint32_t { Vfat = 0, Exfat = 1, Ntfs = 2, Ext4 = 3 };

  explicit FileSystem(Type type) : m_type(type) {}
  virtual ~FileSystem();

  Type GetType() const { return m_type; }
  // Throw OperationFailedException "Unknown type" outside "vfat", "exfat", "ntfs", "ext4".
  static std::string ConvertType(Type type);
  static Type ConvertType(const std::string& name);

  bool operator==(const FileSystem& other) const { return m_type == other.m_type; }
  bool operator!=(const FileSystem& other) const { return !(*this == other); }

 private:
  Type m_type;
};

class Permissions {
 public:
  // Exactly three octal digits, e.g. "755"; else InvalidArgumentException
  // "Invalid octal value (" + text + ")".
  explicit Permissions(const std::string& text);
  explicit Permissions(const char* text);
  // Taken unchanged (the wire form).
  explicit Permissions(uint32_t mode) : m_mode(mode) {}
  virtual ~Permissions();

  uint32_t GetMode() const { return m_mode; }
  // The complement within 0777 as three octal digits: 0755 gives "022".
  std::string ToUmask() const;

  bool operator==(const Permissions& other) const { return m_mode == other.m_mode; }
  bool operator!=(const Permissions& other) const { return !(*this == other); }

 private:
  uint32_t m_mode;
};

class SmbCredential {
 public:
  SmbCredential(std::string userName, std::string password)
      : m_userName(std::move(userName)), m_password(std::move(password)) {}
  virtual ~SmbCredential();
  SmbCredential(const SmbCredential&) = default;
  SmbCredential(SmbCredential&&) = default;
  SmbCredential& operator=(const SmbCredential&) = default;
  SmbCredential& operator=(SmbCredential&&) = default;

  const std::string& GetUserName() const { return m_userName; }
  // A secret of the caller: it goes only into the settings record.
  const std::string& GetPassword() const { return m_password; }

  bool operator==(const SmbCredential& other) const {
    return m_userName == other.m_userName && m_password == other.m_password;
  }
  bool operator!=(const SmbCredential& other) const { return !(*this == other); }

 private:
  std::string m_userName;
  std::string m_password;
};

class Settings {
 public:
  // Read-write, write cache on, no owner, no permissions, no credential, the real
  // user and group ids of this process.
  Settings();
  virtual ~Settings();
  Settings(const Settings&) = default;
  Settings(Settings&&) = default;
  Settings& operator=(const Settings&) = default;
  Settings& operator=(Settings&&) = default;

  bool IsReadOnly() const { return m_readOnly; }
  bool IsWriteCache() const { return m_writeCache; }
  bool IsUserOwner() const { return m_userOwner; }
  const std::optional<Permissions>& GetPermissions() const { return m_permissions; }
  const std::optional<SmbCredential>& GetSmbCredential() const { return m_smbCredential; }
  uint32_t GetUserId() const { return m_userId; }
  uint32_t GetGroupId() const { return m_groupId; }

  bool operator==(const Settings& other) const;
  bool operator!=(const Settings& other) const { return !(*this == other); }

 private:
  friend class SettingsBuilder;

  bool m_readOnly{false};
  bool m_writeCache{true};
  bool m_userOwner{false};
  std::optional<Permissions> m_permissions;
  std::optional<SmbCredential> m_smbCredential;
  uint32_t m_userId;
  uint32_t m_groupId;
};

class SettingsBuilder {
 public:
  SettingsBuilder() = default;
  virtual ~SettingsBuilder();

  SettingsBuilder& SetReadOnly(bool readOnly);
  SettingsBuilder& SetWriteCache(bool writeCache);
  SettingsBuilder& SetUserOwner(bool userOwner);
  SettingsBuilder& SetPermissions(const Permissions& permissions);
  SettingsBuilder& SetSmbCredential(const SmbCredential& credential);
  SettingsBuilder& SetSmbCredential(std::string userName, std::string password);
  SettingsBuilder& SetUserId(unsigned userId);
  SettingsBuilder& SetGroupId(unsigned groupId);
  Settings Build() const { return m_settings; }

 private:
  Settings m_settings;
};

// A device path ("/dev/sda1") or an SMB URL ("smb://server/share", "//server/share");
// anything else (or longer than kMaxUriLength) throws InvalidArgumentException
// "Invalid source (" + text + ")".
class Source {
 public:
  explicit Source(std::string text);
  virtual ~Source();
  Source(const Source&) = default;
  Source(Source&&) = default;
  Source& operator=(const Source&) = default;
  Source& operator=(Source&&) = default;

  const std::string& GetText() const { return m_text; }
  bool IsSmbUrl() const;

 private:
  std::string m_text;
};

// An absolute path; else InvalidArgumentException "Invalid mount point (" + text + ")".
class MountPoint {
 public:
  explicit MountPoint(std::string path);
  virtual ~MountPoint();
  MountPoint(const MountPoint&) = default;
  MountPoint(MountPoint&&) = default;
  MountPoint& operator=(const MountPoint&) = default;
  MountPoint& operator=(MountPoint&&) = default;

  const std::string& GetPath() const { return m_path; }

 private:
  std::string m_path;
};

class Partition {
 public:
  Partition(Source source, FileSystem fileSystem, std::string label)
      : m_source(std::move(source)), m_fileSystem(fileSystem), m_label(std::move(label)) {}
  virtual ~Partition();
  Partition(const Partition&) = default;
  Partition(Partition&&) = default;
  Partition& operator=(const Partition&) = default;
  Partition& operator=(Partition&&) = default;

  Source GetSource() const { return m_source; }
  FileSystem GetFileSystem() const { return m_fileSystem; }
  std::string GetLabel() const { return m_label; }

  // Asks the mounting service, on a connection of this call's own. Bus failures throw
  // OperationFailedException with the binding's text.
  static std::vector<Partition> ListPartitions(const Source& source);

  bool operator==(const Partition& other) const {
    return m_source.GetText() == other.m_source.GetText() && m_fileSystem == other.m_fileSystem &&
           m_label == other.m_label;
  }
  bool operator!=(const Partition& other) const { return !(*this == other); }

 private:
  Source m_source;
  FileSystem m_fileSystem;
  std::string m_label;
};

}  // namespace qz::zent::mounting
