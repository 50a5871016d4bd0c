// The main-system software update against RAUC's installer played on the test bus, with
// the USB stick as a folder of the sandbox root behind the device manager: the bundle's
// fields and the balance's approval in the analysis, scripted installations with their
// events, software history, upgrade flag and host answers, the names a job takes, the
// update-information file across boots, and the balance access's update operations.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

#include "DbusTestBus.h"
#include "DevMngrTestSupport.h"
#include "HistoryFixture.h"
#include "RaucMock.h"
#include "StickMounts.h"
#include "WeighingFixture.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_CurrentUser.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "balance/system/device/SYS_DeviceObjects.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_BundleFields.h"
#include "balanceinterface/IMP_MaintenanceUpdateSom.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/SYS_Path.h"
#include "update/FW_UpdateSom_C.h"
#include "utilities/PLX_BalanceStateMngr_C.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_DataParameterMngr_C.h"

namespace {

using namespace BalanceBusiness;
using namespace std::chrono_literals;
using BalanceInterface::IMP_MaintenanceUpdateSom_C;
using Lines = std::vector<std::string>;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kStick = "/media/dev/sda1";
constexpr const char* kInstaller = "de.pengutronix.rauc.Installer";
constexpr const char* kBundle = "SN12345678_Zelvo_V1.2.1.raucb";
constexpr const char* kLibrary = "CS:1.1.0";

IMP_MaintenanceUpdateSom_C* Update() { return IMP_MaintenanceUpdateSom_C::Instance(); }

// Collects the calls as text, from whatever thread they come, and lets a test wait for them. The
// waits look through everything since the last Clear(), so a call already recorded ends a wait at
// once; clear the list before a new job, or the old job's event answers for it.
class Calls final : public SYS_CallRecorder_I {
 public:
  void Record(const std::string& call) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back(call);
    m_changed.notify_all();
  }
  // Returns the matching calls in the order they came. A prefix can stand for a group:
  // "OnBalanceEvent 61" finds 615 and 616 but not 634. A call that matches two of the prefixes is
  // listed twice, so pass prefixes that do not overlap.
  Lines Of(std::initializer_list<const char*> prefixes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Lines found;
    for (const auto& call : m_calls)
      for (const char* prefix : prefixes)
        if (call.rfind(prefix, 0) == 0) found.push_back(call);
    return found;
  }
  // Compares the whole text, unlike Of() and WaitForAny(): "OnBalanceEvent 61" would not be found
  // here when 615 was recorded. Returns false once the limit has passed.
  bool WaitFor(const std::string& call, std::chrono::milliseconds limit = 20s) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, limit,
                              [&] { return std::find(m_calls.begin(), m_calls.end(), call) != m_calls.end(); });
  }
  // The first call that starts with one of the prefixes, "" when none came in time.
  std::string WaitForAny(std::initializer_list<const char*> prefixes, std::chrono::milliseconds limit = 20s) {
    std::unique_lock<std::mutex> lock(m_mutex);
    std::string found;
    (void)m_changed.wait_for(lock, limit, [&] {
      // The outer loop runs over the calls, so the earliest call wins, whatever the order of the
      // prefixes.
      for (const auto& call : m_calls)
        for (const char* prefix : prefixes)
          if (call.rfind(prefix, 0) == 0) {
            found = call;
            return true;
          }
      return false;
    });
    return found;
  }
  // True once the call has come count times within the limit.
  bool WaitForCount(const std::string& call, size_t count, std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(
        lock, limit, [&] { return static_cast<size_t>(std::count(m_calls.begin(), m_calls.end(), call)) >= count; });
  }
  void Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.clear();
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  Lines m_calls;
};

// A Python string literal of any bytes, for the mock's method code.
std::string Py(const std::string& text) {
  std::string out = "'";
  // The bytes are taken as unsigned: where char is signed, a byte from 0x80 up would be negative
  // and print as more than two hex digits. A line feed becomes \x0a, and a quote gets a backslash
  // so that it does not end the literal.
  for (unsigned char c : text) {
    if (c == '\\' || c == '\'') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x7f) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "'";
}

// The state SetBalance() gives the balance before an analysis. The defaults describe an unapproved
// balance in user mode; the approved rows change the first three fields and keep the installed
// versions 1.2.3 and 2.0.1.
struct Approval {
  bool approved{false};
  bool production{false};
  uint16_t country{276};
  std::string weighing{"1.2.3"};  // installed
  uint8_t leveling{201};          // installed, shown "2.0.1"
};

// The update object, its client and the device managers are singletons, while the bus, the mock
// and the recorder belong to one test. SetUp() connects the two sides and TearDown() must take
// them apart again, because the singletons would otherwise keep pointers into a destroyed fixture.
class MaintenanceUpdateSom : public BusinessTest::HistoryFixture {
 protected:
  void SetUp() override {
    HistoryFixture::SetUp();
    if (HasFatalFailure()) return;
    SYS_DeviceUSBStorage_C::SetMountPort(&m_mounts);
    SYS_CallRecorder::Set(&m_calls);
    // Pauses that go through this hook are recorded instead of slept: the 4-second pause before
    // event 615 shows up as "wait 4000" and costs the test no time.
    IMP_MaintenanceUpdateSom_C::SetWaiter(
        [](std::chrono::milliseconds time) { SYS_CallRecorder::Record("wait", time.count()); });
    PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(Utilities::WP_OPERATING_USER);
    m_host = PlatformCore::DEV_CommDeviceMngr_C::Instance();
    m_host->Init();
    m_rauc = RaucTest::startRauc(m_bus);
  }
  void TearDown() override {
    // Release comes first, while the client, the installer and the recorder still exist.
    Update()->Release();
    // The update client listens on the bus: it goes before the bus does.
    delete PlatformCore::device::FW_UpdateSom_C::Instance();
    m_rauc.reset();
    delete m_host;
    // The hooks lead to m_calls and m_mounts, which are destroyed soon after TearDown(), so they
    // are reset. The mount port is taken away only after the device manager is gone.
    IMP_MaintenanceUpdateSom_C::SetWaiter(nullptr);
    SYS_CallRecorder::Set(nullptr);
    SYS_DeviceManager_C::DestroyInstance();
    SYS_DeviceUSBStorage_C::SetMountPort(nullptr);
    // One analysis row switches the balance to production mode; the singleton would carry that
    // into the next test.
    PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(Utilities::WP_OPERATING_USER);
    HistoryFixture::TearDown();
  }

