// The firmware update driver on a fake client, and once against a RAUC installer
// played on the test bus.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>

#include "RaucMock.h"
#include "SandboxRoot.h"
#include "update/FW_UpdateSom_C.h"

using namespace std::chrono_literals;
namespace fw = qz::zent::firmware_update;
using PlatformCore::device::FW_UpdateSom_C;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Gives canned answers and keeps what it was asked. Install raises no events here: a test plays
// the installer by calling the inherited NotifyProgressChanged and NotifyComplete itself, so the
// reports come in an order it controls.
class FakeClient final : public fw::RaucClient {
 public:
  std::pair<std::string, std::string> GetActiveSlotStatus() override {
    ++slotQueries;
    return {"good", "rootfs.1"};
  }
  std::string GetCompatible() override { return "fake"; }
  std::pair<std::string, std::string> GetOtherSlotStatus() override { return {"good", "rootfs.0"}; }
  std::map<std::string, std::string> InspectBundle(const std::string&) override {
    if (failInspect) throw fw::FirmwareUpdateException("[org.freedesktop.DBus.Error.Failed] cannot read bundle");
    return {{"compatible", "belsora-terminal"}, {"version", "2.4.1"}, {"description", "Release"}};
  }
  void Install(const std::string& path) override { installed.push_back(path); }
  std::pair<std::string, std::string> Mark(const std::string& state, const std::string& slot) override {
    marks.push_back(state + " " + slot);
    return {slot, ""};
  }

  std::atomic<int> slotQueries{0};
  bool failInspect{false};
  std::vector<std::string> installed;
  std::vector<std::string> marks;
};

// Turns status reports into comparable strings, such as "1 40 Installing" for result 1 at 40
// percent. The mutex is needed because on the bus the reports can come from another thread while
// the test reads the list.
class RecordingObserver final : public PlatformCore::device::FW_UpdateObserver_I {
 public:
  void OnUpdateStatusChanged(int result, int percent, std::string message) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_reports.push_back(std::to_string(result) + " " + std::to_string(percent) + " " + message);
    m_changed.notify_all();
  }
  std::vector<std::string> reports() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_reports;
  }
  bool waitFor(size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate is tested before the first sleep, so reports that came earlier count too; on
    // timeout with too few reports the result is false.
    return m_changed.wait_for(lock, timeout, [&] { return m_reports.size() >= count; });
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<std::string> m_reports;
};

// Holds gtest's stdout capture, of which only one may be active at a time. If a test leaves early
// without calling take(), the destructor ends the capture so that the next one can start. Call
// take() at most once per object.
class LogCapture {
 public:
  LogCapture() { testing::internal::CaptureStdout(); }
  ~LogCapture() {
    if (!m_taken) (void)testing::internal::GetCapturedStdout();
  }
  std::string take() {
    m_taken = true;
    return testing::internal::GetCapturedStdout();
  }

 private:
  bool m_taken{false};
};

// Members are built before the constructor body runs, so Instance() is called before the factory
// is set; the tests therefore rely on the driver asking for its client later than that.
class UpdateDriverOnFake : public ::testing::Test {
 protected:
  UpdateDriverOnFake() {
    FW_UpdateSom_C::SetClientFactory([client = fake] { return fw::FirmwareUpdate(client); });
    sandbox.writeFile("/bundles/update.raucb", "bundle");
    bundle = sandbox.path("/bundles/update.raucb");
    driver.SetPath(bundle);
    driver.Subscribe(&observer);
  }
  ~UpdateDriverOnFake() override {
    driver.Unsubscribe(&observer);
    FW_UpdateSom_C::SetClientFactory(nullptr);
    // Its client and registration are this case's fake's: the next case makes a new driver.
    delete &driver;
  }

  TestSupport::SandboxRoot sandbox;
  std::shared_ptr<FakeClient> fake = std::make_shared<FakeClient>();
  FW_UpdateSom_C& driver = *FW_UpdateSom_C::Instance();
  RecordingObserver observer;
  std::string bundle;
};

}  // namespace

TEST_F(UpdateDriverOnFake, InitRegistersOnce) {
  driver.Init();
  // Capturing starts between the two calls, so the log line must come from the second Init, which
  // finds the handler in place and leaves the count at 1.
  LogCapture log;
  driver.Init();
  EXPECT_THAT(log.take(), HasSubstr("Event handler has been registered!"));
  EXPECT_EQ(fake->GetEventHandlerCount(), 1u);
}

