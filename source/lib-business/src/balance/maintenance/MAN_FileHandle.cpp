/*
 * Copies a file on the caller's thread while a cancel or the guard timer may end it from another
 * thread. The two sides meet only in flags under one mutex: the aborting side sets the abort flag
 * and unlinks the target, and the copier sees the flag before its next read or when it settles the
 * result. copyFile claims the busy flag, opens both files, starts the guard, copies, syncs,
 * closes, and then decides under the lock which outcome counts. Whoever reports a failure is
 * settled there too, so a time-out is not announced a second time by the copier.
 */
#include "balance/maintenance/MAN_FileHandle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {

namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/maintenance/MAN_FileHandle";
constexpr uint32_t kEventCopied = 97;
constexpr uint32_t kEventCopyFailed = 98;

void Raise(uint32_t event) { BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event); }

// Loops because write may take only part of the data: of 65536 bytes, 40000 may go first, leaving
// 25536 for the next call.
bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0 && errno == EINTR) continue;
    // Zero counts as failure as well; retrying on it could loop forever.
    if (written <= 0) return false;
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}
}  // namespace

MAN_FileHandle_C* MAN_FileHandle_C::Instance() {
  static MAN_FileHandle_C instance;
  return &instance;
}

// Stops only the timer. A copy under way keeps its state and runs on, from then on without a time
// limit.
void MAN_FileHandle_C::Release() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_timer.Stop();
}

void MAN_FileHandle_C::SetChunkHook(ChunkHook hook) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_hook = std::move(hook);
}

bool MAN_FileHandle_C::copyFile(const std::string& source, const std::string& destination) {
  bool refused = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A second copy would take over the guard, and its time-out remove the wrong file.
    refused = m_busy;
    if (!refused) {
      m_busy = true;
      m_aborted = m_removed = m_reported = false;
    }
  }
  // Returns without FinishLocked, since the busy flag belongs to the other copy and clearing it
  // would let a third one in.
  if (refused) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Copy of %s refused: another copy runs.",
                      source.c_str());
    Raise(kEventCopyFailed);
    return false;
  }

  const int from = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (from < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Open file %s failed.", source.c_str());
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      (void)FinishLocked();  // nothing to abort yet
    }
    Raise(kEventCopyFailed);
    return false;
  }
  // Truncating the target would empty the source itself.
  struct stat from_info {};
  struct stat to_info {};
  // Device and inode together identify a file, so a hard link or a symbolic link to the source is
  // caught where comparing the paths would miss it. If the destination does not exist, stat fails
  // and the copy goes on.
  if (::fstat(from, &from_info) == 0 && ::stat(destination.c_str(), &to_info) == 0 &&
      from_info.st_dev == to_info.st_dev && from_info.st_ino == to_info.st_ino) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Create file %s failed.", destination.c_str());
    ::close(from);
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      (void)FinishLocked();
    }
    Raise(kEventCopyFailed);
    return false;
  }
  {
    // Remembered before the target exists, so a cancel from now on finds it.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_target = destination;
  }
  const int to = ::open(destination.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (to < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Create file %s failed.", destination.c_str());
    ::close(from);
    bool reported = false;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      // Read before FinishLocked, which resets the flag.
      reported = m_reported;
      (void)FinishLocked();
    }
    if (!reported) Raise(kEventCopyFailed);
    return false;
  }
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A cancel may have come while the target was being opened; the guard then stays off and
    // CopyContent returns at its first check. Once started, it also covers the sync and the close
    // below.
    if (!m_aborted) m_timer.Start(m_timeOutMs, false);
  }

  Copy result = CopyContent(from, to, source, destination);
  // The data reach the stick before the user is told that the copy is there.
  if (result == Copy::kDone && ::fsync(to) != 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Sync file %s failed.", destination.c_str());
    result = Copy::kFailed;
  }
  // close can still report a write error, so its result counts for the target. The source was only
  // read, and its result is ignored.
  const bool closed = ::close(to) == 0;
  ::close(from);
  if (result == Copy::kDone && !closed) result = Copy::kFailed;

  bool reported = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_timer.Stop();
    // A read, write, sync or close error removes the target the same way a cancel does. The test
    // of m_aborted avoids a second abort, which would only log a failure.
    if (result == Copy::kFailed && !m_aborted) (void)AbortLocked(false);
    if (m_aborted) {
      // Also overrides kDone: a cancel that arrives after the last chunk, for example during the
      // sync, still makes the copy fail.
      result = Copy::kAborted;
      // The cancel could not remove it: the partial file goes now.
      if (!m_removed) (void)::unlink(destination.c_str());
      reported = m_reported;
    }
    (void)FinishLocked();
  }
  if (result == Copy::kDone) {
    Raise(kEventCopied);
    return true;
  }
  // After a time-out On_Timer raises the event itself; after a cancel or an error of the copy it
  // is raised here.
  if (!reported) Raise(kEventCopyFailed);
  return false;
}