  // A stick holding the files, as the USB monitor reports it.
  void PlugStick(const Lines& files) {
    // The folder and the files are there before the stick is announced, so a listing made on the
    // announcement already finds them. Their content does not matter, as the fields of a bundle
    // come from the mock.
    std::filesystem::create_directories(Utilities::root_path(kStick));
    for (const auto& file : files) std::ofstream(OnStick(file)) << "bundle";
    auto* devices = SYS_DeviceManager_C::Instance();
    // A failed ASSERT in a helper like this one ends the helper and not the calling test, which
    // goes on with the failure noted.
    ASSERT_TRUE(devices->Connect(PlatformCore::QZ_USBDEVICE_NODE_DISK, "/dev/sda1", "vfat"));
    devices->OnUSBDeviceStatusChanged(PlatformCore::QZ_USBDEVICE_NODE_DISK, PlatformCore::QZ_USBDEVICE_NODE_ADDED,
                                      "/dev/sda1", "/sys/x");
  }
  static std::string OnStick(const std::string& name) { return Utilities::root_path(kStick) + "/" + name; }

  // What the installer reads from the bundle's manifest.
  void SetBundle(const std::string& version, const std::string& description, const std::string& name = "belsora") {
    // The answer is Python code run by the mock, so version and description pass through Py(). The
    // version field carries "VS:" and "CS:" parts, the description "WM:", "LM:" and sometimes
    // "CM:" parts. Call it before the job that is to read these fields.
    m_rauc->addMethod(kInstaller, "InspectBundle", "sa{sv}", "a{sv}",
                      "ret = {'update': dbus.Dictionary({'compatible': " + Py(name) + ", 'version': " + Py(version) +
                          ", 'description': " + Py(description) + "}, signature='sv', variant_level=2)}");
  }
  // The slot the installer reports as booted; a new client asks again, as after a boot.
  void BootInto(const std::string& slot) {
    auto entry = [&](const char* name) {
      // Exactly the slot named by the caller is booted and the other inactive:
      // BootInto("rootfs.1") gives rootfs.0 "inactive" and rootfs.1 "booted". A name that is
      // neither of the two would leave no slot booted.
      return std::string("dbus.Struct((dbus.String('") + name + "'), dbus.Dictionary({'state': dbus.String('" +
             (slot == name ? "booted" : "inactive") + "'), 'boot-status': dbus.String('good')}, signature='sv')), " +
             "signature='sa{sv}')";
    };
    m_rauc->addMethod(kInstaller, "GetSlotStatus", "", "a(sa{sv})",
                      "ret = dbus.Array([" + entry("rootfs.0") + ", " + entry("rootfs.1") + "], signature='(sa{sv})')");
    delete PlatformCore::device::FW_UpdateSom_C::Instance();
  }
  void SetBalance(const Approval& approval) {
    const uint16_t selection = approval.approved ? 3 : 0;  // 3: mode 8
    const uint8_t derived = 1;
    TestSupport::PutSimple(335, 0, &selection, 2);
    TestSupport::PutSimple(610, 0, &derived, 1);
    // Runs after the two parameters above are stored, so that it meets the new selection and not
    // the one of an earlier row.
    PlatformCore::WP_BalanceMngr_C::Instance()->Init();
    char weighing[21] = {};
    // At most 20 characters go into the 21 zeroed bytes, so the text stays terminated whatever the
    // length of the given version.
    std::memcpy(weighing, approval.weighing.data(), std::min<size_t>(approval.weighing.size(), 20));
    TestSupport::PutSimple(50499, 0, weighing, sizeof weighing);
    TestSupport::PutSimple(50500, 0, &approval.leveling, 1);
    PlatformCore::WP_DataParameterMngr_C::SetParameterValid(50499, true);
    PlatformCore::WP_DataParameterMngr_C::SetParameterValid(50500, true);
    ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(969, &approval.country, 0, "n999"), 0);
    PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(
        approval.production ? Utilities::WP_OPERATING_PRODUCTION : Utilities::WP_OPERATING_USER);
  }

  // The job's outcome: the event it ended with, or "" when none came in time.
  std::string Analyse(const std::string& name = kBundle) {
    // Without this the wait below could be answered by the outcome of an earlier job.
    m_calls.Clear();
    // A text that no event has, so the comparison in the test fails with a readable reason instead
    // of running into the time limit.
    if (!Update()->Init(name, IMP_MaintenanceUpdateSom_C::kNoChannel)) return "init failed";
    // The argument chooses the job: false analyses the bundle, true installs it. Both work on the
    // bundle of the last successful Init().
    Update()->Start(false);
    // Waits for one of the three events that end an analysis. Event 637 comes before them and is
    // deliberately not in the list.
    const std::string outcome = m_calls.WaitForAny({"OnBalanceEvent 634", "OnBalanceEvent 635", "OnBalanceEvent 636"});
    // The event is recorded while the job may still be running. After the join the versions can be
    // read, and a new Init() is not refused because of a running job.
    Update()->Join();
    return outcome;
  }
  // Starts the installation of the bundle of the last Init; true once the installer has it.
  bool Install() {
    // The mock keeps the calls of earlier jobs, so the wait is for one call more than before. In
    // the table of versions the third job has to wait for the third Install.
    const size_t before = m_rauc->calls("Install").size();
    Update()->Start(true);
    if (!m_rauc->waitForCalls("Install", before + 1, 20s)) return false;
    Update()->Join();  // the job has handed the bundle over
    return true;
  }
  // Plays the installer's successful end: the progress text still carries code 1, and the
  // completion with result 0 is what finishes the job.
  void Complete() {
    RaucTest::sendProgress(*m_rauc, 100, "Installing done.", 1);
    RaucTest::sendCompleted(*m_rauc, 0);
  }
  // Returns the records oldest first, so records.back() belongs to the latest job. The result of
  // the loading is ignored; a list that could not be loaded appears as no records.
  static std::vector<CFG_SoftwareHistory_ST> Software() {
    std::vector<CFG_HistoryUnions_U> list;
    (void)History()->LoadAllHistoryList(list, CFG_HISTORY_SOFTWARE);
    std::vector<CFG_SoftwareHistory_ST> records;
    for (const auto& entry : list) records.push_back(entry.software);
    std::reverse(records.begin(), records.end());  // the list starts with the newest
    return records;
  }
  // Reads a fixed-size field up to its terminator or its full size, so a field filled to the last
  // byte does not lead beyond it.
  static std::string Text(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }
  static int UpgradeFlag() {
    auto value = std::make_unique<BALTypes>();
    uint32_t length = 0;
    // -1 keeps a failed read apart from a stored flag of 0, which several tests expect.
    if (UTL_DataOwner_C::Instance()->GetUserData(60126, *value, length) != 1) return -1;
    return value->bytes[0];
  }
  static void SetUpgradeFlag(uint8_t flag) {
    auto value = std::make_unique<BALTypes>();
    value->bytes[0] = flag;
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(60126, value.get()), 1);
  }
  // The file as expected within the limit: the completion writes it after event 615.
  static bool InfoFileBecomes(const Lines& expected, std::chrono::milliseconds limit = 10s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // The comparison comes before the look at the clock, so the file is read at least once however
    // short the limit is.
    while (InfoFile() != expected) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(10ms);
    }
    return true;
  }
  // The "key=value" lines of the update-information file's general section, in key
  // order; "none" without a file.
  static Lines InfoFile() {
    std::ifstream file(Utilities::root_path(IMP_MaintenanceUpdateSom_C::kUpdateInfoFile));
    if (!file) return {"none"};
    Lines keys;
    std::string line;
    // Lines ahead of the first section header are skipped as well. Sorting then makes the result
    // independent of the order in which the keys were written.
    bool general = false;
    while (std::getline(file, line)) {
      if (!line.empty() && line.front() == '[') {
        general = line == "[General]";
        continue;
      }
      if (general && !line.empty()) keys.push_back(line);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
  }
  // Registers a fake serial device as a host connection. The id it sets is what a test passes to
  // Init() as the answer channel; the returned device shows what was written to it.
  std::shared_ptr<DevMngrTest::FakeDevice> HostChannel(int& id) {
    auto device = DevMngrTest::makeDevice("/dev/ttyHost");
    id = m_host->AddDevice(PlatformCore::QZ_DEVICE_TYPE_SERIAL, "/dev/ttyHost", device,
                           PlatformCore::QZ_DEVICE_EOL_CRLF, SecurityCore::CMD_COMMANDSET_KVEL);
    return device;
  }

  BusinessTest::StickMounts m_mounts;
  Calls m_calls;
  PlatformCore::DEV_CommDeviceMngr_C* m_host{nullptr};
  // Members are destroyed in reverse order, so the bus stands before the mock that runs on it and
  // outlives it.
  TestSupport::DbusTestBus m_bus;
  std::unique_ptr<TestSupport::DbusMock> m_rauc;
};

