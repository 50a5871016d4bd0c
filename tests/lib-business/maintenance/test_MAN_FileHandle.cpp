// The timed file copy in the test's own folder, its guard driven through the scheduler's
// handler (its thread unstarted) and slowed copies held at a chunk by the test.

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "BalanceEventRecorder.h"
#include "balance/maintenance/MAN_FileHandle.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "system/timer/SYS_TimerScheduler.h"

namespace {

using namespace BalanceBusiness;
using Events = std::vector<uint32_t>;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Holds the copy after its first chunk until the test lets it go on.
class Gate {
 public:
  void Hold() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_held = true;
    m_changed.notify_all();
    m_changed.wait_for(lock, 60s, [this] { return m_open; });
  }
  bool WaitHeld() {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, 60s, [this] { return m_held; });
  }
  void Open() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_open = true;
    m_changed.notify_all();
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_held{false};
  bool m_open{false};
};

class FileCopy : public testing::Test {
 protected:
  void SetUp() override {
    PlatformCore::SYS_TimerScheduler_C::Release();
    (void)PlatformCore::SYS_TimerScheduler_C::Instance();
    folder = fs::path(testing::TempDir()) / ("copy-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    (void)BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->SubscribeBalanceEventList(&events);
  }
  void TearDown() override {
    (void)BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->UnSubscribeBalanceEventList(&events);
    Copier()->SetChunkHook(nullptr);
    Copier()->Release();
    PlatformCore::SYS_TimerScheduler_C::Release();
    fs::remove_all(folder);
  }
  static MAN_FileHandle_C* Copier() { return MAN_FileHandle_C::Instance(); }
  std::string Make(const std::string& name, size_t size) {
    const std::string path = (folder / name).string();
    std::string content(size, '\0');
    for (size_t i = 0; i < size; ++i) content[i] = static_cast<char>('a' + i % 26);
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string Path(const std::string& name) const { return (folder / name).string(); }

  fs::path folder;
  BusinessTest::EventRecorder events;
};

TEST_F(FileCopy, CopiesInTimeAndALaterCancelFindsNothing) {
  struct Row {
    const char* name;
    size_t size;
  };
  const Row rows[] = {{"empty", 0}, {"one byte", 1}, {"several chunks", 3 * MAN_FileHandle_C::kChunkSize + 17}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string source = Make("source", row.size);
    const std::string before = Read(source);
    const std::string target = Path("target");
    EXPECT_TRUE(Copier()->copyFile(source, target));
    EXPECT_EQ(events.Take(), Events{97});
    EXPECT_EQ(Read(target), before);
    EXPECT_EQ(Read(source), before) << "the source is read, never written";
    EXPECT_FALSE(Copier()->cancelCurrentHandlingFile());
    EXPECT_TRUE(fs::exists(target)) << "a later cancel removes nothing";
    // The guard was stopped with the copy.
    PlatformCore::SYS_TimerScheduler_C::Instance()->TimerHandler(MAN_FileHandle_C::kTimeOutMs);
    EXPECT_EQ(events.Take(), Events{});
    fs::remove(target);
  }
}

// The balance access passes (source, destination) through as they are.
TEST_F(FileCopy, TheBalanceAccessCopiesFromTheSourceToTheDestination) {
  const std::string source = Make("source", 100);
  const std::string before = Read(source);
  std::ofstream(Path("target"), std::ios::binary) << "old";
  EXPECT_TRUE(BalanceInterface::IMP_BalanceAccess_C::Instance()->copyFile(source, Path("target")));
  EXPECT_EQ(Read(Path("target")), before);
  EXPECT_EQ(Read(source), before);
  EXPECT_EQ(events.Take(), Events{97});
}

TEST_F(FileCopy, ReportsAMissingSourceOrAnUnwritableTarget) {
  EXPECT_FALSE(Copier()->copyFile(Path("missing"), Path("target")));
  EXPECT_EQ(events.Take(), Events{98});
  EXPECT_FALSE(fs::exists(Path("target"))) << "no target without a source";

  const std::string source = Make("source", 10);
  EXPECT_FALSE(Copier()->copyFile(source, Path("no-such-folder/target")));
  EXPECT_EQ(events.Take(), Events{98});
  // Onto itself: the source would be emptied.
  EXPECT_FALSE(Copier()->copyFile(source, source));
  EXPECT_EQ(events.Take(), Events{98});
  EXPECT_EQ(Read(source).size(), 10u);
  // None left a copy behind that would refuse the next.
  EXPECT_TRUE(Copier()->copyFile(source, Path("target")));
  EXPECT_EQ(events.Take(), Events{97});
}

TEST_F(FileCopy, ACancelOrTimeOutDuringACopyLeavesNoTarget) {
  struct Row {
    const char* name;
    bool timeOut;
  };
  const Row rows[] = {{"cancel", false}, {"time-out", true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string source = Make("source", 4 * MAN_FileHandle_C::kChunkSize);
    const std::string target = Path("target");
    Gate gate;
    Copier()->SetChunkHook([&gate](uint64_t copied) {
      if (copied == MAN_FileHandle_C::kChunkSize) gate.Hold();
    });
    auto copy = std::async(std::launch::async, [&] { return Copier()->copyFile(source, target); });
    ASSERT_TRUE(gate.WaitHeld());
    EXPECT_TRUE(fs::exists(target));
    if (row.timeOut) {
      auto* scheduler = PlatformCore::SYS_TimerScheduler_C::Instance();
      scheduler->TimerHandler(MAN_FileHandle_C::kTimeOutMs - 1000);
      EXPECT_TRUE(fs::exists(target)) << "not yet";
      scheduler->TimerHandler(1000);
    } else {
      EXPECT_TRUE(Copier()->cancelCurrentHandlingFile());
    }
    EXPECT_FALSE(fs::exists(target)) << "removed at once";
    gate.Open();
    ASSERT_EQ(copy.wait_for(60s), std::future_status::ready);
    EXPECT_FALSE(copy.get());
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(events.Take(), Events{98}) << "one 98 and no 97";
    Copier()->SetChunkHook(nullptr);
  }
}

TEST_F(FileCopy, RefusesASecondCopyWhileOneRuns) {
  const std::string source = Make("source", 2 * MAN_FileHandle_C::kChunkSize);
  Gate gate;
  Copier()->SetChunkHook([&gate](uint64_t copied) {
    if (copied == MAN_FileHandle_C::kChunkSize) gate.Hold();
  });
  auto copy = std::async(std::launch::async, [&] { return Copier()->copyFile(source, Path("first")); });
  ASSERT_TRUE(gate.WaitHeld());
  EXPECT_FALSE(Copier()->copyFile(source, Path("second")));
  EXPECT_EQ(events.Take(), Events{98});
  EXPECT_FALSE(fs::exists(Path("second")));
  gate.Open();
  ASSERT_EQ(copy.wait_for(60s), std::future_status::ready);
  EXPECT_TRUE(copy.get()) << "the first copy is not disturbed";
  EXPECT_EQ(Read(Path("first")), Read(source));
  EXPECT_EQ(events.Take(), Events{97});
}

}  // namespace
