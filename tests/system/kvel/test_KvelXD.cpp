// The balance data commands of the second display over TCP against the weighing-module
// simulator with the business weight manager: the weight layouts, the identity and
// manufacturer texts, the in-memory flag and the adjustment refusals.

#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <thread>

#include "KvelSystem.h"
#include "PeripheralSupport.h"
#include "ZcmdsApps.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/device/SYS_DeviceObjects.h"
#include "balance/usercommands/CMD_XD11Process.h"
#include "balance/usercommands/CMD_XDBalanceCommands.h"
#include "balance/utils/UTL_DataOwner.h"
#include "command/CMD_CommonCommandMngr.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

namespace {

using kvel_test::KvelSystem;
using namespace std::chrono_literals;

// A pseudo-terminal whose slave side is linked at a device path of the sandbox: the
// second display's serial line.
class Pty {
 public:
  explicit Pty(const std::string& path) {
    char name[128] = {};
    if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) return;
    termios raw{};
    ::tcgetattr(master, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(master, TCSANOW, &raw);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::filesystem::remove(path);
    std::filesystem::create_symlink(name, path);
    link = path;
  }
  ~Pty() {
    // The link goes first: a closed pty's number is handed to the next pty opened anywhere.
    std::error_code ignored;
    if (!link.empty()) std::filesystem::remove(link, ignored);
    if (master >= 0) ::close(master);
    if (slave >= 0) ::close(slave);
  }
  int master{-1};
  int slave{-1};
  std::string link;
};

std::string Sandboxed(const std::string& path) { return std::string(std::getenv("BELSORA_ROOT")) + path; }

class KvelXD : public KvelSystem {
 protected:
  void SetUp() override {
    KvelSystem::SetUp();
    BalanceBusiness::SYS_WeightMngr_C::Instance()->Init();
  }
  void TearDown() override {
    BalanceBusiness::SYS_WeightMngr_C::Instance()->Release();
    BalanceBusiness::CMD_XD12_C::SetFlag(false);
    KvelSystem::TearDown();
  }
  void Load(double grams) {
    SimCall("set_load", "\"grams\": " + std::to_string(grams) + ", \"settle_ms\": 0");
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < end) {
      const auto stable = PlatformCore::CMD_CommonCommandMngr_C::Instance()->GetLastStableWeight();
      if (stable.stable != 0 && std::abs(stable.grossWeight - grams) < 0.005) return;
      std::this_thread::sleep_for(50ms);
    }
    FAIL() << "no stable " << grams << " g";
  }
  // The business weight manager follows the platform's weights on their own thread.
  void Unstable() {
    SimCall("set_unstable", "\"on\": true");
    std::this_thread::sleep_for(800ms);
  }
  std::string One(const std::string& line) {
    client.Send(line);
    std::string reply;
    return client.Line(reply, 10s) ? reply : "<none>";
  }
};

TEST_F(KvelXD, WeightLayouts) {
  Load(100);
  std::this_thread::sleep_for(300ms);
  const std::regex stable(R"(XD4 S 100\.00 g 2 [0-9]+ 0 [023])");
  const std::string xd4 = One("XD4");
  EXPECT_TRUE(std::regex_match(xd4, stable)) << xd4;
  Unstable();
  EXPECT_EQ(One("XD4"), "XD4 I");
  const std::string xd5 = One("XD5");
  EXPECT_TRUE(std::regex_match(xd5, std::regex(R"(XD5 D -?[0-9]+\.[0-9]{2} g 2 [0-9]+ 0 [023])"))) << xd5;
  SimCall("set_unstable", "\"on\": false");
}

TEST_F(KvelXD, AboveTheRange) {
  SimCall("set_load", "\"grams\": 100000, \"settle_ms\": 0");
  std::this_thread::sleep_for(1s);
  EXPECT_EQ(One("XD2"), "XD2 +");
  Unstable();
  EXPECT_EQ(One("XD2"), "XD2 I");
  SimCall("set_unstable", "\"on\": false");
}

TEST_F(KvelXD, TextsAndTheFlag) {
  EXPECT_EQ(One("XD6"), "XD6 A \"QUORBEL PRALDE\"");
  EXPECT_EQ(One("XD6 \"ACME\""), "XD6 A");
  EXPECT_EQ(One("XD6"), "XD6 A \"ACME\"");
  EXPECT_EQ(One("XD9"), "XD9 A \"Balance\"");
  const std::string xd10 = One("XD10");
  EXPECT_TRUE(std::regex_match(xd10, std::regex("XD10 A \"[^\"]{0,19}\""))) << xd10;
  EXPECT_EQ(One("XD12"), "XD12 A 0");
  EXPECT_EQ(One("XD12 1"), "XD12 A");
  EXPECT_EQ(One("XD12"), "XD12 A 1");
}