// ---- the bundle's fields and the balance's approval ----

struct AnalysisRow {
  // Also becomes the last part of the test's name, where GoogleTest accepts letters, digits and
  // underscores only, and each row needs its own.
  const char* name;
  std::string version;
  std::string description;
  Approval balance;
  // In the table 634 is a bundle that may be installed, 635 one whose description does not give
  // the module versions, and 636 one that an approved balance does not accept.
  const char* event;
  // The texts the screens read afterwards: application; weighing, levelling, cooling.
  const char* application;
  // A blank stands for a text that was not taken from the bundle. An empty cooling text beside
  // event 634 means that the description has no cooling part, which is no error.
  Lines modules;
};

// GoogleTest finds this overload by the type of its argument and prints the row's name in a
// failure instead of the bytes of the struct.
void PrintTo(const AnalysisRow& row, std::ostream* out) { *out << row.name; }

class Analysis : public MaintenanceUpdateSom, public ::testing::WithParamInterface<AnalysisRow> {};

TEST_P(Analysis, OfTheBundlesFieldsOnThisBalance) {
  const AnalysisRow& row = GetParam();
  PlugStick({kBundle});
  SetBalance(row.balance);
  SetBundle(row.version, row.description);
  EXPECT_EQ(Analyse(), row.event);
  // Event 637 must come exactly once in each row, also in those that end with 635 or 636.
  EXPECT_THAT(m_calls.Of({"OnBalanceEvent 637"}), ElementsAre("OnBalanceEvent 637"));
  std::string application, weighing, leveling, cooling;
  (void)Update()->GetVersionAPPFromBundle(application);
  ASSERT_TRUE(Update()->GetVersionSubFromBundle(weighing, leveling, cooling));
  EXPECT_EQ(application, row.application);
  EXPECT_EQ((Lines{weighing, leveling, cooling}), row.modules);
  // The timers stay off for the screen's next step.
  EXPECT_THAT(m_calls.Of({"DisableAutoLogout", "EnableAutoLogout"}), ElementsAre("DisableAutoLogout"));
}

// 4 + 3990 + 10 = 4004 characters. The levelling part at the end is well formed, yet the row
// expects blanks for all modules: the text is refused as a whole and not cut.
const std::string kLong = "WM:V" + std::string(3990, '1') + ";LM:V2.0.1";
const Approval kUnapproved{};
const Approval kChina{true, false, 156, "1.2.3", 201};
const Approval kGermany{true, false, 276, "1.2.3", 201};

