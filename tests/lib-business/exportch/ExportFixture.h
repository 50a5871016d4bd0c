/*
 * The fixture hands a channel three checks through `checks`, and a test steers their answers with
 * the atomics those checks read on whichever thread runs them. Closing a Gate holds such a thread
 * inside its check, so the test can look at the half-done state before it lets the thread go on.
 * Done() serves as the channel's done callback and WaitForDone() blocks the test until enough
 * cycles have ended. The checks capture the fixture itself, so a derived fixture opens the gates
 * and destroys its channel before it calls the TearDown here.
 */
#pragma once
// The export channels against a sandbox folder: a stick device whose remounts are
// recorded (and can fail), a file-share device that never mounts, scripted answers of
// the setting access (a free-space check that can be held), a fixed clock and serial
// number, and a recorder of the channel's done reports.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "BusinessFixture.h"
#include "SandboxRoot.h"
#include "balance/publish/export/PUB_ExportChecks.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_Utilities.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "device/communication/DEV_FileServer.h"
#include "device/communication/DEV_USBStorageDevice.h"
#include "device/storage/DEV_NVMemoryStorage.h"

namespace ExportTest {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

inline bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = 10000ms) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    // Asked once more at the deadline, so a condition that came true since the loop's test still
    // counts.
    if (std::chrono::steady_clock::now() >= end) return condition();
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

class RecordingStick final : public PlatformCore::DEV_USBStorageDevice_C {
 public:
  RecordingStick() : DEV_USBStorageDevice_C("sda1") {}
  std::string getMountPoint() const override { return "/media/dev/sda1"; }
  bool RemountMountPoint(const std::string& path, bool readOnly) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_remounts.push_back(std::string(readOnly ? "ro " : "rw ") + path);
    // The remount is recorded before this answer, so a failed one counts in Remounts() too.
    // Read-only remounts succeed even with failWritable set.
    return readOnly || !failWritable.load();
  }
  std::vector<std::string> Remounts() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_remounts;
  }
  std::atomic<bool> failWritable{false};

 private:
  std::mutex m_mutex;
  std::vector<std::string> m_remounts;
};

// Never mounts or unmounts anything.
class IdleShare final : public PlatformCore::DEV_FileServer_C {
 public:
  IdleShare() : DEV_FileServer_C("share", "server", "results", false, "", "", "") {}
  bool OpenDevice() override { return true; }
  bool CloseDevice() override { return true; }
};

// Holds whoever waits until opened.
class Gate {
 public:
  void Close() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_open = false;
  }
  void Open() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_open = true;
    }
    m_changed.notify_all();
  }
  // With the gate closed, one caller raises m_waiting to 1 and blocks; after Open() it goes back
  // to 0 and m_passed becomes 1. With the gate open the lock is not given up in between, so
  // WaitForWaiting() never sees a caller that passes straight through. Close the gate before
  // starting the work to be held.
  void Pass() {
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_waiting;
    // One condition variable serves both sides: this wakes WaitForWaiting(), Open() wakes the held
    // callers. Hence notify_all everywhere, as notify_one could wake the wrong side.
    m_changed.notify_all();
    m_changed.wait(lock, [&] { return m_open; });
    --m_waiting;
    ++m_passed;
  }
  bool WaitForWaiting(int count) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, 10s, [&] { return m_waiting >= count; });
  }
  int Passed() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_passed;
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_open{true};
  int m_waiting{0};
  int m_passed{0};
};

// The console while it lives: the log's copy of every line goes to a file of the
// sandbox, which a test reads as lines come from other threads. Shown again afterwards.
class ConsoleWatch {
 public:
  explicit ConsoleWatch(std::string path) : m_path(std::move(path)) {
    // Text still buffered belongs to the old console; without this flush it would end up in the
    // file.
    std::fflush(stdout);
    m_saved = ::dup(STDOUT_FILENO);
    const int fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
      (void)::dup2(fd, STDOUT_FILENO);
      ::close(fd);
    }
  }
  ~ConsoleWatch() {
    // Flushed while the descriptor still points at the file, so the last lines land there and are
    // in the text replayed below.
    std::fflush(stdout);
    (void)::dup2(m_saved, STDOUT_FILENO);
    ::close(m_saved);
    const std::string text = Text();
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
  }
  // A copy would restore and close the same saved descriptor a second time.
  ConsoleWatch(const ConsoleWatch&) = delete;
  ConsoleWatch& operator=(const ConsoleWatch&) = delete;
  std::string Text() const {
    std::ifstream in(m_path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // True once a line holding the text has come, within the time-out.
  bool WaitFor(const std::string& text) const {
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (Text().find(text) == std::string::npos) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(5ms);
    }
    return true;
  }

 private:
  std::string m_path;
  int m_saved{-1};
};