// The unit word of an application's settings record.
void SetApplicationUnit(uint16_t id, uint32_t unit) {
  auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
  BalanceBusiness::BALTypes record{};
  uint32_t length = 0;
  (void)owner->GetUserData(id, record, length);
  std::memcpy(record.bytes + 96, &unit, sizeof unit);
  ASSERT_EQ(owner->SetUserData(id, &record), 1);
}

TEST_F(KvelXD, TheWeightInTheApplicationsUnit) {
  using namespace BalanceBusiness;
  (void)UTL_DataOwner_C::Instance()->Init();
  Load(100);
  std::this_thread::sleep_for(300ms);
  const auto unitOf = [](const std::string& line) {
    std::smatch match;
    return std::regex_match(line, match, std::regex(R"(XD3 S [0-9.]+ (\S+) -?[0-9]+ [0-9]+ 0 [023])"))
               ? match[1].str()
               : "<" + line + ">";
  };
  EXPECT_EQ(unitOf(One("XD3")), "g") << "without an application";
  ASSERT_TRUE(ZcmdsTest::InstallFakes({APP_TYPE_WEIGHING, APP_TYPE_PIECE_COUNTING}));
  SetApplicationUnit(61102, 3);  // mg
  SetApplicationUnit(61104, 1);  // kg
  ASSERT_TRUE(ZcmdsTest::Run(APP_TYPE_WEIGHING));
  const std::string milligrams = One("XD3");
  EXPECT_EQ(unitOf(milligrams), "mg");
  EXPECT_EQ(milligrams.rfind("XD3 S 100000", 0), 0u) << milligrams;
  ASSERT_TRUE(ZcmdsTest::Run(APP_TYPE_PIECE_COUNTING));
  EXPECT_EQ(unitOf(One("XD3")), "kg") << "piece counting's own record";
  // A unit the platform has no code for (percent) falls back to grams.
  SetApplicationUnit(61104, 27);
  EXPECT_EQ(unitOf(One("XD3")), "g");
  APP_ApplicationManager_C::Instance()->Reset();
  APP_ApplicationProvider_C::ResetFactories();
}

TEST_F(KvelXD, AdjustmentRefusals) {
  auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
  ASSERT_TRUE(owner->SetUserDataAs<uint8_t>(61156, 0));
  owner->SetWorkScreenFlag(true);
  EXPECT_EQ(One("XD7"), "XD7 I");
  EXPECT_EQ(One("XD8"), "XD8 I");
  EXPECT_EQ(One("XD7 1"), "ES");
  owner->SetWorkScreenFlag(false);
  EXPECT_TRUE(client.UntilQuiet(300ms).empty());
}

// The stream as the second display sees it, with the procedure manager's hook on the
// host channel and a second display on a serial line.
class KvelXD11 : public KvelXD {
 protected:
  void SetUp() override {
    KvelXD::SetUp();
    // The general settings stored with results published (the hook's condition for the stream).
    auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
    (void)owner->Init();
    if (StoresGeneralSettings()) {
      BalanceBusiness::BALTypes settings{};
      uint32_t length = 0;
      (void)owner->GetUserData(60027, settings, length);
      settings.bytes[12] = 1;
      ASSERT_EQ(owner->SetUserData(60027, &settings), 1);
    }
    BalanceBusiness::SYS_BalanceProcedureMngr_C::Instance()->Init();
    BalanceBusiness::UTL_DataOwner_C::Instance()->SetWorkScreenFlag(true);
  }
  virtual bool StoresGeneralSettings() const { return true; }
  void TearDown() override {
    PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(Utilities::WP_OPERATING_USER);
    if (display >= 0) BalanceBusiness::SYS_DeviceSecondDisplay_C::removeChannel(display);
    BalanceBusiness::SYS_DeviceSecondDisplay_C::Release();
    BalanceBusiness::SYS_BalanceProcedureMngr_C::Instance()->Release();
    BalanceBusiness::UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);
    BalanceBusiness::UTL_DataOwner_C::Instance()->SetPopupScreenFlag(false);
    KvelXD::TearDown();
  }
  void DisplayOn() {
    std::ofstream(Sandboxed("/dev/gpiochip1")).put('\0');
    ASSERT_TRUE(BalanceBusiness::SYS_DeviceSecondDisplay_C::addRS232Channel("/dev/ttyUSB5", false, display));
    ASSERT_TRUE(BalanceBusiness::SYS_DeviceSecondDisplay_C::GetSecondDispalyOnOff());
  }
  peripheral_test::FakeGPIOInstalled gpio;
  Pty pty{Sandboxed("/dev/ttyUSB5")};
  int display{-1};
};