// Rows worth tracing before a change: with the semicolon before "CM:" missing, the levelling text
// runs on to "2.0.5CM:V3.1.0" and the result is 635. A missing "CS:" part blanks the application
// version, yet an unapproved balance still gets 634 and an approved one 636. The overlong version
// field behaves like the missing library part on an unapproved balance. In production mode even an
// approved balance takes 9.9.9 with another library.
INSTANTIATE_TEST_SUITE_P(
    Table, Analysis,
    ::testing::Values(
        AnalysisRow{"NoCoolingPart",
                    "VS:1.2.1;CS:1.1.0",
                    "WM:V1.2.7;LM:V2.0.5",
                    kUnapproved,
                    "OnBalanceEvent 634",
                    "1.2.1",
                    {"1.2.7", "2.0.5", ""}},
        AnalysisRow{"CoolingPart",
                    "VS:1.2.1;CS:1.1.0",
                    "WM:V1.2.7;LM:V2.0.5;CM:V3.1.0",
                    kUnapproved,
                    "OnBalanceEvent 634",
                    "1.2.1",
                    {"1.2.7", "2.0.5", "3.1.0"}},
        AnalysisRow{"CoolingMarkerOutOfPlace",
                    "VS:1.2.1;CS:1.1.0",
                    "WM:V1.2.7;LM:V2.0.5CM:V3.1.0",
                    kUnapproved,
                    "OnBalanceEvent 635",
                    "1.2.1",
                    {"1.2.7", "2.0.5CM:V3.1.0", " "}},
        AnalysisRow{"NoLevellingPart",
                    "VS:1.2.1;CS:1.1.0",
                    "WM:V1.2.7",
                    kUnapproved,
                    "OnBalanceEvent 635",
                    "1.2.1",
                    {" ", " ", " "}},
        AnalysisRow{"NoLibraryPartFailsNothingByItself",
                    "VS:1.3.0",
                    "WM:V1.2.7;LM:V2.0.5",
                    kUnapproved,
                    "OnBalanceEvent 634",
                    " ",
                    {"1.2.7", "2.0.5", ""}},
        AnalysisRow{"LevellingBeforeWeighing",
                    "VS:1.2.1;CS:1.1.0",
                    "LM:VWM:V;",
                    kUnapproved,
                    "OnBalanceEvent 635",
                    "1.2.1",
                    {" ", " ", " "}},
        AnalysisRow{
            "WeighingAlone", "VS:1.2.1;CS:1.1.0", "WM:V;", kUnapproved, "OnBalanceEvent 635", "1.2.1", {" ", " ", " "}},
        AnalysisRow{"EmptyWeighingVersion",
                    "VS:1.2.1;CS:1.1.0",
                    "WM:V;LM:V2.0.5",
                    kUnapproved,
                    "OnBalanceEvent 635",
                    "1.2.1",
                    {"", " ", " "}},
        AnalysisRow{"FourThousandCharacters",
                    "VS:1.2.1;CS:1.1.0",
                    kLong,
                    kUnapproved,
                    "OnBalanceEvent 635",
                    "1.2.1",
                    {" ", " ", " "}},
        AnalysisRow{"LongVersionField",
                    "VS:" + std::string(4000, '9') + ";CS:1.1.0",
                    "WM:V1.2.7;LM:V2.0.5",
                    kUnapproved,
                    "OnBalanceEvent 634",
                    " ",
                    {"1.2.7", "2.0.5", ""}},
        AnalysisRow{"ChinaBugFixOfTheSameModules",
                    "VS:1.2.1;CS:1.1.0",
                    "WM:V1.2.7;LM:V2.0.5",
                    kChina,
                    "OnBalanceEvent 634",
                    "1.2.1",
                    {"1.2.7", "2.0.5", ""}},
        AnalysisRow{"ChinaOtherModuleVersion",
                    "VS:1.2.1;CS:1.1.0",
                    "WM:V1.3.3;LM:V2.0.1",
                    kChina,
                    "OnBalanceEvent 636",
                    "1.2.1",
                    {"1.3.3", "2.0.1", ""}},
        AnalysisRow{"OtherCountryBugFix",
                    "VS:1.2.1;CS:1.1.0",
                    "WM:V1.2.7;LM:V2.0.1",
                    kGermany,
                    "OnBalanceEvent 636",
                    "1.2.1",
                    {"1.2.7", "2.0.1", ""}},
        AnalysisRow{"OtherCountryLevellingBugFix",
                    "VS:1.2.1;CS:1.1.0",
                    "WM:V1.2.3;LM:V2.0.5",
                    kGermany,
                    "OnBalanceEvent 636",
                    "1.2.1",
                    {"1.2.3", "2.0.5", ""}},
        AnalysisRow{"OtherCountrySameModules",
                    "VS:1.2.1;CS:1.1.0",
                    "WM:V1.2.3;LM:V2.0.1",
                    kGermany,
                    "OnBalanceEvent 634",
                    "1.2.1",
                    {"1.2.3", "2.0.1", ""}},
        AnalysisRow{"OtherLibrary",
                    "VS:1.2.1;CS:1.2.0",
                    "WM:V1.2.3;LM:V2.0.1",
                    kGermany,
                    "OnBalanceEvent 636",
                    "1.2.1",
                    {"1.2.3", "2.0.1", ""}},
        AnalysisRow{"ChecksumOfLibrary110",
                    "VS:1.2.1;CS:8a41d3",
                    "WM:V1.2.3;LM:V2.0.1",
                    kGermany,
                    "OnBalanceEvent 634",
                    "1.2.1",
                    {"1.2.3", "2.0.1", ""}},
        AnalysisRow{"ChinaLibraryBugFix",
                    "VS:1.2.1;CS:1.1.7",
                    "WM:V1.2.3;LM:V2.0.1",
                    kChina,
                    "OnBalanceEvent 634",
                    "1.2.1",
                    {"1.2.3", "2.0.1", ""}},
        AnalysisRow{"ApprovedWithoutLibraryPart",
                    "VS:1.2.1",
                    "WM:V1.2.3;LM:V2.0.1",
                    kGermany,
                    "OnBalanceEvent 636",
                    " ",
                    {"1.2.3", "2.0.1", ""}},
        AnalysisRow{"ProductionModePasses",
                    "VS:1.2.1;CS:1.2.0",
                    "WM:V9.9.9;LM:V9.9.9",
                    {true, true, 276, "1.2.3", 201},
                    "OnBalanceEvent 634",
                    "1.2.1",
                    {"9.9.9", "9.9.9", ""}},
        AnalysisRow{"UnapprovedPasses",
                    "VS:1.2.1;CS:1.2.0",
                    "WM:V9.9.9;LM:V9.9.9",
                    kUnapproved,
                    "OnBalanceEvent 634",
                    "1.2.1",
                    {"9.9.9", "9.9.9", ""}}),
    [](const ::testing::TestParamInfo<AnalysisRow>& info) { return std::string(info.param.name); });

// ---- installation ----

