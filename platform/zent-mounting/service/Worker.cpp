/*
 * Carries out one mount, remount or unmount through libmount. The public methods first check the
 * mount point against the configured base paths, then build the source, option text and flags, and
 * hand them to the virtual operations. Those create a libmount context for the single call and
 * turn its result into success or an exception. A share host is resolved before mounting, since
 * only a numeric address passes the source check.
 */
#include "Worker.h"

#include <sys/stat.h>

#include <utility>

#include "Probing.h"
#include "system/SYS_Path.h"
#include "zent-mounting/Exception.h"
#include "zent-mounting/Uri.h"

namespace qz::zent::mounting::services {
namespace {

// A share after resolution ("//a.b.c.d/path", nothing of that name on the local
// disk) or a block device node.
bool isMountableSource(const std::string& source) {
  struct stat status {};
  const bool exists = ::stat(source.c_str(), &status) == 0;
  // Whatever exists under this name must be a block device, even when the name starts with "//".
  // stat follows links, so a link to a device node is accepted.
  if (exists) return S_ISBLK(status.st_mode);
  return source.rfind("//", 0) == 0 && Validator::IsHostIpv4(source);
}

// Free the context on every way out.
struct ContextDeleter {
  void operator()(libmnt_context* context) const { mnt_free_context(context); }
};
using Context = std::unique_ptr<libmnt_context, ContextDeleter>;

Context newContext() {
  Context context(mnt_new_context());
  if (!context) throw OperationFailedException("Unable to mount, issue unknown");
  return context;
}

void refuseUnderSandboxRoot() {
  if (!Utilities::root_folder().empty())
    throw OperationFailedException("Unable to mount (refused under a sandbox root)");
}

// libmount splits the option text at commas and honours double quotes.
bool holdsOptionSeparator(const std::string& text) { return text.find_first_of(",\"") != std::string::npos; }

}  // namespace

Mounting::Mounting(std::shared_ptr<NetdbInetWrapper> netdb)
    : m_settings(Utilities::root_path(kConfigurationPath)), m_netdb(std::move(netdb)) {}

Mounting::~Mounting() = default;

void Mounting::MountFileSystem(const std::string& source, const std::string& target, const std::string& options,
                               uint64_t flags) {
  // Remount passes an empty source: the check is skipped and the source stays unset, so libmount
  // works from the target alone.
  if (!source.empty() && !isMountableSource(source)) {
    throw OperationFailedException("Unable to mount (" + source + " is neither a share nor a block device)");
  }
  refuseUnderSandboxRoot();
  Context context = newContext();
  if (!source.empty()) mnt_context_set_source(context.get(), source.c_str());
  mnt_context_set_target(context.get(), target.c_str());
  // Leaves finding the filesystem type to libmount.
  mnt_context_set_fstype(context.get(), "auto");
  mnt_context_set_options(context.get(), options.c_str());
  mnt_context_set_mflags(context.get(), static_cast<unsigned long>(flags));
  // No external mount program: the option text, credentials included, stays in
  // this process.
  mnt_context_disable_helpers(context.get(), 1);
  const int result = mnt_context_mount(context.get());
  // The context holds the details of the failure, so it must still be alive here.
  CheckMountResult(context.get(), result);
}

void Mounting::UnmountFileSystem(const std::string& target) {
  refuseUnderSandboxRoot();
  Context context = newContext();
  mnt_context_set_target(context.get(), target.c_str());
  const int result = mnt_context_umount(context.get());
  CheckMountResult(context.get(), result);
}

bool Mounting::IsPermitted(const MountPoint& mountPoint) {
  return IsBelowBaseMountPath(mountPoint.GetPath(), m_settings.GetBaseMountPaths());
}

std::vector<std::string> Mounting::GetBaseMountPaths() { return m_settings.GetBaseMountPaths(); }

void Mounting::Mount(const Source& source, const MountPoint& mountPoint, const Settings& settings) {
  // Checked before anything else, so a refused request causes no host lookup and no device access.
  if (!IsPermitted(mountPoint)) throw PermissionDeniedException();
  // Options grow by appending, each with its own leading comma. A device mounted read-write for
  // user and group 1000 with permissions 755 ends as "rw,uid=1000,gid=1000,umask=0022".
  std::string options = settings.IsReadOnly() ? "ro" : "rw";
  if (settings.IsUserOwner()) {
    options += ",uid=" + std::to_string(settings.GetUserId()) + ",gid=" + std::to_string(settings.GetGroupId());
  }
  std::string mountSource;
  uint64_t flags = 0;
  if (source.IsSmbUrl()) {
    options += settings.IsWriteCache() ? ",cache=strict" : ",cache=none";
    const auto& credential = settings.GetSmbCredential();
    if (credential) {
      // A password "a,b" would otherwise be cut to "a", with "b" read as a further mount option.
      if (holdsOptionSeparator(credential->GetUserName()) || holdsOptionSeparator(credential->GetPassword())) {
        throw InvalidArgumentException("SMB user name and password must not hold ',' or '\"'");
      }
      options += ",username=" + credential->GetUserName() + ",password=" + credential->GetPassword();
    }
    mountSource = Uri::RemoveScheme(ResolveSmbUrl(source.GetText(), m_netdb));
  } else {
    mountSource = source.GetText();
    // ToUmask gives three digits, and the added zero marks them as octal: 755 becomes "022", then
    // "umask=0022".
    if (settings.GetPermissions()) options += ",umask=0" + settings.GetPermissions()->ToUmask();
    // 1024 with the write cache on, 1024 + 16 = 1040 with it off.
    flags = kMountNoAtime | (settings.IsWriteCache() ? 0 : kMountSynchronous);
  }
  MountFileSystem(mountSource, mountPoint.GetPath(), options, flags);
}

// Only the read-only and write-cache settings count here; owner, permissions and credential are
// not applied. The word "remount" in the options makes libmount change the existing mount instead
// of adding one.
void Mounting::Remount(const MountPoint& mountPoint, const Settings& settings) {
  if (!IsPermitted(mountPoint)) throw PermissionDeniedException();
  const std::string options = settings.IsReadOnly() ? "remount,ro" : "remount,rw";
  MountFileSystem("", mountPoint.GetPath(), options, settings.IsWriteCache() ? 0 : kMountSynchronous);
}

void Mounting::Unmount(const MountPoint& mountPoint) {
  if (!IsPermitted(mountPoint)) throw PermissionDeniedException();
  UnmountFileSystem(mountPoint.GetPath());
}

void CheckMountResult(libmnt_context* context, int result) {
  char message[4096] = {};
  // The exit code, not the raw result, decides: libmount derives it from both the result and the
  // state of the context. The buffer starts zeroed, so a failure without a message is seen as
  // empty and gets the general text.
  if (mnt_context_get_excode(context, result, message, sizeof message) == 0) return;
  if (message[0] != '\0') throw OperationFailedException("Unable to mount (" + std::string(message) + ")");
  throw OperationFailedException("Unable to mount, issue unknown");
}

}  // namespace qz::zent::mounting::services