TEST_F(KvelXD11, PairsComeForTheWindowThenStop) {
  Load(100);
  client.Send("XD11");
  EXPECT_TRUE(client.UntilQuiet(1s).empty()) << "no second display, no reply";
  DisplayOn();
  client.Send("XD11");
  const auto lines = client.UntilQuiet(1500ms);
  ASSERT_GE(lines.size(), 4u);
  ASSERT_EQ(lines.size() % 2, 0u);
  const std::regex first(R"(XD11 B 1 0 "" "" 0 0)");
  const std::regex second(R"(XD11 A 3 S "100\.00" "g" [0-9] [0-9])");
  for (size_t i = 0; i < lines.size(); i += 2) {
    EXPECT_TRUE(std::regex_match(lines[i], first)) << lines[i];
    EXPECT_TRUE(std::regex_match(lines[i + 1], second)) << lines[i + 1];
  }
  // Stopped: the quiet second above has no line after it.
  EXPECT_TRUE(client.UntilQuiet(500ms).empty());
}

TEST_F(KvelXD11, FurtherRequestsKeepThemComing) {
  Load(100);
  DisplayOn();
  const auto start = std::chrono::steady_clock::now();
  // One request a second: the window of the first alone would have closed after 2 s.
  std::string line;
  for (int i = 0; i < 4; ++i) {
    client.Send("XD11");
    const auto next = start + (i + 1) * 1s;
    while (std::chrono::steady_clock::now() < next) {
      (void)client.Line(line,
                        std::chrono::duration_cast<std::chrono::milliseconds>(next - std::chrono::steady_clock::now()));
    }
  }
  ASSERT_GE(std::chrono::steady_clock::now() - start, 3500ms);
  EXPECT_TRUE(client.Line(line, 1s)) << "the stream stopped with the first window";
  (void)client.UntilQuiet(1500ms);
  EXPECT_TRUE(client.UntilQuiet(500ms).empty());
}

TEST_F(KvelXD11, APopupGivesNotExecutableLines) {
  Load(100);
  DisplayOn();
  BalanceBusiness::UTL_DataOwner_C::Instance()->SetPopupScreenFlag(true);
  client.Send("XD11");
  const auto lines = client.UntilQuiet(1500ms);
  ASSERT_FALSE(lines.empty());
  for (const auto& line : lines) EXPECT_EQ(line, "XD11 I");
}

TEST_F(KvelXD11, OutsideUserModeOrWithHostOutputOffTheHookAnswersESAndStops) {
  Load(100);
  DisplayOn();
  auto* task = BalanceBusiness::CMD_XD11_process_C::Instance();
  auto* states = PlatformCore::PLX_BalanceStateMngr_C::Instance();
  std::string line;
  // Streaming, then a request in production mode: ES, and the stream ends at once.
  client.Send("XD11");
  ASSERT_TRUE(client.Line(line, 5s));
  states->SetOperatingMode(Utilities::WP_OPERATING_PRODUCTION);
  const int stops = task->Stops();
  client.Send("XD11");
  bool refused = false;
  while (!refused && client.Line(line, 5s)) refused = line == "ES";
  EXPECT_TRUE(refused);
  // The hook answers first and stops the task after.
  const auto end = std::chrono::steady_clock::now() + 10s;
  while (task->Stops() == stops && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(10ms);
  EXPECT_GT(task->Stops(), stops);
  EXPECT_FALSE(task->IsStreaming());
  (void)client.UntilQuiet(300ms);  // a line already on its way
  EXPECT_TRUE(client.UntilQuiet(1s).empty()) << "the stream went on";
  states->SetOperatingMode(Utilities::WP_OPERATING_USER);
  // Host communication off in the general settings: ES again, nothing streamed.
  auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
  BalanceBusiness::BALTypes settings{};
  uint32_t length = 0;
  ASSERT_EQ(owner->GetUserData(60027, settings, length), 1);
  settings.bytes[12] = 0;
  ASSERT_EQ(owner->SetUserData(60027, &settings), 1);
  client.Send("XD11");
  EXPECT_EQ(client.UntilQuiet(1s), std::vector<std::string>{"ES"});
}

// The general settings never stored: their defaults have host communication on.
class KvelXD11Defaults : public KvelXD11 {
 protected:
  bool StoresGeneralSettings() const override { return false; }
};

TEST_F(KvelXD11Defaults, TheFirstRequestStreams) {
  Load(100);
  DisplayOn();
  client.Send("XD11");
  const auto lines = client.UntilQuiet(1s);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "XD11 B 1 0 \"\" \"\" 0 0");
}

TEST_F(KvelXD11, RemovingTheDisplayStopsTheStream) {
  Load(100);
  DisplayOn();
  client.Send("XD11");
  std::string line;
  ASSERT_TRUE(client.Line(line, 5s));
  ASSERT_TRUE(BalanceBusiness::SYS_DeviceSecondDisplay_C::removeChannel(display));
  display = -1;
  // What was on its way may still come; then nothing, well inside the window.
  (void)client.UntilQuiet(400ms);
  EXPECT_TRUE(client.UntilQuiet(1s).empty());
}

}  // namespace