TEST_F(MaintenanceUpdateSom, AnalysisThenInstallationStoresTheHistoryAndPreparesTheBoot) {
  TestSupport::Balance fiveDigits;
  fiveDigits.definitionDP = 5;  // the cooling version goes into the history too
  TestSupport::LoadBalance(fiveDigits);
  auto general = std::make_unique<BALTypes>();
  uint32_t length = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(60027, *general, length);  // the defaults when unread
  // The record is read before this one byte is changed, so its other settings go back as they
  // were.
  general->bytes[13] = 1;                                                   // user management on
  ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(60027, general.get()), 1);
  // Switched on, user management logs the administrator in on the business thread.
  const auto until = std::chrono::steady_clock::now() + 10s;
  // The login happens on another thread. If the test did not wait for it, "Administrator" could
  // overwrite the long name set below, and the history would show the wrong user.
  while (SYS_CurrentUser_C::GetCurrentUserName() != "Administrator" && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(10ms);
  ASSERT_EQ(SYS_CurrentUser_C::GetCurrentUserName(), "Administrator");
  // One hundred characters are more than the record holds: 88 of them are expected in the history.
  SYS_CurrentUser_C::SetCurrentUserName(std::string(100, 'u'));
  // Longer than the 128 characters the history keeps, while the installer must still get the full
  // name, or it would look for a file that is not on the stick.
  const std::string name = "SN12345678_Zelvo_V1.2.100000000000000000" + std::string(100, 'x') + ".raucb";
  PlugStick({name});
  SetBalance(kUnapproved);
  SetBundle("VS:1.2.100000000000000000;" + std::string(kLibrary), "WM:V1.2.3.4567890123456789;LM:V2.0.1;CM:V3.0.0");
  ASSERT_EQ(Analyse(name), "OnBalanceEvent 634");
  m_calls.Clear();
  // The second Init() for the same file is the second step of the screen: first analyse, then take
  // the bundle again for the installation.
  ASSERT_TRUE(Update()->Init(name, IMP_MaintenanceUpdateSom_C::kNoChannel));
  ASSERT_TRUE(Install());
  EXPECT_THAT(m_rauc->calls("Install"), ElementsAre("Install \"" + OnStick(name) + "\""));
  RaucTest::sendProgress(*m_rauc, 40, "Installing", 1);
  Complete();
  ASSERT_TRUE(m_calls.WaitFor("OnBalanceEvent 615"));
  // The 4-s pause comes before the event.
  EXPECT_THAT(m_calls.Of({"wait", "OnBalanceEvent 61"}), ElementsAre("wait 4000", "OnBalanceEvent 615"));
  EXPECT_THAT(m_calls.Of({"restartBalance"}), IsEmpty()) << "the screen restarts a job of its own";
  const auto records = Software();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].type, 0u);
  EXPECT_EQ(Text(records[0].text, sizeof records[0].text), name.substr(0, 128));
  EXPECT_EQ(Text(records[0].versions[0], 20), "1.2.100000000000000");
  // The 22 characters of "1.2.3.4567890123456789" are cut to 19. The third number group of the
  // application version is likewise too long, but it is still a number, so the record is written
  // all the same.
  EXPECT_EQ(Text(records[0].versions[1], 20), "1.2.3.4567890123456");
  EXPECT_EQ(Text(records[0].versions[2], 20), "2.0.1");
  EXPECT_EQ(Text(records[0].versions[3], 20), "3.0.0");
  EXPECT_EQ(Text(records[0].userName, 89), std::string(88, 'u'));
  EXPECT_EQ(records[0].clock.date.year, 2026);
  EXPECT_EQ(UpgradeFlag(), 1);
  EXPECT_TRUE(InfoFileBecomes({"SlotName=rootfs.1", "isFirstStartup=false"})) << ::testing::PrintToString(InfoFile());
  // A late report of the same end changes nothing.
  RaucTest::sendProgress(*m_rauc, 100, "Installing done. ", 1);
  // Both reports arrive again after the job has ended. The half-second wait that follows gives a
  // second event 615 time to appear before its absence is accepted.
  RaucTest::sendCompleted(*m_rauc, 0);
  EXPECT_FALSE(m_calls.WaitForCount("OnBalanceEvent 615", 2, 500ms));
  EXPECT_EQ(Software().size(), 1u);
}

TEST_F(MaintenanceUpdateSom, TheNewVersionSetsTheUpgradeFlagAndTheInformationFile) {
  // The flag turns to 1 above 1.2.0: "01.2.1" counts as 1.2.1, "1.." as 1.0.0. The 1.1.5 row
  // stands last on purpose: the rows before it have left an information file, so "none" proves
  // that the old file was removed and not merely that none was written.
  struct Row {
    const char* version;
    int flag;
    Lines file;
  };
  // Each bundle is installed as a host job would: without an analysis before it.
  const Row rows[] = {
      {"1.2.0", 0, {"SlotName=rootfs.1", "isFirstStartup=false"}},
      {"1.2.1", 1, {"SlotName=rootfs.1", "isFirstStartup=false"}},
      {"1.3.0", 1, {"SlotName=rootfs.1", "isFirstStartup=false"}},
      {"01.2.1", 1, {"SlotName=rootfs.1", "isFirstStartup=false"}},
      {"1..", 0, {"SlotName=rootfs.1", "isFirstStartup=false"}},  // empty groups count as 0
      {"1.1.5", 0, {"none"}},                                     // 1.1 does not know the file
  };
  Lines names;
  // The list's own size numbers the names from SN00000000 upwards, which gives each row its own
  // file with eight digits.
  for (const Row& row : rows)
    names.push_back(std::string("SN0000000") + std::to_string(names.size()) + "_Zelvo_V" + row.version + ".raucb");
  PlugStick(names);
  SetBalance(kUnapproved);
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].version);
    m_calls.Clear();
    SetBundle(std::string("VS:") + rows[i].version + ";" + kLibrary, "WM:V1.2.3;LM:V2.0.1");
    ASSERT_TRUE(Update()->Init(names[i], IMP_MaintenanceUpdateSom_C::kNoChannel));
    ASSERT_TRUE(Install());
    Complete();
    ASSERT_TRUE(m_calls.WaitFor("OnBalanceEvent 615"));
    // The flag can be read directly, because it is stored before event 615; the file comes after
    // the event and has to be polled.
    EXPECT_EQ(UpgradeFlag(), rows[i].flag);
    EXPECT_TRUE(InfoFileBecomes(rows[i].file)) << ::testing::PrintToString(InfoFile());
    const auto records = Software();
    // The history is not cleared between the rows, so each completed installation adds exactly one
    // record.
    ASSERT_EQ(records.size(), i + 1);
    EXPECT_EQ(Text(records.back().versions[0], 20), rows[i].version);
    EXPECT_EQ(Text(records.back().versions[3], 20), "") << "no cooling version on this balance";
  }
}

TEST_F(MaintenanceUpdateSom, AVersionOfAnotherFormWritesNeitherHistoryNorFlag) {
  PlugStick({kBundle});
  SetBundle("VS:1.2.1-rc1;CS:1.1.0", "WM:V1.2.3;LM:V2.0.1");
  // Starting from 1 makes a wrongly written 0 visible. "1.2.1-rc1" is not three plain number
  // groups, so there is nothing to compare or record, but the installation completes and the
  // information file is still written.
  SetUpgradeFlag(1);
  ASSERT_TRUE(Update()->Init(kBundle, IMP_MaintenanceUpdateSom_C::kNoChannel));
  ASSERT_TRUE(Install());
  Complete();
  ASSERT_TRUE(m_calls.WaitFor("OnBalanceEvent 615"));
  EXPECT_TRUE(Software().empty());
  EXPECT_EQ(UpgradeFlag(), 1);  // the screens' choice stands
  EXPECT_TRUE(InfoFileBecomes({"SlotName=rootfs.1", "isFirstStartup=false"})) << ::testing::PrintToString(InfoFile());
}