TEST_F(UpdateDriverOnFake, ProgressCarriesResultOneUntilTheCompletion) {
  driver.Init();
  ASSERT_TRUE(driver.Install());
  EXPECT_THAT(fake->installed, ElementsAre(bundle));
  fake->NotifyProgressChanged(40, "Installing");
  fake->NotifyComplete(0);
  // NotifyComplete passes only a result, so the last report takes its 40 and "Installing" from the
  // progress before it.
  EXPECT_THAT(observer.reports(), ElementsAre("1 40 Installing", "0 40 Installing"));
}

TEST_F(UpdateDriverOnFake, ASecondInstallationStartsFromResultOneAgain) {
  driver.Init();
  ASSERT_TRUE(driver.Install());
  fake->NotifyProgressChanged(100, "Done");
  fake->NotifyComplete(0);
  // The first run ended with result 0. Install has to put it back to 1, or the next progress would
  // read "0 5 Checking" and look finished.
  ASSERT_TRUE(driver.Install());
  fake->NotifyProgressChanged(5, "Checking");
  EXPECT_EQ(observer.reports().back(), "1 5 Checking");
}

TEST_F(UpdateDriverOnFake, AMissingBundleIsFalseAndAFailedReadLeavesTheTexts) {
  std::string name = "n", version = "v", description = "d";
  fake->failInspect = true;
  LogCapture log;
  // A bundle that cannot be read still gives true; the failure shows in the log and in the
  // untouched arguments "n", "v" and "d".
  EXPECT_TRUE(driver.GetBundleFileInfo(name, version, description));
  EXPECT_EQ(name + version + description, "nvd");
  std::string gone = sandbox.path("/bundles/gone.raucb");
  driver.SetPath(gone);
  // The missing file is noticed before the client's Install is reached, so the list of installed
  // paths stays empty.
  EXPECT_FALSE(driver.Install());
  const std::string text = log.take();
  EXPECT_THAT(text, HasSubstr("Failed to get informations from bundle file: error.what()= "));
  EXPECT_THAT(text, HasSubstr("Update firmware from bundle file: error.what()= [qz.zent.firmware-update."
                              "InvalidArgumentException] bundle not found" +
                              gone));
  EXPECT_TRUE(fake->installed.empty());

  fake->failInspect = false;
  driver.SetPath(bundle);
  // The name is the bundle's "compatible" value; the same driver works again after both failures.
  EXPECT_TRUE(driver.GetBundleFileInfo(name, version, description));
  EXPECT_EQ(name + " " + version + " " + description, "belsora-terminal 2.4.1 Release");
}

TEST_F(UpdateDriverOnFake, SlotOperationsAndTheSlotNameAskedOnce) {
  std::string name;
  driver.GetActiveSlotName(name);
  driver.GetActiveSlotName(name);
  EXPECT_EQ(name, "rootfs.1");
  // Two calls but one query: the second name comes from the driver itself. The count is taken
  // here, before the other slot calls could add to it.
  EXPECT_EQ(fake->slotQueries.load(), 1);
  EXPECT_TRUE(driver.GetBootSlotStatus());
  driver.SwitchOtherSlot();
  driver.SetSlotBootStatus(true);
  EXPECT_THAT(fake->marks, ElementsAre("active other", "good rootfs.1"));
}

TEST(UpdateDriverOnTheBus, ReportsTheInstallersProgressAndCompletion) {
  TestSupport::SandboxRoot sandbox;
  TestSupport::DbusTestBus bus;
  auto rauc = RaucTest::startRauc(bus);
  sandbox.writeFile("/bundles/update.raucb", "bundle");
  std::string bundle = sandbox.path("/bundles/update.raucb");
  FW_UpdateSom_C& driver = *FW_UpdateSom_C::Instance();
  RecordingObserver observer;
  driver.Subscribe(&observer);
  driver.SetPath(bundle);
  driver.Init();
  ASSERT_TRUE(driver.Install());
  EXPECT_THAT(rauc->calls("Install"), ElementsAre("Install \"" + bundle + "\""));
  RaucTest::sendProgress(*rauc, 40, "Installing", 1);
  RaucTest::sendCompleted(*rauc, 0);
  // Signals from the bus arrive in their own time, so the test waits for both reports before
  // comparing.
  ASSERT_TRUE(observer.waitFor(2, 10s));
  EXPECT_THAT(observer.reports(), ElementsAre("1 40 Installing", "0 40 Installing"));
  std::string name;
  driver.GetActiveSlotName(name);
  EXPECT_EQ(name, "rootfs.0");
  driver.Unsubscribe(&observer);
  // The driver's client listens on the bus: it goes before the bus does.
  delete &driver;
}