// With full reads, a source of 150000 bytes gives chunks of 65536, 65536 and 18928, and the hook
// sees 65536, 131072 and 150000. The next read returns 0 and ends the copy. An empty source ends
// at the first read.
MAN_FileHandle_C::Copy MAN_FileHandle_C::CopyContent(int from, int to, const std::string& source,
                                                     const std::string& target) {
  std::vector<char> buffer(kChunkSize);
  uint64_t copied = 0;
  for (;;) {
    ChunkHook hook;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (m_aborted) return Copy::kAborted;
      // Copied under the lock but called after it is released, so a hook may itself cancel the
      // copy without locking m_mutex twice.
      hook = m_hook;
    }
    const ssize_t got = ::read(from, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Read file %s failed.", source.c_str());
      return Copy::kFailed;
    }
    if (got == 0) return Copy::kDone;
    if (!WriteAll(to, buffer.data(), static_cast<size_t>(got))) {
      SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Write file %s failed.", target.c_str());
      return Copy::kFailed;
    }
    copied += static_cast<uint64_t>(got);
    if (hook) hook(copied);
  }
}

bool MAN_FileHandle_C::cancelCurrentHandlingFile() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return AbortLocked(false);
}

// Marks the copy aborted and unlinks its target, once per copy: without a target, or after an
// earlier abort, it returns false. The copier's descriptor stays valid after the unlink, so a
// write under way ends normally and the copier stops at its next check. `reported` says that the
// caller raises the failure event itself.
bool MAN_FileHandle_C::AbortLocked(bool reported) {
  m_timer.Stop();
  if (m_target.empty() || m_aborted) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "Failed to remove file: %s, iRet: %d",
                      m_target.c_str(), -1);
    return false;
  }
  m_aborted = true;
  m_reported = reported;
  const int result = ::unlink(m_target.c_str());
  m_removed = result == 0 || errno == ENOENT;
  if (result != 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "Failed to remove file: %s, iRet: %d",
                      m_target.c_str(), result);
  }
  return result == 0;
}

// Every exit of copyFile after the busy flag was claimed must come through here, or all later
// copies would be refused.
bool MAN_FileHandle_C::FinishLocked() {
  const bool aborted = m_aborted;
  m_target.clear();
  m_busy = false;
  m_aborted = m_removed = m_reported = false;
  return aborted;
}

// Raises the event itself instead of leaving it to the copier, which may still be blocked in a
// read or write.
void MAN_FileHandle_C::On_Timer(const PlatformCore::SYS_Timer_C* timer) {
  if (timer != &m_timer) return;
  bool timedOut = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Started again, or the copy ended, after this expiry was taken.
    if (m_timer.IsRunning() || !m_busy || m_aborted) return;
    (void)AbortLocked(true);  // a failed removal is logged; the copier tries again
    timedOut = true;
  }
  if (timedOut) Raise(kEventCopyFailed);
}

}  // namespace BalanceBusiness