TEST_F(MaintenanceUpdateSom, AFailureIsReportedOnceAndTheEndOfAFailedJobWritesNothing) {
  PlugStick({kBundle});
  SetBundle("VS:1.2.1;CS:1.1.0", "WM:V1.2.3;LM:V2.0.1");
  ASSERT_TRUE(Update()->Init(kBundle, IMP_MaintenanceUpdateSom_C::kNoChannel));
  ASSERT_TRUE(Install());
  // The same failure arrives in several forms: one message twice, another message, and a
  // completion with result 1. Together they must give a single event 616.
  RaucTest::sendProgress(*m_rauc, 30, "Checking bundle failed.", 1);
  RaucTest::sendProgress(*m_rauc, 30, "Checking bundle failed.", 1);
  RaucTest::sendProgress(*m_rauc, 100, "Installing failed.", 1);
  RaucTest::sendCompleted(*m_rauc, 1);
  ASSERT_TRUE(m_calls.WaitFor("OnBalanceEvent 616"));
  RaucTest::sendProgress(*m_rauc, 100, "Installing failed.", 1);
  EXPECT_FALSE(m_calls.WaitFor("OnBalanceEvent 615", 500ms));
  // No "wait" is in the list either: the 4-second pause belongs to a completed installation, not
  // to a failed one.
  EXPECT_THAT(m_calls.Of({"OnBalanceEvent 61", "wait"}), ElementsAre("OnBalanceEvent 616"));
  EXPECT_TRUE(Software().empty());
  EXPECT_EQ(InfoFile(), Lines{"none"});

  // The next job that fails in the same words is reported again.
  m_calls.Clear();
  // Init() starts a fresh job, so the mark that a failure was already reported must not survive
  // it, even when the message is word for word the same.
  ASSERT_TRUE(Update()->Init(kBundle, IMP_MaintenanceUpdateSom_C::kNoChannel));
  ASSERT_TRUE(Install());
  RaucTest::sendProgress(*m_rauc, 100, "Installing failed.", 1);
  EXPECT_TRUE(m_calls.WaitFor("OnBalanceEvent 616"));
}

TEST_F(MaintenanceUpdateSom, OnlyTheInstallersSuccessCompletesAJob) {
  PlugStick({kBundle});
  SetBundle("VS:1.2.1;CS:1.1.0", "WM:V1.2.3;LM:V2.0.1");
  ASSERT_TRUE(Update()->Init(kBundle, IMP_MaintenanceUpdateSom_C::kNoChannel));
  ASSERT_TRUE(Install());
  // 100 % while the installer still runs (code 1) is no completion.
  RaucTest::sendProgress(*m_rauc, 100, "Installing done.", 1);
  // Shows that the progress text alone decides nothing: neither event nor history nor file may
  // follow from 100 % and "Installing done." while the completion is outstanding.
  EXPECT_FALSE(m_calls.WaitFor("OnBalanceEvent 615", 500ms));
  EXPECT_TRUE(Software().empty());
  EXPECT_EQ(InfoFile(), Lines{"none"});
  // An end with another result than success fails the job once, whatever its message.
  RaucTest::sendCompleted(*m_rauc, 2);
  ASSERT_TRUE(m_calls.WaitFor("OnBalanceEvent 616"));
  RaucTest::sendProgress(*m_rauc, 100, "Installing done.", 1);
  EXPECT_FALSE(m_calls.WaitForCount("OnBalanceEvent 616", 2, 500ms));
  // Completion result 2 fails the job although the last text said "done". The repeated text
  // afterwards neither reports a second failure nor turns the job into a success.
  EXPECT_THAT(m_calls.Of({"OnBalanceEvent 61", "wait"}), ElementsAre("OnBalanceEvent 616"));
  EXPECT_TRUE(Software().empty());
}

TEST_F(MaintenanceUpdateSom, AnInstallationTheInstallerRefusesIsReportedOnce) {
  PlugStick({kBundle});
  // Replaces the mock's Install by one that raises a D-Bus error, so the failure comes back from
  // the call itself and no progress or completion signal follows it.
  m_rauc->addMethod(kInstaller, "Install", "s", "",
                    "raise dbus.exceptions.DBusException('Already processing a different method', "
                    "name='org.freedesktop.DBus.Error.Failed')");
  ASSERT_TRUE(Update()->Init(kBundle, IMP_MaintenanceUpdateSom_C::kNoChannel));
  Update()->Start(true);
  ASSERT_TRUE(m_calls.WaitFor("OnBalanceEvent 616"));
  Update()->Join();
  EXPECT_THAT(m_calls.Of({"OnBalanceEvent 61", "OnBalanceEvent 637"}),
              ElementsAre("OnBalanceEvent 637", "OnBalanceEvent 616"));
}