class ExportFixture : public BusinessTest::BusinessFixture {
 protected:
  void SetUp() override {
    BusinessFixture::SetUp();
    // A fatal assertion leaves only the function it stands in, so a failed base set-up has to be
    // asked for here.
    if (HasFatalFailure()) return;
    // 4 March 2025, 14:05:09, which the file names show as 2025-03-04T140509.
    BalanceBusiness::SYS_ClockSource_C::SetSource([] {
      Utilities::SYS_Clock_ST clock{};
      clock.date = {4, 3, 2025};
      clock.time.hour = 14;
      clock.time.minute = 5;
      clock.time.second = 9;
      return clock;
    });
    m_standIns.runningType.store(0);
    Serial("0012345678");
    Settings(0, 2);
    BalanceBusiness::UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
    checks.writeProtected = [this] { return writeProtected.load(); };
    checks.enoughFreeSpace = [this](unsigned long long mebibytes) {
      // The gate comes before the read, so a value stored in freeMiB while the check is held
      // decides its answer.
      spaceGate.Pass();
      // Strictly more is needed: 400 free does not satisfy a demand for 400.
      return freeMiB.load() > mebibytes;
    };
    checks.fileServerConnected = [this] {
      // Counted before the gate, so a held check already shows in shareChecks.
      ++shareChecks;
      shareGate.Pass();
      if (onShareCheck) onShareCheck();
      return shareReachable.load();
    };
  }
  void TearDown() override {
    // A thread still blocked in a gate would outlive the mutex it waits on.
    spaceGate.Open();
    shareGate.Open();
    BalanceBusiness::SYS_ClockSource_C::SetSource(nullptr);
    BusinessFixture::TearDown();
  }

  void Serial(const char* text) {
    char serial[13] = {};
    // At most 12 characters are copied, so the zeroed 13th byte always ends the text.
    std::strncpy(serial, text, 12);
    ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(304, serial, 0, "s12"), 0);
  }
  // Export on, to the storage, in the file type.
  static void Settings(int32_t storage, int32_t fileType) {
    auto value = std::make_unique<BalanceBusiness::BALTypes>();
    uint32_t length = 0;
    (void)BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserData(60240, *value, length);
    // The record was read first so that the bytes not set here keep their values. Storage 0 is the
    // stick and 1 the share; file types 0 to 3 give pdf, xml, csv and txt.
    value->bytes[1] = 1;
    std::memcpy(value->bytes + 8, &storage, 4);
    std::memcpy(value->bytes + 12, &fileType, 4);
    ASSERT_EQ(BalanceBusiness::UTL_DataOwner_C::Instance()->SetUserData(60240, value.get()), 1);
    // The channels see the change before the test goes on.
    ASSERT_TRUE(BalanceBusiness::SYS_BalanceExecute_C::Instance()->Flush());
  }
  // The PDF reports cannot load their fonts: every PDF export fails.
  void RemoveReportFonts() {
    std::error_code error;
    for (const char* face : {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf"})
      fs::remove(m_root->path(std::string("/usr/share/fonts/") + face), error);
  }
  // Sorted because directory order is unspecified; a folder that cannot be opened gives an empty
  // list. '-' sorts before '.', so "...509-0.xml" comes ahead of "...509.xml", although the plain
  // name was given first.
  std::vector<std::string> Files(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  void Done() {
    std::lock_guard<std::mutex> lock(m_doneMutex);
    ++m_done;
    m_doneChanged.notify_all();
  }
  // The count runs from the start of the test and is never reset: after WaitForDone(1), the next
  // cycle is awaited with 2.
  bool WaitForDone(int count) {
    std::unique_lock<std::mutex> lock(m_doneMutex);
    return m_doneChanged.wait_for(lock, 10s, [&] { return m_done >= count; });
  }
  int DoneCount() {
    std::lock_guard<std::mutex> lock(m_doneMutex);
    return m_done;
  }

  BalanceBusiness::PUB_ExportChecks_ST checks;
  std::atomic<bool> writeProtected{false};
  std::atomic<unsigned long long> freeMiB{4096};
  std::atomic<bool> shareReachable{true};
  std::atomic<int> shareChecks{0};
  // Runs on the checking thread before shareReachable is read. It is not guarded by a lock, so set
  // it before the check can start.
  std::function<void()> onShareCheck;
  Gate spaceGate;
  Gate shareGate;

 private:
  std::mutex m_doneMutex;
  std::condition_variable m_doneChanged;
  int m_done{0};
};

}  // namespace ExportTest
