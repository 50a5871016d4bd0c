// Restart and reset with the device's own actions, offscreen: the weighing module's
// supply line goes off on the sandbox's GPIO stand-in (the module's serial line is a
// pseudo-terminal there), and the Qt event loop ends with the exit code the main
// program reboots on. Nothing here reboots or ends the test process.

#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "AppBench.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/SYS_Path.h"

namespace AppTest {
namespace {
using BalanceInterface::IMP_BalanceAccess_C;

// Gives every test a pseudo-terminal behind /dev/ttymxc2 and an empty gpiochip0 under the sandbox
// root, then installs the device's own actions in the access singleton. The tests call a restart,
// reset or restore, mostly from inside a running Qt event loop, and judge it by the loop's exit
// code, the GPIO record, the notices and the stored data. The restore tests build on this with
// copies of the databases and an action object that fakes the root-slot switch. The singleton
// outlives each test, so its actions are set in SetUp and dropped in TearDown.
class BalanceAccessRestart : public AppBench {
 protected:
  void SetUp() override {
    AppBench::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so it has to be checked
    // for here.
    if (HasFatalFailure()) return;
    namespace fs = std::filesystem;
    const std::string dev = Utilities::root_path("/dev");
    fs::create_directories(dev);
    std::ofstream(dev + "/gpiochip0") << "";
    int slave = -1;
    char name[128] = {};
    // The master stays open for the whole test, because the terminal's name is only usable while
    // it is. The slave descriptor is not needed, since the device is opened by name through the
    // link.
    ASSERT_EQ(::openpty(&m_master, &slave, name, nullptr, nullptr), 0);
    ::close(slave);
    // create_symlink fails on an existing name, so a leftover link goes first; removing a missing
    // one is no error.
    fs::remove(dev + "/ttymxc2");
    fs::create_symlink(name, dev + "/ttymxc2");
    IMP_BalanceAccess_C::Instance()->SetResetHandler({});
    IMP_BalanceAccess_C::Instance()->SetSystemActions(IMP_BalanceAccess_C::DeviceActions());
  }
  void TearDown() override {
    IMP_BalanceAccess_C::Instance()->SetSystemActions(nullptr);
    // The link goes first: a closed pty's number is handed to the next pty opened anywhere.
    std::error_code ignored;
    // The error_code overload keeps a missing link from throwing, as when SetUp stopped before
    // creating it.
    std::filesystem::remove(Utilities::root_path("/dev/ttymxc2"), ignored);
    if (m_master >= 0) ::close(m_master);
    AppBench::TearDown();
  }
  // A record that was never written reads as an empty string, which is how the tests tell that no
  // line was switched.
  static std::string GpioRecord() {
    std::ifstream in(Utilities::root_path("/run/gpio/gpiochip0.log"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Runs the call from inside the event loop and returns exec()'s result; a call
  // that does not end the loop is ended with -1 after a generous time.
  static int RunInLoop(const std::function<bool()>& call, bool& result) {
    // QCoreApplication keeps a reference to argc and uses argv for its lifetime, so both are
    // declared before it and outlive it.
    int argc = 1;
    char program[] = "test-business-balacc";
    char* argv[] = {program, nullptr};
    QCoreApplication app(argc, argv);
    // The zero timer fires only once exec() runs; an exit() requested before that would have no
    // effect. The handler finishes before exec() returns, so result is set by then.
    QTimer::singleShot(0, [&] { result = call(); });
    // The tests expect 0, 1 or 2, so -1 cannot pass for a restart.
    QTimer::singleShot(60000, [] { QCoreApplication::exit(-1); });
    return app.exec();
  }

  // Stays -1 until openpty succeeds, so TearDown closes nothing after an early failure.
  int m_master{-1};
};

TEST_F(BalanceAccessRestart, ARestartSwitchesTheModuleOffAndEndsTheLoopForAReboot) {
  bool result = false;
  EXPECT_EQ(RunInLoop([] { return IMP_BalanceAccess_C::Instance()->restartBalance(false); }, result), 1);
  EXPECT_TRUE(result);
  const std::string record = GpioRecord();
  EXPECT_NE(record.find("1 0"), std::string::npos) << "line 1 low: " << record;
}

TEST_F(BalanceAccessRestart, AResetErasesTheUserDataAndEndsTheLoopForAReboot) {
  const uint8_t settings[1] = {1};
  // Without a stored record the failing read at the end would prove nothing about the erase.
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVUserData(60027, settings, sizeof settings), 0);
  bool result = false;
  EXPECT_EQ(RunInLoop([] { return IMP_BalanceAccess_C::Instance()->ResetBalance(); }, result), 1);
  EXPECT_TRUE(result);
  EXPECT_NE(GpioRecord().find("1 0"), std::string::npos) << GpioRecord();
  uint8_t read[1] = {};
  EXPECT_NE(PlatformCore::DEV_NVMemoryStorage_I::ReadNVUserData(60027, read, sizeof read), 0) << "erased";
}

TEST_F(BalanceAccessRestart, AResetWhoseEraseFailsKeepsTheBalanceRunning) {
  const std::string database = Utilities::root_path("/mnt/data/app-data/balance.db");
  // With its database closed the user data cannot be erased, which is the failure wanted here.
  ASSERT_TRUE(PlatformCore::DEV_NVMemoryStorage_I::CloseDataBase(database));
  int argc = 1;
  char program[] = "test-business-balacc";
  char* argv[] = {program, nullptr};
  QCoreApplication app(argc, argv);
  // Starts as true so that the false expected below has to come from the call.
  bool result = true;
  // RunInLoop would sit out its full minute here, as a refused reset leaves the loop running; this
  // handler ends it itself.
  QTimer::singleShot(0, [&] {
    result = IMP_BalanceAccess_C::Instance()->ResetBalance();
    QCoreApplication::exit(7);  // the loop was still running
  });
  EXPECT_EQ(app.exec(), 7);
  EXPECT_FALSE(result);
  EXPECT_EQ(GpioRecord(), "") << "the module stays on";
  // The database was closed by hand above, so it is opened again before TearDown runs.
  ASSERT_TRUE(PlatformCore::DEV_NVMemoryStorage_I::OpenDataBase(database));
}

TEST_F(BalanceAccessRestart, TheApplicationRestartAndThePowerSaveRestartUseTheirOwnExitCodes) {
  bool result = false;
  // Each RunInLoop call builds and destroys its own application object, so two can follow each
  // other although only one may exist at a time.
  EXPECT_EQ(RunInLoop([] { return IMP_BalanceAccess_C::Instance()->restartApplication(); }, result), 0);
  EXPECT_TRUE(result);
  EXPECT_EQ(RunInLoop([] { return IMP_BalanceAccess_C::Instance()->restartBalance_PowerSave(); }, result), 2);
  EXPECT_TRUE(result);
  EXPECT_EQ(GpioRecord(), "") << "neither switches the module off";
}

TEST_F(BalanceAccessRestart, WithoutDeviceActionsARestartIsOnlyRecordedAndAResetRefused) {
  IMP_BalanceAccess_C::Instance()->SetSystemActions(nullptr);
  m_notices.Clear();
  // No event loop is needed, since without actions nothing asks for an exit.
  EXPECT_TRUE(IMP_BalanceAccess_C::Instance()->restartBalance(false));
  EXPECT_FALSE(IMP_BalanceAccess_C::Instance()->ResetBalance());
  // Exactly one entry, with 0 for the false passed in; the refused reset adds none.
  EXPECT_EQ(m_notices.Calls("restartBalance"), std::vector<std::string>{"restartBalance 0"});
  EXPECT_EQ(GpioRecord(), "");
}

// The device's actions with the root-slot switch answering as the test says.
class SlotSwitch : public IMP_BalanceAccess_C::SystemActions_I {
 public:
  explicit SlotSwitch(bool succeeds) : m_succeeds(succeeds) {}
  void Wait(std::chrono::milliseconds time) override { m_device->Wait(time); }
  bool SwitchOffWeighingModule() override { return m_device->SwitchOffWeighingModule(); }
  void ExitEventLoop(int code) override { m_device->ExitEventLoop(code); }
  // The one answer not taken from the device actions, so no root slot is touched while the other
  // steps run for real.
  bool SwitchRootfsPartition() override { return m_succeeds; }

 private:
  const bool m_succeeds;
  std::shared_ptr<IMP_BalanceAccess_C::SystemActions_I> m_device{IMP_BalanceAccess_C::DeviceActions()};
};

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Copies both databases and then changes the running data, so that the live state and the copies
// differ when a test starts. Index 0 is balance.db and index 1 history.db, in both vectors.
class BalanceAccessRestore : public BalanceAccessRestart {
 protected:
  void SetUp() override {
    BalanceAccessRestart::SetUp();
    if (HasFatalFailure()) return;
    // Flushed before copying, so that changes still waiting to be written are in the copies.
    ASSERT_TRUE(BalanceBusiness::SYS_BalanceExecute_C::Instance()->Flush());
    for (const char* name : {"balance.db", "history.db"}) {
      const std::string path = Utilities::root_path(std::string("/mnt/data/app-data/") + name);
      ASSERT_TRUE(std::filesystem::exists(path)) << path;
      std::filesystem::copy_file(path, path + ".bak", std::filesystem::copy_options::overwrite_existing);
      m_paths.push_back(path);
      // The contents are kept in memory as well, because a successful restore uses up the .bak
      // file.
      m_backups.push_back(Bytes(path + ".bak"));
    }
    // The running balance changes its data after the copies were taken.
    SetUserByte(51400, 1);
    ASSERT_EQ(BalanceBusiness::UTL_HistoryMngr_C::Instance()->StoreResetBalanceLog(), 1);
  }
  std::vector<std::string> m_paths;
  std::vector<std::string> m_backups;
};

TEST_F(BalanceAccessRestore, AFailedSlotSwitchRaises633AndMovesNothing) {
  IMP_BalanceAccess_C::Instance()->SetSystemActions(std::make_shared<SlotSwitch>(false));
  // Read after the fixture's changes, so this is the running state that a failed switch must leave
  // alone, not the copies' state.
  const std::string balance = Bytes(m_paths[0]);
  const std::string history = Bytes(m_paths[1]);
  m_notices.Clear();
  EXPECT_FALSE(IMP_BalanceAccess_C::Instance()->restoreBalance());
  EXPECT_EQ(m_notices.Calls("OnBalanceEvent"), std::vector<std::string>{"OnBalanceEvent 633"});
  EXPECT_EQ(Bytes(m_paths[0]), balance);
  EXPECT_EQ(Bytes(m_paths[1]), history);
  EXPECT_TRUE(std::filesystem::exists(m_paths[0] + ".bak"));
  EXPECT_TRUE(m_notices.Calls("restartBalance").empty());
}

TEST_F(BalanceAccessRestore, ASuccessfulSwitchPutsTheCopiesInPlaceAndRestarts) {
  IMP_BalanceAccess_C::Instance()->SetSystemActions(std::make_shared<SlotSwitch>(true));
  bool result = false;
  EXPECT_EQ(RunInLoop([] { return IMP_BalanceAccess_C::Instance()->restoreBalance(); }, result), 1);
  EXPECT_TRUE(result);
  EXPECT_EQ(Bytes(m_paths[0]), m_backups[0]);
  EXPECT_EQ(Bytes(m_paths[1]), m_backups[1]);
  EXPECT_FALSE(std::filesystem::exists(m_paths[0] + ".bak"));
  EXPECT_NE(GpioRecord().find("1 0"), std::string::npos) << GpioRecord();
}

// The user interface keeps changing a setting while the restore runs: the message
// thread writes each change behind until the restore stops it, nothing of it reaches
// the copies, and what the storage reads afterwards is the copy's value.
TEST_F(BalanceAccessRestore, ARestoreWhileTheMessageThreadWritesPutsTheCopiesInPlace) {
  constexpr uint16_t kGeneralSettings = 60027;
  std::array<uint8_t, 14> settings{};
  // The marker that only the copy holds: the writer below never stores it.
  settings[0] = 0x5A;
  auto* store = BalanceBusiness::UTL_DataOwner_C::Instance();
  ASSERT_TRUE(store->SetUserDataAs(kGeneralSettings, settings));
  ASSERT_TRUE(BalanceBusiness::SYS_BalanceExecute_C::Instance()->Flush());
  // The fixture's copies were taken before the marker was stored, so both are taken again.
  for (size_t i = 0; i < m_paths.size(); ++i) {
    std::filesystem::copy_file(m_paths[i], m_paths[i] + ".bak", std::filesystem::copy_options::overwrite_existing);
    m_backups[i] = Bytes(m_paths[i] + ".bak");
  }

  std::mutex mutex;
  std::condition_variable changed;
  int rounds = 0;
  std::atomic<bool> stop{false};
  std::thread writer([&] {
    std::array<uint8_t, 14> edited{};
    for (uint8_t n = 1; !stop.load(); ++n) {
      // n wraps from 255 to 0, so it meets the marker again and again and is replaced there: 0x59
      // is stored as it is, 0x5A becomes 0, 0x5B is stored as it is.
      edited[0] = n == 0x5A ? 0 : n;
      (void)store->SetUserDataAs(kGeneralSettings, edited);
      {
        // The count changes under the mutex that the waiting thread tests it with, so no wake-up
        // is lost.
        std::lock_guard<std::mutex> lock(mutex);
        ++rounds;
      }
      changed.notify_all();
    }
  });
  {
    std::unique_lock<std::mutex> lock(mutex);
    // Two hundred rounds make sure the writer is well under way before the restore starts.
    ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(30), [&] { return rounds >= 200; }));
  }
  IMP_BalanceAccess_C::Instance()->SetSystemActions(std::make_shared<SlotSwitch>(true));
  bool result = false;
  const int code = RunInLoop([] { return IMP_BalanceAccess_C::Instance()->restoreBalance(); }, result);
  // Stopped only after the loop has ended, so the writer keeps storing through the whole restore.
  // It uses locals by reference and must be joined before they go.
  stop.store(true);
  writer.join();
  EXPECT_EQ(code, 1);
  EXPECT_TRUE(result);
  EXPECT_EQ(BalanceBusiness::SYS_BalanceExecute_C::Instance()->GetThread(), nullptr)
      << "the message thread still writes behind the copies";
  EXPECT_EQ(Bytes(m_paths[0]), m_backups[0]);
  EXPECT_EQ(Bytes(m_paths[1]), m_backups[1]);

  ASSERT_TRUE(PlatformCore::DEV_NVMemoryStorage_I::OpenDataBase(m_paths[0]));
  std::array<uint8_t, 14> read{};
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::ReadNVUserData(kGeneralSettings, read.data(), read.size()), 0);
  // Any value from the writer would differ from 0x5A, so this one can only come from the copy.
  EXPECT_EQ(read[0], 0x5A);
}

}  // namespace
}  // namespace AppTest