TEST_F(MaintenanceUpdateSom, AHostJobIsAnsweredOnItsChannelAndRestartsTheBalance) {
  PlugStick({kBundle});
  SetBundle("VS:1.2.1;CS:1.1.0", "WM:V1.2.3;LM:V2.0.1");
  int channel = -1;
  auto host = HostChannel(channel);
  // An id from a failed registration would make the checks on the host's answers meaningless, so
  // the test stops here.
  ASSERT_GT(channel, 0);

  // A failing job: one answer, one event, the timers on again.
  ASSERT_TRUE(Update()->Init(kBundle, channel));
  ASSERT_TRUE(Install());
  RaucTest::sendProgress(*m_rauc, 20, "Checking bundle failed.", 1);
  RaucTest::sendProgress(*m_rauc, 100, "Installing failed.", 1);
  RaucTest::sendCompleted(*m_rauc, 1);
  ASSERT_TRUE(host->waitForOutput("XM0066 E 4\r\n"));
  ASSERT_TRUE(m_calls.WaitFor("EnableAutoLogout"));
  // Waits half a second for a second answer to begin. The pause also gives the calls checked below
  // time to arrive, among them EnableAutoSleep, which is recorded after EnableAutoLogout.
  EXPECT_FALSE(host->waitForOutput("XM0066 E 4\r\nXM0066", 500ms));
  EXPECT_EQ(host->output(), "XM0066 E 4\r\n");
  EXPECT_THAT(m_calls.Of({"OnBalanceEvent 61"}), ElementsAre("OnBalanceEvent 616"));
  EXPECT_THAT(m_calls.Of({"DisableAutoLogout", "EnableAutoLogout", "EnableAutoSleep"}),
              ElementsAre("DisableAutoLogout", "EnableAutoLogout", "EnableAutoSleep"));
  EXPECT_THAT(m_calls.Of({"restartBalance"}), IsEmpty());

  // A completed job: no answer, the restart.
  host->clearWrites();
  // The first job's events and output are dropped, so that the empty output expected below speaks
  // for the completed job alone.
  m_calls.Clear();
  ASSERT_TRUE(Update()->Init(kBundle, channel));
  ASSERT_TRUE(Install());
  Complete();
  ASSERT_TRUE(m_calls.WaitFor("restartBalance 0"));
  // The event must come before the restart. Jobs started with kNoChannel leave the restart out, so
  // the channel given to Init() makes the difference.
  EXPECT_THAT(m_calls.Of({"OnBalanceEvent 61", "restartBalance"}),
              ElementsAre("OnBalanceEvent 615", "restartBalance 0"));
  EXPECT_EQ(host->output(), "");
  const auto records = Software();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(Text(records[0].versions[1], 20), "1.2.3") << "the host job's history names its own bundle's versions";
}

TEST_F(MaintenanceUpdateSom, OnlyANameOfTheSticksListingReachesTheInstaller) {
  PlugStick({kBundle});
  // Files that exist, though not as bundles of the stick's listing.
  std::ofstream(Utilities::root_path("/media/dev/x.raucb")) << "elsewhere";
  std::filesystem::create_directories(OnStick("a"));
  std::ofstream(OnStick("a/b.raucb")) << "below";
  int channel = -1;
  auto host = HostChannel(channel);
  // A good bundle is taken first. The refused names in the loop must not replace it, and the
  // installation at the end shows that this bundle is still the one in use.
  ASSERT_TRUE(Update()->Init(kBundle, channel));
  // Two of the names lead to real files, one above the stick's folder and one below it, and the
  // last is the bundle itself written with "./". All are refused, so a name has to equal an entry
  // of the listing; an existing path is not enough.
  for (const char* name : {"../x.raucb", "a/b.raucb", "absent.raucb", "",
                           "./"
                           "SN12345678_Zelvo_V1.2.1.raucb"}) {
    SCOPED_TRACE(name);
    m_calls.Clear();
    EXPECT_FALSE(Update()->Init(name, channel));
    EXPECT_THAT(m_calls.Of({"OnBalanceEvent"}), ElementsAre("OnBalanceEvent 616"));
  }
  ASSERT_TRUE(Install());
  // Exactly one call with the path of the first bundle: none of the refused names got this far.
  EXPECT_THAT(m_rauc->calls("Install"), ElementsAre("Install \"" + OnStick(kBundle) + "\""));
}

TEST_F(MaintenanceUpdateSom, WithoutAStickNothingIsTakenAndARunningJobKeepsItsBundle) {
  EXPECT_FALSE(Update()->Init(kBundle, IMP_MaintenanceUpdateSom_C::kNoChannel));
  EXPECT_THAT(m_calls.Of({"OnBalanceEvent"}), ElementsAre("OnBalanceEvent 616"));
  std::vector<std::string> names;
  EXPECT_FALSE(Update()->GetUpdateFileNameList(names));

  PlugStick({kBundle, "SN00000001_Zelvo_V1.3.0.raucb"});
  SetBundle("VS:1.2.1;CS:1.1.0", "WM:V1.2.3;LM:V2.0.1");
  ASSERT_TRUE(Update()->Init(kBundle, IMP_MaintenanceUpdateSom_C::kNoChannel));
  m_calls.Clear();
  Update()->Start(false);  // waits about a second for the stick to go
  // Refused because the analysis started above is still running. Unlike an unknown name, this
  // refusal records no event 616: the list below holds only the 637 and 634 of the running job.
  EXPECT_FALSE(Update()->Init("SN00000001_Zelvo_V1.3.0.raucb", 3));
  Update()->Start(true);  // ignored
  ASSERT_TRUE(m_calls.WaitFor("OnBalanceEvent 634"));
  Update()->Join();
  EXPECT_THAT(m_calls.Of({"OnBalanceEvent"}), ElementsAre("OnBalanceEvent 637", "OnBalanceEvent 634"));
  // The request to install during the analysis is dropped and not kept for later, so the installer
  // is still untouched after the join.
  EXPECT_TRUE(m_rauc->calls("Install").empty());
}

// ---- the update-information file across boots ----

TEST_F(MaintenanceUpdateSom, TheBootSlotAgainstTheInformationFile) {
  // Without a file the first call counts as the first start: it answers false and notes the booted
  // slot, rootfs.0. The second call finds the file and compares against it.
  EXPECT_FALSE(IMP_MaintenanceUpdateSom_C::isBootChanged());
  EXPECT_EQ(InfoFile(), (Lines{"FirstStartupSlotName=rootfs.0", "isFirstStartup=true"}));
  EXPECT_FALSE(IMP_MaintenanceUpdateSom_C::isBootChanged());
  BootInto("rootfs.1");
  EXPECT_TRUE(IMP_MaintenanceUpdateSom_C::isBootChanged()) << "not the first start's slot";
  // Back to rootfs.0 before the next step, because WriteUpdateInfo() notes the slot that is not
  // booted, here rootfs.1, as the one expected after the restart.
  BootInto("rootfs.0");

  ASSERT_TRUE(IMP_MaintenanceUpdateSom_C::WriteUpdateInfo());
  // The first start's slot stays in the file, but from now on SlotName is what counts: rootfs.1 is
  // no change and rootfs.0 is one, the reverse of the answers before.
  EXPECT_EQ(InfoFile(), (Lines{"FirstStartupSlotName=rootfs.0", "SlotName=rootfs.1", "isFirstStartup=false"}));
  BootInto("rootfs.1");
  EXPECT_FALSE(IMP_MaintenanceUpdateSom_C::isBootChanged()) << "the expected slot";
  BootInto("rootfs.0");
  EXPECT_TRUE(IMP_MaintenanceUpdateSom_C::isBootChanged()) << "back in the old slot";

  // The operator keeps the software that runs.
  ASSERT_TRUE(IMP_MaintenanceUpdateSom_C::KeepBootedSlot());
  // SlotName now names the booted slot instead of the other one, so the next check reports no
  // change.
  EXPECT_EQ(InfoFile(), (Lines{"FirstStartupSlotName=rootfs.0", "SlotName=rootfs.0", "isFirstStartup=false"}));
  EXPECT_FALSE(IMP_MaintenanceUpdateSom_C::isBootChanged());

  ASSERT_TRUE(Update()->DeleteUpdateInfo());
  EXPECT_EQ(InfoFile(), Lines{"none"});
  EXPECT_FALSE(Update()->DeleteUpdateInfo()) << "nothing to remove";
}

TEST_F(MaintenanceUpdateSom, AnUnknownBootSlotChangesNothing) {
  // The installer answers, but its slot list is empty. With no booted slot known there is nothing
  // to compare or to keep, and no file may be created from a guess.
  m_rauc->addMethod(kInstaller, "GetSlotStatus", "", "a(sa{sv})", "ret = dbus.Array([], signature='(sa{sv})')");
  EXPECT_FALSE(IMP_MaintenanceUpdateSom_C::isBootChanged());
  EXPECT_FALSE(IMP_MaintenanceUpdateSom_C::KeepBootedSlot());
  EXPECT_EQ(InfoFile(), Lines{"none"});
}

// ---- the balance access's update operations ----

TEST_F(MaintenanceUpdateSom, TheBalanceAccessStartsJobsOnlyOnABundleInitTook) {
  auto* access = BalanceInterface::IMP_BalanceAccess_C::Instance();
  // SN0000000 has seven digits where kBundle has eight, and it is passed over although it sorts
  // before kBundle. The longer SN22345678AB comes later in the list.
  PlugStick({"other.raucb", "SN0000000_Zelvo_V1.0.0.raucb", kBundle, "SN22345678AB_Zelvo_V1.3.0.raucb"});
  std::string found;
  ASSERT_TRUE(access->FindLastSwUpgradeFileFromUsbStorage(found));
  EXPECT_EQ(found, kBundle) << "the first matching name in list order";

  SetBundle("VS:1.3.0;CS:1.1.0", "WM:V1.2.3;LM:V2.0.1");
  std::string missing = "gone.raucb";
  // Both operations answer true although the name is not on the stick, so the return value does
  // not tell whether a job began. The refusal shows as event 616 from each call, and no 637
  // follows.
  EXPECT_TRUE(access->startAnalyzeBundleProcess(missing));
  EXPECT_TRUE(access->startUpgradeDowngradeProcess(missing));
  EXPECT_THAT(m_calls.Of({"OnBalanceEvent 61", "OnBalanceEvent 63"}),
              ElementsAre("OnBalanceEvent 616", "OnBalanceEvent 616"));
  EXPECT_TRUE(m_rauc->calls("Install").empty()) << "no bundle of an earlier Init";

  std::string name = kBundle;
  m_calls.Clear();
  EXPECT_TRUE(access->startAnalyzeBundleProcess(name));
  ASSERT_TRUE(m_calls.WaitFor("OnBalanceEvent 634"));
  // The installation below needs its own Init(), which a job still running would refuse.
  Update()->Join();
  std::string application, weighing, leveling, cooling;
  EXPECT_TRUE(access->getVersionAPPFromBundle(application));
  EXPECT_TRUE(access->getVersionSubFromBundle(weighing, leveling, cooling));
  // The application version is 1.3.0 from the bundle's fields, although the file name says V1.2.1;
  // the name is not the source.
  EXPECT_EQ((Lines{application, weighing, leveling, cooling}), (Lines{"1.3.0", "1.2.3", "2.0.1", ""}));
  EXPECT_TRUE(access->startUpgradeDowngradeProcess(name));
  ASSERT_TRUE(m_rauc->waitForCalls("Install", 1, 20s));
  Update()->Join();
  // The list was cleared before the analysis, so this one trigger covers the analysis and the
  // installation together.
  EXPECT_THAT(m_calls.Of({"setPauseTrigger"}), ElementsAre("setPauseTrigger 1"));
  EXPECT_TRUE(access->isDowngradePackage(name));
  EXPECT_FALSE(access->checkUpgradeTestPrecondition());
  EXPECT_TRUE(access->SwUpdateDataHandling());
}

// ---- version numbers ----

TEST(BundleVersions, CompareByTheirThreeNumberGroups) {
  struct Row {
    const char* version;
    const char* reference;
    std::optional<int> order;
  };
  // The groups are compared as numbers and not as text, so 1.10.0 is above 1.9.0 and leading zeros
  // do not matter. The groups of nines have more digits than a 64-bit integer holds and must still
  // be told apart. No order is given when either side is not three groups of digits: too few, too
  // many, a sign, a blank or a letter.
  const Row rows[] = {
      {"1.2.1", "1.2.1", 0},
      {"1.2.0", "1.2.1", -1},
      {"1.3.0", "1.2.1", 1},
      {"2.0.0", "1.9.9", 1},
      {"1.10.0", "1.9.0", 1},
      {"001.002.001", "1.2.1", 0},
      {"..", "0.0.0", 0},  // empty groups count as 0
      {"1..1", "1.0.1", 0},
      {"1.2.99999999999999999999999", "1.2.99999999999999999999998", 1},
      {"1.2", "1.2.1", std::nullopt},
      {"1.2.1.0", "1.2.1", std::nullopt},
      {"1.2.-1", "1.2.1", std::nullopt},
      {" 1.2.1", "1.2.1", std::nullopt},
      {"1.2.1", "x", std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.version) + " " + row.reference);
    EXPECT_EQ(BalanceInterface::IMP_CompareVersions(row.version, row.reference), row.order);
  }
  // The first two groups decide and the third may be missing. The groups are taken whole, so
  // neither 1.10.0 nor 11.1.0 passes for 1.1 because of a similar beginning or ending.
  EXPECT_TRUE(BalanceInterface::IMP_IsVersionOneOne("1.1.5"));
  EXPECT_TRUE(BalanceInterface::IMP_IsVersionOneOne("1.1"));
  EXPECT_FALSE(BalanceInterface::IMP_IsVersionOneOne("1.10.0"));
  EXPECT_FALSE(BalanceInterface::IMP_IsVersionOneOne("11.1.0"));
}

}  // namespace
